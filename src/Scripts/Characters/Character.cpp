/*
 * Drives a person's model each frame, along with the balloon and props that hang on it. Update
 * keeps a fixed order: it lifts the face overlays, lets a mini-game freeze the animator, then
 * passes parameters on, turns the model, moves the balloon and runs onTick. Awake hooks up the
 * game events and OnDestroy unhooks them, while OnEnable and OnDisable start and stop the
 * blinking. A prop taken from another character leaves that one's list before it joins this one's.
 */
#include "Scripts/Characters/Character.h"

#include <algorithm>
#include <ranges>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Framework/Extensions/TransformExtensions.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Balloons/Balloon.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Projection/Nearness.h"
#include "Scripts/Shift/LevelScheduler.h"

namespace {

constexpr int runParameter = Animator::StringToHash("run");
constexpr float nearestLookSquared = 0.01f;  // a target any closer gives no direction

}  // namespace

ENGINE_REGISTER(Character);

void Character::Describe(Schema<Character>& schema) {
    schema.Field("characterParameters", &Character::characterParameters)
        .Field("autoEyeBlinkEnabled", &Character::autoEyeBlinkEnabled)
        .Field("rightHand", &Character::rightHand)
        .Field("leftHand", &Character::leftHand)
        .Field("characterTransform", &Character::characterTransform)
        .Field("rotateSpeed", &Character::rotateSpeed)
        .Field("bodyType", &Character::bodyType)
        .Field("AnimateInMinigames", &Character::AnimateInMinigames)
        .Field("headSkinnedMeshRenderer", &Character::headSkinnedMeshRenderer)
        .Field("characterAnimator", &Character::characterAnimator)
        .Field("run", &Character::run)
        .Field("balloonAnchor", &Character::balloonAnchor)
        .Field("audioMixerGroup", &Character::audioMixerGroup)
        .Field("voicePack", &Character::voicePack)
        .Method("SetAutoEyeBlink", &Character::SetAutoEyeBlink)
        .Method("BlendInFacialExpression", &Character::BlendInFacialExpression)
        .Method("PlaySFX", &Character::PlaySFX);
}

bool Character::IsCinePlaying() {
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    return scheduler && scheduler->IsPlayingCinematic();
}

void Character::CheckAvailableAnimatorProperties() {
    // Looked up on each enable and at each cut-scene start, so that UpdateAnimatorParameters
    // writes run only to an animator that has it.
    hasRun = characterAnimator && characterAnimator->HasParameter(runParameter);
}

void Character::UpdateAnimatorParameters() {
    if (!characterAnimator->GetGameObject().IsActiveInHierarchy()) return;
    if (hasRun) characterAnimator->SetBool(runParameter, run);
    onUpdateAnimationParameters.Invoke();
}

void Character::LookAt(Vector3 position) {
    // A position straight above or below the model gives a zero vector, which has no direction to
    // look in, so the rotation stays.
    if (const Vector3 way = HorizontalWayTo(position); way != Vector3())
        characterTransform->SetRotation(LookRotation(way));
}

void Character::PlaySFX(const AssetPtr<Kvo::SFX>& sfx) {
    Kvo::SFXSingletonPlayer::StaticPlay(sfx, audioMixerGroup);
}

void Character::SetBalloon(Ref<Balloon> balloon) {
    // Closing comes first, while _balloon still points at the old one. A null balloon only closes
    // that one, without a sound.
    CloseBalloon();
    _balloon = balloon;
    if (_balloon) PlaySFX(GameParameters::Get().customerBalloonPopUpSFX);
}

void Character::CloseBalloon() {
    if (_balloon) _balloon->Close();
}

Vector3 Character::GetBalloonAnchorPosition() const {
    return (balloonAnchorOverrideTransform ? balloonAnchorOverrideTransform : balloonAnchor)->Position();
}

void Character::OverrideBalloonAnchorPosition(std::string_view name) {
    // A name that is not found leaves the override null, and GetBalloonAnchorPosition then falls
    // back to balloonAnchor.
    balloonAnchorOverrideTransform = name.empty() ? nullptr : Kvo::FindRecursive(GetTransform(), name);
    if (!name.empty() && !balloonAnchorOverrideTransform)
        Engine::Log::Warning("Could find override anchor named {}. Using default balloon anchor instead",
                             name);
}

void Character::UpdateBalloonPosition() {
    if (!_balloon || !_balloon->parentCanvas) return;
    Transform& canvas = _balloon->parentCanvas->GetTransform();
    const Vector3 anchor = GetBalloonAnchorPosition();
    const Vector3 at = canvas.Position();
    // An onCamera balloon keeps its own depth and follows the anchor in x and y only.
    const bool onCamera = _balloon->zPosition == Balloon::zPositionEnum::onCamera;
    // Most frames the passenger stands still, and the balloon stays where it is.
    if (const Vector3 wanted{anchor.x, anchor.y, onCamera ? at.z : anchor.z}; wanted != at)
        canvas.SetPosition(wanted);
}

void Character::AddProp(const AnimationPropsSettings& settings) {
    if (settings.HasTimings()) {
        StartRoutine(ShowTimedProp(settings));
    } else {
        AddPropInternal(settings);
    }
}

