#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Audio/AudioMixer.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/GameEvent.h"
#include "Scripts/Animations/AnimationProp.h"
#include "Scripts/Characters/CharacterAssets.h"
#include "Scripts/Characters/FacialExpression.h"

class Balloon;

/// All that shows of a person: animator, turning, balloon, face, cut-scene clips and hand props. It ticks
/// the actor of its object, but only while there is a level scheduler and no mini-game has frozen it.
class Character : public Kvo::KvoMono {
public:
    using FaceSettings = FacialExpression::Settings;

    static constexpr float BLEND_DURATION = 0.3f;  // seconds
    static constexpr float blendShapeEyesOpened = 0;
    static constexpr float blendShapeEyesClosed = 100;

    static void Describe(Schema<Character>& schema);

    /// Whether a cut-scene or a story is playing; never, outside a level.
    static bool IsCinePlaying();

    Ref<Animator> GetAnimator() const { return characterAnimator; }
    void AnimatorSetBool(Animator::Id parameter, bool value) { characterAnimator->SetBool(parameter, value); }
    void AnimatorSetTrigger(Animator::Id parameter) { characterAnimator->SetTrigger(parameter); }
    void AnimatorSetFloat(Animator::Id parameter, float value) {
        characterAnimator->SetFloat(parameter, value);
    }
    void AnimatorSetInt(Animator::Id parameter, int value) {
        characterAnimator->SetInteger(parameter, value);
    }
    void CheckAvailableAnimatorProperties();
    void UpdateAnimatorParameters();

    /// Degrees a second.
    float GetRotateSpeed() const { return IsCinePlaying() ? rotateSpeed / 2 : rotateSpeed; }

    /// Turns the model at once, keeping it upright.
    void LookAt(Vector3 position);

    const AssetPtr<CharacterBodyType>& BodyType() const { return bodyType; }
    void PlaySFX(const AssetPtr<Kvo::SFX>& sfx);

    Ref<Balloon> GetBalloon() const { return _balloon; }
    bool HasBalloon() const { return static_cast<bool>(_balloon); }

    /// Closes the one before, and pops the new one up with its sound.
    void SetBalloon(Ref<Balloon> balloon);
    void CloseBalloon();
    Ref<Transform> GetBalloonAnchor() const { return balloonAnchor; }
    Vector3 GetBalloonAnchorPosition() const;

    /// Hangs balloons on the descendant of that name; given no name, on the usual anchor again.
    void OverrideBalloonAnchorPosition(std::string_view name);
    void UpdateBalloonPosition();
    // TODO(dialogs): CreateDialogBalloon(pointer, text, overrideAnchor, template): CloseBalloon(), then
    // OverrideBalloonAnchorPosition(overrideAnchor), then the balloon manager's dialog balloon at
    // GetBalloonAnchorPosition() goes straight into _balloon, without the sound, and is returned.

    void BlendInFacialExpression(const AssetPtr<FacialExpression>& expression);
    void BlendInFacialExpressionSettings(const std::optional<FaceSettings>& settings);
    void SetCurrentFacialExpressionSettings(std::optional<FaceSettings> settings);
    void SetPreviousFacialExpression();

    /// The rig stops writing the face, which stays as it is until a clip moves it.
    void ClearCurrentFacialExpression();
    const std::optional<FaceSettings>& GetCurrentFacialExpressionSettings() const {
        return currentFacialExpression;
    }

    /// The face that the head has now, leaving out any blink and the moving lips.
    std::optional<FaceSettings> GenerateFacialExpressionSettingsFromSkinnedMesh();
    Ref<FigureRenderer> GetHeadSkinnedMeshRenderer() const { return headSkinnedMeshRenderer; }
    void SetAutoEyeBlink(bool value) { autoEyeBlinkEnabled = value; }

    /// Draws a time for the next blink, in seconds of game time.
    double NextBlinkTime() const;
    void EnableMouthMovement(int durationMs);
    void StopMouthMovement();

    /// Plays the clips over the animator, one after the other; the last repeats while the cut-scene lasts.
    void ChangeCinematicAnimation(std::vector<AssetPtr<AnimationClip>> clips);
    void SetCineAnimationOutputWeight(float weight);

