#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/GameObject.h"

/// Searches of the loaded scenes and the objects kept across loads. None finds a template.
namespace Engine {

/// By name, at any depth; by a path such as "Desk/Screen" that may begin at any depth; or, with a
/// leading "/", by a path from a root.
Ref<GameObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

std::vector<Ref<GameObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
Ref<GameObject> FindObjectWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

/// The components of the classes that pass the test, oldest first.
std::vector<Component*> FindComponents(bool (*ofClass)(const Described&), Inactive inactive);

/// Every component that is a `T`, enabled or not, oldest first.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (Component* component : FindComponents(IsA<T>, inactive))
        found.emplace_back(dynamic_cast<T*>(component));
    return found;
}

template <class T>
Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip) {
    const auto found = FindComponents(IsA<T>, inactive);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

}  // namespace Engine
