#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Prelude.h"

namespace Kvo {

/// The path of an asset that is not loaded along with the data that names it.
class BaseResourceReference {
public:
    virtual ~BaseResourceReference() = default;

    /// "Assets/Resources/Popups/Dialog.asset" gives "Popups/Dialog".
    static std::string ResourcesRelativePath(std::string_view fullPath);

    virtual const TypeInfo& ReferenceType() const = 0;

    /// Loads the asset unless it has it. A path that leads nowhere is logged each time.
    const AssetPtr<Asset>& Resource() const;

    /// Leaves the path as it is. Throws if the asset is of another type.
    void SetResource(AssetPtr<Asset> asset);

    /// Loads the asset afresh, without a word if there is none.
    void Load() const { resource = Resources::Load(ReferenceType(), path); }

    /// The asset's name, without loading it.
    std::string name() const;

    explicit operator bool() const { return !path.empty() && Resource(); }

    std::string path;

private:
    mutable AssetPtr<Asset> resource;
};

/// In data, just the path.
void Read(const DataNode& node, BaseResourceReference& value, const ReadContext&);

template <class T>
class ResourceReference : public BaseResourceReference {
public:
    const TypeInfo& ReferenceType() const override { return TypeOf<T>(); }

    AssetPtr<T> Value() const { return std::static_pointer_cast<const T>(Resource()); }
    void SetValue(AssetPtr<T> value) { SetResource(std::move(value)); }
    operator AssetPtr<T>() const { return Value(); }
};

/// Some of the assets of a folder, by name.
struct FolderContent {
    static void Describe(Schema<FolderContent>& schema);

    int Count() const { return static_cast<int>(names.size()); }

    template <class T>
    AssetPtr<T> Load(int index) const {
        return Resources::Load<T>(path + "/" + names.at(index));
    }

    std::vector<std::string> names;
    std::string path;
};

}  // namespace Kvo
