#pragma once

#include <vector>

#include "Engine/Platform/Device.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// Keeps each of its components enabled only while no other of that class is loaded.
class FallbackComponent : public Component {
public:
    static void Describe(Schema<FallbackComponent>& schema);

private:
    void Update() override;

    std::vector<Ref<Component>> componentsToManage;
};

/// Lets its object live only on the listed platforms, or only on the others.
class PlatformActivation : public Component {
public:
    static void Describe(Schema<PlatformActivation>& schema);

private:
    void Awake() override;

    std::vector<RuntimePlatform> platforms;
    bool activate = false;  // on the listed ones
};

/// Switches its object off as it wakes.
class AutoDeactivation : public Component {
    void Awake() override { GetGameObject().SetActive(false); }
};

// TODO(cinematics): TellStoryDirectorController, a DirectorController that adds nothing of its own.

}  // namespace Kvo
