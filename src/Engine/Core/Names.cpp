/*
 * Makes type names readable, compares and cuts up names, and words the error for an unknown one,
 * with the closest known name as a hint. BareName and Split return views into the caller's text,
 * which must outlive them.
 */
#include "Engine/Core/Names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <utility>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// Takes unsigned characters because std::tolower is undefined for negative values other than EOF.
bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

// Counts the insertions, deletions and replacements that turn one name into the other, ignoring
// case: "colour" to "color" is 1. A single row is enough, with `diagonal` saving the entry that
// was just overwritten.
int EditDistance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        int diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const int replace = diagonal + (SameLetter(letter, b[i - 1]) ? 0 : 1);
            diagonal = std::exchange(row[i], std::min({replace, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches back from the first "<", so dots within template arguments do not count:
    // "A.List<B.C>" gives "List<B.C>".
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> known) {
    const auto nearest = std::ranges::min_element(
        known, {}, [&](const std::string& other) { return EditDistance(name, other); });
    // With no known names there is nothing to suggest.
    if (nearest == known.end()) return fmt::format("unknown {} '{}'", kind, name);
    return fmt::format("unknown {} '{}'; did you mean '{}'?", kind, name, *nearest);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, SameLetter);
}

std::string_view BareName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0: the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator, so even an empty text yields one piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace Engine
