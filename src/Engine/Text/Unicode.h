#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text.
namespace Engine::Unicode {

/// Each byte that is no part of a character becomes the replacement character.
std::string MakeValid(std::string_view text);

/// The same in every language.
std::string ToUpper(std::string_view text);

/// The offset at which each character of a valid text begins, and then the text's length. A character
/// is what a reader takes for one, such as a letter with its accents.
std::vector<int> CharacterBoundaries(std::string_view text);

}  // namespace Engine::Unicode
