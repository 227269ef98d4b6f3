#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/DataNode.h"
#include "Engine/Core/Enum.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Rect.h"

/// How each kind of field is read from data and copied. A type with a spelling of its own adds a `Read`
/// beside its declaration, and a `CopyValue` too if it holds references.
namespace Engine {

/// Leads from the objects of an original to their counterparts in its copy.
class Remap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }

    template <class T>
    Ref<T> operator()(const Ref<T>& reference) const {
        const auto found = copies.find(reference.Handle().Get());
        return found == copies.end() ? reference : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// A class that lists its fields, or inherits from one that does.
template <class T>
concept HasSchema = requires { &T::Describe; };

void Read(const DataNode& node, bool& value, const ReadContext&);
void Read(const DataNode& node, int& value, const ReadContext&);
void Read(const DataNode& node, float& value, const ReadContext&);
void Read(const DataNode& node, double& value, const ReadContext&);
void Read(const DataNode& node, std::string& value, const ReadContext&);

/// Keeps the data as written, for a field that makes sense only once the others are known.
void Read(const DataNode& node, DataNode& value, const ReadContext&);

/// `[x, y, z]`, where numbers left out keep their values, or one number for all.
void Read(const DataNode& node, Vector2& value, const ReadContext&);
void Read(const DataNode& node, Vector3& value, const ReadContext&);
void Read(const DataNode& node, Vector4& value, const ReadContext&);

/// Degrees about `[x, y, z]`, or one number for z.
void Read(const DataNode& node, Quaternion& value, const ReadContext&);

/// What Color::Parse takes, or `[r, g, b, a]`.
void Read(const DataNode& node, Color& value, const ReadContext&);

/// `[x, y, width, height]`.
void Read(const DataNode& node, Rect& value, const ReadContext&);

struct Layer;
struct LayerMask;
void Read(const DataNode& node, Layer& value, const ReadContext&);
void Read(const DataNode& node, LayerMask& value, const ReadContext&);

/// The object, or else its first component, that passes the test. The object is named by:
///  - a path from the object being read: ".", "./Door", "../Desk", "./**/Hand";
///  - "^": the object being read, or else its nearest ancestor that will do;
///  - a path from the root of the scene file: "/Floor/Desk";
///  - the content path of a template: "Stations/Desk".
Object& ResolveReference(std::string_view path, const DataNode& where, const ReadContext& context,
                         bool (*fits)(const Described&), const std::type_info& wanted);
AssetPtr<Asset> ReadAsset(const DataNode& node, const TypeInfo& type);

/// `{ type: Name, ...fields }`, or just the name.
std::unique_ptr<Described> ReadPolymorphic(const DataNode& node, const TypeInfo& base,
                                           const ReadContext& context);
std::unique_ptr<Described> CopyPolymorphic(const Described& original, const Remap& remap);

[[noreturn]] void FailEnum(const DataNode& node, std::span<const std::string_view> names);

template <class T>
T ReadAs(const DataNode& node, const ReadContext& context = {}) {
    T value{};
    Read(node, value, context);
    return value;
}

template <class T>
    requires std::is_enum_v<T>
void Read(const DataNode& node, T& value, const ReadContext&) {
    const auto parsed = ParseEnum<T>(node.Text());
    if (!parsed) FailEnum(node, enumNames<T>);
    value = *parsed;
}

template <HasSchema T>
void Read(const DataNode& node, T& value, const ReadContext& context) {
    TypeOf<T>().ReadFields(&value, node, context);
}

template <class T>
void Read(const DataNode& node, Ref<T>& value, const ReadContext& context) {
    value = node.IsNull()
                ? nullptr
                : dynamic_cast<T*>(&ResolveReference(node.Text(), node, context, IsA<T>, typeid(T)));
}

template <class T>
void Read(const DataNode& node, AssetPtr<T>& value, const ReadContext&) {
    value = node.IsNull() ? nullptr : std::static_pointer_cast<const T>(ReadAsset(node, TypeOf<T>()));
}

template <class T>
    requires(!std::is_const_v<T>)
void Read(const DataNode& node, std::shared_ptr<T>& value, const ReadContext& context) {
    value.reset(node.IsNull() ? nullptr
                              : dynamic_cast<T*>(ReadPolymorphic(node, TypeOf<T>(), context).release()));
}

template <class T>
    requires requires(const DataNode& node, T& value) { Read(node, value, ReadContext()); }
void Read(const DataNode& node, std::vector<T>& values, const ReadContext& context) {
    const auto& items = node.Items();
    values.clear();
    for (const DataNode& item : items) SkipOnError([&] { values.push_back(ReadAs<T>(item, context)); });
}

template <class T, std::size_t size>
void Read(const DataNode& node, std::array<T, size>& values, const ReadContext& context) {
    if (node.Items().size() != size) node.Fail("expected a list of " + std::to_string(size));
    for (std::size_t i = 0; i < size; ++i) Read(node.Items()[i], values[i], context);
}

template <class T, class Less>
void Read(const DataNode& node, std::map<std::string, T, Less>& values, const ReadContext& context) {
    const auto& entries = node.Entries();
    values.clear();
    for (const DataNode& entry : entries)
        SkipOnError([&] { values[entry.Key()] = ReadAs<T>(entry, context); });
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value, const ReadContext& context) {
    value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node, context));
}

template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    if constexpr (std::is_copy_assignable_v<T>) to = from;
    if constexpr (HasSchema<T>) TypeOf<T>().CopyFields(&to, &from, remap);
}

template <class T>
void CopyValue(Ref<T>& to, const Ref<T>& from, const Remap& remap) {
    to = remap(from);
}

template <class T>
    requires(!std::is_const_v<T>)
void CopyValue(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Remap& remap) {
    to.reset(from ? dynamic_cast<T*>(CopyPolymorphic(*from, remap).release()) : nullptr);
}

template <class T>
    requires std::is_class_v<T>
void CopyValue(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
    to = std::vector<T>(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], remap);
}

template <class T, std::size_t size>
void CopyValue(std::array<T, size>& to, const std::array<T, size>& from, const Remap& remap) {
    for (std::size_t i = 0; i < size; ++i) CopyValue(to[i], from[i], remap);
}

template <class T, class Less>
void CopyValue(std::map<std::string, T, Less>& to, const std::map<std::string, T, Less>& from,
               const Remap& remap) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
}

template <class T>
void CopyValue(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, remap);
}

}  // namespace Engine
