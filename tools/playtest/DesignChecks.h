#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/GameObject.h"

/// The rules that content can break although it loads, beyond the checks that components and floors
/// make of themselves. A check logs an error for each problem, naming the file.
namespace Playtest {

/// Runs once, when all files have been loaded.
void CheckDesignOfAssets();

/// These run for each file. The objects have their fields, but never wake. The root of a template is there to
/// be completed, so its sanity is checked only where it is used.
void CheckDesignOfScene(std::string_view file, const std::vector<Engine::Ref<Engine::GameObject>>& roots);
void CheckDesignOfTemplate(std::string_view file, Engine::GameObject& root);

}  // namespace Playtest
