#pragma once

#include <memory>
#include <string_view>

#include "Engine/Rendering/Painter.h"

struct ImGuiContext;

namespace Engine {

struct DebugStyle {
    float fontSize = 14;
    Color text = Color::white;
    Color background{0, 0, 0, 0.25f};
};

/// The developers' immediate-mode interface. Unlike everything else on the screen, it measures in
/// pixels from the top left corner. Labels wrap, and take the colours of rich text.
class DebugGui {
public:
    DebugGui();
    ~DebugGui();

    void Label(const Rect& place, std::string_view markup, const DebugStyle& style = {});
    float LabelHeight(std::string_view markup, float width, const DebugStyle& style = {}) const;

    /// At the top of the screen, below the last label that was placed this way.
    void Label(std::string_view markup, const DebugStyle& style = {});

    void Line(Vector2 from, Vector2 to, Color color);

    /// The overlay calls these around its passes.
    void BeginFrame();
    void EndFrame(Painter& painter);

private:
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::unique_ptr<Texture> glyphs;
    float nextLabelTop = 0;
};

}  // namespace Engine
