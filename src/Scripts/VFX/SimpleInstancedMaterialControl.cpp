/*
 * Keeps one property block per control, writes tint and emission into it, and sends the whole
 * block to the renderer on each change. Fades and blinks are routines that call the same setters
 * once a frame, so whichever writes last in a frame is what shows. A flag set by the fade in and
 * cleared by the fade out keeps a highlight blink from writing meanwhile. The multiple version
 * applies a look to itself first and then to the active controls in its list.
 */
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"

#include "Scripts/GameParameters/GameParameters.h"

ENGINE_REGISTER(SimpleInstancedMaterialControl);
ENGINE_REGISTER(MultipleInstancedMaterialControl);

void SimpleInstancedMaterialControl::Describe(Schema<SimpleInstancedMaterialControl>& schema) {
    using Self = SimpleInstancedMaterialControl;
    schema.Field("rend", &Self::rend)
        .Field("defaultTint", &Self::defaultTint)
        .Field("defaultEmission", &Self::defaultEmission);
}

// A renderer set in the data wins over the one on the object. The default tint and emission are
// not applied here: they reach the renderer through ResetValues or the SetDefault calls.
void SimpleInstancedMaterialControl::Awake() {
    if (!rend) rend = GetComponent<Renderer>();
    // Whatever the data overrode on the renderer stays, under what this writes.
    if (rend) props = rend->GetPropertyBlock();
}

void SimpleInstancedMaterialControl::SetTint(Color color) {
    tint = color;
    props.SetColor(Properties::color, color);
    Send();
}

void SimpleInstancedMaterialControl::SetEmission(float value) {
    emission = value;
    props.SetFloat(Properties::emission, value);
    Send();
}

// Writes both values before a single Send, so the renderer never gets the new emission with the
// old tint.
void SimpleInstancedMaterialControl::SetEmissionAndTint(float value, Color color) {
    emission = value;
    tint = color;
    props.SetFloat(Properties::emission, value);
    props.SetColor(Properties::color, color);
    Send();
}

// The block holds all overrides, not just the latest, so a change of tint sends the current
// emission along with it. With no renderer, the values are still stored and the getters still
// answer.
void SimpleInstancedMaterialControl::Send() {
    if (rend) rend->SetPropertyBlock(props);
}

void SimpleInstancedMaterialControl::SetDefaultemissionAndApply(float value) {
    defaultEmission = value;
    SetEmission(value);
}

void SimpleInstancedMaterialControl::SetDefaultTintAndApply(Color color) {
    defaultTint = color;
    SetTint(color);
}

void SimpleInstancedMaterialControl::SetObjectVisibility(bool show) {
    if (show) {
        ShowObject();
    } else {
        HideObject();
    }
}

void SimpleInstancedMaterialControl::StopHighlight() {
    // Error blinks keep no handle, so stopping the two stored routines would not end them. The
    // reset must come after the stop, or a routine still running could write over the defaults.
    StopAllRoutines();
    ResetValues();
}

// The cast is done once and kept, hence the mutable field in a const method. For a renderer of
// another kind the result stays empty, and GetSprite then gives null.
Ref<SpriteRenderer> SimpleInstancedMaterialControl::GetSpriteRenderer() const {
    if (!spriteRenderer && rend) spriteRenderer = ComponentCast<SpriteRenderer>(*rend);
    return spriteRenderer;
}

AssetPtr<Sprite> SimpleInstancedMaterialControl::GetSprite() const {
    const Ref<SpriteRenderer> sprite = GetSpriteRenderer();
    return sprite ? sprite->sprite : nullptr;
}

// The fade starts from 0 whatever the emission is now, so an object that is already partly lit
// goes dark first. The flag is set before the fade so that a running blink stops writing.
void SimpleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDuration) {
    overrideBlinking = true;
    FadeEmission(0, emissionValue, fadeDuration);
}

void SimpleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDuration) {
    overrideBlinking = false;
    FadeEmission(emissionValue, 0, fadeDuration);
}

void SimpleInstancedMaterialControl::FadeInEmission() {
    const GameParameters& tuning = GameParameters::Get();
    // The setting named as a speed is passed as a duration in ms, so a larger value makes a slower
    // fade. The two-argument call is virtual, so a multiple control passes it on to its children.
    FadeInEmission(tuning.materialHighlightEmission, tuning.materialHighlightFadeSpeed);
}

