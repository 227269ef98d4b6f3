/*
 * Reads scene and template files and resolves each `template` entry into a full description.
 * Expand fetches the template through TemplateBlueprint, which expands that file in turn, and
 * Override then lays the object's own entries over a copy of it. Override and OverrideChild call
 * each other down the tree of children. Finished templates are kept in Blueprints and reused.
 */
#include "Engine/Scene/Blueprint.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Names.h"

namespace Engine {
namespace {

/// Templates that each use another several times grow beyond all bounds long before they repeat.
constexpr std::size_t mostValuesInTemplate = 200'000;

// `ofTemplates` holds finished templates by path; a map keeps references to them valid while
// others are added. `expanding` holds the paths whose expansion is still under way.
struct Blueprints {
    std::map<std::string, DataNode> ofTemplates;
    std::set<std::string> expanding;
};

DataNode Expand(const DataNode& object);

// Counts containers as well as what they hold: {a: 1, b: [2, 3]} gives 5, for the map, the 1, the
// list and its two numbers.
std::size_t CountValues(const DataNode& node) {
    std::size_t count = 1;
    if (node.IsScalar()) return count;
    for (const DataNode& inner : node.IsMap() ? node.Entries() : node.Items()) count += CountValues(inner);
    return count;
}

void ExpandEach(DataNode& list) {
    std::vector<DataNode> expanded;
    for (const DataNode& object : list.Items()) SkipOnError([&] { expanded.push_back(Expand(object)); });
    list.Edit() = std::move(expanded);
}

/// The descendant at a path of names, such as "Panel/Title".
DataNode* FindChild(DataNode& object, std::string_view path) {
    DataNode* children = object.Find("children");
    if (!children) return nullptr;
    const auto slash = path.find('/');
    for (DataNode& child : children->Edit()) {
        const DataNode* name = child.Find("name");
        // The first child of the right name decides: if the rest of the path isn't found below it,
        // a later child of the same name isn't tried.
        if (!name || name->Text() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1));
    }
    return nullptr;
}

/// Where the template has a component of a base class of the one that `entry` adds, the new one takes its
/// place and starts from its fields.
void Specialise(DataNode& object, const DataNode& entry) {
    if (!NamesComponent(entry) || object.Find(entry.Key())) return;
    const TypeInfo* type = TypeInfo::Find(entry.Key());
    // isInstance tests an object, so a sample of the new type is made to compare with each
    // inherited component's type.
    const auto sample = type ? type->Create<Described>() : nullptr;
    if (!sample) return;
    for (DataNode& inherited : object.Edit()) {
        const TypeInfo* base = NamesComponent(inherited) ? TypeInfo::Find(inherited.Key()) : nullptr;
        if (!base || !base->isComponent || !base->isInstance(*sample)) continue;
        DataNode heir = entry;
        // The heir keeps the entry's key and takes in the template's fields. The Merge at the end
        // of Override then lays the entry's own fields on top.
        heir.Merge(inherited);
        inherited = std::move(heir);
        return;
    }
}

void Override(DataNode& object, DataNode overrides);

/// Changes the template's child of that name, or else yields a new child.
std::optional<DataNode> OverrideChild(DataNode& object, const DataNode& child) {
    const DataNode* name = child.Find("name");
    DataNode* inherited = name ? FindChild(object, name->Text()) : nullptr;
    if (!inherited) {
        // A plain name that matches nothing makes a new child, but a path such as "Panel/Title"
        // can only mean an existing one.
        if (name && name->Text().find('/') != std::string::npos)
            name->Fail("the template has no '" + name->Text() + "'");
        return Expand(child);
    }
    DataNode overrides = child;
    // The path is cut back to the child's real name, or the merge would rename "Title" to
    // "Panel/Title".
    overrides.Set("name", inherited->Require("name").Text());
    // A child that names a template of its own replaces the inherited one entirely, in the same
    // place.
    if (child.Find("template")) {
        *inherited = Expand(overrides);
    } else {
        Override(*inherited, std::move(overrides));
    }
    return std::nullopt;
}

void Override(DataNode& object, DataNode overrides) {
    if (DataNode* children = overrides.Find("children")) {
        std::vector<DataNode> added;
        for (const DataNode& child : children->Items()) {
            SkipOnError([&] {
                if (auto fresh = OverrideChild(object, child)) added.push_back(std::move(*fresh));
            });
        }
        // Inherited children go first, with their changes already made. If the template has A and
        // B, and the overrides B and C, the list becomes A, the changed B, C.
        if (const DataNode* inherited = object.Find("children")) {
            added.insert(added.begin(), inherited->Items().begin(), inherited->Items().end());
        }
        if (children->IsList()) children->Edit() = std::move(added);
    }
    // This has to precede the merge, which would otherwise add the derived component beside its
    // base.
    for (const DataNode& entry : overrides.Entries()) Specialise(object, entry);
    // An entry left blank adds a component, but takes nothing from the template.
    std::erase_if(overrides.Edit(),
                  [&](const DataNode& entry) { return entry.IsNull() && object.Find(entry.Key()); });
    object.Merge(overrides);
}

DataNode Expand(const DataNode& object) {
    if (!object.IsMap()) object.Fail("expected an object: a map of its name, components and children");
    DataNode own = object;
    const DataNode* path = object.Find("template");
    if (!path) {
        if (DataNode* children = own.Find("children")) ExpandEach(*children);
        return own;
    }

    Global<Content>().Require(*path, "template", Content::templateExtension);
    // If A uses B and B uses A, A is still in `expanding` when B is expanded, and this ends the
    // recursion. The cache can't, as it only holds finished templates.
    if (Global<Blueprints>().expanding.contains(path->Text()))
        path->Fail("'" + path->Text() + "' contains itself");
    // A copy, so the overrides don't reach the cached template.
    DataNode expanded = TemplateBlueprint(path->Text());
    own.Erase("template");
    Override(expanded, std::move(own));
    return expanded;
}

}  // namespace

