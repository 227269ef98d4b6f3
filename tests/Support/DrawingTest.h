#pragma once

#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Rendering/Drawing.h"
#include "Support/EngineTest.h"

namespace Engine {

/// A base class of its own, so that the context outlives the engine.
struct OffscreenGraphics {
    GraphicsContext context{GraphicsContext::Surface::Offscreen};
};

/// A fresh engine that can draw: look at its frames with Drawing::Capture.
class DrawingTest : private OffscreenGraphics, public EngineTest {
protected:
    using EngineTest::EngineTest;
};

/// Matches a colour that is within rounding of one written as in data.
MATCHER_P(LooksLike, text, "") {
    *result_listener << "which is #" << arg.ToHex();
    const Vector4 difference = glm::abs(arg.ToVector() - Color::Parse(text)->ToVector());
    return glm::all(glm::lessThan(difference, Vector4(2.5f / 255)));
}

}  // namespace Engine
