/*
 * Finds the pointable under the pointer on each unblocked frame and turns changes into enter,
 * exit, press, release and click. Pointables enter and leave a shared list, which works without a
 * manager and is kept in order of age. Update looks up the target, then lets Hover settle which
 * one is current before Press and Release act on it.
 */
#include "Framework/PointerManager/PointerManager.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "Engine/Debug/DebugOverlay.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"

namespace Kvo {
namespace {

/// The oldest first. A pointable leaves in OnDisable, before it can be freed, so that the hit test need
/// not ask of each whether it is still there.
std::vector<Pointable*>& PointableObjects() {
    struct Registry {
        Registry() { pointableObjects.reserve(1000); }
        std::vector<Pointable*> pointableObjects;
    };
    return Global<Registry>().pointableObjects;
}

bool IsOnScreen(Vector2 point) {
    const Vector2 size = Screen::Size();
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

}  // namespace

ENGINE_REGISTER(PointerManager);

void PointerManager::Describe(Schema<PointerManager>& schema) {
    schema.Field("myCamera", &PointerManager::myCamera).Field("showBlocks", &PointerManager::showBlocks);
}

void PointerManager::Awake() {
    Singleton::Awake();
    // The pass draws nothing until the cheat below, or the scene, turns showBlocks on.
    DebugOverlay::AddPass(*this, [this](DebugGui& gui) {
        if (!showBlocks) return;
        if (const std::string blockers = GetBlockerList(); !blockers.empty()) gui.Label(blockers);
    });
}

// Pointables that are still enabled drop out too. Their later removal finds nothing to erase,
// which does no harm.
void PointerManager::OnDestroy() {
    ClearPointableList();
}

void PointerManager::AddPointableObject(Pointable& pointable) {
    if (std::ranges::count(PointableObjects(), &pointable) > 0)
        throw std::logic_error("Already in pointable list : " + pointable.GetGameObject().Path());
    PointableObjects().push_back(&pointable);
}

void PointerManager::RemovePointableObject(const Pointable& pointable) {
    // The list comes first, since it must lose the pointer even when there is no manager. Emptying
    // the manager's references then keeps a running Hover or Release from calling a pointable that
    // has just been disabled.
    std::erase(PointableObjects(), &pointable);
    const Ref<PointerManager> manager = instance();
    if (!manager) return;
    if (manager->newlyPointed == &pointable) manager->newlyPointed = nullptr;
    if (manager->pointed == &pointable) manager->pointed = nullptr;
}

void PointerManager::ClearPointableList() {
    PointableObjects().clear();
}

Ref<Pointable> PointerManager::PointableAt(Vector2 point) {
    Pointable* byPriority = nullptr;
    Pointable* nearest = nullptr;
    int bestPriority = std::numeric_limits<int>::min();
    float leastZ = std::numeric_limits<float>::max();
    // Runs from the newest to the oldest, and both comparisons are strict, so the newest wins a
    // tie in priority or z.
    for (Pointable* pointable : PointableObjects() | std::views::reverse) {
        if (!pointable->HitboxesContainPoint(point)) continue;
        if (pointable->overridePriority && pointable->priority > bestPriority) {
            bestPriority = pointable->priority;
            byPriority = pointable;
        } else if (const float z = pointable->GetTransform().Position().z; z < leastZ) {
            leastZ = z;
            nearest = pointable;
        }
    }
    // One hit with an override is enough to make z irrelevant: given a plain pointable at z -3 and
    // overrides of priority 1 and 5, the one with 5 wins wherever it lies.
    return byPriority ? byPriority : nearest;
}

void PointerManager::Update() {
    const Vector2 position = Input::PointerPosition();
    // The last target is kept while blocked or off screen, so the first frame after that compares
    // with it and sends the overdue exit.
    if (IsBlocked() || !IsOnScreen(position)) return;
    newlyPointed = PointableAt(myCamera->ScreenToWorldPoint({position, 0}));
    Hover();
    if (Input::PointerDown()) Press();
    if (Input::PointerUp()) Release();
}

void PointerManager::Hover() {
    if (pointed == newlyPointed) return;
    // Emptied before the call, so the manager holds no current target while the exit callback
    // runs. That callback may also disable the new target, which is why newlyPointed is read only
    // afterwards.
    if (const Ref<Pointable> left = std::exchange(pointed, nullptr)) left->TriggerOnPointerExit();
    pointed = newlyPointed;
    if (pointed) pointed->TriggerOnPointerEnter();
}

void PointerManager::Press() {
    pressed = pointed;
    if (pressed) pressed->TriggerOnPressed();
}

void PointerManager::Release() {
    // The release goes to what is under the pointer now. After a press on one pointable and a
    // release over another, the second hears the release, the first only loses its pressed flag,
    // and neither is clicked.
    const Ref<Pointable> wasPressed = std::exchange(pressed, nullptr);
    if (pointed) pointed->TriggerOnReleased();
    if (!wasPressed) return;
    wasPressed->SetPointableIsPressed(false);
    // Compared after the release callback: if that disabled the pointable, pointed is empty by now
    // and no click follows.
    if (pointed == wasPressed && !Input::PointerCancelled()) pointed->TriggerOnClicked();
}

void PointerManager::Block(int bits, bool on) {
    if (const Ref<PointerManager> manager = Instance()) manager->SetBlockTo(bits, on);
}

std::string PointerManager::GetBlockerList() const {
    // With bits 1 and 4 set this gives " BaseGesture Pause_Menu". A game's own bits block as well,
    // but are named only if a subclass overrides this.
    return std::string(NameIfBlockedBy(BaseGesture, " BaseGesture")) +
           NameIfBlockedBy(Blocker_UI, " Blocker_UI") + NameIfBlockedBy(Pause_Menu, " Pause_Menu");
}

KVO_CHEAT(PointerManager, PointableStatus);
void PointerManager::PointableStatus() {
    const Ref<PointerManager> manager = Instance();
    const std::string blockers = manager ? manager->GetBlockerList() : "";
    CheatMessages::Display("Blocking :" + (blockers.empty() ? " Nothing" : blockers));
    CheatMessages::Display(fmt::format("Pointable count : {}", PointableObjects().size()));
    // Each call flips the overlay, so a second one hides it again.
    if (manager) manager->showBlocks = !manager->showBlocks;
}

}  // namespace Kvo
