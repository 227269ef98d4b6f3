/*
 * Turns data nodes into typed values and finds the objects that references name. Numbers go
 * through ReadNumber and vectors through ReadVector, and a mistake ends in Fail on the node at
 * fault, which throws with its place in the file. For a reference, ResolveReference splits off a
 * type name, NamedObject finds the object and FirstThatFits picks it or one of its components.
 * Values whose class is known only at run time are made and copied by way of their TypeInfo.
 */
#include "Engine/Assets/Codec.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Library.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {
namespace {

// Parses into a local first, so the caller's value is untouched when the text is refused.
template <class Number>
void ReadNumber(const DataNode& node, Number& value, std::string_view expected) {
    const std::string& text = node.Text();
    const char* end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number has to use up the whole text: "12px" stops at the p, and "1.5" read as an int
    // stops at the dot. The parser accepts "inf" and "nan" for floats, so these are refused
    // separately.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        node.Fail(fmt::format("expected {}, not '{}'", expected, text));
    }
    value = number;
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector(ReadAs<float>(node));
        return;
    }
    const auto& items = node.Items();
    if (std::ssize(items) > Vector::length())
        node.Fail(fmt::format("expected at most {} numbers", Vector::length()));
    // Writes just the components given: [1, 2] over (7, 8, 9) leaves (1, 2, 9). A null node has no
    // items and changes nothing.
    for (int i = 0; i < std::ssize(items); ++i) value[i] = ReadAs<float>(items[i]);
}

Object* FirstThatFits(GameObject& object, bool (*fits)(const Described&)) {
    if (fits(object)) return &object;
    for (const auto& component : object.Components()) {
        if (fits(*component)) return component.get();
    }
    return nullptr;
}

GameObject& NamedObject(std::string_view path, const DataNode& where, const ReadContext& context) {
    // The first character decides: a dot or a slash means an object of the scene, anything else a
    // template, which needs no object in the context.
    if (!path.starts_with('.') && !path.starts_with('/')) {
        const Ref<GameObject> root = Global<Library>().LoadTemplate(std::string(path));
        if (root) return *root;
        where.Fail(UnknownName("template", path, Global<Content>().List("", Content::templateExtension)));
    }
    if (!context.object) where.Fail("an asset can refer to templates, but not to the objects of a scene");

    Transform& start = context.object->GetTransform();
    if (path.starts_with('.')) {
        if (const Ref<Transform> found = start.Find(path)) return found->GetGameObject();
    }
    // Collects the paths passed on the way, so that after a miss the list is complete for the
    // error message. If several objects share a path, the first one met is taken. A relative path
    // that found nothing also comes through here.
    std::vector<std::string> known;
    for (GameObject* root : context.roots) {
        for (GameObject* object : root->Hierarchy()) {
            if (known.emplace_back(object->Path()) == path) return *object;
        }
    }
    where.Fail(UnknownName("object", path, known));
}

}  // namespace

void Read(const DataNode& node, bool& value, const ReadContext&) {
    if (node.Text() != "true" && node.Text() != "false")
        node.Fail("expected true or false, not '" + node.Text() + "'");
    value = node.Text() == "true";
}

void Read(const DataNode& node, int& value, const ReadContext&) {
    ReadNumber(node, value, "a whole number");
}

void Read(const DataNode& node, float& value, const ReadContext&) {
    ReadNumber(node, value, "a number");
}

void Read(const DataNode& node, double& value, const ReadContext&) {
    ReadNumber(node, value, "a number");
}

void Read(const DataNode& node, std::string& value, const ReadContext&) {
    value = node.Text();
}

void Read(const DataNode& node, DataNode& value, const ReadContext&) {
    value = node;
}

void Read(const DataNode& node, Vector2& value, const ReadContext&) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Vector3& value, const ReadContext&) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Vector4& value, const ReadContext&) {
    ReadVector(node, value);
}

