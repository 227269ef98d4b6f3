#pragma once

#include <optional>
#include <string>

#include "Engine/Assets/DataNode.h"

/// A blueprint is the description of an object in which every `template` has been replaced by that
/// template's own description, with the overrides laid over it.
namespace Engine {

/// Throws a ContentError if the file is broken as a whole. A broken child is logged and left out.
const DataNode& TemplateBlueprint(const std::string& path);

/// The list of a scene's root objects; none, with an error logged, if the file is missing or broken.
std::optional<DataNode> ReadSceneBlueprint(const std::string& path);

/// Components are the entries of an object that begin with a capital.
bool NamesComponent(const DataNode& entry);

/// A blueprint that names a component of an abstract class is a base: it gives that component the fields
/// that the templates deriving from it share, and each of them names its own class in its place. A base is
/// never built on its own.
bool IsBase(const DataNode& blueprint);

}  // namespace Engine
