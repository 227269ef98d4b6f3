/*
 * Turns paths in data into assets that are loaded on first use and then kept. Reading a reference
 * stores its path and tells the content store what will be needed, while the asset itself waits
 * for Resource or Load. The path and the loaded asset are separate state, so either can be set
 * without the other.
 */
#include "Framework/Core/ResourceReference.h"

#include "Engine/Assets/Content.h"

namespace Kvo {

std::string BaseResourceReference::ResourcesRelativePath(std::string_view fullPath) {
    constexpr std::string_view folder = "Resources/";
    // The last "Resources/" counts, so a folder of that name nested in another wins.
    if (const auto at = fullPath.rfind(folder); at != std::string_view::npos)
        fullPath.remove_prefix(at + folder.size());
    return std::string(fullPath.substr(0, fullPath.rfind('.')));
}

const AssetPtr<Asset>& BaseResourceReference::Resource() const {
    if (resource || path.empty()) return resource;
    Load();
    if (!resource) Log::Error("Can't find resource of type {} at {}", ReferenceType().name, path);
    return resource;
}

void BaseResourceReference::SetResource(AssetPtr<Asset> asset) {
    // Null passes the check and drops the asset held; the next Resource call then loads from the
    // path again.
    if (asset && !ReferenceType().isInstance(*asset)) throw std::bad_cast();
    resource = std::move(asset);
}

std::string BaseResourceReference::name() const {
    if (resource) return resource->Name();
    if (path.empty()) return "null";
    return std::string(Split(Split(path, '/').back(), '.').front());
}

void Read(const DataNode& node, BaseResourceReference& value, const ReadContext&) {
    value.path = node.Text();
    if (value.path.empty()) return;
    // A type without a file extension of its own is required under the general asset extension.
    const std::string& cooked = value.ReferenceType().fileExtension;
    SkipOnError([&] {
        Global<Content>().Require(node, value.ReferenceType().name,
                                  cooked.empty() ? Content::assetExtension : cooked);
    });
}

void FolderContent::Describe(Schema<FolderContent>& schema) {
    schema.Field("names", &FolderContent::names).Field("path", &FolderContent::path);
}

}  // namespace Kvo
