/*
 * Switches components or whole objects on and off by rule. FallbackComponent checks its managed
 * components again in each Update, while PlatformActivation decides once, as it wakes.
 */
#include "Framework/Core/ActivationRules.h"

#include <algorithm>

#include "Engine/Scene/Search.h"

namespace Kvo {
namespace {

void EnableIfAlone(Component& fallback) {
    const TypeInfo& type = TypeInfo::Of(fallback);
    // The search can return the fallback itself, so it is left out of the count.
    const auto others = std::ranges::count_if(FindComponents(type.isInstance, Inactive::Skip),
                                              [&](const Component* found) { return found != &fallback; });
    // Goes on only when the state has to change, which keeps the log from filling up with a line
    // per frame.
    if (fallback.IsEnabled() == (others == 0)) return;

    fallback.SetEnabled(others == 0);
    if (others > 0) {
        Log::Info("<b>Found {} {}</b>", others, type.name);
    } else {
        Log::Info("<b>No {} found, activating fallback {}</b>", type.name, fallback.GetGameObject().Path());
    }
}

}  // namespace

ENGINE_REGISTER(FallbackComponent);
ENGINE_REGISTER(PlatformActivation);
ENGINE_REGISTER(AutoDeactivation);

void FallbackComponent::Describe(Schema<FallbackComponent>& schema) {
    schema.Field("componentsToManage", &FallbackComponent::componentsToManage);
}

void FallbackComponent::Update() {
    for (const Ref<Component>& managed : componentsToManage) {
        if (managed) EnableIfAlone(*managed);
    }
}

void PlatformActivation::Describe(Schema<PlatformActivation>& schema) {
    schema.Field("platforms", &PlatformActivation::platforms)
        .Field("activate", &PlatformActivation::activate);
}

void PlatformActivation::Awake() {
    const bool listed = std::ranges::count(platforms, Device::Platform()) > 0;
    // With activate false, a listed platform gives true == false and switches the object off; an
    // unlisted one leaves it on.
    GetGameObject().SetActive(listed == activate);
}

}  // namespace Kvo