void Read(const DataNode& node, Quaternion& value, const ReadContext&) {
    // A lone 90 becomes (0, 0, 90). In a list, angles left out are 0, because ReadAs starts from a
    // fresh vector.
    value = FromEuler(node.IsScalar() ? Vector3(0, 0, ReadAs<float>(node)) : ReadAs<Vector3>(node));
}

void Read(const DataNode& node, Color& value, const ReadContext&) {
    if (node.IsList()) {
        // Starts from ones, so [r, g, b] without a fourth number gets an alpha of 1.
        Vector4 channels(1);
        ReadVector(node, channels);
        value = Color::FromVector(channels);
        return;
    }
    // Without quotes, YAML takes # after a space for the start of a comment, and the text that
    // arrives here is empty.
    const auto color = Color::Parse(node.Text());
    if (!color) node.Fail("expected a colour such as \"#26aab0\", in quotes, not '" + node.Text() + "'");
    value = *color;
}

void Read(const DataNode& node, Rect& value, const ReadContext&) {
    const auto [x, y, width, height] = ReadAs<std::array<float, 4>>(node);
    value = {x, y, width, height};
}

Object& ResolveReference(std::string_view path, const DataNode& where, const ReadContext& context,
                         bool (*fits)(const Described&), const std::type_info& wanted) {
    // In "/Floor/Desk:Name" the part after the first colon picks which component is meant, for
    // when the field's own type would fit several. The inner call returns an object of the named
    // type or throws; that object must then also suit the field. With "^:Name" the climb stops at
    // the nearest object that has the named type.
    if (const auto colon = path.find(':'); colon != std::string_view::npos) {
        const TypeInfo& type = TypeInfo::Require(path.substr(colon + 1), where);
        Object& found = ResolveReference(path.substr(0, colon), where, context, type.isInstance, *type.id);
        if (!fits(found)) where.Fail(fmt::format("'{}' is no {}", path, ShortTypeName(wanted)));
        return found;
    }
    if (path != "^") {
        if (Object* found = FirstThatFits(NamedObject(path, where, context), fits)) return *found;
        where.Fail(fmt::format("'{}' has no {}", path, ShortTypeName(wanted)));
    }
    // Looks at the object itself before its ancestors. Without an object in the context the loop
    // doesn't run, and the failure below is reported.
    for (Ref<Transform> at = context.object ? &context.object->GetTransform() : nullptr; at;
         at = at->Parent()) {
        if (Object* found = FirstThatFits(at->GetGameObject(), fits)) return *found;
    }
    where.Fail(fmt::format("there is no {} on this object or above it", ShortTypeName(wanted)));
}

AssetPtr<Asset> ReadAsset(const DataNode& node, const TypeInfo& type) {
    return Global<Library>().Read(type, node);
}

std::unique_ptr<Described> ReadPolymorphic(const DataNode& node, const TypeInfo& base,
                                           const ReadContext& context) {
    const DataNode* name = node.IsScalar() ? &node : node.Find("type");
    // A scalar is itself the type name. A map without `type`, or a null, falls back on the base
    // type.
    const TypeInfo& type = name ? TypeInfo::Require(name->Text(), *name) : base;
    auto value = type.Create<Described>();
    // Fails both for a type that can't be created and for one that isn't derived from the base.
    if (!value || !base.isInstance(*value))
        node.Fail(fmt::format("a {} can't be made of {}", base.name, type.name));
    if (!node.IsScalar()) type.ReadFields(WholeObject(*value), node, context, {"type"});
    return value;
}

std::unique_ptr<Described> CopyPolymorphic(const Described& original, const Remap& remap) {
    // Goes by the type of the object itself, not the declared one, so a derived class keeps its
    // own fields. The remap travels along for the references inside.
    const TypeInfo& type = TypeInfo::Of(original);
    auto copy = type.Create<Described>();
    type.CopyFields(WholeObject(*copy), WholeObject(original), remap);
    return copy;
}

void FailEnum(const DataNode& node, std::span<const std::string_view> names) {
    std::vector<std::string> known(names.begin(), names.end());
    std::erase(known, "");
    node.Fail(UnknownName("value", node.Text(), known));
}

}  // namespace Engine
