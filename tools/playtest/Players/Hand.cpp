/*
 * Plays a finger and keys by feeding the engine's input queue. Taps and key presses are queued at
 * once, while a stroke is pressed down in Trace and then carried on by Tick, one step a call,
 * until it is released. The frames left in the stroke are the shared state: zero means that none
 * is under way.
 */
#include "Hand.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/UI_Blocker.h"
#include "Scripts/Gestures/BaseGesture.h"

namespace Playtest {
using namespace Engine;
using Kvo::PointerManager;

Hand::~Hand() {
    // A stroke cut short still lets go, or the queue would be left with a press that has no
    // release.
    if (dragLeft > 0) Global<InputQueue>().ReleasePointer();
}

void Hand::Tick() {
    ++framesSinceGesture;
    if (dragLeft == 0) return;
    InputQueue& input = Global<InputQueue>();
    // The last step goes to the path's exact end before letting go. With 14 frames, the first 13
    // ticks move to 1/14 up to 13/14 of the path, and the 14th ends it.
    if (--dragLeft == 0) {
        input.MovePointer(dragPath.back());
        input.ReleasePointer();
    } else {
        input.MovePointer(
            PointAlong(static_cast<float>(dragFrames - dragLeft) / static_cast<float>(dragFrames)));
    }
}

Vector2 Hand::PointAlong(float done) const {
    // Legs get equal time, whatever their length. With three points and 0.75 done, this gives 1.5:
    // halfway along the second leg. The path needs two points, or the unsigned subtraction below
    // would wrap round.
    const float at = done * static_cast<float>(dragPath.size() - 1);
    const auto leg = std::min(static_cast<std::size_t>(at), dragPath.size() - 2);
    return glm::mix(dragPath[leg], dragPath[leg + 1], at - static_cast<float>(leg));
}

bool Hand::FloorTakesTaps() {
    const Ref<PointerManager> manager = PointerManager::Instance();
    return manager && manager->myCamera && !manager->IsBlocked();
}

bool Hand::APopupIsOpen() {
    return std::ranges::any_of(Kvo::PopupManager::Stack(), [](const Ref<Kvo::PopupBaseWindow>& popup) {
        // One that stays above the blocker is a part of the screen, like the objective's gauge; a gesture
        // stands over the floor without shutting it off.
        return popup && !popup.As<Kvo::UI_Blocker>() && !popup->UnBlocable() && !popup.As<BaseGesture>();
    });
}

std::optional<Vector2> Hand::ScreenPointOf(const Kvo::Pointable& target) {
    const Ref<PointerManager> manager = PointerManager::Instance();
    if (!manager || !manager->myCamera || !target.IsActiveAndEnabled()) return std::nullopt;
    const Camera& camera = *manager->myCamera;
    const auto corners = target.GetWorldCorners();
    const Vector3 low = corners[0];
    const Vector3 high = corners[2];
    const Rect screen = Rect::FromCorners({}, Screen::Size());

    // The middle first, then further out, since a neighbour's box may cover part of this one.
    constexpr std::array<float, 5> fractions{0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
    for (const float y : fractions) {
        for (const float x : fractions) {
            const Vector3 world{glm::mix(low.x, high.x, x), glm::mix(low.y, high.y, y), low.z};
            const Vector2 point(camera.WorldToScreenPoint(world));
            if (!screen.Contains(point)) continue;
            // The hit test takes world coordinates, so the point goes back through the camera. It
            // counts only if the target itself is found there, not something that covers it.
            const Vector3 back = camera.ScreenToWorldPoint({point, 0});
            if (PointerManager::PointableAt(Vector2(back)) == &target) return point;
        }
    }
    return std::nullopt;
}

bool Hand::Tap(const Kvo::Pointable& target) {
    const std::optional<Vector2> point = ScreenPointOf(target);
    if (point) Tap(*point);
    return point.has_value();
}

void Hand::Tap(Vector2 screen) {
    Global<InputQueue>().Tap(screen);
    Begin();
}

void Hand::Drag(Vector2 from, Vector2 to, int frames) {
    Trace({from, to}, frames);
}

void Hand::Trace(std::vector<Vector2> path, int frames) {
    // A path too short to have a leg is dropped before anything is pressed.
    if (path.size() < 2) return;
    InputQueue& input = Global<InputQueue>();
    input.MovePointer(path.front());
    input.PressPointer();
    dragPath = std::move(path);
    // At least one frame, since with none left Tick would return early and never release the
    // press.
    dragFrames = dragLeft = std::max(frames, 1);
    Begin();
}

void Hand::Press(Key key) {
    Global<InputQueue>().Tap(key);
    Begin();
}

}  // namespace Playtest
