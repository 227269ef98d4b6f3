/*
 * Passes the store operations of PlayerData on to the engine's preferences, under the full key
 * that it is given. Since a save flushes before it returns, it also takes earlier deletions to
 * disk.
 */
#include "Framework/Saves/PlayerDataBackends.h"

#include "Engine/Platform/Preferences.h"
#include "Framework/Prelude.h"
#include "Framework/Saves/PreferenceSerializer.h"

namespace Kvo {

void PlayerDataLocal::SaveStringInternal(const std::string& key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Flush();
}

void PlayerDataLocal::SaveIntInternal(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Flush();
}

void PlayerDataLocal::SaveFloatInternal(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Flush();
}

void PlayerDataLocal::SaveObjectInternal(const std::string& key, const SavedRecord& value) {
    PreferenceSerializer::Save(key, value);
    Preferences::Flush();
}

std::string PlayerDataLocal::LoadStringInternal(const std::string& key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

int PlayerDataLocal::LoadIntInternal(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

float PlayerDataLocal::LoadFloatInternal(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

SavedRecord PlayerDataLocal::LoadObjectInternal(const std::string& key, const SavedRecord& defaultValue) {
    // Only an absent object gives the default. A damaged one throws from Load, and
    // PlayerData::LoadObject turns that into the default.
    return PreferenceSerializer::Load(key).value_or(defaultValue);
}

bool PlayerDataLocal::InternalHasKey(const std::string& key) {
    return Preferences::HasKey(key);
}

void PlayerDataLocal::InternalDelete(const std::string& key) {
    // To get this to disk the caller has to save something afterwards, as PlayerData does with the
    // key list or the profile count.
    Preferences::Delete(key);
}

}  // namespace Kvo
