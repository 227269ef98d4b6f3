/*
 * Keeps one program-wide registry of types and looks them up by object or by name. Register files
 * a describing function under a type's full and short names; a later lookup calls it, and TypeOf
 * then has NewType add the TypeInfo to the same registry. ReadFields and CopyFields drive the
 * functions stored in each FieldInfo. Inherit gives a type its base's entries, wrapped so that
 * they are handed the base part of the object.
 */
#include "Engine/Assets/TypeInfo.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Names.h"

namespace Engine {
namespace {

using Describer = const TypeInfo& (*)();

/// Filled as the program starts and as types are first used. It holds facts about the program, not
/// state of a game, so it is no Global.
struct Registry {
    // An unordered_map never moves its elements, even when it rehashes, so the references that
    // NewType gives out stay valid.
    std::unordered_map<std::type_index, TypeInfo> described;
    std::map<std::string, Describer, std::less<>> byFullName;
    std::multimap<std::string, Describer, std::less<>> byShortName;
};

// Built on first use, because Register runs in the static initialisers of several source files,
// whose order is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Member>
const Member& RequireNamed(const std::vector<Member>& members, std::string_view name, const std::string& kind,
                           const DataNode& where) {
    if (const Member* found = FindNamed(members, name)) return *found;
    std::vector<std::string> known(members.size());
    std::ranges::transform(members, known.begin(), &Member::name);
    where.Fail(UnknownName(kind, name, known));
}

}  // namespace

// typeid gives the object's dynamic type. One that TypeOf has already described is found even if
// unregistered; another is looked up by its full name, which describes it on the way.
const TypeInfo& TypeInfo::Of(const Described& object) {
    const Registry& registry = TheRegistry();
    if (const auto known = registry.described.find(typeid(object)); known != registry.described.end()) {
        return known->second;
    }
    const std::string fullName = FullTypeName(typeid(object));
    if (const TypeInfo* type = Find(fullName)) return *type;
    throw std::logic_error(fullName + " is not registered");
}

// The full name is tried first, and a short name counts only if a single type bears it. If two
// registered types are called Door, "Door" gives null and only their full names work.
const TypeInfo* TypeInfo::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    if (const auto exact = registry.byFullName.find(name); exact != registry.byFullName.end()) {
        return &exact->second();
    }
    return registry.byShortName.count(name) == 1 ? &registry.byShortName.find(name)->second() : nullptr;
}

const TypeInfo& TypeInfo::Require(std::string_view name, const DataNode& where) {
    if (const TypeInfo* type = Find(name)) return *type;
    const auto& byShortName = TheRegistry().byShortName;
    if (byShortName.contains(name))
        where.Fail(fmt::format("several types are called '{}': add the namespace", name));
    std::vector<std::string> known;
    for (const auto& entry : byShortName) known.push_back(entry.first);
    where.Fail(UnknownName("type", name, known));
}

// The last dot divides the two: "Door.Open" looks up the type Door and then its method Open.
std::pair<const TypeInfo&, const MethodInfo&> TypeInfo::RequireTypeAndMethod(const DataNode& name) {
    const auto dot = name.Text().rfind('.');
    if (dot == std::string::npos) name.Fail("expected Type.Method, not '" + name.Text() + "'");
    const TypeInfo& type = Require(name.Text().substr(0, dot), name);
    return {type, type.RequireMethod(name.Text().substr(dot + 1), name)};
}

std::vector<const TypeInfo*> TypeInfo::Registered() {
    std::vector<const TypeInfo*> types;
    for (const auto& [fullName, describe] : TheRegistry().byFullName) types.push_back(&describe());
    return types;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindNamed(methods, methodName);
}

const FieldInfo& TypeInfo::RequireField(std::string_view fieldName, const DataNode& where) const {
    return RequireNamed(fields, fieldName, name + " field", where);
}

const MethodInfo& TypeInfo::RequireMethod(std::string_view methodName, const DataNode& where) const {
    return RequireNamed(methods, methodName, name + " method", where);
}

void TypeInfo::ReadFields(void* owner, const DataNode& map, const ReadContext& context,
                          std::initializer_list<std::string_view> reserved) const {
    // This pass only reports keys that are neither fields nor reserved; RequireField is sure to
    // fail here and names the known fields. Values are read in the second pass, so the order of
    // entries in the data does not matter.
    for (const DataNode& entry : map.Entries()) {
        if (FindField(entry.Key()) || std::ranges::count(reserved, entry.Key()) > 0) continue;
        SkipOnError([&] { RequireField(entry.Key(), entry); });
    }
    for (const FieldInfo& field : fields) {
        if (const DataNode* entry = map.Find(field.name))
            SkipOnError([&] { field.read(owner, *entry, context); });
    }
}

void TypeInfo::CopyFields(void* to, const void* from, const Remap& remap) const {
    for (const FieldInfo& field : fields) field.copy(to, from, remap);
}

namespace Detail {

TypeInfo& NewType(const std::type_info& id) {
    TypeInfo& type = TheRegistry().described[id];
    type.id = &id;
    type.name = ShortTypeName(id);
    type.fullName = FullTypeName(id);
    return type;
}

// Stores the function without calling it. A second call for the same type would leave byFullName
// as it was but add to byShortName, and Find would then take the short name for a shared one.
bool Register(const std::type_info& id, Describer describe) {
    TheRegistry().byFullName.emplace(FullTypeName(id), describe);
    TheRegistry().byShortName.emplace(ShortTypeName(id), describe);
    return true;
}

void Inherit(TypeInfo& type, const TypeInfo& base, void* (*upcast)(void*)) {
    const auto upcastConst = [upcast](const void* owner) { return upcast(const_cast<void*>(owner)); };
    for (const FieldInfo& inherited : base.fields) {
        if (type.FindField(inherited.name)) continue;
        FieldInfo& field = type.fields.emplace_back(inherited);
        // `inherited` is the element in the base's own list, not a copy, so that list must be
        // complete and never grow afterwards. If the base part lies 16 bytes into the object, an
        // owner at 1000 reaches the base's reader as 1016.
        field.read = [=, &inherited](void* owner, const DataNode& node, const ReadContext& context) {
            inherited.read(upcast(owner), node, context);
        };
        field.copy = [=, &inherited](void* to, const void* from, const Remap& remap) {
            inherited.copy(upcast(to), upcastConst(from), remap);
        };
        // Wrapping an empty function would make it look set, and calling it would throw
        // std::bad_function_call.
        if (field.getWhole) {
            field.getWhole = [=, &inherited](const void* owner) {
                return inherited.getWhole(upcastConst(owner));
            };
            field.setWhole = [=, &inherited](void* owner, const std::any& value) {
                inherited.setWhole(upcast(owner), value);
            };
        }
        if (field.channels == 0) continue;
        field.get = [=, &inherited](const void* owner) { return inherited.get(upcastConst(owner)); };
        field.set = [=, &inherited](void* owner, Vector4 value) { inherited.set(upcast(owner), value); };
    }
    for (const MethodInfo& inherited : base.methods) {
        if (type.FindMethod(inherited.name)) continue;
        // Only invoke takes an owner, so the functions that read and copy an argument are taken
        // over as they are.
        type.methods.emplace_back(inherited).invoke = [=, &inherited](void* owner, const std::any& argument) {
            return inherited.invoke(upcast(owner), argument);
        };
    }
}

}  // namespace Detail
}  // namespace Engine
