/*
 * Looks up described fields and methods by name and reads or writes field values as std::any. A
 * lookup yields a MemberInfo, a pointer into the TypeInfo's own lists, which the other functions
 * then visit. Values go through the field's whole-object getter and setter, so the outer object is
 * passed on as WholeObject. GUIContent builds display text for a method.
 */
#include "Framework/Extensions/ReflectionExtensions.h"

#include <stdexcept>

namespace Kvo {
inline namespace ReflectionExtensions {
namespace {

// Refuses methods and fields without a whole-value getter, so GetValue and SetValue fail with an
// exception before they call through an empty accessor.
const FieldInfo& AsField(MemberInfo member) {
    const auto* field = std::get_if<const FieldInfo*>(&member);
    if (!field || !(*field)->getWhole) throw std::out_of_range("this member has no plain value");
    return **field;
}

}  // namespace

std::vector<MemberInfo> GetMembers(const TypeInfo& type) {
    std::vector<MemberInfo> members;
    members.reserve(type.fields.size());
    for (const FieldInfo& field : type.fields) members.emplace_back(&field);
    return members;
}

std::optional<MemberInfo> GetMember(const TypeInfo& type, std::string_view member) {
    std::vector<MemberInfo> named = GetMembers(type);
    for (const MethodInfo& method : type.methods) named.emplace_back(&method);
    // Fields and methods are filtered together, so a field and a method that share a name count as
    // two members and end in the exception below, as do two overloads.
    std::erase_if(named, [&](MemberInfo other) {
        return std::visit([&](const auto* info) { return info->name != member; }, other);
    });
    if (named.size() > 1)
        throw std::invalid_argument(
            fmt::format("{} has {} members named '{}'", type.name, named.size(), member));
    return named.empty() ? std::nullopt : std::optional(named.front());
}

const std::type_info& GetRealType(MemberInfo memberInfo) {
    return *std::visit([](const auto* info) { return info->valueType; }, memberInfo);
}

std::any GetValue(MemberInfo memberInfo, const Described& outer) {
    return AsField(memberInfo).getWhole(WholeObject(outer));
}

void SetValue(MemberInfo memberInfo, Described& outer, const std::any& value) {
    AsField(memberInfo).setWhole(WholeObject(outer), value);
}

}  // namespace ReflectionExtensions

inline namespace SystemExtensions {

LabelWithTooltip GUIContent(const TypeInfo& declaringType, const MethodInfo* methodInfo,
                            bool withDeclaringType) {
    if (!methodInfo) return {"<none>"};
    const std::type_info* parameter = methodInfo->parameter;
    // For a type named Door and a method Open without parameter, the text is "Door.Open()", or
    // "Open()" without the declaring type. The tooltip uses full type names and puts " value"
    // after a parameter's type.
    return {fmt::format("{}{}({})", withDeclaringType ? declaringType.name + "." : "", methodInfo->name,
                        parameter ? ShortTypeName(*parameter) : ""),
            fmt::format("{}.{}({})", declaringType.fullName, methodInfo->name,
                        parameter ? FullTypeName(*parameter) + " value" : "")};
}

}  // namespace SystemExtensions
}  // namespace Kvo