const DataNode& TemplateBlueprint(const std::string& path) {
    auto& [ofTemplates, expanding] = Global<Blueprints>();
    if (const auto known = ofTemplates.find(path); known != ofTemplates.end()) return known->second;

    DataNode root = Global<Content>().ReadYaml(path, Content::templateExtension);
    // A template without a name takes the last part of its path: "Menu/Panel" becomes "Panel".
    if (!root.Find("name")) root.Set("name", std::string(Split(path, '/').back()));
    expanding.insert(path);
    try {
        root = Expand(root);
    } catch (const ContentError&) {
        // If the path stayed in the set, a later use of this broken template would be reported as
        // containing itself.
        expanding.erase(path);
        throw;
    }
    expanding.erase(path);
    // Checked before the template is cached, so one that is too large is never copied into those
    // that use it.
    if (CountValues(root) > mostValuesInTemplate) root.Fail("this template is too large");
    return ofTemplates[path] = std::move(root);
}

std::optional<DataNode> ReadSceneBlueprint(const std::string& path) {
    DataNode roots;
    const bool read = SkipOnError([&] {
        roots = Global<Content>().ReadYaml(path, Content::sceneExtension);
        ExpandEach(roots);
    });
    return read ? std::optional(std::move(roots)) : std::nullopt;
}

bool NamesComponent(const DataNode& entry) {
    // The cast matters because isupper is undefined for negative values, which a plain char can
    // have.
    return std::isupper(static_cast<unsigned char>(entry.Key()[0])) != 0;
}

bool IsBase(const DataNode& blueprint) {
    for (const DataNode& entry : blueprint.Entries()) {
        const TypeInfo* type =
            NamesComponent(entry) ? TypeInfo::Find(Split(entry.Key(), '#').front()) : nullptr;
        // A component type without `create` marks the base; one at any depth among the children is
        // enough.
        if (type && type->isComponent && !type->create) return true;
    }
    const DataNode* children = blueprint.Find("children");
    return children && std::ranges::any_of(children->Items(), IsBase);
}

}  // namespace Engine