void Character::AddPropInternal(const AnimationPropsSettings& settings) {
    const Ref<AnimationProp> prop =
        settings.characterShouldHaveIt
            ? LatestPropOf(settings.propTemplate)
            : AnimationsPropsManager::GetProp(settings.propTemplate, settings.pickupExistingOne);
    if (!prop) return;
    // Must run before carrier is overwritten. The carrier may be this very character: the prop is
    // then taken out and pushed back at the end, so it is listed once and counts as the latest.
    if (prop->carrier) std::erase(prop->carrier->props, prop);
    prop->carrier = this;
    prop->locked = settings.lockOnCharacter;
    props.push_back(prop);

    // If that hand is not set, the prop hangs on the character's own transform.
    const Ref<Transform> hand = settings.rightHand ? rightHand : leftHand;
    prop->GetTransform().SetParent(hand ? *hand : GetTransform(), Keep::Local);
    Kvo::Reset(prop->GetTransform());
    prop->GetGameObject().SetActive(true);
}

void Character::ReleaseProp(const AnimationPropsSettings& settings) {
    const Ref<AnimationProp> prop = LatestPropOf(settings.propTemplate);
    if (!prop) return;
    std::erase(props, prop);
    if (settings.keepInSceneAfterRelease) {
        prop->Drop();
    } else {
        AnimationsPropsManager::ReleaseProp(prop);
    }
}

// It listens for as long as it lives: one that a cut-scene has hidden must still hear that scene end.
void Character::Awake() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->onClearLevel.AddListener(this, &Character::OnClearLevel);
    events->cinematicSkipped.AddListener(this, &Character::OnCinematicSkippedOrFinished);
    events->introFinished.AddListener(this, &Character::OnCinematicSkippedOrFinished);
    events->outroFinished.AddListener(this, &Character::OnCinematicSkippedOrFinished);
    events->introStarted.AddListener(this, &Character::OnCinematicsStarted);
    events->outroStarted.AddListener(this, &Character::OnCinematicsStarted);
    events->dialogSkipped.AddListener(this, &Character::OnDialogSkipped);
}

void Character::OnEnable() {
    CheckAvailableAnimatorProperties();
    WaitForBlink();
}

void Character::OnDisable() {
    // The character may be disabled in mid-blink, so the eyes are set back to open and the
    // overlays lifted; OnEnable starts the wait for a blink afresh.
    blink.phase = Blinking::Phase::Off;
    eyeBlendShapeWeight = blendShapeEyesOpened;
    LiftOverlays();
}

void Character::OnDestroy() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void Character::Update() {
    // Before the animator's step, or a clip would take a shut eye for the face's rest.
    LiftOverlays();

    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    if (!scheduler || !characterAnimator) return;
    const bool frozen = !AnimateInMinigames && scheduler->IsInMinigame();
    characterAnimator->SetEnabled(!frozen);
    // A frozen character also stops turning, moving its balloon and ticking its actor.
    if (frozen) return;

    UpdateAnimatorParameters();
    if (lookAtTarget) Turn();
    if (_balloon) UpdateBalloonPosition();
    // A copy, since the actor may unhook itself.
    if (const std::function<void()> tick = onTick) tick();
}

Vector3 Character::HorizontalWayTo(Vector3 position) const {
    return (position - characterTransform->Position()) * Vector3(1, 0, 1);
}

void Character::Turn() {
    const Vector3 way = HorizontalWayTo(*lookAtTarget);
    // Compares squared lengths, so 0.01 drops a target within 0.1 units of the model. Facing the
    // target is not enough to drop it.
    if (glm::dot(way, way) <= nearestLookSquared) return lookAtTarget.reset();
    const Quaternion now = characterTransform->Rotation();
    const Quaternion wanted = LookRotation(way);
    if (IsSameRotation(now, wanted)) return;
    // The dot product of two unit quaternions is the cosine of half the angle between them; abs
    // takes the shorter way round, since q and -q are the same rotation.
    const float degrees = 2 * glm::degrees(std::acos(std::abs(glm::dot(now, wanted))));
    // With 128 degrees left, 1600 degrees a second and a frame of 0.02 s, this goes 32 / 128 =
    // 0.25 of the way; min keeps the last step from overshooting.
    characterTransform->SetRotation(
        glm::slerp(now, wanted, std::min(Time::Delta() * GetRotateSpeed() / degrees, 1.f)));
}

// Takes the settings by value, since the routine goes on after the call that started it has
// returned.
Routine Character::ShowTimedProp(AnimationPropsSettings settings) {
    if (settings.propShowTime > 0) co_await WaitForDurationInLevel(settings.propShowTime);
    AddPropInternal(settings);
    if (settings.propReleaseTime <= 0) co_return;
    // Both times count from the start of the routine: show at 500 and release at 1200 wait 500,
    // then 700.
    co_await WaitForDurationInLevel(settings.propReleaseTime - settings.propShowTime);
    ReleaseProp(settings);
}

Ref<AnimationProp> Character::LatestPropOf(Ref<GameObject> propTemplate) const {
    // New props are pushed at the end, so searching backwards finds the last one added when two
    // share a template.
    for (const Ref<AnimationProp>& prop : props | std::views::reverse) {
        if (prop && prop->propTemplate == propTemplate) return prop;
    }
    return {};
}
