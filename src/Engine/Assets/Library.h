#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/DataNode.h"

namespace Engine {

/// Loads and keeps assets and templates. Mistakes are thrown as ContentErrors; the game comes by way of
/// Resources, which logs them.
class Library {
public:
    /// None if there is no such file. The asset may turn out to be of another type than the one hoped for.
    AssetPtr<Asset> Load(const TypeInfo& type, const std::string& path);
    Ref<GameObject> LoadTemplate(const std::string& path);

    /// The asset that a field names by its path or spells out in place.
    AssetPtr<Asset> Read(const TypeInfo& type, const DataNode& node);

    static std::shared_ptr<Asset> Copy(const Asset& original);
    void FreeUnused();
    int AssetCount() const { return static_cast<int>(assets.size()); }

private:
    std::shared_ptr<Asset> LoadYaml(const std::string& path);
    std::shared_ptr<Asset> Build(const TypeInfo& type, const DataNode& description, std::string name);
    void FinishTemplates();

    std::map<std::string, AssetPtr<Asset>> assets;  // by file name
    std::map<std::string, Ref<GameObject>> templates;
    std::vector<std::string> loading;  // the assets whose fields are being read, the outermost first

    // Templates get their fields only once no asset is half loaded, so they may refer to anything,
    // even to the asset or the template that asked for them.
    std::deque<std::function<void()>> unfinishedTemplates;
    bool finishingTemplates = false;
};

}  // namespace Engine
