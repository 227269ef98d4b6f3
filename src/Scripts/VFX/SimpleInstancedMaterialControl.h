#pragma once

#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/Core/KvoMono.h"

/// Tints and lights the renderer of its object.
// TODO(floor): the tints, fades and blinks themselves.
class SimpleInstancedMaterialControl : public Kvo::KvoMono {
public:
    Ref<SpriteRenderer> GetSpriteRenderer() const { return GetComponent<SpriteRenderer>(); }
    AssetPtr<Sprite> GetSprite() const { return GetSpriteRenderer() ? GetSpriteRenderer()->sprite : nullptr; }

    void SetObjectVisibility(bool /*show*/) {}
    void ShowObject() {}
    void SetDefaultTintAndApply(Color /*color*/) {}
    void FadeInEmission() {}
    void FadeOutEmission() {}
    void ErrorBlink() {}
    void HighlightBlink() {}
    void StopHighlightBlink() {}
    void StopHighlight() {}
    void CheckForMaterialsToControl() {}
};
