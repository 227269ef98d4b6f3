/*
 * Runs an objective's gauge from its opening to its removal. Init fills in the texts and images,
 * sets the progress to 0, places the marks, opens the window and starts the timed description.
 * After that the level's events steer it: OnEnable registers the listeners that note mini-games,
 * pauses and the end of the level, and OnDisable takes them off. The animation is driven through
 * triggers, while the fill, the alpha and the description's place are written directly. Update and
 * LateUpdate work as a pair on the alpha, the first undoing what the second did a frame earlier.
 */
#include "Scripts/Objectives/ObjectiveGauge.h"

#include <algorithm>

#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/UI_Blocker.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Shift/PauseManager.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(ObjectiveGauge);
ENGINE_REGISTER(ReduceObjectiveStateBehaviour);
ENGINE_REGISTER(ObjectiveDescriptionAnchor);

void ObjectiveGauge::Describe(Schema<ObjectiveGauge>& schema) {
    using Self = ObjectiveGauge;
    // Only the public fields are listed. minFillAmount stays out because Init derives it from
    // maxFillAmount.
    schema.Inherit<Kvo::PopupBaseWindow>()
        .Field("description", &Self::description)
        .Field("objectiveDescription", &Self::objectiveDescription)
        .Field("pausedDescription", &Self::pausedDescription)
        .Field("objectiveImage", &Self::objectiveImage)
        .Field("progressImage", &Self::progressImage)
        .Field("progressAdditiveImage", &Self::progressAdditiveImage)
        .Field("resultImage", &Self::resultImage)
        .Field("successSprite", &Self::successSprite)
        .Field("failureSprite", &Self::failureSprite)
        .Field("maxFillAmount", &Self::maxFillAmount)
        .Field("bracket", &Self::bracket)
        .Field("descriptionTime", &Self::descriptionTime)
        .Field("showResultTime", &Self::showResultTime)
        .Field("iconsGroup", &Self::iconsGroup)
        .Field("pauseSizeChangeCurve", &Self::pauseSizeChangeCurve)
        .Field("objectiveProgressVFX", &Self::objectiveProgressVFX)
        .Field("VFXposition", &Self::VFXposition)
        .Method("OnPauseClicked", &Self::OnPauseClicked)
        .Method("ShowDescription", &Self::ShowDescription)
        .Method("HideDescription", &Self::HideDescription);
}

void ObjectiveGauge::OnEnable() {
    canvasGroup = GetComponent<CanvasGroup>();
    minigameOpened = false;
    {
        auto events = GameEventSystem::Context(this);
        events->aboutToOpenMinigame.AddListener([this] { minigameOpened = true; });
        events->miniGameClosed.AddListener([this] { minigameOpened = false; });
        events->pauseClicked.AddListener(this, &ObjectiveGauge::OnPauseClicked);
        // The end of the level closes the window and leaves the destruction to OnClosed, while
        // clearing the level destroys the object at once, without closing it first.
        events->levelFinished.AddListener([this] { Close(); });
        events->onClearLevel.AddListener([this] { Destroy(GetGameObject()); });
        events->pauseMenuChangeSize.AddListener(this, &ObjectiveGauge::ChangeAlpha);
        events->levelReady.AddListener(this, &ObjectiveGauge::OnLevelReady);
    }
    // Pausing stays allowed until levelReady brings a level whose balancing forbids it.
    pauseAllowed = true;
}

void ObjectiveGauge::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    // An alpha remembered before the gauge was disabled must not be written back by the first
    // Update after it is enabled again.
    animatedAlpha.reset();
}

void ObjectiveGauge::OnClosed() {
    PopupBaseWindow::OnClosed();
    Destroy(GetGameObject());
}

void ObjectiveGauge::OnLevelReady(const LevelComposition& level) {
    AllowPause(!level.balancing->forbidPause);
}

