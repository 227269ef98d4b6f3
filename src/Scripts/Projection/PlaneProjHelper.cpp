/*
 * Builds world-space canvases in two steps: AddWorldCanvas makes one sorted by its depth, then the
 * specialised functions pull it in front of the scene with a fixed sorting order. Those orders
 * decide which kind covers which, as all of these canvases end up at the same depth. The parent
 * objects are looked up on demand and remembered between calls.
 */
#include "Scripts/Projection/PlaneProjHelper.h"

#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Scripts/Balloons/BalloonManager.h"
#include "Scripts/Projection/PlaneProj.h"

namespace PlaneProjHelper {
namespace {

struct Parents {
    Ref<GameObject> balloonManagerObj;
    Ref<GameObject> moodBarManagerObj;
};

Ref<Canvas> BringToFront(Ref<Canvas> canvas, float cameraOffset, int sortingOrder) {
    Transform& transform = canvas->GetTransform();
    // Keeps x and y and replaces the depth: with the camera at z -14, a near plane of -20 and an
    // offset of 0.1, the canvas goes to z -33.9.
    transform.SetPosition({Vector2(transform.Position()), GetCameraNearClipPlanePosition() + cameraOffset});
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

}  // namespace

Ref<Canvas> AddWorldCanvas(Vector3 position, bool isClickable, bool hideInStories) {
    // A level without balloons still shows texts over its scene.
    const Ref<GameObject> manager = BalloonManagerObj();
    GameObject& object = GameObject::CreateRect(
        "Canvas", manager ? Ref<Transform>(manager->GetTransform()) : Ref<Transform>());
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(Canvas::RenderMode::World);
    // The same rule as PlaneProj::GetSortingOrder, but with the factor fixed at 10, so it does not
    // follow a changed sortingOrderFactor. A z of -2.75 gives 27, and a nearer canvas gets a
    // higher order.
    canvas.SetSortingOrder(-static_cast<int>(10 * position.z));

    RectTransform& rect = *object.GetComponent<RectTransform>();
    // At this scale, 128 units of canvas layout span one unit of the world.
    rect.SetLocalScale({CanvasScale, CanvasScale, 1});
    rect.SetPivot({0.5f, 0});
    rect.SetLocalPosition(position);

    // TODO(objectives): add the TellStoryUIFader that fades this group while a story plays.
    if (hideInStories) object.AddComponent<CanvasGroup>();
    object.AddComponent<CanvasScaler>();
    if (isClickable) object.AddComponent<GraphicRaycaster>();
    return canvas;
}

Ref<Canvas> AddMoodCanvas(Vector3 position) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, false, true);
    // Comes before BringToFront, which sets the depth in world space, so that depth holds under
    // the new parent too.
    canvas->GetTransform().SetParent(MoodBarManagerObj()->GetTransform());
    canvas->SetWorldCamera(PlaneProj::GetMainCamera());
    return BringToFront(canvas, BALLOON_CAMERA_OFFSET, MOOD_CANVAS_SORTING_ORDER);
}

Ref<Canvas> AddBalloonCanvas(Vector3 position, bool hideInStories) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, true, hideInStories);
    canvas->SetWorldCamera(PlaneProj::GetMainCamera());
    return BringToFront(canvas, BALLOON_CAMERA_OFFSET, BALLOON_CANVAS_SORTING_ORDER);
}

Ref<Canvas> AddWorkGaugeCanvas(Vector3 position) {
    return BringToFront(AddWorldCanvas(position, false, true), WORKGAUGE_CAMERA_OFFSET,
                        WORKGAUGE_CANVAS_SORTING_ORDER);
}

Ref<Canvas> AddTextVFXCanvas(Vector3 position) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, false, true);
    canvas->GetGameObject().SetName("VFXTextCanvas");
    canvas->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    return BringToFront(canvas, SFX_CAMERA_OFFSET, TEXT_CANVAS_SORTING_ORDER);
}

float GetCameraNearClipPlanePosition() {
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    // The near plane is a distance from the camera, so adding the camera's z makes it a world
    // depth. It may be negative, which puts the result behind the camera's own position.
    return camera->GetTransform().Position().z + camera->nearClipPlane;
}

Ref<GameObject> BalloonManagerObj() {
    Ref<GameObject>& cached = Global<Parents>().balloonManagerObj;
    // The reference reads as empty before the first success and after the object is destroyed, so
    // either case looks again. With no manager the result is empty, and AddWorldCanvas then
    // creates its canvas without a parent.
    if (!cached) {
        if (const Ref<BalloonManager> manager = BalloonManager::Instance()) cached = manager->GetGameObject();
    }
    return cached;
}

Ref<GameObject> MoodBarManagerObj() {
    Ref<GameObject>& cached = Global<Parents>().moodBarManagerObj;
    // Found by name, so the object in the scene has to be called exactly this. AddMoodCanvas
    // relies on it being there.
    if (!cached) cached = FindObject("MoodBarCanvas");
    return cached;
}

}  // namespace PlaneProjHelper
