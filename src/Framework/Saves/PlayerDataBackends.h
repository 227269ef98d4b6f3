/*
 * Supplies two stores for PlayerData: one on the engine's preferences, and one that throws on
 * every access. Both are handed complete keys, with any profile prefix already in them, so neither
 * deals with profiles.
 */
#pragma once

#include "Framework/Saves/PlayerData.h"

namespace Kvo {

/// Keeps the saved data in the engine's preferences, which it flushes after each save but not after a
/// deletion.
class PlayerDataLocal final : public PlayerData {
    // The overrides are private, yet PlayerData can call them: it goes through a reference to the
    // base, where they are its own protected functions.
    void SaveStringInternal(const std::string& key, std::string_view value) override;
    void SaveIntInternal(const std::string& key, int value) override;
    void SaveFloatInternal(const std::string& key, float value) override;
    void SaveObjectInternal(const std::string& key, const SavedRecord& value) override;
    std::string LoadStringInternal(const std::string& key, std::string_view defaultValue) override;
    int LoadIntInternal(const std::string& key, int defaultValue) override;
    float LoadFloatInternal(const std::string& key, float defaultValue) override;
    SavedRecord LoadObjectInternal(const std::string& key, const SavedRecord& defaultValue) override;
    bool InternalHasKey(const std::string& key) override;
    void InternalDelete(const std::string& key) override;
};

/// The game has no cloud storage: this refuses everything.
class PlayerDataCloud final : public PlayerData {
    // As this is marked noreturn, the overrides with a result need no return statement after it.
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }

    void SaveStringInternal(const std::string&, std::string_view) override { Refuse(); }
    void SaveIntInternal(const std::string&, int) override { Refuse(); }
    void SaveFloatInternal(const std::string&, float) override { Refuse(); }
    void SaveObjectInternal(const std::string&, const SavedRecord&) override { Refuse(); }
    std::string LoadStringInternal(const std::string&, std::string_view) override { Refuse(); }
    int LoadIntInternal(const std::string&, int) override { Refuse(); }
    float LoadFloatInternal(const std::string&, float) override { Refuse(); }
    // A logic_error is not a DamagedSave, so the handler in LoadObject would let it pass and not
    // fall back to the default.
    SavedRecord LoadObjectInternal(const std::string&, const SavedRecord&) override { Refuse(); }
    bool InternalHasKey(const std::string&) override { Refuse(); }
    void InternalDelete(const std::string&) override { Refuse(); }
};

}  // namespace Kvo