void ObjectiveGauge::Init(const BaseObjective& objective) {
    // Comes first, as SetProgress and GenerateBrackets below both read it. The default maximum of
    // 0.845 gives an empty fill of 0.155, so the gaps before the start and after the end of the
    // arc are equal.
    minFillAmount = 1 - maxFillAmount;
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    const AssetPtr<LevelBalancing> level = scheduler ? scheduler->CurrentLevel() : nullptr;
    // Without a scheduler or a current level, both texts keep the words they already have.
    for (const Ref<Text>& description : {objectiveDescription, pausedDescription})
        if (description && level)
            description->SetText(Kvo::Localization::Localize(level->objectiveDescription));
    const Ref<ObjectiveDescriptionAnchor> anchor = FindObjectOfType<ObjectiveDescriptionAnchor>();
    descriptionAnchor = anchor ? Ref<Transform>(&anchor->GetTransform()) : nullptr;
    // Placed once before the window opens; LateUpdate repeats it each frame.
    PlaceDescription();
    SetProgress(0);
    if (resultImage) resultImage->SetEnabled(false);
    if (objectiveImage) {
        objectiveImage->sprite = objective.descriptionSprite;
        objectiveImage->SetEnabled(objective.descriptionSprite != nullptr);
    }
    if (objective.showProgress) {
        GenerateBrackets(objective.MaxCount());
    } else {
        HideProgress();
    }
    Open();
    StartRoutine(ShowDescriptionForAWhile(descriptionTime));
}

// With the default limits, a progress of 0.5 gives 0.155 + 0.5 * 0.69 = 0.5, and one of 1.2 is
// held at 0.845.
void ObjectiveGauge::SetProgress(float progress) {
    const float fill = minFillAmount + std::clamp(progress, 0.f, 1.f) * (maxFillAmount - minFillAmount);
    if (progressImage) progressImage->SetFillAmount(fill);
    if (progressAdditiveImage) progressAdditiveImage->SetFillAmount(fill);
}

// Shows the badge, waits showResultTime (4000 ms becomes 4 s), then asks for the shrinking
// animation. The icons go later, when ReduceObjectiveStateBehaviour sees the animation leave its
// state.
Routine ObjectiveGauge::ShowResult(bool success) {
    if (resultImage) {
        resultImage->sprite = success ? successSprite : failureSprite;
        resultImage->SetEnabled(true);
    }
    if (success) PlayProgressVFX();
    SetTrigger(showResultTrigger);
    co_await WaitForSeconds(static_cast<float>(showResultTime) / 1000);
    // A trigger stays set until a transition uses it, so one left over is cleared before the next
    // is set.
    ResetTrigger(showResultTrigger);
    SetTrigger(reduceTrigger);
}

void ObjectiveGauge::ShowDescription() {
    describing = true;
    ResetTrigger(hideDescriptionTrigger);
    SetTrigger(showDescriptionTrigger);
}

void ObjectiveGauge::HideDescription() {
    describing = false;
    // Both ways of showing the description end here, so both triggers are cleared; one still
    // pending could open the panel again after the hide.
    ResetTrigger(showDescriptionTrigger);
    ResetTrigger(showPausedDescriptionTrigger);
    SetTrigger(hideDescriptionTrigger);
}

std::optional<Rect> ObjectiveGauge::DescriptionOnScreen() const {
    if (!description) return std::nullopt;
    const Ref<CanvasGroup> fade = description->GetComponent<CanvasGroup>();
    // HideDescription clears the flag as the fade begins, so the panel's own alpha has to tell
    // whether it can still be seen. That also covers the paused description, which OnPauseClicked
    // shows without setting the flag. With no canvas group, the flag alone decides.
    if (!describing && !(fade && fade->alpha > 0)) return std::nullopt;
    return Engine::ScreenRect(*description);
}

Routine ObjectiveGauge::ShowDescriptionForAWhile(int duration) {
    ShowDescription();
    co_await WaitForSeconds(static_cast<float>(duration) / 1000);
    HideDescription();
}

void ObjectiveGauge::AllowPause(bool value) {
    // Hidden before the flag changes hands: once pausing is forbidden, OnPauseClicked returns
    // early and would no longer hide a description opened by the pause.
    if (!value && PauseManager::IsPaused()) HideDescription();
    pauseAllowed = value;
}

bool ObjectiveGauge::UnBlocable() const {
    return !minigameOpened && !PauseManager::IsPaused();
}

void ObjectiveGauge::OnPauseClicked() {
    if (!pauseAllowed) return;
    // The same button leads here in both directions: a click while the game is paused puts the
    // description away, any other click shows it in its paused layout.
    if (PauseManager::IsPaused()) return HideDescription();
    // The menu's shade came up before the pause did, and raised the gauge over it.
    if (const auto shade = Kvo::PopupManager::GetBlocker(); shade && shade->GetGameObject().IsActiveSelf())
        GetTransform().SetSiblingIndex(shade->GetTransform().SiblingIndex());
    ResetTrigger(hideDescriptionTrigger);
    SetTrigger(showPausedDescriptionTrigger);
}

