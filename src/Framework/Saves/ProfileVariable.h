/*
 * Caches one setting together with the profile that it belongs to. It gives SavedType the
 * functions that store and fetch the value, and answers through HasValue whether the cached one
 * still holds. Staleness is found by comparison on each check, so selecting or deleting a profile
 * need not notify the variable.
 */
#pragma once

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Saves/PlayerData.h"
#include "Framework/Saves/SavedType.h"

namespace Kvo {

class PlayerData::IInvalidable {
public:
    virtual ~IInvalidable() = default;
    virtual void Invalidate() = 0;
};

/// A setting of the selected profile: a bool, an int, a float or a string. It loads again once another
/// profile is selected, or its own is deleted.
template <class T>
class PlayerData::ProfileVariable final : public SavedType<T>, public IInvalidable {
public:
    ProfileVariable(std::string key, T defaultValue)
        : SavedType<T>(std::move(key), std::move(defaultValue), Store, Fetch) {}
    ~ProfileVariable() override { GameEventSystem::UnregisterFromAllEvents(this); }

    void Invalidate() override { SetHasValue(false); }

    std::string ToString() const override {
        const Color color = this->Value() == this->defaultValue ? Color::red : Color::green;
        return InCyan(GetKeyForCurrentProfile(this->Key, false)) + " " + InColor(this->ValueText(), color);
    }

private:
    static void Store(const std::string& key, const T& value) {
        // A bool counts as integral and is stored as 1 or 0; Fetch reads only 1 as true.
        if constexpr (std::is_integral_v<T>) SaveInt(key, value);
        if constexpr (std::is_same_v<T, float>) SaveFloat(key, value);
        if constexpr (std::is_same_v<T, std::string>) SaveString(key, value);
    }

    static T Fetch(const std::string& key, const T& fallback) {
        if constexpr (std::is_same_v<T, bool>) return LoadInt(key, fallback) == 1;
        if constexpr (std::is_same_v<T, int>) return LoadInt(key, fallback);
        if constexpr (std::is_same_v<T, float>) return LoadFloat(key, fallback);
        if constexpr (std::is_same_v<T, std::string>) return LoadString(key, fallback);
    }

    bool HasValue() const override {
        // After profile 2 is deleted, the index still matches, but a count noted as 0 no longer
        // equals 1.
        return profileIndex == CurrentProfileIndex() && deletionCount == DeletionCount(profileIndex);
    }

    void SetHasValue(bool has) const override {
        // No slot has the index -1, so the value counts as missing until it is marked again.
        profileIndex = has ? CurrentProfileIndex() : -1;
        deletionCount = DeletionCount(profileIndex);
    }

    mutable int profileIndex = -1;
    mutable int deletionCount = 0;
};

}  // namespace Kvo
