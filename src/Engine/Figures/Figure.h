#pragma once

#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// Draws every FigureRenderer on and below its object as one item of the draw order, within which
/// nearer parts hide farther ones. A figure inside another, such as a prop in a hand, becomes part of
/// the outer one. It is as deep as it is wide however far it is flattened along z.
class Figure : public Drawable {
public:
    static void Describe(Schema<Figure>& schema);

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override;

    float tilt = 12;  // degrees that it leans toward an orthographic camera, to be seen a little from above

    /// Unless 0, the sorting order follows the object's z: it falls by this much for each unit.
    float ordersPerDepth = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace Engine