// Turns count - 1 marks to the borders between the steps, along the arc that the fill covers. With
// the default limits and a count of 4, a is 55.8 degrees and step is 62.1, so the marks stand at
// -117.9, -180 and -242.1 degrees.
void ObjectiveGauge::GenerateBrackets(int count) {
    if (!bracket) return;
    // A single step has no border to mark. Leaving here also keeps a count of 0 out of the
    // division below.
    if (count < 2) return bracket->GetGameObject().SetActive(false);
    const float a = minFillAmount * 360;
    const float step = (360 - 2 * a) / static_cast<float>(count);
    for (int i = 0; i < count - 1; ++i) {
        // The template serves as the first mark, and the copies join it under the same parent so
        // that they turn about the same centre.
        const Ref<RectTransform> mark = i == 0 ? bracket : Instantiate(*bracket, bracket->Parent());
        mark->SetLocalEulerAngles({0, 0, -(a + static_cast<float>(i + 1) * step)});
    }
}

// Used by Init for an objective that shows no progress. It switches off the whole group, as
// HideIcons does at the end of the shrinking animation.
void ObjectiveGauge::HideProgress() {
    if (iconsGroup) iconsGroup->SetActive(false);
}

void ObjectiveGauge::HideIcons() {
    if (iconsGroup) iconsGroup->SetActive(false);
}

void ObjectiveGauge::PlayProgressVFX() {
    if (!objectiveProgressVFX || !VFXposition) return;
    const Ref<GameObject> effect = Instantiate(*objectiveProgressVFX);
    effect->GetTransform().SetParent(VFXposition, Keep::Local);
    if (const Ref<RectTransform> rect = effect->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(Vector2(VFXposition->Position()));
}

void ObjectiveGauge::Update() {
    if (animatedAlpha && canvasGroup) canvasGroup->alpha = *animatedAlpha;
    animatedAlpha.reset();
}

// Followed each frame, as the camera frames the floor anew for another shape of screen, and shakes. Kept
// within the screen's width, a margin short of its edges.
void ObjectiveGauge::PlaceDescription() {
    if (!description || !descriptionAnchor) return;
    const auto* parent = dynamic_cast<const RectTransform*>(description->Parent().Get());
    if (!parent) return;
    const Vector2 screen = WorldToScreenPoint(descriptionAnchor->Position(), PlaneProj::GetMainCamera());
    const std::optional<Vector2> local = ScreenToLocalPoint(*parent, screen, CameraOf(*parent));
    // With no point on the parent's plane, the panel stays where it was last put.
    if (!local) return;
    constexpr float margin = 12;
    const Rect& room = parent->GetRect();
    const Rect& panel = description->GetRect();
    const float half = panel.Size().x / 2;
    Vector2 centre = *local;
    // std::clamp needs its lower bound not to exceed its upper one, which holds just when the
    // panel and both margins fit. In a room from -400 to 400, a panel 300 wide has its centre kept
    // between -238 and 238. A panel too wide for that stays centred on the anchor.
    if (room.Size().x >= panel.Size().x + 2 * margin)
        centre.x = std::clamp(centre.x, room.Min().x + margin + half, room.Max().x - margin - half);
    // The position belongs to the pivot, so the offset of the rectangle's centre is taken off to
    // bring the panel's middle to the point, wherever the pivot lies.
    description->SetLocalPosition({centre - panel.Center(), description->LocalPosition().z});
}

void ObjectiveGauge::LateUpdate() {
    PlaceDescription();
    // A mini-game's window covers the floor and the gauge's corner; dimmed under its shade, the gauge
    // would read as a stray disc over the window.
    if ((!forceAlpha && !minigameOpened) || !canvasGroup) return;
    // Saved before the multiplication for Update to restore. If the animation left 0.8 and the
    // curve gives 0.5, this frame shows 0.4 and the next begins from 0.8 again.
    animatedAlpha = canvasGroup->alpha;
    // An open mini-game wins over the pause menu's size. Without one, the check above has made
    // sure that forceAlpha holds a value.
    canvasGroup->alpha *= minigameOpened ? 0 : pauseSizeChangeCurve.Evaluate(*forceAlpha);
}

void ObjectiveDescriptionAnchor::Describe(Schema<ObjectiveDescriptionAnchor>& /*schema*/) {}

void ReduceObjectiveStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/) {
    // The gauge is looked up on the animator's own object; an animator without one is left alone.
    if (const Ref<ObjectiveGauge> gauge = animator.GetComponent<ObjectiveGauge>()) gauge->HideIcons();
}
