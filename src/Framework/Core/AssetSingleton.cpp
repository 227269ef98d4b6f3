/*
 * Loads singleton assets with logging and timing, and recognises its own warning about a slow
 * load.
 */
#include "Framework/Core/AssetSingleton.h"

#include <chrono>

namespace Kvo {
namespace {

// The warning is both written with these two strings and recognised by them.
constexpr std::string_view slowStart = "Singleton ";
constexpr std::string_view slowEnd = " milliseconds to create.";

}  // namespace

bool IsSlowSingletonWarning(std::string_view message) {
    return message.starts_with(slowStart) && message.ends_with(slowEnd);
}

AssetPtr<Asset> Internal::LoadSingleton(const TypeInfo& type, const std::string& path) {
    using namespace std::chrono;
    Log::Info("Loading {}'s singleton at  instance at {} ", type.name, path);
    const auto began = steady_clock::now();
    AssetPtr<Asset> asset = Resources::Load(type, path);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - began);
    if (!asset) Log::Warning("Can't load singleton at {}", path);
    // The time is cut to whole milliseconds, so 500.9 counts as 500 and gives no warning.
    if (took > 500ms) Log::Warning("{}{} took {}{}", slowStart, path, took.count(), slowEnd);
    return asset;
}

}  // namespace Kvo
