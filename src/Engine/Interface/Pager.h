#pragma once

#include <vector>

#include "Engine/Interface/ScrollRect.h"

namespace Engine {

/// A sideways scroll view that comes to rest only at a page. Its pages are the content's active children,
/// in their order, which a reversed row lays out from the right; each in turn comes to the view's left
/// edge, as far as the content reaches.
class Pager : public ScrollRect {
public:
    Pager() { direction = horizontal; }

    static void Describe(Schema<Pager>& schema);

    int PageCount() const { return static_cast<int>(Stops().size()); }

    /// The page that it is nearest to at this moment.
    int CurrentPage() const;

    /// Starts gliding to that page, or to the nearest one that exists.
    void ChangePage(int page);
    void NextPage() { ChangePage(wantedPage + 1); }
    void PreviousPage() { ChangePage(wantedPage - 1); }

    /// Jumps to the page that it is gliding to.
    void ResetPage();

private:
    void Coast(float seconds) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// The offset of each page.
    std::vector<float> Stops() const;
    float WantedOffset() const;

    int wantedPage = 0;
    float flickSpeed = 300;  // a drag that ends faster than this goes on to the next page
};

}  // namespace Engine
