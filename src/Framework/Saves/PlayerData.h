#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Framework/Saves/SavedRecord.h"

namespace Kvo {

/// The saved data of the player profiles, side by side in one store. The static functions are the game's
/// way to it, and work on the selected profile; an instance is a place where it can be stored. Every
/// write is on disk when it returns.
class PlayerData {
public:
    // In Saves/ProfileVariable.h.
    class IInvalidable;
    template <class T>
    class ProfileVariable;
    using ProfileBool = ProfileVariable<bool>;
    using ProfileInt = ProfileVariable<int>;
    using ProfileFloat = ProfileVariable<float>;
    using ProfileString = ProfileVariable<std::string>;

    /// The profiles that the front end offers. Any of them may be vacant.
    static constexpr int slotCount = 5;

    virtual ~PlayerData() = default;

    static int ProfilesCount();
    static void SetProfilesCount(int count);
    static bool HasProfile(int index);
    static int CurrentProfileIndex();
    static void SetCurrentProfileIndex(int index);
    static std::string CurrentProfileName() { return GetProfileName(CurrentProfileIndex()); }
    static void SetCurrentProfileName(std::string_view name) { SetProfileName(CurrentProfileIndex(), name); }
    static std::string GetProfileName(int index);
    static void SetProfileName(int index, std::string_view name);

    /// Replaces any profile at that index.
    static void CreateProfile(int index, std::string_view name);

    /// A selected profile stays selected.
    static void DeleteProfile(int index);

    /// Whether the name is neither empty nor another profile's.
    static bool NameIsValid(std::string_view name, int forProfile);

    /// These three read the value back, and report it if it differs.
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);

    static std::string LoadString(std::string_view key, std::string_view defaultValue = {});
    static int LoadInt(std::string_view key, int defaultValue = 0);
    static float LoadFloat(std::string_view key, float defaultValue = 0);

    /// For a class with SavedFields.
    template <class T>
    static void SaveObject(std::string_view key, const T& value) {
        Data().SaveObjectInternal(GetKeyForCurrentProfile(key, true), SavedRecord::Of(value));
    }

    /// A damaged object is logged, and reads as the default.
    template <class T>
    static T LoadObject(std::string_view key, T defaultValue) {
        const std::string storedKey = GetKeyForCurrentProfile(key, false);
        try {
            return Data().LoadObjectInternal(storedKey, SavedRecord::Of(defaultValue)).template As<T>();
        } catch (const DamagedSave& damage) {
            LogDamage(storedKey, damage);
            return defaultValue;
        }
    }

    static bool HasKey(std::string_view key);
    static void Delete(std::string_view key);

    /// Profile 0 shares the keys of the global settings.
    static std::string GetKeyForProfile(std::string_view key, int index);

    /// Each profile lists the keys that it has written, so that it can be deleted; `addToSet` lists this one.
    static std::string GetKeyForCurrentProfile(std::string_view key, bool addToSet);
    static std::string GetRawProfileKeys(int index);
    static std::set<std::string> GetProfileKeys(int index);
    static void SaveCurrentProfileKeys();

    static void LogSaveError(std::string_view text);
    static void ShowProfileKeys();

protected:
    // These take the whole stored key.
    virtual void SaveStringInternal(const std::string& key, std::string_view value) = 0;
    virtual void SaveIntInternal(const std::string& key, int value) = 0;
    virtual void SaveFloatInternal(const std::string& key, float value) = 0;
    virtual void SaveObjectInternal(const std::string& key, const SavedRecord& value) = 0;
    virtual std::string LoadStringInternal(const std::string& key, std::string_view defaultValue) = 0;
    virtual int LoadIntInternal(const std::string& key, int defaultValue) = 0;
    virtual float LoadFloatInternal(const std::string& key, float defaultValue) = 0;
    virtual SavedRecord LoadObjectInternal(const std::string& key, const SavedRecord& defaultValue) = 0;
    virtual bool InternalHasKey(const std::string& key) = 0;
    virtual void InternalDelete(const std::string& key) = 0;

private:
    static PlayerData& Data();
    static void LogDamage(const std::string& storedKey, const DamagedSave& damage);

    /// How often the profile at that index has been deleted in this run. A value cached for it before
    /// then is stale.
    static int DeletionCount(int index);
};

}  // namespace Kvo
