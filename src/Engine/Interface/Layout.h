#pragma once

#include "Engine/Interface/Widget.h"

namespace Engine {

/// Sizes or places rectangles, in each frame's layout step, for as long as it is enabled. Nobody has to
/// report a change, and a rectangle that is right already is not touched.
class LayoutController : public Widget {
public:
    virtual void Arrange(Dimension dimension) = 0;

    /// On one object, those that size it go before those that arrange its children.
    virtual bool ArrangesChildren() const { return false; }

    /// How far below its scene's root its object lies.
    int Depth() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    HierarchyCache<int> depth;
};

namespace Layout {

/// Fits the canvases to the screen, then settles all widths and all heights, from the outside in. It is
/// a step of the frame; call it to have the results sooner.
void Update();

}  // namespace Layout
}  // namespace Engine
