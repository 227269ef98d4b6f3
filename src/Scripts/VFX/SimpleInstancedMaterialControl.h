#pragma once

#include <functional>
#include <vector>

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/Core/KvoMono.h"

/// Tints and lights the renderer of its object through overrides of its own, so that objects that share a
/// material still look apart, and runs the timed looks built on them: a hover fade, an endless highlight
/// blink and the short error blink. All of them run on the scaled game clock, and die with the object.
class SimpleInstancedMaterialControl : public Kvo::KvoMono {
public:
    static void Describe(Schema<SimpleInstancedMaterialControl>& schema);

    void SetTint(Color color);
    void SetEmission(float value);
    void SetEmissionAndTint(float value, Color color);
    void HideObject() { SetTint(WithAlpha(0)); }
    void SetDefaultemissionAndApply(float value);
    void ResetValues() { SetEmissionAndTint(defaultEmission, defaultTint); }
    Color GetTint() const { return tint; }
    float GetEmission() const { return emission; }

    /// Ends every fade and blink, error blinks too, and goes back to the defaults.
    void StopHighlight();

    Ref<Renderer> GetRenderer() const { return rend; }
    Ref<SpriteRenderer> GetSpriteRenderer() const;
    AssetPtr<Sprite> GetSprite() const;

    virtual void SetObjectVisibility(bool show);
    virtual void ShowObject() { SetTint(WithAlpha(1)); }
    virtual void SetDefaultTintAndApply(Color color);

    /// Holds the object lit: a highlight blink keeps its timing but shows nothing until the fade out.
    virtual void FadeInEmission(float emissionValue, int fadeDuration);
    virtual void FadeOutEmission(float emissionValue, int fadeDuration);
    void FadeInEmission();
    void FadeOutEmission();

    virtual void ErrorBlink();
    virtual void HighlightBlink();
    virtual void StopHighlightBlink();

    /// Durations are ms. Does nothing on an inactive object.
    virtual void BlinkEmission(float emissionValue, int numberOfBlinks, int blinkDuration);

    virtual void CheckForMaterialsToControl() {}

protected:
    void Awake() override;

    bool IsActive() const { return GetGameObject().IsActiveInHierarchy(); }

    bool overrideBlinking = false;

private:
    Color WithAlpha(float alpha) const { return {tint.r, tint.g, tint.b, alpha}; }
    void Send();
    void FadeEmission(float from, float to, int fadeDuration);
    Routine Fade(float from, float to, int fadeDuration);

    /// Gives `show` the share of the way to the blink's peak, each frame.
    Routine Blink(std::function<void(float)> show, int numberOfBlinks, int blinkDuration);

    Ref<Renderer> rend;
    mutable Ref<SpriteRenderer> spriteRenderer;
    Color tint = Color::white;
    Color defaultTint = Color::white;
    float emission = 0;
    float defaultEmission = 0;
    MaterialPropertyBlock props;
    RoutineHandle co_fadeEmission;
    RoutineHandle co_blinkEmission;
};

/// Passes each look on to the controls below it, for an object made of several renderers.
class MultipleInstancedMaterialControl : public SimpleInstancedMaterialControl {
public:
    static void Describe(Schema<MultipleInstancedMaterialControl>& schema);

    void SetObjectVisibility(bool show) override;
    void ShowObject() override;
    void SetDefaultTintAndApply(Color color) override;
    void FadeInEmission(float emissionValue, int fadeDuration) override;
    void FadeOutEmission(float emissionValue, int fadeDuration) override;
    void ErrorBlink() override;
    void HighlightBlink() override;
    void StopHighlightBlink() override;
    void BlinkEmission(float emissionValue, int numberOfBlinks, int blinkDuration) override;
    void CheckForMaterialsToControl() override;

private:
    void OnEnable() override;

    /// On each child control that is still there and active, in order. A child may go meanwhile.
    void ForEachControlled(const std::function<void(SimpleInstancedMaterialControl&)>& act);

    bool autoFindControls = true;
    std::vector<Ref<SimpleInstancedMaterialControl>> controlled;  // empty: none
};
