/*
 * Loads assets and templates by content path and keeps them, so that later requests get the same
 * object. For a YAML asset, WithAncestors merges the chain of descriptions, and Build creates the
 * object, reads its fields and calls OnLoaded. The list `loading` names what is being read at the
 * moment: it reveals assets that refer back to themselves, and it holds back the finishing of
 * templates until it is empty. The functions in Resources go through the Library, and those that
 * load log content errors instead of throwing them.
 */
#include "Engine/Assets/Library.h"

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Scene/Assembly.h"
#include "Engine/Scene/Blueprint.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Keeps an asset on the list of those being loaded.
class Loading {
public:
    Loading(std::vector<std::string>& list, std::string asset) : list(list) {
        list.push_back(std::move(asset));
    }
    // Runs on an exception too, so a failed load doesn't stay on the list. Guards end in reverse
    // order, which makes the last entry the right one to remove.
    ~Loading() { list.pop_back(); }

private:
    std::vector<std::string>& list;
};

/// The description laid over those that it extends.
DataNode WithAncestors(DataNode description) {
    const Content& content = Global<Content>();
    std::vector<std::string> seen;
    // Each turn merges one ancestor. If A extends B and B extends A, `seen` becomes B, A, and the
    // second B is reported.
    while (const DataNode* parent = description.Find("extends")) {
        if (std::ranges::count(seen, parent->Text()) > 0)
            parent->Fail("'" + parent->Text() + "' extends itself");
        seen.push_back(parent->Text());
        content.Require(*parent, "asset", Content::assetExtension);
        DataNode merged = content.ReadYaml(parent->Text(), Content::assetExtension);
        // Removed before the merge, so that the parent's own `extends` survives and leads the loop
        // one step further up. This destroys what `parent` points to, so the parent has to be read
        // before.
        description.Erase("extends");
        merged.Merge(description);
        description = std::move(merged);
    }
    return description;
}

const TypeInfo& NamedType(const DataNode& description) {
    const DataNode& type = description.Require("type");
    return TypeInfo::Require(type.Text(), type);
}

}  // namespace

AssetPtr<Asset> Library::Load(const TypeInfo& type, const std::string& path) {
    const Content& content = Global<Content>();
    // A file with the type's own extension goes before a YAML description of the same path. The
    // extension is part of the key, so both can be kept side by side.
    if (!type.fileExtension.empty()) {
        const std::string key = path + type.fileExtension;
        if (assets.contains(key)) return assets[key];
        if (const auto file = content.Locate(path, type.fileExtension)) {
            const std::shared_ptr<Asset> asset = type.Create<Asset>();
            asset->name = std::string(BareName(path));
            asset->path = path;
            asset->file = *file;
            // There is no description to pass. The asset is stored only after this returns, so one
            // that throws is tried afresh next time.
            asset->OnLoaded({});
            return assets[key] = asset;
        }
    }

    const std::string key = path + std::string(Content::assetExtension);
    if (assets.contains(key)) return assets[key];
    // Null means that there is no such file; mistakes within a file throw. The type asked for
    // isn't checked here, because the YAML names its own, so callers test the result.
    if (!content.Locate(path, Content::assetExtension)) return nullptr;
    const AssetPtr<Asset> asset = LoadYaml(path);
    // Stored before templates are finished, so that a template which refers to this asset finds it
    // instead of loading it again.
    assets[key] = asset;
    FinishTemplates();
    return asset;
}

std::shared_ptr<Asset> Library::LoadYaml(const std::string& path) {
    const Loading guard(loading, path);
    const DataNode description = WithAncestors(Global<Content>().ReadYaml(path, Content::assetExtension));
    const auto asset = Build(NamedType(description), description, std::string(BareName(path)));
    asset->path = path;
    return asset;
}

std::shared_ptr<Asset> Library::Build(const TypeInfo& type, const DataNode& description, std::string name) {
    const std::shared_ptr<Asset> asset = type.Create<Asset>();
    if (!asset) description.Fail(type.name + " is no asset that can be made");
    asset->name = std::move(name);
    // The context is empty: an asset's fields can name templates, but no objects of a scene.
    type.ReadFields(WholeObject(*asset), description, {}, {"type", "name"});
    asset->OnLoaded(description);
    return asset;
}

