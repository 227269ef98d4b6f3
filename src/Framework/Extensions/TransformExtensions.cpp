/*
 * Walks the transform hierarchy, down to children and up to canvases, and tests points against
 * rectangles. Functions that activate or destroy children work on a copied list of references,
 * since those calls can change the hierarchy during the loop. The mouse test ends in the world
 * position test.
 */
#include "Framework/Extensions/TransformExtensions.h"

#include <ranges>

#include "Engine/Input/Input.h"

namespace Kvo {
inline namespace TransformExtensions {
namespace {

/// Unlike the list of children itself, this holds still while they react.
std::vector<Ref<GameObject>> ChildObjects(const Transform& transform) {
    std::vector<Ref<GameObject>> objects;
    for (const Transform* child : transform.Children()) objects.emplace_back(child->GetGameObject());
    return objects;
}

}  // namespace

std::string HierarchyPath(Ref<Transform> transform, bool slashAtStart) {
    // Dropping the first character removes the leading slash, which relies on the path not being
    // empty. A null transform gives an empty string.
    return transform ? transform->GetGameObject().Path().substr(slashAtStart ? 0 : 1) : "";
}

void SetChildrenActive(const Transform& transform, bool active) {
    for (const Ref<GameObject>& child : ChildObjects(transform)) {
        // A child's reaction may destroy a sibling that is still in the copied list.
        if (child) child->SetActive(active);
    }
}

void DestroyAllChildren(const Transform& transform) {
    const auto children = ChildObjects(transform);
    for (const Ref<GameObject>& child : children | std::views::reverse) Destroy(child);
}

void DestroyImmediateAllChildren(const Transform& transform) {
    const auto children = ChildObjects(transform);
    for (const Ref<GameObject>& child : children | std::views::reverse) DestroyImmediate(child);
}

Ref<Transform> FindRecursive(Transform& transform, std::string_view name) {
    if (transform.Name() == name) return transform;
    // A match deep inside a later child beats an earlier child itself: with children A and B, all
    // of B's subtree is searched before A is looked at.
    for (Transform* child : transform.Children() | std::views::reverse) {
        if (const Ref<Transform> found = FindRecursive(*child, name)) return found;
    }
    return {};
}

void Reset(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation({});
}

Ref<Canvas> GetMainCanvas(const RectTransform& rectTransform) {
    const Ref<RectTransform> parent = rectTransform.Parent().As<RectTransform>();
    // Climbs first and falls back on its own canvas only if nothing above has one. For a canvas
    // within a panel within another canvas, the outer one is the result. A parent without a
    // RectTransform ends the climb.
    const Ref<Canvas> outer = parent ? GetMainCanvas(*parent) : nullptr;
    return outer ? outer : rectTransform.GetComponent<Canvas>();
}

bool ContainsWorldPosition(const RectTransform& rectTransform, Vector3 position) {
    // The rectangle is in the element's local space, so the world point is converted first.
    return rectTransform.GetRect().Contains(rectTransform.InverseTransformPoint(position));
}

bool ContainsMouse(const RectTransform& rectTransform, Ref<Camera> camera) {
    const Ray ray = (camera ? camera : Camera::Main())->ScreenPointToRay(Input::PointerPosition());
    return ContainsWorldPosition(rectTransform, ray.origin);
}

}  // namespace TransformExtensions
}  // namespace Kvo