void SimpleInstancedMaterialControl::FadeOutEmission() {
    const GameParameters& tuning = GameParameters::Get();
    FadeOutEmission(tuning.materialHighlightEmission, tuning.materialHighlightFadeSpeed);
}

void SimpleInstancedMaterialControl::FadeEmission(float from, float to, int fadeDuration) {
    // An inactive object gets the end value at once instead of a routine.
    if (!IsActive()) return SetEmission(to);
    // The fade before must be stopped first, or both would write the emission in each frame.
    co_fadeEmission.Stop();
    co_fadeEmission = StartRoutine(Fade(from, to, fadeDuration));
}

// Moves the emission in a straight line over fadeDuration ms. From 0 to 0.8 in 200 ms, the value
// after 50 ms is 0.25 * 0.8 = 0.2. A duration of 0 or less skips the loop, and with it the
// division, and goes straight to the end value.
Routine SimpleInstancedMaterialControl::Fade(float from, float to, int fadeDuration) {
    const double start = Time::Now();
    const double length = fadeDuration / 1000.0;
    for (double elapsed = 0; elapsed < length; elapsed = Time::Now() - start) {
        SetEmission(from + std::clamp(static_cast<float>(elapsed / length), 0.f, 1.f) * (to - from));
        co_await NextFrame();
    }
    // The last pass of the loop falls short of the end, so the exact value is written here.
    SetEmission(to);
}

void SimpleInstancedMaterialControl::HighlightBlink() {
    const GameParameters& tuning = GameParameters::Get();
    // The count stands in for no end: at one second a blink, a million blinks last over eleven
    // days. StopHighlightBlink is the usual way out.
    BlinkEmission(tuning.materialHighlightEmission, 1'000'000, tuning.materialHighlightOneBlinkDuration);
}

void SimpleInstancedMaterialControl::BlinkEmission(float emissionValue, int numberOfBlinks,
                                                   int blinkDuration) {
    if (!IsActive()) return;
    co_blinkEmission.Stop();
    const auto show = [this, emissionValue](float share) {
        // The flag is read in each frame, not when the blink starts, so a hover fade can silence a
        // blink midway and the blink can show again later in step. Its low point is 0, not
        // defaultEmission.
        if (!overrideBlinking) SetEmission(share * emissionValue);
    };
    co_blinkEmission = StartRoutine(Blink(show, numberOfBlinks, blinkDuration));
}

void SimpleInstancedMaterialControl::StopHighlightBlink() {
    co_blinkEmission.Stop();
    // While the object is held lit, only the blink ends and the emission is left to the fade.
    // Otherwise everything is reset, which also cuts short a fade out or an error blink.
    if (!overrideBlinking) StopHighlight();
}

void SimpleInstancedMaterialControl::ErrorBlink() {
    if (!IsActive()) return;
    const GameParameters& tuning = GameParameters::Get();
    // Writes the tint and leaves the emission alone, so it can run along with a highlight. It
    // blends from white, not from defaultTint.
    const auto show = [this, peak = tuning.materialErrorBlinkColor](float share) {
        SetTint(Mix(Color::white, peak, share));
    };
    StartRoutine(Blink(show, tuning.materialErrorNumberOfBlinks, tuning.materialErrorOneBlinkDuration));
}

// `show` is taken by value so that the routine owns it: the caller's lambda is gone by the time
// later frames call it. A blinkDuration of 0 shows nothing.
Routine SimpleInstancedMaterialControl::Blink(std::function<void(float)> show, int numberOfBlinks,
                                              int blinkDuration) {
    const double half = blinkDuration / 2000.0;
    // Each half is timed from its own start, which is the frame in which the one before ran out. The last
    // frame's value stays, just short of where the blink began.
    for (int i = 0; i < 2 * numberOfBlinks; ++i) {
        const bool rising = i % 2 == 0;
        const double start = Time::Now();
        for (double elapsed = 0; elapsed < half; elapsed = Time::Now() - start) {
            // For a blink of 400 ms each half lasts 0.2 s: 50 ms into the rising half the share is
            // 0.25, and 50 ms into the falling half it is 0.75.
            const float share = std::clamp(static_cast<float>(elapsed / half), 0.f, 1.f);
            show(rising ? share : 1 - share);
            co_await NextFrame();
        }
    }
}

