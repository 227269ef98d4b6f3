/*
 * Keeps a list of flights and moves each of them once a frame along a Catmull-Rom curve. The
 * static overloads all end in Launch, which puts the object at its start and hands the flight to
 * the singleton. Update then calls MoveObject on each flight, which refreshes a moving end, places
 * the object and, once the time is up, lands it and runs the callback. A flight is finished
 * through its `over` flag, and Update removes it from the list afterwards.
 */
#include "Scripts/Motion/MoveTransformWithCMR.h"

#include <ranges>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Maths/CatmullRom.h"

/// One flight.
struct MoveTransformWithCMR::Mover {
    // Refreshes the end and, with it, the outer points, so that the arc keeps its shape as the
    // distance changes. Flights with four fixed points return at once.
    void FollowEnd() {
        if (!calculateEnd) return;
        try {
            p2 = calculateEnd();
        } catch (const EmptyRefError&) {
            // The end is gone; p2 is where it was last seen.
        }
        std::tie(p0, p3) = CalculateControlPoints(p1, p2, arch);
    }

    void SetObjectPosition(Vector3 position) const {
        if (isAnchored) {
            // An anchored flight must hold a RectTransform; the z of its points is 0.
            object.As<RectTransform>()->SetAnchoredPosition(position);
        } else {
            object->SetPosition(position);
        }
    }

    void MoveObject() {
        // Comes before the landing test, so that the object lands on the end's present place and
        // not on last frame's.
        FollowEnd();
        const auto timer = static_cast<float>(Time::Now() - startTime);
        const float seconds = static_cast<float>(travelDuration) / 1000;
        // A 500 ms flight is half way along at 0.25 s. A duration of 0 or less skips the curve,
        // and so the division, and lands at the first update.
        if (seconds > 0 && timer <= seconds)
            return SetObjectPosition(Kvo::CatmullRom::Get(p0, p1, p2, p3, timer / seconds));

        // Set to p2 itself, since the last frame on the curve usually falls short of it.
        SetObjectPosition(p2);
        // Marked before the callback, so the flight already counts as finished whatever the
        // callback does.
        over = true;
        if (onArrived) onArrived();
    }

    Ref<Transform> object;
    bool isAnchored = false;
    int travelDuration = 0;
    Callback onArrived{};
    Vector3 p0{};
    Vector3 p1{};
    // Also the last known end, which the flight keeps to once calculateEnd fails on an empty Ref.
    Vector3 p2{};
    Vector3 p3{};
    std::function<Vector3()> calculateEnd{};  // none: the four points are fixed
    float arch = 1;
    // Runs from the making of the flight, not from its first update.
    double startTime = Time::Now();
    // Set on landing, on failure or when the level is cleared; the flight is shared, so a copy of
    // the list sees the change too.
    bool over = false;
};

ENGINE_REGISTER(MoveTransformWithCMR);

void MoveTransformWithCMR::MoveTransform(Ref<Transform> object, Vector3 start, Vector3 end, int duration,
                                         float arch, Callback onArrived) {
    const auto [p0, p3] = CalculateControlPoints(start, end, arch);
    MoveTransform(object, duration, std::move(onArrived), p0, start, end, p3);
}

void MoveTransformWithCMR::MoveTransform(Ref<Transform> object, Vector3 start, Ref<Transform> end,
                                         int duration, float arch, Callback onArrived) {
    // The Ref is captured, not the position, so the end is read anew each frame; once it is empty,
    // FollowEnd catches the error.
    MoveTransform(object, start, [end] { return end->Position(); }, duration, arch, std::move(onArrived));
}

void MoveTransformWithCMR::MoveTransform(Ref<Transform> object, Vector3 start, std::function<Vector3()> end,
                                         int duration, float arch, Callback onArrived) {
    // The end begins as the start, so if it is already gone at launch the object stays at its
    // start until the time is up, and the callback still runs.
    Launch({.object = object,
            .travelDuration = duration,
            .onArrived = std::move(onArrived),
            .p1 = start,
            .p2 = start,
            .calculateEnd = std::move(end),
            .arch = arch});
}

