#pragma once

#include <functional>
#include <vector>

#include "Engine/Debug/DebugGui.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// Shows the developers' labels and lines over everything else. It comes into being on first use.
class DebugOverlay final : public Drawable {
public:
    using Pass = std::function<void(DebugGui&)>;

    /// Runs the pass in each frame that is drawn while its owner is active and enabled. Add it once: it
    /// lasts as long as the owner.
    static void AddPass(Component& owner, Pass pass);

    /// A line in the world, as the main camera sees it, for this frame and `duration` real seconds more.
    static void DrawLine(Vector3 from, Vector3 to, Color color = {}, float duration = 0);

    bool IsOverlay() const override { return true; }
    void Draw(Painter& painter) override;

private:
    struct OwnedPass {
        Ref<Component> owner;
        Pass run;
    };
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        double lastShown;
    };

    static DebugOverlay& Instance();
    void LateUpdate() override;
    void DrawLines(DebugGui& gui) const;

    std::vector<OwnedPass> passes;
    std::vector<Line> lines;
};

}  // namespace Engine
