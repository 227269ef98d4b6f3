#include "Engine/Interface/Pager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Interface/Layout.h"

namespace Engine {

ENGINE_REGISTER(Pager);

void Pager::Describe(Schema<Pager>& schema) {
    schema.Inherit<ScrollRect>()
        .Field("flickSpeed", &Pager::flickSpeed)
        .Method("ChangePage", &Pager::ChangePage)
        .Method("NextPage", &Pager::NextPage)
        .Method("PreviousPage", &Pager::PreviousPage);
}

int Pager::CurrentPage() const {
    const std::vector<float> stops = Stops();
    if (stops.empty()) return 0;
    const auto nearest =
        std::ranges::min_element(stops, {}, [&](float stop) { return std::abs(stop - Offset()); });
    // The last pages of a list share the offset at its end.
    const int wanted = std::min(wantedPage, static_cast<int>(stops.size()) - 1);
    return stops[wanted] == *nearest ? wanted : static_cast<int>(nearest - stops.begin());
}

void Pager::ChangePage(int page) {
    wantedPage = std::max(std::min(page, PageCount() - 1), 0);
}

void Pager::ResetPage() {
    Layout::Update();
    SetOffset(WantedOffset());
}

void Pager::Coast(float seconds) {
    velocity = 0;
    Approach(WantedOffset(), seconds);
}

void Pager::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    ChangePage(CurrentPage());
    const bool wouldTurnBack = (WantedOffset() - Offset()) * velocity < 0;
    const std::vector<float> stops = Stops();
    const bool forward = stops.size() < 2 || stops[1] >= stops[0];
    if (wouldTurnBack && std::abs(velocity) > flickSpeed)
        ChangePage(wantedPage + ((velocity > 0) == forward ? 1 : -1));
}

void Pager::OnScroll(const PointerEvent& event) {
    // One page at a time, however fast the wheel spins.
    if (CurrentPage() == wantedPage) ChangePage(wantedPage + (event.scroll.x > event.scroll.y ? 1 : -1));
}

std::vector<float> Pager::Stops() const {
    // Where each page begins, from the content's left end: a row laid out from the right has its first
    // page at the far end.
    std::vector<float> stops;
    for (const Transform* page : content->Children()) {
        if (!page->GetGameObject().IsActiveSelf()) continue;
        const Ref<RectTransform> rect = page->GetGameObject().GetComponent<RectTransform>();
        const float left = page->LocalPosition().x + (rect ? rect->GetRect().Min().x : 0);
        stops.push_back(std::clamp(left - content->GetRect().Min().x, 0.f, Range()));
    }
    return stops;
}

float Pager::WantedOffset() const {
    const std::vector<float> stops = Stops();
    return stops.empty() ? 0 : stops[std::min<std::size_t>(wantedPage, stops.size() - 1)];
}

}  // namespace Engine
