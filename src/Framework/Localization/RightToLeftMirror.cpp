#include "Framework/Localization/RightToLeftMirror.h"

#include "Engine/Interface/Image.h"
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Text.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"

namespace Kvo {

ENGINE_REGISTER(RightToLeftMirror);

namespace {

// The anchors and the place go to the other side; the pivot is left to the caller.
void MoveAcross(RectTransform& rect) {
    const Vector2 min = rect.AnchorMin();
    const Vector2 max = rect.AnchorMax();
    rect.SetAnchorMin({1 - max.x, min.y});
    rect.SetAnchorMax({1 - min.x, max.y});
    rect.SetAnchoredPosition({-rect.AnchoredPosition().x, rect.AnchoredPosition().y});
}

Text::Alignment Mirrored(Text::Alignment alignment) {
    using enum Text::Alignment;
    switch (alignment) {
        case TopLeft: return TopRight;
        case TopRight: return TopLeft;
        case Left: return Right;
        case Right: return Left;
        case BottomLeft: return BottomRight;
        case BottomRight: return BottomLeft;
        default: return alignment;
    }
}

// A bar that fills from one side fills from the other; a dial still runs clockwise.
Image::Fill Mirrored(Image::Fill fill) {
    using enum Image::Fill;
    return fill == FromLeft ? FromRight : fill == FromRight ? FromLeft : fill;
}

}  // namespace

void RightToLeftMirror::Describe(Schema<RightToLeftMirror>& schema) {
    schema.Field("turnOver", &RightToLeftMirror::turnOver);
}

void RightToLeftMirror::Awake() {
    auto events = GameEventSystem::Context(this);
    events->localizationLoaded.AddListener(this, &RightToLeftMirror::Follow);
    events->localizationChanged.AddListener(this, &RightToLeftMirror::Follow);
}

void RightToLeftMirror::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void RightToLeftMirror::Follow() {
    if (ReadsRightToLeft(Localization::CurrentLanguage()) == mirrored) return;
    mirrored = !mirrored;
    if (!turnOver) return Mirror(GetGameObject());
    // Turned over about its pivot, which keeps its place in the rectangle.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) MoveAcross(*rect);
    Transform& transform = GetTransform();
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({-scale.x, scale.y, scale.z});
}

void RightToLeftMirror::Mirror(GameObject& object) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        MoveAcross(*rect);
        rect->SetPivot({1 - rect->Pivot().x, rect->Pivot().y});
    }
    // A tilt to one side becomes the same tilt to the other.
    Transform& transform = object.GetTransform();
    const Quaternion turn = transform.LocalRotation();
    transform.SetLocalRotation(Quaternion(turn.w, turn.x, -turn.y, -turn.z));
    if (const Ref<LineLayout> line = object.GetComponent<HorizontalLayout>()) line->reverse = !line->reverse;
    if (const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>()) {
        std::swap(group->padding.x, group->padding.z);
        group->alignment.x = 1 - group->alignment.x;
    }
    if (const Ref<Text> text = object.GetComponent<Text>()) text->alignment = Mirrored(text->alignment);
    if (const Ref<Image> image = object.GetComponent<Image>()) image->fill = Mirrored(image->fill);
    for (Transform* child : transform.Children()) {
        // A part with a mirror of its own follows the language by itself.
        if (!child->GetGameObject().GetComponent<RightToLeftMirror>()) Mirror(child->GetGameObject());
    }
    // A row's slider fills from the right; it lays its fill and handle out again over what was moved.
    if (const Ref<Slider> slider = object.GetComponent<Slider>(); slider && slider->Direction() == horizontal)
        slider->SetReversed(!slider->Reversed());
}

}  // namespace Kvo
