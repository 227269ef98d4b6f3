/*
 * Converts gesture types to names and back, by the number of the one bit that a type sets, which
 * is also its name's place in the table.
 */
#include "Scripts/Gestures/GestureType.h"

#include <algorithm>
#include <bit>

namespace {

// By bit. The engine's own names for enumerations don't reach the highest.
constexpr std::array<std::string_view, 7> names = {"SingleSwipe", "LoopSwipe",   "SingleCircle", "LoopCircle",
                                                   "GaugeSwipe",  "GaugeCircle", "GaugeTouch"};

}  // namespace

std::string_view ToString(GestureType type) {
    // LoopCircle is 8, with three trailing zeros, so it takes names[3]. A value of 0 gives 32, and
    // at() throws.
    return names.at(std::countr_zero(static_cast<unsigned>(type)));
}

void Read(const DataNode& node, GestureType& type, const ReadContext&) {
    const auto found =
        std::ranges::find_if(names, [&](auto name) { return EqualIgnoringCase(name, node.Text()); });
    if (found == names.end()) FailEnum(node, names);
    type = static_cast<GestureType>(1 << (found - names.begin()));
}
