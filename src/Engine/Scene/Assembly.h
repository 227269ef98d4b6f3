#pragma once

#include <vector>

#include "Engine/Scene/Scene.h"

namespace Engine {

/// Builds objects from blueprints or from other objects. All of them exist before any field is read, so
/// references may point forward, and all have their fields before any wakes.
class Assembly {
public:
    /// Built into the templates' scene, the objects never wake.
    static std::vector<Ref<GameObject>> BuildScene(const DataNode& blueprint, Scene& scene);

    /// Copies the component's whole object, and returns its counterpart.
    static Ref<Component> Copy(const Component& original, Transform* parent);

    /// Makes a root object with its components and descendants. The blueprint must last until Finish.
    GameObject& Add(const DataNode& blueprint, Scene& scene);

    /// Reads the fields, then wakes everything in the order it was written.
    void Finish();

private:
    GameObject& Build(const DataNode& blueprint, Scene& scene, Transform* parent);

    struct Pending {
        Component* component;
        const DataNode* fields;
    };

    std::vector<GameObject*> roots;
    std::vector<Pending> pending;
};

}  // namespace Engine
