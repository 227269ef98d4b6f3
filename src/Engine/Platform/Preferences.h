#pragma once

#include <string>
#include <string_view>

/// The player's saved values, by key. A change shows at once, and is on disk after the next flush or
/// when the game ends. A key holds one value of one type: asked for as another, it gives the fallback.
namespace Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Writes all changes or none. Once it has, killing the game can't lose them. A failure is logged, and
/// the changes wait for the next flush.
void Flush();

}  // namespace Engine::Preferences
