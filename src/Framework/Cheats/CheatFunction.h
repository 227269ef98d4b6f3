#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

/// Offers a static function to the cheat menu. Write it beside the function's definition:
///     KVO_CHEAT(TimeScale, SetTimeScale, .category = CheatCategory::Time);
#define KVO_CHEAT(Scope, Function, ...)                  \
    [[maybe_unused]] static const bool cheat##Function = \
        ::Kvo::DeclareCheat(#Scope, #Function, &Scope::Function, ::Kvo::CheatFunctionAttribute{__VA_ARGS__})

namespace Kvo {

enum class CheatCategory { Time, Global, InGame, Perf, Data, Achievements };

struct CheatFunctionAttribute {
    CheatCategory category = CheatCategory::Global;
    bool autoClose = false;                        // the menu closes once the cheat has run
    std::string (*CustomMenuDisplay)() = nullptr;  // labels the cheat's button in place of its name
};

/// A declared cheat.
struct CheatMethod {
    std::string declaringType;
    std::string name;
    CheatFunctionAttribute attribute;
    std::vector<const std::type_info*> parameters;

    /// Throws unless the arguments are of exactly the parameters' types.
    std::function<void(std::span<const std::any>)> invoke;
};

/// Every cheat of the program; those of one file in the order written. Complete before main begins.
std::vector<CheatMethod>& DeclaredCheats();

template <class... Parameters>
bool DeclareCheat(std::string declaringType, std::string name, void (*function)(Parameters...),
                  CheatFunctionAttribute attribute) {
    const auto invoke = [function](std::span<const std::any> arguments) {
        if (arguments.size() != sizeof...(Parameters)) throw std::bad_any_cast();
        [&]<std::size_t... index>(std::index_sequence<index...>) {
            function(std::any_cast<const std::remove_cvref_t<Parameters>&>(arguments[index])...);
        }(std::index_sequence_for<Parameters...>());
    };
    DeclaredCheats().push_back(
        {std::move(declaringType), std::move(name), attribute, {&typeid(Parameters)...}, invoke});
    return true;
}

}  // namespace Kvo
