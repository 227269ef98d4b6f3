#include "Framework/Core/AssetSingleton.h"

#include <chrono>

namespace Kvo::Internal {

AssetPtr<Asset> LoadSingleton(const TypeInfo& type, const std::string& path) {
    using namespace std::chrono;
    Log::Info("Loading {}'s singleton at  instance at {} ", type.name, path);
    const auto began = steady_clock::now();
    AssetPtr<Asset> asset = Resources::Load(type, path);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - began);
    if (!asset) Log::Warning("Can't load singleton at {}", path);
    if (took > 500ms) Log::Warning("Singleton {} took {} milliseconds to create.", path, took.count());
    return asset;
}

}  // namespace Kvo::Internal
