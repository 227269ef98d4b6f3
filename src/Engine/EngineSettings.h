#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"

namespace Engine {

/// What a game tells the engine about itself, in the asset "EngineSettings".
class EngineSettings : public Asset {
public:
    static void Describe(Schema<EngineSettings>& schema);

    /// The game's settings, or the defaults if it has none.
    static const EngineSettings& Get();

    std::string title;
    std::string firstScene;
    std::vector<std::string> layers = {"Default", "UI"};  // at most 32; objects start on the first
};

}  // namespace Engine
