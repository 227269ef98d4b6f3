#pragma once

#include "Engine/Interface/Layout.h"

namespace Engine {

/// Gives its rectangle the size that the text, picture or group on the same object prefers.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Schema<ContentSizeFitter>& schema);

    bool fitWidth = false;
    bool fitHeight = false;

private:
    void Arrange(Dimension dimension) override;
};

/// Keeps its rectangle in one shape: the largest that fits in its parent, or the smallest that covers it.
class AspectRatioFitter : public LayoutController {
public:
    enum class Mode { Fit, Cover };

    static void Describe(Schema<AspectRatioFitter>& schema);

    Mode mode = Mode::Fit;
    float aspectRatio = 1;  // width over height

private:
    void Arrange(Dimension dimension) override;
};

}  // namespace Engine