void MultipleInstancedMaterialControl::Describe(Schema<MultipleInstancedMaterialControl>& schema) {
    schema.Inherit<SimpleInstancedMaterialControl>()
        .Field("autoFindControls", &MultipleInstancedMaterialControl::autoFindControls)
        .Field("controlled", &MultipleInstancedMaterialControl::controlled);
}

void MultipleInstancedMaterialControl::OnEnable() {
    // Runs at each enable, and replaces any list set in the data. With autoFindControls off, that
    // list is used as it is.
    if (autoFindControls) CheckForMaterialsToControl();
}

void MultipleInstancedMaterialControl::CheckForMaterialsToControl() {
    controlled = GetGameObject().GetComponentsInChildren<SimpleInstancedMaterialControl>(Inactive::Include);
    // The search finds this control too. Left in the list, it would pass each look to itself
    // without end.
    std::erase(controlled, Ref<SimpleInstancedMaterialControl>(this));
}

void MultipleInstancedMaterialControl::ForEachControlled(
    const std::function<void(SimpleInstancedMaterialControl&)>& act) {
    // Works on a copy, as `act` may lead to a change of the list during the loop. Inactive
    // children are skipped, and a look they missed is not given to them later.
    const std::vector<Ref<SimpleInstancedMaterialControl>> children = controlled;
    for (const Ref<SimpleInstancedMaterialControl>& child : children) {
        if (child && child->GetGameObject().IsActiveInHierarchy()) act(*child);
    }
}

void MultipleInstancedMaterialControl::SetObjectVisibility(bool show) {
    // When hiding, the base changes only this control, as HideObject is not virtual, so the
    // children depend on the pass below. When showing, it calls the virtual ShowObject, which
    // already reaches them, and the pass repeats the same tint.
    SimpleInstancedMaterialControl::SetObjectVisibility(show);
    ForEachControlled([show](SimpleInstancedMaterialControl& child) { child.SetObjectVisibility(show); });
}

void MultipleInstancedMaterialControl::ShowObject() {
    SimpleInstancedMaterialControl::ShowObject();
    ForEachControlled([](SimpleInstancedMaterialControl& child) { child.ShowObject(); });
}

void MultipleInstancedMaterialControl::SetDefaultTintAndApply(Color color) {
    SimpleInstancedMaterialControl::SetDefaultTintAndApply(color);
    ForEachControlled(
        [color](SimpleInstancedMaterialControl& child) { child.SetDefaultTintAndApply(color); });
}

void MultipleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDuration) {
    SimpleInstancedMaterialControl::FadeInEmission(emissionValue, fadeDuration);
    ForEachControlled(
        [=](SimpleInstancedMaterialControl& child) { child.FadeInEmission(emissionValue, fadeDuration); });
}

void MultipleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDuration) {
    SimpleInstancedMaterialControl::FadeOutEmission(emissionValue, fadeDuration);
    ForEachControlled(
        [=](SimpleInstancedMaterialControl& child) { child.FadeOutEmission(emissionValue, fadeDuration); });
}

void MultipleInstancedMaterialControl::ErrorBlink() {
    SimpleInstancedMaterialControl::ErrorBlink();
    ForEachControlled([](SimpleInstancedMaterialControl& child) { child.ErrorBlink(); });
}

void MultipleInstancedMaterialControl::HighlightBlink() {
    // The base calls the virtual BlinkEmission, which already starts the children's blinks. The
    // pass below starts them afresh, and the stop in BlinkEmission leaves one blink per child.
    SimpleInstancedMaterialControl::HighlightBlink();
    ForEachControlled([](SimpleInstancedMaterialControl& child) { child.HighlightBlink(); });
}

void MultipleInstancedMaterialControl::StopHighlightBlink() {
    SimpleInstancedMaterialControl::StopHighlightBlink();
    // Each child goes by its own hold flag and returns to its own defaults, so children may end up
    // with different looks.
    ForEachControlled([](SimpleInstancedMaterialControl& child) { child.StopHighlightBlink(); });
}

void MultipleInstancedMaterialControl::BlinkEmission(float emissionValue, int numberOfBlinks,
                                                     int blinkDuration) {
    SimpleInstancedMaterialControl::BlinkEmission(emissionValue, numberOfBlinks, blinkDuration);
    ForEachControlled([=](SimpleInstancedMaterialControl& child) {
        child.BlinkEmission(emissionValue, numberOfBlinks, blinkDuration);
    });
}
