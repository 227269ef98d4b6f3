/*
 * Picks, tests and copies elements of a list, with at() doing the bounds check for each element it
 * hands out.
 */
#pragma once

#include <iterator>
#include <ranges>
#include <vector>

#include "Engine/Core/Random.h"

namespace Kvo::Core {

/// For vectors and arrays. An index that leads nowhere throws.
inline namespace CollectionsExtensions {

template <class List>
decltype(auto) GetElementAtRandomIndex(List& list) {
    return list.at(Engine::Random().Range(0, static_cast<int>(list.size())));
}

template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
decltype(auto) Modulo(List& array, int index) {
    // An empty list skips the division by zero and lets at(0) throw. The remainder keeps the
    // index's sign: with 3 elements, 4 leads to element 1, while -1 stays -1 and throws.
    return array.at(array.empty() ? 0 : index % std::ssize(array));
}

template <class List>
List GetCopy(const List& array) {
    return array;
}

template <class List>
std::vector<std::ranges::range_value_t<List>> ToList(const List& array) {
    return {array.begin(), array.end()};
}

}  // namespace CollectionsExtensions
}  // namespace Kvo::Core
