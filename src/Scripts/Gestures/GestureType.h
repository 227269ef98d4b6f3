#pragma once

#include <string_view>

#include "Framework/Prelude.h"

/// The kinds of gesture. They are bits, so that a mask can stand for a class of them.
enum class GestureType {
    SingleSwipe = 1,
    LoopSwipe = 2,
    SingleCircle = 4,
    LoopCircle = 8,
    GaugeSwipe = 16,
    GaugeCircle = 32,
    GaugeTouch = 64,
};

std::string_view ToString(GestureType type);
void Read(const DataNode& node, GestureType& type, const ReadContext&);
