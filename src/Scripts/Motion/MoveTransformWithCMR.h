#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/RectTransform.h"
#include "Framework/Core/Singleton.h"

/// Flies objects by their world position, and interface elements by their anchored one, along a
/// Catmull-Rom arc. Durations are milliseconds of scaled time. The arc is `arch` / 8 of the distance high.
///
/// The object is put at the start at once. It lands in the first frame after its time is up, and then the
/// callback runs, unless the object was destroyed or the level cleared. An end that moves is followed; if
/// it is destroyed, or its function follows an empty Ref, the flight ends where that last was.
class MoveTransformWithCMR : public Kvo::AutoSingleton<MoveTransformWithCMR> {
public:
    using Callback = std::function<void()>;

    static void MoveTransform(Ref<Transform> object, Vector3 start, Vector3 end, int duration, float arch,
                              Callback onArrived = {});
    static void MoveTransform(Ref<Transform> object, Vector3 start, Ref<Transform> end, int duration,
                              float arch, Callback onArrived = {});
    static void MoveTransform(Ref<Transform> object, Vector3 start, std::function<Vector3()> end,
                              int duration, float arch, Callback onArrived = {});

    /// From p1 to p2.
    static void MoveTransform(Ref<Transform> object, int duration, Callback onArrived, Vector3 p0, Vector3 p1,
                              Vector3 p2, Vector3 p3);

    /// An element that is the end must be anchored as the one that flies is, in the same parent.
    static void MoveRectTransform(Ref<RectTransform> rect, Vector2 start, Vector2 end, int duration,
                                  float arch, Callback onArrived = {});
    static void MoveRectTransform(Ref<RectTransform> rect, Vector2 start, Ref<RectTransform> end,
                                  int duration, float arch, Callback onArrived = {});
    static void MoveRectTransform(Ref<RectTransform> rect, Vector2 start, std::function<Vector2()> end,
                                  int duration, float arch, Callback onArrived = {});
    static void MoveRectTransform(Ref<RectTransform> rect, int duration, Callback onArrived, Vector2 p0,
                                  Vector2 p1, Vector2 p2, Vector2 p3);

    /// The outer points, p0 and p3: below the start and the end by `arch` times their distance.
    static std::pair<Vector3, Vector3> CalculateControlPoints(Vector3 p1, Vector3 p2, float arch);

    /// Leaves every object where it is.
    void OnClearLevel();

private:
    struct Mover;

    static void Launch(Mover mover);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    std::vector<std::shared_ptr<Mover>> movingObjects;
};
