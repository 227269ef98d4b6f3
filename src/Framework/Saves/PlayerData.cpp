/*
 * Keeps several player profiles in one flat store by putting a profile prefix before each key. A
 * save enters the key in the selected profile's key list and then writes the value under the full
 * key; a load only builds that key. DeleteProfile walks the list, so it finds just the values that
 * were saved this way. The selected index and its key set are read on first use and then kept in
 * the shared Selection. Events are raised last, when store and Selection are up to date.
 */
#include "Framework/Saves/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/ranges.h>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/Saves/PlayerDataBackends.h"

namespace Kvo {
namespace {

// A key must not contain this character, since "a#b" would come back from the list as two keys.
constexpr char keySeparator = '#';
constexpr const char* profileIndexKey = "PROFILE_INDEX";
constexpr const char* profilesCount = "PROFILE_COUNT";
constexpr const char* profileNameKey = "PROFILE_NAME";
constexpr const char* profileKeyList = "PROFILE_KEYS";

// An empty index means that the selection has not been read yet. Select sets index and key set
// together, so the set belongs to the selected profile.
struct Selection {
    std::optional<int> currentProfileIndex;
    std::set<std::string> currentProfileKeys;
    std::map<int, int> deletions;  // by profile index, in this run
};

// Does not store the index. GetProfileKeys is given the index and never asks for the current one,
// so the call from CurrentProfileIndex cannot recurse.
void Select(int index) {
    Global<Selection>().currentProfileIndex = index;
    Global<Selection>().currentProfileKeys = PlayerData::GetProfileKeys(index);
}

std::set<std::string>& CurrentProfileKeys() {
    PlayerData::CurrentProfileIndex();  // loads them on first use
    return Global<Selection>().currentProfileKeys;
}

template <class T>
void ReportMismatch(std::string_view kind, const std::string& storedKey, const T& saved, const T& got) {
    PlayerData::LogSaveError(
        fmt::format(R"(ERROR CHECKING SAVED {} FOR {} saved "{}" got "{}")", kind, storedKey, saved, got));
}

}  // namespace

// The static functions reach the store through here, so this line decides which backend is used.
PlayerData& PlayerData::Data() {
    return Global<PlayerDataLocal>();
}

int PlayerData::ProfilesCount() {
    return Data().LoadIntInternal(profilesCount, 0);
}

void PlayerData::SetProfilesCount(int count) {
    Data().SaveIntInternal(profilesCount, count);
}

bool PlayerData::HasProfile(int index) {
    return Data().InternalHasKey(GetKeyForProfile(profileNameKey, index));
}

int PlayerData::CurrentProfileIndex() {
    // A reference, because Select fills this same optional before it is read below.
    const auto& index = Global<Selection>().currentProfileIndex;
    if (!index) Select(Data().LoadIntInternal(profileIndexKey, 0));
    return *index;
}

void PlayerData::SetCurrentProfileIndex(int index) {
    // An empty optional equals no index, so before the first load even the stored profile's index
    // is written and announced.
    if (Global<Selection>().currentProfileIndex == index) return;
    Data().SaveIntInternal(profileIndexKey, index);
    Select(index);
    GameEventSystem::Events().onProfileSelected.Invoke(index);
}

std::string PlayerData::GetProfileName(int index) {
    return Data().LoadStringInternal(GetKeyForProfile(profileNameKey, index), "");
}

void PlayerData::SetProfileName(int index, std::string_view name) {
    // Compared before the write, after which the stored name would be the new one.
    const bool changed = name != GetProfileName(index);
    Data().SaveStringInternal(GetKeyForProfile(profileNameKey, index), name);
    if (changed) GameEventSystem::Events().onProfileRenamed.Invoke(index);
}

void PlayerData::CreateProfile(int index, std::string_view name) {
    // Deleting first drops the old values and keeps the count right: replacing one of 3 profiles
    // takes it to 2 and back to 3.
    if (HasProfile(index)) DeleteProfile(index);
    SetProfileName(index, name);
    SetProfilesCount(ProfilesCount() + 1);
    GameEventSystem::Events().onProfileCreated.Invoke(index);
}

void PlayerData::DeleteProfile(int index) {
    if (!HasProfile(index)) return Log::Warning("Trying to delete inexisting profile {}", index);
    for (const std::string& key : GetProfileKeys(index)) Data().InternalDelete(GetKeyForProfile(key, index));
    Data().InternalDelete(GetKeyForProfile(profileKeyList, index));
    // HasProfile looks for this key, so its removal is what makes the slot vacant.
    Data().InternalDelete(GetKeyForProfile(profileNameKey, index));
    SetProfilesCount(ProfilesCount() - 1);  // its flush takes the whole deletion to disk at once

    Selection& selection = Global<Selection>();
    // The index stays selected, so the set must follow the deleted list. With the old keys kept, a
    // later save of one would find it listed already and not store the list again.
    if (selection.currentProfileIndex == index) selection.currentProfileKeys.clear();
    // Counted before the event, so that a handler reading a ProfileVariable of this profile finds
    // its cached value stale.
    ++selection.deletions[index];
    GameEventSystem::Events().onProfileDeleted.Invoke(index);
}

int PlayerData::DeletionCount(int index) {
    const auto& deletions = Global<Selection>().deletions;
    const auto found = deletions.find(index);
    return found == deletions.end() ? 0 : found->second;
}

// With two profiles, in slots 1 and 4, the search still reaches slot 4, as it covers at least
// slotCount slots. The profile's own slot is skipped, so it may keep its name.
bool PlayerData::NameIsValid(std::string_view name, int forProfile) {
    if (name.empty()) return false;
    // The profiles need not fill the first slots, so the count alone does not say where they are.
    for (int index = 0; index < std::max(slotCount, ProfilesCount()); ++index) {
        if (index != forProfile && GetProfileName(index) == name) return false;
    }
    return true;
}

void PlayerData::SaveString(std::string_view key, std::string_view value) {
    // Lists the key before the value is written, so that no value is in the store without being
    // listed.
    const std::string storedKey = GetKeyForCurrentProfile(key, true);
    Data().SaveStringInternal(storedKey, value);
    const std::string got = Data().LoadStringInternal(storedKey, "");
    // The type is spelled out because a string_view and a string would give two different
    // deductions for T.
    if (got != value) ReportMismatch<std::string_view>("STRING", storedKey, value, got);
}

void PlayerData::SaveInt(std::string_view key, int value) {
    const std::string storedKey = GetKeyForCurrentProfile(key, true);
    Data().SaveIntInternal(storedKey, value);
    const int got = Data().LoadIntInternal(storedKey, 0);
    if (got != value) ReportMismatch("INT", storedKey, value, got);
}

void PlayerData::SaveFloat(std::string_view key, float value) {
    const std::string storedKey = GetKeyForCurrentProfile(key, true);
    Data().SaveFloatInternal(storedKey, value);
    const float got = Data().LoadFloatInternal(storedKey, 0);
    // A difference of up to 0.00001 passes, whatever the size of the value.
    if (std::abs(got - value) > 1e-5f) ReportMismatch("FLOAT", storedKey, value, got);
}

std::string PlayerData::LoadString(std::string_view key, std::string_view defaultValue) {
    return Data().LoadStringInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

int PlayerData::LoadInt(std::string_view key, int defaultValue) {
    return Data().LoadIntInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

float PlayerData::LoadFloat(std::string_view key, float defaultValue) {
    return Data().LoadFloatInternal(GetKeyForCurrentProfile(key, false), defaultValue);
}

bool PlayerData::HasKey(std::string_view key) {
    return Data().InternalHasKey(GetKeyForCurrentProfile(key, false));
}

void PlayerData::Delete(std::string_view key) {
    // The value goes first, so that the flush of the list takes both changes to disk at once.
    Data().InternalDelete(GetKeyForCurrentProfile(key, false));
    CurrentProfileKeys().erase(std::string(key));
    SaveCurrentProfileKeys();
}

// "Coins" stays "Coins" for index 0 and becomes "Profile_03Coins" for index 3.
std::string PlayerData::GetKeyForProfile(std::string_view key, int index) {
    return index <= 0 ? std::string(key) : fmt::format("Profile_{:02}{}", index, key);
}

std::string PlayerData::GetKeyForCurrentProfile(std::string_view key, bool addToSet) {
    // The insertion reports whether the key is new, so the list is written only when it grows.
    if (addToSet && CurrentProfileKeys().emplace(key).second) SaveCurrentProfileKeys();
    return GetKeyForProfile(key, CurrentProfileIndex());
}

std::string PlayerData::GetRawProfileKeys(int index) {
    return Data().LoadStringInternal(GetKeyForProfile(profileKeyList, index), "");
}

std::set<std::string> PlayerData::GetProfileKeys(int index) {
    const std::string raw = GetRawProfileKeys(index);
    std::set<std::string> keys;
    if (raw.empty()) return keys;
    for (const std::string_view key : Split(raw, keySeparator)) keys.emplace(key);
    return keys;
}

// Writes straight to the store and not through SaveString, which would enter the list in itself
// and call back here.
void PlayerData::SaveCurrentProfileKeys() {
    Data().SaveStringInternal(GetKeyForProfile(profileKeyList, CurrentProfileIndex()),
                              fmt::to_string(fmt::join(CurrentProfileKeys(), std::string(1, keySeparator))));
}

void PlayerData::LogSaveError(std::string_view text) {
    Log::Write(LogType::Error, text);
    CheatMessages::Display(InRed(text), 3600);
}

void PlayerData::LogDamage(const std::string& storedKey, const DamagedSave& damage) {
    Log::Error("The saved object {} is damaged: {}", storedKey, damage.what());
}

// Shows the stored list of each slot and then the set in memory, so the two can be compared for
// the selected profile, whose name is green.
KVO_CHEAT(PlayerData, ShowProfileKeys, .category = CheatCategory::Data);
void PlayerData::ShowProfileKeys() {
    for (int index = 0; index < slotCount; ++index) {
        const std::string name =
            InColor(GetProfileName(index), index == CurrentProfileIndex() ? Color::green : Color::red);
        CheatMessages::Display(fmt::format("Profile {} {} = {}", index, name, GetRawProfileKeys(index)), 30);
    }
    CheatMessages::Display("Curent profile keys");
    for (const std::string& key : CurrentProfileKeys()) CheatMessages::Display(key);
}

}  // namespace Kvo
