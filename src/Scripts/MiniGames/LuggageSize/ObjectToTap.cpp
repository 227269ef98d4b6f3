/*
 * Handles the things that stick out of a bag: the manager limits how many take part, and each
 * object reports its own tap. Tap just notifies the listeners; it hides nothing itself.
 */
#include "Scripts/MiniGames/LuggageSize/ObjectToTap.h"

#include <algorithm>

namespace LuggageSizeMiniGame {

ENGINE_REGISTER(ObjectToTap);
ENGINE_REGISTER(ObjectToTapManager);

void ObjectToTap::Describe(Schema<ObjectToTap>& schema) {
    schema.Field("onTap", &ObjectToTap::onTap)
        .Field("linkedObjects", &ObjectToTap::linkedObjects)
        .Method("Tap", &ObjectToTap::Tap)
        .Method("Hide", &ObjectToTap::Hide);
}

void ObjectToTap::Tap() {
    if (!onTap.IsEmpty()) onTap.Invoke(Ref<ObjectToTap>(this));
}

void ObjectToTap::Hide() {
    for (const Ref<GameObject>& linked : linkedObjects) {
        if (linked) linked->SetActive(false);
    }
    GetGameObject().SetActive(false);
}

void ObjectToTapManager::Describe(Schema<ObjectToTapManager>& schema) {
    schema.Field("objectsToTap", &ObjectToTapManager::objectsToTap);
}

std::vector<Ref<ObjectToTap>> ObjectToTapManager::SetObjectCount(int count) {
    // With five objects and a count of 3, indexes 3 and 4 are hidden; a count of 0 becomes 1. A
    // list no longer than the count comes back whole, null entries included.
    const auto inPlay = static_cast<std::size_t>(std::max(count, 1));
    if (inPlay >= objectsToTap.size()) return objectsToTap;
    for (std::size_t index = inPlay; index < objectsToTap.size(); ++index) {
        if (objectsToTap[index]) objectsToTap[index]->Hide();
    }
    return {objectsToTap.begin(), objectsToTap.begin() + static_cast<std::ptrdiff_t>(inPlay)};
}

}  // namespace LuggageSizeMiniGame
