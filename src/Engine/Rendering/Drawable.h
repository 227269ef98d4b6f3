#pragma once

#include "Engine/Rendering/Painter.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

/// A component that is drawn while it is enabled: a renderer or a canvas. A camera draws those that it
/// sees by rising sorting order, then from far to near, then in the order they were made. Overlays
/// follow the last camera, by sorting order, with screen pixels for their world.
class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    virtual bool IsOverlay() const { return false; }

    /// By default, whether its layer is in the camera's culling mask. Overlays are not asked.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Must change nothing that the game can tell, since a game plays the same when it is not drawn.
    virtual void Draw(Painter& painter) = 0;

protected:
    /// An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
};

}  // namespace Engine
