/*
 * Hands out props for animations and takes them back for reuse. A prop is listed in propsInstances
 * while it is out in the level, and in propsPool once it is released. CreateProp takes one from
 * the pool or instantiates it, and GetProp may instead return one that is already out. ReleaseProp
 * moves it to the pool, and DestroyAll empties both lists when the level is cleared.
 */
#include "Scripts/Animations/AnimationProp.h"

#include <algorithm>
#include <ranges>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Scripts/Characters/Character.h"

ENGINE_REGISTER(AnimationProp);

void AnimationPropsSettings::Describe(Schema<AnimationPropsSettings>& schema) {
    using Self = AnimationPropsSettings;
    schema.Field("propTemplate", &Self::propTemplate)
        .Field("pickupExistingOne", &Self::pickupExistingOne)
        .Field("lockOnCharacter", &Self::lockOnCharacter)
        .Field("characterShouldHaveIt", &Self::characterShouldHaveIt)
        .Field("keepInSceneAfterRelease", &Self::keepInSceneAfterRelease)
        .Field("releasePropAtEnd", &Self::releasePropAtEnd)
        .Field("propShowTime", &Self::propShowTime)
        .Field("propReleaseTime", &Self::propReleaseTime)
        .Field("rightHand", &Self::rightHand);
}

void Read(const DataNode& node, AnimationPropsSettings& settings, const ReadContext& context) {
    // A bare value sets the template alone and leaves the other settings as they are.
    if (node.IsScalar()) return Read(node, settings.propTemplate, context);
    TypeOf<AnimationPropsSettings>().ReadFields(&settings, node, context);
}

void AnimationProp::Drop() {
    GetTransform().SetParent(nullptr);
    carrier = nullptr;
}

namespace AnimationsPropsManager {
namespace {

struct State {
    // The listener is added as the state is made, so the lists don't exist without it.
    State() { Kvo::GameEventSystem::Events().onClearLevel.DirectAddListener(&DestroyAll); }

    std::vector<Ref<AnimationProp>> propsInstances;  // in a hand, or lying in the scene
    std::vector<Ref<AnimationProp>> propsPool;       // inactive
};

AnimationProp& TakeFromPoolOrMake(Ref<GameObject> propTemplate) {
    std::vector<Ref<AnimationProp>>& pool = Global<State>().propsPool;
    // The loop takes a copy, because the erase below shifts the pool's elements and the prop is
    // still needed after it. Going in reverse finds the latest release first.
    for (const Ref<AnimationProp> prop : pool | std::views::reverse) {
        if (!prop || prop->propTemplate != propTemplate) continue;
        std::erase(pool, prop);
        return *prop;
    }
    return Kvo::EnsureExists<AnimationProp>(*Instantiate(*propTemplate));
}

}  // namespace

AnimationProp& CreateProp(Ref<GameObject> propTemplate) {
    AnimationProp& prop = TakeFromPoolOrMake(propTemplate);
    // Later searches of both lists compare this, so a fresh instance has to get it. One from the
    // pool has the same value already.
    prop.propTemplate = propTemplate;
    Global<State>().propsInstances.emplace_back(prop);
    return prop;
}

AnimationProp& GetProp(Ref<GameObject> propTemplate, bool pickupExistingOne) {
    if (!pickupExistingOne) return CreateProp(propTemplate);
    Log::Info("Tying to pickup a {} instance", propTemplate->Name());
    for (const Ref<AnimationProp>& prop : Global<State>().propsInstances) {
        // A prop in someone's hand qualifies too, unless it is locked. The first match in the list
        // wins, and its carrier is left set here. Props in the pool are not considered until
        // CreateProp.
        if (!prop || prop->propTemplate != propTemplate || prop->locked) continue;
        Log::Info("Picking it up from {}", prop->carrier ? prop->carrier->Name() : "the ground");
        return *prop;
    }
    Log::Error("Could not pickup {} instance", propTemplate->Name());
    return CreateProp(propTemplate);
}

void ReleaseProp(Ref<AnimationProp> prop) {
    if (!prop) return Log::Info("That's not a prop ");
    State& state = Global<State>();
    // This also stops a second release: a prop in the pool is no longer in this list, so it can't
    // be pooled twice.
    if (std::erase(state.propsInstances, prop) == 0)
        return Log::Info("That's not my prop {}", Kvo::HierarchyPath(*prop));
    state.propsPool.push_back(prop);
    prop->locked = false;
    // Takes it off its parent, so that a pooled prop no longer hangs under the hand that held it.
    prop->Drop();
    prop->GetGameObject().SetActive(false);
}

void DestroyList(std::vector<Ref<AnimationProp>>& props) {
    // The list is emptied before the walk over its old contents, so nothing that a destruction
    // sets off can change the vector being walked.
    for (const Ref<AnimationProp>& prop : std::exchange(props, {})) {
        if (prop) {
            Destroy(prop->GetGameObject());
        } else {
            Log::Error("What is this dead object in props list? ");
        }
    }
}

void DestroyAll() {
    DestroyList(Global<State>().propsInstances);
    DestroyList(Global<State>().propsPool);
}

}  // namespace AnimationsPropsManager
