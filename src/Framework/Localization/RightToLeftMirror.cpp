#include "Framework/Localization/RightToLeftMirror.h"

#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Text.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"

namespace Kvo {

ENGINE_REGISTER(RightToLeftMirror);

namespace {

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

}  // namespace

void RightToLeftMirror::Describe(Schema<RightToLeftMirror>&) {}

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
    Mirror(GetGameObject());
}

void RightToLeftMirror::Mirror(GameObject& object) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) {
        const Vector2 min = rect->AnchorMin();
        const Vector2 max = rect->AnchorMax();
        rect->SetAnchorMin({1 - max.x, min.y});
        rect->SetAnchorMax({1 - min.x, max.y});
        rect->SetPivot({1 - rect->Pivot().x, rect->Pivot().y});
        rect->SetAnchoredPosition({-rect->AnchoredPosition().x, rect->AnchoredPosition().y});
    }
    if (const Ref<LineLayout> line = object.GetComponent<HorizontalLayout>()) line->reverse = !line->reverse;
    if (const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>()) {
        std::swap(group->padding.x, group->padding.z);
        group->alignment.x = 1 - group->alignment.x;
    }
    if (const Ref<Text> text = object.GetComponent<Text>()) text->alignment = Mirrored(text->alignment);
    if (object.GetComponent<Slider>()) return;
    for (Transform* child : object.GetTransform().Children()) Mirror(child->GetGameObject());
}

}  // namespace Kvo
