#pragma once

#include <optional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/Maths/Rect.h"
#include "Framework/PopupManager/PopupBaseWindow.h"

class BaseObjective;
struct LevelComposition;

/// The objective's window beside the clock: a round gauge with the objective's icon, a mark between each
/// two steps, a line of description that opens for a while, and again, laid out beside the pause menu,
/// from the pause button, and a badge of success or failure at the end. The objective pops it when it starts;
/// it closes with the level, and is destroyed once closed or when the level is cleared.
class ObjectiveGauge : public Kvo::PopupBaseWindow {
public:
    static constexpr int showDescriptionTrigger = Animator::StringToHash("show");
    static constexpr int showPausedDescriptionTrigger = Animator::StringToHash("showPaused");
    static constexpr int hideDescriptionTrigger = Animator::StringToHash("hide");
    static constexpr int showResultTrigger = Animator::StringToHash("result");
    static constexpr int reduceTrigger = Animator::StringToHash("reduce");
    static constexpr int progressTrigger = Animator::StringToHash("progress");

    static void Describe(Schema<ObjectiveGauge>& schema);

    void Init(const BaseObjective& objective);

    /// Clamped to 0 to 1, and shown between the empty and the full fill.
    void SetProgress(float progress);
    void PlayProgressAnimation() { SetTrigger(progressTrigger); }
    Routine ShowResult(bool success);
    void End(bool success) { StartRoutine(ShowResult(success)); }

    void ShowDescription();
    void HideDescription();
    Routine ShowDescriptionForAWhile(int duration);
    /// The description's panel on the screen, in pixels, while it is open or still fading; empty otherwise.
    std::optional<Rect> DescriptionOnScreen() const;
    void AllowPause(bool value);
    void OnPauseClicked();

    /// The pause menu's size while it grows or shrinks; 1 or more for none.
    void ChangeAlpha(float f) { forceAlpha = f < 1 ? std::optional(f) : std::nullopt; }

    void GenerateBrackets(int count);
    void HideProgress();
    void HideIcons();
    void PlayProgressVFX();

    /// Over other windows' shades, but under a mini-game's and under the pause menu's, with the rest of the
    /// shift.
    bool UnBlocable() const override;

    Ref<RectTransform> description;  // the panel of the description below, placed over the floor's anchor
    Ref<Text> objectiveDescription;
    Ref<Text> pausedDescription;  // the same words, where they clear the pause menu
    Ref<Image> objectiveImage;
    Ref<Image> progressImage;
    Ref<Image> progressAdditiveImage;  // its glow, kept at the same fill
    Ref<Image> resultImage;
    AssetPtr<Sprite> successSprite;
    AssetPtr<Sprite> failureSprite;
    float maxFillAmount = 0.845f;  // at a progress of 1; the empty fill is as far from 0
    Ref<RectTransform> bracket;    // one mark, turned about the centre; the others are its copies
    int descriptionTime = 10000;   // ms
    int showResultTime = 4000;     // ms
    Ref<GameObject> iconsGroup;
    AnimationCurve pauseSizeChangeCurve;  // from the pause menu's size to a share of the alpha
    Ref<GameObject> objectiveProgressVFX;
    Ref<Transform> VFXposition;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClosed() override;
    void Update() override;
    void LateUpdate() override;
    void OnLevelReady(const LevelComposition& level);
    void PlaceDescription();

    float minFillAmount = 0;
    bool minigameOpened = false;
    bool pauseAllowed = false;
    bool describing = false;  // from ShowDescription to HideDescription
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> descriptionAnchor;
    std::optional<float> forceAlpha;
    // The alpha as the animation left it, before the pause menu or a mini-game dimmed it. The animation
    // writes the alpha only while a clip drives it, so it is put back each frame before the animation runs,
    // or the dimming would build up frame after frame.
    std::optional<float> animatedAlpha;
};

/// A point of the floor where the gauge's description lies at the start of a shift, centred on it: a
/// stretch of the back wall that nothing the player needs stands on, on every shape of screen. Without
/// one, the description keeps its place in the gauge's layout.
class ObjectiveDescriptionAnchor : public Component {
public:
    static void Describe(Schema<ObjectiveDescriptionAnchor>& schema);
};

/// Goes on the state of the gauge's animation in which it shrinks; leaving that state hides the icons.
class ReduceObjectiveStateBehaviour : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};
