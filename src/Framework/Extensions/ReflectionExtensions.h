#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Framework/Prelude.h"

namespace Kvo {

/// Described fields and methods by name.
inline namespace ReflectionExtensions {

using MemberInfo = std::variant<const FieldInfo*, const MethodInfo*>;

/// Its fields, those behind a getter and a setter included.
std::vector<MemberInfo> GetMembers(const TypeInfo& type);

/// Throws if several have that name.
std::optional<MemberInfo> GetMember(const TypeInfo& type, std::string_view member);

/// The type of a field, or of what a method returns.
const std::type_info& GetRealType(MemberInfo memberInfo);

/// `outer` is of the type that the member was taken from. Both throw for a method, and for a field that
/// holds a reference to an object, a list or a record.
std::any GetValue(MemberInfo memberInfo, const Described& outer);
void SetValue(MemberInfo memberInfo, Described& outer, const std::any& value);

/// The method of `target` as a function; empty if it takes other parameters.
template <class... Parameter>
std::function<void(Parameter...)> MakeDelegate(const MethodInfo& methodInfo, Object& target) {
    if (!methodInfo.Takes<Parameter...>()) return {};
    return [&methodInfo, target = Ref(&target)](Parameter... argument) {
        methodInfo.invoke(WholeObject(*target), std::any(argument...));
    };
}

}  // namespace ReflectionExtensions

inline namespace SystemExtensions {

template <class ExtendType, class BaseType>
constexpr bool DerivesFrom() {
    return std::is_convertible_v<const ExtendType*, const BaseType*>;
}

/// The same for any instance of a class template.
template <class ExtendType, template <class...> class BaseType>
constexpr bool DerivesFrom() {
    return requires(const ExtendType& value) { []<class... Any>(const BaseType<Any...>&) {}(value); };
}

/// Calls a described method. If there is none of that name, the result is a default `T`.
template <class T, class... Parameter>
T ReflectionInvoke(Described& obj, std::string_view methodName, const Parameter&... callParameter) {
    const MethodInfo* method = TypeInfo::Of(obj).FindMethod(methodName);
    const std::any result =
        method ? method->invoke(WholeObject(obj), std::any(callParameter...)) : std::any();
    if constexpr (!std::is_void_v<T>) return method ? std::any_cast<T>(result) : T();
}

struct LabelWithTooltip {
    std::string text;
    std::string tooltip;
};

/// How a tool shows a method of `declaringType`.
LabelWithTooltip GUIContent(const TypeInfo& declaringType, const MethodInfo* methodInfo,
                            bool withDeclaringType);

}  // namespace SystemExtensions
}  // namespace Kvo
