#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// Assets are shared and immutable. To change one at run time, work on a CopyAsset.
template <class T>
using AssetPtr = std::shared_ptr<const T>;

/// Design data with a file of its own, after which it is named; or written in place of a reference to
/// one, and then named by its `name` entry or else by the field that it fills.
class Asset : public Described {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// The content path; empty if it has no file of its own.
    const std::string& Path() const { return path; }

protected:
    /// The cooked file of an asset whose schema gives a file extension.
    const std::filesystem::path& File() const { return file; }

    /// Runs once the fields are read or copied. It can refuse the asset with `source.Fail`; `source` is
    /// null for a cooked file or a copy. Templates that the asset refers to may not have their fields yet.
    virtual void OnLoaded(const DataNode& /*source*/) {}

private:
    friend class Library;

    std::string name;
    std::string path;
    std::filesystem::path file;
};

template <class T>
const TypeInfo& TypeOf();

/// Loading by content path. Each file is loaded once. What is missing gives none without a word; what is
/// broken, or of another type, is logged as well.
namespace Resources {

AssetPtr<Asset> Load(const TypeInfo& type, std::string_view path);
std::vector<AssetPtr<Asset>> LoadAll(const TypeInfo& type, std::string_view folder);
std::shared_ptr<Asset> Copy(const Asset& original);

template <class T>
AssetPtr<T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Load(TypeOf<T>(), path));
}

/// Every `T` at or below the folder, sorted by path.
template <class T>
std::vector<AssetPtr<T>> LoadAll(std::string_view folder) {
    std::vector<AssetPtr<T>> found;
    for (const auto& asset : LoadAll(TypeOf<T>(), folder))
        found.push_back(std::static_pointer_cast<const T>(asset));
    return found;
}

/// The root of a template, to be given to Instantiate.
Ref<GameObject> LoadTemplate(std::string_view path);

/// Forgets the assets that nothing holds any more.
void FreeUnused();

}  // namespace Resources

/// A private, changeable copy of an asset's described fields, of the same class and with the same name.
template <class T>
std::shared_ptr<T> CopyAsset(const T& original) {
    return std::static_pointer_cast<T>(Resources::Copy(original));
}

}  // namespace Engine
