#pragma once

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Search.h"

/// The game's objects as a player sees them.
namespace Playtest {

/// As the engine finds it by name or path, except that a bare name ending in '*' stands for any name that
/// begins with what comes before: "Customer 2000 *" is the passenger due at 2 s, whatever build it drew.
Engine::Ref<Engine::GameObject> FindNamed(const std::string& path,
                                          Engine::Inactive inactive = Engine::Inactive::Skip);

/// The middle of an interface element, or the origin of anything else, in screen pixels. Throws if no
/// active object has that name or path, or if it is off the screen.
Engine::Vector2 ScreenPositionOf(const std::string& path);

/// The texts of the object and of its active descendants, with a space between them.
std::string TextOf(Engine::GameObject& object);

/// One line for the object and each descendant, with its components.
void PrintTree(const Engine::GameObject& object, int depth = 0);

}  // namespace Playtest
