#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"

/// The home of every rule that content can break although it loads. A check logs an error for each
/// problem, naming the file.
namespace Playtest {

/// Runs once, when all files have been loaded.
void CheckDesignOfAssets();

/// Runs for each scene and each template. The objects have their fields, but never wake.
void CheckDesign(const std::string& file, const std::vector<Engine::Ref<Engine::GameObject>>& roots);

}  // namespace Playtest