void MoveTransformWithCMR::MoveTransform(Ref<Transform> object, int duration, Callback onArrived, Vector3 p0,
                                         Vector3 p1, Vector3 p2, Vector3 p3) {
    // Filled by position, so the order of Mover's first eight fields matters here and in
    // MoveRectTransform.
    Launch({object, false, duration, std::move(onArrived), p0, p1, p2, p3});
}

void MoveTransformWithCMR::MoveRectTransform(Ref<RectTransform> rect, Vector2 start, Vector2 end,
                                             int duration, float arch, Callback onArrived) {
    const auto [p0, p3] = CalculateControlPoints({start, 0}, {end, 0}, arch);
    MoveRectTransform(rect, duration, std::move(onArrived), p0, start, end, p3);
}

void MoveTransformWithCMR::MoveRectTransform(Ref<RectTransform> rect, Vector2 start, Ref<RectTransform> end,
                                             int duration, float arch, Callback onArrived) {
    MoveRectTransform(
        rect, start, [end] { return end->AnchoredPosition(); }, duration, arch, std::move(onArrived));
}

void MoveTransformWithCMR::MoveRectTransform(Ref<RectTransform> rect, Vector2 start,
                                             std::function<Vector2()> end, int duration, float arch,
                                             Callback onArrived) {
    // The end's function yields two coordinates and is wrapped to add a z of 0, so that both kinds
    // of flight share one Mover.
    Launch({.object = rect,
            .isAnchored = true,
            .travelDuration = duration,
            .onArrived = std::move(onArrived),
            .p1 = {start, 0},
            .p2 = {start, 0},
            .calculateEnd = [end = std::move(end)] { return Vector3(end(), 0); },
            .arch = arch});
}

void MoveTransformWithCMR::MoveRectTransform(Ref<RectTransform> rect, int duration, Callback onArrived,
                                             Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
    Launch({rect, true, duration, std::move(onArrived), {p0, 0}, {p1, 0}, {p2, 0}, {p3, 0}});
}

// For a start and an end 10 apart on the level and an arch of 1, both outer points lie 10 below,
// and the curve rises 1.25 at half way. A negative arch puts them above and bends the flight
// downwards.
std::pair<Vector3, Vector3> MoveTransformWithCMR::CalculateControlPoints(Vector3 p1, Vector3 p2, float arch) {
    const Vector3 drop = Axis::up * arch * glm::distance(p1, p2);
    return {p1 - drop, p2 - drop};
}

void MoveTransformWithCMR::OnClearLevel() {
    // Emptying the list is not enough when a callback clears the level, because Update is then
    // walking a copy; the flag makes it skip the rest. No callback is run.
    for (const auto& mover : std::exchange(movingObjects, {})) mover->over = true;
}

void MoveTransformWithCMR::Launch(Mover mover) {
    const Ref<MoveTransformWithCMR> service = Instance();
    // Without the service or the object the request is dropped, and its callback never runs.
    if (!service || !mover.object) return;
    mover.SetObjectPosition(mover.p1);
    // Gives a followed end its first position and outer points before the flight is listed.
    mover.FollowEnd();
    service->movingObjects.push_back(std::make_shared<Mover>(std::move(mover)));
}

void MoveTransformWithCMR::Awake() {
    AutoSingleton::Awake();
    Kvo::GameEventSystem::Events().onClearLevel.AddListener(this, &MoveTransformWithCMR::OnClearLevel, this);
}

void MoveTransformWithCMR::OnDestroy() {
    // Pairs with the listener added in Awake, so that no event reaches a destroyed service.
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void MoveTransformWithCMR::Update() {
    // A copy, since a callback may start flights or clear the level.
    for (const auto flying = movingObjects; const auto& mover : flying | std::views::reverse) {
        // Catches flights that an earlier callback in this same pass has ended.
        if (mover->over) continue;
        // A destroyed object ends its flight without a callback. A flight whose move fails under
        // Guarded is ended too, so that it does not fail again every frame.
        if (!mover->object || !Guarded(*this, [&] { mover->MoveObject(); })) mover->over = true;
    }
    // Done on the real list after the pass. Flights that a callback has started are in it, but not
    // in the copy, so they first move in the next frame.
    std::erase_if(movingObjects, [](const auto& mover) { return mover->over; });
}