    /// The clip player that cut-scenes and timed animations share: added if it is missing, and enabled.
    ClipPlayer& OverrideCineAnimationOutput();

    /// Snaps to the state instead if a fade is already under way.
    bool TryToCrossfadeTo(std::string_view stateName, float duration);
    void StopCineAnimation(bool destroy);
    void OnCinematicsStarted() { CheckAvailableAnimatorProperties(); }
    void OnCinematicSkippedOrFinished();
    void OnDialogSkipped();

    /// Shows and releases the prop at its level times, if it has any; AddPropInternal shows it now.
    void AddProp(const AnimationPropsSettings& settings);
    void AddPropInternal(const AnimationPropsSettings& settings);

    /// Lets go of the latest prop of that template.
    void ReleaseProp(const AnimationPropsSettings& settings);

    AssetPtr<CharacterParameters> characterParameters;  // without them, no blinking and no moving lips
    bool autoEyeBlinkEnabled = true;
    Ref<Transform> rightHand;
    Ref<Transform> leftHand;
    Ref<Transform> characterTransform;  // the model, which is what turns
    AudioMixerGroup audioMixerGroup;
    AssetPtr<CharacterVoicePack> voicePack;
    bool AnimateInMinigames = false;
    bool ClipPlayerDirty = false;  // timed animations destroy the clip player when they stop

    bool run = false;
    bool work = false;
    std::optional<Vector3> lookAtTarget;  // followed until the model stands on it
    std::optional<FaceSettings> previousFacialExpression;
    std::optional<FaceSettings> currentFacialExpression;
    // TODO(cinematics): _balloonOrigin, the dialog clip that opened the balloon.

    Kvo::GameEvent<> onUpdateAnimationParameters;  // outside the bus: listen with DirectAddListener
    std::function<void()> onTick;

private:
    /// A blend shape that a blink or the lips have written over.
    struct Overlay {
        int index;
        float beneath;
        float shown;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnClearLevel() { GetGameObject().SetActive(false); }

    Vector3 HorizontalWayTo(Vector3 position) const;
    void Turn();

    void ShowFace();
    void ShowBlink();
    void ShowLips();
    void Overlap(int blendShape, float weight);
    void LiftOverlays();
    void WaitForBlink();
    void MoveEyelids();

    Routine PlaySequence(std::vector<AssetPtr<AnimationClip>> clips);
    void StartLastClip();
    Routine LoopLastClip(AssetPtr<AnimationClip> clip);

    Routine ShowTimedProp(AnimationPropsSettings settings);
    Ref<AnimationProp> LatestPropOf(Ref<GameObject> propTemplate) const;

    AssetPtr<CharacterBodyType> bodyType;
    Ref<Animator> characterAnimator;
    bool hasRun = false;
    float rotateSpeed = 1600;

    Ref<Transform> balloonAnchor;
    Ref<Transform> balloonAnchorOverrideTransform;
    Ref<Balloon> _balloon;

    Ref<FigureRenderer> headSkinnedMeshRenderer;
    std::optional<FaceSettings> blendingFacialExpressionSettings;
    int facialExpressionBlendStartTime = 0;  // ms of game time, like the next
    bool overrideMouthMovement = false;      // the lips move
    int moveMouthEndTime = 0;
    float eyeBlendShapeWeight = blendShapeEyesOpened;
    std::vector<Overlay> overlays;

    /// The eyes wait for the next blink, shut over `closing` ms, stay shut for a frame and open over
    /// `opening` ms. Times are of the game, the start and lengths in ms.
    struct Blinking {
        enum class Phase { Off, Waiting, Closing, Opening };
        Phase phase = Phase::Off;
        double due = 0;  // seconds
        int start = 0;
        int closing = 0;
        int opening = 0;
        int duration = 0;
    } blink;

    Ref<ClipPlayer> cineClipPlayer;
    AssetPtr<AnimationClip> lastPauseClip;
    RoutineHandle sequence;
    RoutineHandle lastClipLoop;

    std::vector<Ref<AnimationProp>> props;
};
