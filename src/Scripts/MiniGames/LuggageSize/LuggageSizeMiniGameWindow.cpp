/*
 * Sets up one play of the size gauge and keeps what the gameplay animator's states work on.
 * InitMiniGameWindow makes the bag, picks the objects to tap and tilts the bag; OnTap then
 * shortens the list that the first state watches. SetRotationAngle records a target and
 * FixedUpdate moves the transform towards it, so GetRotationAngle tells where the bag is, not
 * where it is heading.
 */
#include "Scripts/MiniGames/LuggageSize/LuggageSizeMiniGameWindow.h"

#include <algorithm>
#include <cmath>

#include "Engine/Interface/Image.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/MiniGames/LuggageSize/LuggageStates.h"
#include "Scripts/MiniGames/LuggageSize/ObjectToTap.h"

namespace LuggageSizeMiniGame {

ENGINE_REGISTER(LuggageSizeMiniGameWindow);

void LuggageSizeMiniGameWindow::Describe(Schema<LuggageSizeMiniGameWindow>& schema) {
    schema.Inherit<MiniGameWindow>()
        .Field("luggageTransform", &LuggageSizeMiniGameWindow::luggageTransform)
        .Field("luggageOutline", &LuggageSizeMiniGameWindow::luggageOutline)
        .Field("cheatLuggage", &LuggageSizeMiniGameWindow::cheatLuggage);
}

void LuggageSizeMiniGameWindow::InitMiniGameWindow(AssetPtr<MiniGame> game, Ref<Customer> customer) {
    selectedGame =
        BaseInit<LuggageSizeMiniGamePreset, LuggageState, LuggageSizeMiniGameWindow>(game, customer);
    luggageInstance = Luggage::InstantiateBagForMiniGame(*game, customer, cheatLuggage, luggageTransform);
    if (!luggageInstance) return GiveUpOnceOpen();
    if (const Ref<ObjectToTapManager> manager = luggageInstance->GetComponentInChildren<ObjectToTapManager>())
        objectsToTap = manager->SetObjectCount(selectedGame->buttonCount);
    // A null entry could never be tapped, so AnyObjectToTap would stay true and the first state
    // would never end.
    std::erase(objectsToTap, nullptr);

    float angle = 0;
    // A preset without ranges starts the bag upright.
    if (!selectedGame->rotationRanges.empty())
        angle = Kvo::Core::GetElementAtRandomIndex(selectedGame->rotationRanges).Value();
    SetRotationAngle(angle, 1);

    for (const Ref<ObjectToTap>& object : objectsToTap) {
        object->onTap.AddListener(this, [this](const Ref<ObjectToTap>& tapped) { OnTap(tapped); });
        object->GetGameObject().SetActive(true);
    }
}

void LuggageSizeMiniGameWindow::OnTap(Ref<ObjectToTap> object) {
    // An object counts once: after its tap it is off the list, and a further tap stops here.
    if (!object || finished || std::ranges::find(objectsToTap, object) == objectsToTap.end()) return;
    std::erase(objectsToTap, object);
    object->onTap.RemoveListeners(this);
    OnGameCorrect();
}

void LuggageSizeMiniGameWindow::SetRotationAngle(float angle, float catchup) {
    wantedRotation = glm::angleAxis(glm::radians(angle), Vector3(0, 0, 1));
    wantedCatchup = catchup;
    // A snap does not wait for the next fixed step, so GetRotationAngle reads the new angle
    // straight away.
    if (catchup >= 0.999f && luggageTransform) luggageTransform->SetLocalRotation(wantedRotation);
}

void LuggageSizeMiniGameWindow::FixedUpdate() {
    if (!luggageTransform) return;
    // Each step covers a share of what is left: with 0.25, a bag 40 degrees off is 30 off after
    // one step and 22.5 after two.
    luggageTransform->SetLocalRotation(
        glm::slerp(luggageTransform->LocalRotation(), wantedRotation, wantedCatchup));
}

float LuggageSizeMiniGameWindow::GetRotationAngle() const {
    if (!luggageTransform) return 0;
    const Quaternion rotation = luggageTransform->LocalRotation();
    // For a turn about z alone, z and w are the sine and cosine of half the angle. The same turn
    // of 30 degrees with both signs flipped gives -330, which the wrap below brings back to 30.
    const float angle = glm::degrees(2 * std::atan2(rotation.z, rotation.w));
    const float turned = std::fmod(angle, 360.f);
    return turned < 0 ? turned + 360 : (turned >= 360 ? 0 : turned);
}

Vector3 LuggageSizeMiniGameWindow::GetCenterOfRotation() const {
    return luggageTransform ? luggageTransform->Position() : Vector3{};
}

Vector2 LuggageSizeMiniGameWindow::GetScreenCenterOfRotation() const {
    if (!luggageTransform) return {};
    return Engine::WorldToScreenPoint(GetCenterOfRotation(), Engine::CameraOf(*luggageTransform));
}

void LuggageSizeMiniGameWindow::UpdateOutline(float alpha) {
    if (luggageOutline) luggageOutline->color = Color{1, 1, 1, alpha};
}

void LuggageSizeMiniGameWindow::OnClosed() {
    selectedGame = nullptr;
    if (luggageInstance) Destroy(luggageInstance);
    luggageInstance = nullptr;
    MiniGameWindow::OnClosed();
}

}  // namespace LuggageSizeMiniGame
