#pragma once

#include "Engine/Rendering/SpriteRenderer.h"
#include "Scripts/Projection/AnchorReference.h"

/// Gives a sprite the depth and the sorting order of a point other than its own position: a screen on a
/// desk takes those of the desk's foot.
class PlaneAnchor : public Component {
public:
    static void Describe(Schema<PlaneAnchor>& schema);

    void Apply(const PlaneProj& planeProj);

    /// Logs an error if there is none.
    Ref<SpriteRenderer> GetSpriteRenderer() const;

    AnchorReference OffsetAnchor;

private:
    void OnEnable() override;
    Routine ApplyAtEndOfFrame();
};
