#pragma once

#include <any>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

/// Offers a static function to the assembly scanner as a method of `Scope`, with the attributes written
/// on it. Write it beside the function's definition:
///     KVO_STATIC_METHOD(CheatSettings, FilterAssemblyOut);
/// It joins the assembly of the layer that compiles the line, which the build names in ASSEMBLY_NAME.
#define KVO_STATIC_METHOD(Scope, Function, ...)                                                \
    [[maybe_unused]] static const bool declared##Scope##Function = ::Kvo::DeclareStaticMethod( \
        ASSEMBLY_NAME, #Scope, ::Kvo::StaticMethod::Of(#Function, &Scope::Function, {__VA_ARGS__}))

namespace Kvo {

/// A static function as a method of the type that declares it: what the scanner's processors read.
struct StaticMethod {
    template <class Result, class... Parameters>
    static StaticMethod Of(std::string name, Result (*function)(Parameters...),
                           std::vector<std::any> attributes);

    /// The first attribute of that kind; none if it carries none.
    template <class Attribute>
    const Attribute* Find() const {
        for (const std::any& attribute : attributes) {
            if (const auto* found = std::any_cast<Attribute>(&attribute)) return found;
        }
        return nullptr;
    }

    /// The function, when it has exactly that signature; else null.
    template <class Function>
    Function As() const {
        const auto* fits = std::any_cast<Function>(&function);
        return fits ? *fits : nullptr;
    }

    std::string declaringType;  // the name of the type it was added to
    std::string name;
    std::vector<std::any> attributes;  // in the order written
    std::vector<const std::type_info*> parameters;

    /// Throws std::bad_any_cast unless the arguments are of exactly the parameters' types. The result is
    /// empty for a function that returns nothing.
    std::function<std::any(std::span<const std::any>)> invoke;

    std::any function;  // the plain function pointer
};

/// A type as the scanner sees it: the static methods it offers, in the order declared.
struct DeclaredType {
    explicit DeclaredType(std::string name, std::vector<StaticMethod> methods = {});

    /// Makes the method one of this type's.
    void Add(StaticMethod method);

    std::string name;
    std::vector<StaticMethod> methods;
};

/// One layer of the program. The game's own are named "Game." and the layer; the engine's, "Engine".
struct AssemblyInfo {
    std::string name;
    std::deque<DeclaredType> types;  // in the order first declared; a deque keeps each where it is
};

inline constexpr std::string_view engineName = "Engine";

/// Every assembly of the program, the engine first, then the game's layers in the order they build on one
/// another. Complete before main begins; tests may add to it.
std::deque<AssemblyInfo>& LoadedAssemblies();

/// Adds the method to its type, which joins the assembly on its first method.
bool DeclareStaticMethod(std::string_view assembly, std::string_view declaringType, StaticMethod method);

template <class Result, class... Parameters>
StaticMethod StaticMethod::Of(std::string name, Result (*function)(Parameters...),
                              std::vector<std::any> attributes) {
    const auto invoke = [function](std::span<const std::any> arguments) {
        if (arguments.size() != sizeof...(Parameters)) throw std::bad_any_cast();
        return [&]<std::size_t... index>(std::index_sequence<index...>) {
            const auto call = [&] {
                return function(std::any_cast<const std::remove_cvref_t<Parameters>&>(arguments[index])...);
            };
            if constexpr (std::is_void_v<Result>) {
                call();
                return std::any();
            } else {
                return std::any(call());
            }
        }(std::index_sequence_for<Parameters...>());
    };
    return {.name = std::move(name),
            .attributes = std::move(attributes),
            .parameters = {&typeid(Parameters)...},
            .invoke = invoke,
            .function = function};
}

}  // namespace Kvo
