#pragma once

#include <string>

#include "Framework/AssemblyScanner/Assembly.h"

/// Offers a static function to the cheat menu. Write it beside the function's definition:
///     KVO_CHEAT(TimeScale, SetTimeScale, .category = CheatCategory::Time);
#define KVO_CHEAT(Scope, Function, ...) \
    KVO_STATIC_METHOD(Scope, Function, ::Kvo::CheatFunctionAttribute{__VA_ARGS__})

namespace Kvo {

enum class CheatCategory { Time, Global, InGame, Perf, Data, Achievements };

/// On a static method: a cheat.
struct CheatFunctionAttribute {
    CheatCategory category = CheatCategory::Global;
    bool autoClose = false;                        // the menu closes once the cheat has run
    std::string (*CustomMenuDisplay)() = nullptr;  // labels the cheat's button in place of its name
};

}  // namespace Kvo