AssetPtr<Asset> Library::Read(const TypeInfo& type, const DataNode& node) {
    AssetPtr<Asset> asset;
    // A map is an asset written in place, which isn't stored for reuse; anything else is a content
    // path. A place is only a file and a line, so assets nested on one line look alike. Up to nine
    // may therefore be open at the same place before it counts as a loop.
    if (node.IsMap()) {
        // An asset written in place can come round to itself only by way of what it extends.
        if (std::ranges::count(loading, node.Where()) > 8) node.Fail("this asset contains itself");
        const Loading guard(loading, node.Where());
        const DataNode description = WithAncestors(node);
        // Looks in the node itself, not in the merged description, so a name isn't inherited.
        // Otherwise the asset is called after the key it stands under.
        const DataNode* name = node.Find("name");
        asset = Build(description.Find("type") ? NamedType(description) : type, description,
                      name ? name->Text() : node.Key());
    } else {
        const std::string& path = node.Text();
        const bool cooked = !type.fileExtension.empty();
        const bool isFile = cooked && Global<Content>().Locate(path, type.fileExtension);
        // Files with the type's own extension aren't on the list, so a YAML asset may refer to one
        // that shares its path.
        if (!isFile && std::ranges::count(loading, path) > 0)
            node.Fail("'" + path + "' refers back to itself");
        asset = Load(type, path);
        // Load returned null because there is no file, so Require throws, and below this the asset
        // is set.
        if (!asset)
            Global<Content>().Require(node, type.name, cooked ? type.fileExtension : Content::assetExtension);
    }
    // The guard above has ended by now, so for the outermost asset the list is empty and waiting
    // templates can be finished.
    FinishTemplates();
    if (!type.isInstance(*asset)) node.Fail(fmt::format("'{}' is no {}", asset->Name(), type.name));
    return asset;
}

Ref<GameObject> Library::LoadTemplate(const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) return known->second;
    if (!Global<Content>().Locate(path, Content::templateExtension)) return {};

    const auto assembly = std::make_shared<Assembly>();
    GameObject& root = assembly->Add(TemplateBlueprint(path), Global<World>().Templates());
    // Recorded before Finish runs, so templates that refer to themselves or to each other get the
    // known root instead of being built again.
    templates[path] = root;
    // The captured pointer keeps the assembly alive until its turn comes.
    unfinishedTemplates.emplace_back([assembly] { assembly->Finish(); });
    FinishTemplates();
    return root;
}

void Library::FinishTemplates() {
    // The flag is set only if nothing is loading, because the first test cuts the second short.
    // Finishing a template may load another; that inner call returns here at once, and the loop
    // already running takes up the new entry.
    if (!loading.empty() || std::exchange(finishingTemplates, true)) return;
    for (; !unfinishedTemplates.empty(); unfinishedTemplates.pop_front()) unfinishedTemplates.front()();
    finishingTemplates = false;
}

std::shared_ptr<Asset> Library::Copy(const Asset& original) {
    const TypeInfo& type = TypeInfo::Of(original);
    const std::shared_ptr<Asset> copy = type.Create<Asset>();
    // Assigns just the part that the Asset base holds; the fields of the derived type follow
    // through CopyFields. The remap is empty, so references in the copy lead to the same objects
    // as before.
    static_cast<Asset&>(*copy) = original;
    type.CopyFields(WholeObject(*copy), WholeObject(original), {});
    copy->OnLoaded({});
    return copy;
}

// A use count of 1 means that only this map still holds the asset.
void Library::FreeUnused() {
    // One that goes may have been the last holder of another.
    while (std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

namespace Resources {

AssetPtr<Asset> Load(const TypeInfo& type, std::string_view path) {
    AssetPtr<Asset> asset;
    // The result is null after a logged mistake, and also, without a message, when there is no
    // such file.
    SkipOnError([&] { asset = Global<Library>().Load(type, std::string(path)); });
    if (!asset || type.isInstance(*asset)) return asset;
    Log::Error("'{}' is no {}", path, type.name);
    return nullptr;
}

std::vector<AssetPtr<Asset>> LoadAll(const TypeInfo& type, std::string_view folder) {
    const std::string_view extension =
        type.fileExtension.empty() ? Content::assetExtension : type.fileExtension;
    std::vector<AssetPtr<Asset>> found;
    for (const std::string& path : Global<Content>().List(folder, extension)) {
        // Many types share the plain YAML extension, so assets of other types are loaded too and
        // sifted out by the test. A file with a mistake is logged and left out, and the rest keep
        // the sorted order of their paths.
        SkipOnError([&] {
            const AssetPtr<Asset> asset = Global<Library>().Load(type, path);
            if (asset && type.isInstance(*asset)) found.push_back(asset);
        });
    }
    return found;
}

std::shared_ptr<Asset> Copy(const Asset& original) {
    return Library::Copy(original);
}

Ref<GameObject> LoadTemplate(std::string_view path) {
    Ref<GameObject> root;
    SkipOnError([&] { root = Global<Library>().LoadTemplate(std::string(path)); });
    return root;
}

void FreeUnused() {
    Global<Library>().FreeUnused();
}

}  // namespace Resources
}  // namespace Engine
