#pragma once

#include "Engine/Interface/Widget.h"

namespace Engine {

/// A component with a size of its own in mind, such as a picture, a text or a row of things.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// Widths are settled before any height is asked for. Whatever is being laid out is asked in every
    /// frame, so an answer that is dear to work out should be remembered.
    virtual float PreferredSize(Dimension dimension) = 0;
};

/// Overrules what an element's other components ask of the layout.
class LayoutElement : public Widget {
public:
    static void Describe(Schema<LayoutElement>& schema);

    bool ignoreLayout = false;  // the parent's group leaves it alone
    Vector2 minSize;
    Vector2 preferredSize{-1};  // negative: as the other components say
    Vector2 flexibleSize;       // its share of a group's spare room
};

/// What an element asks for in one dimension.
struct LayoutSize {
    /// The largest wish of its enabled sources, or the size that it has if there is none; then as its
    /// LayoutElement says.
    static LayoutSize Of(const RectTransform& element, Dimension dimension);

    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

}  // namespace Engine
