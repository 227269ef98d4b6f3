// Character: expressions, and the blinks and the lips that go over them.
#include <algorithm>

#include "Engine/Core/Random.h"
#include "Framework/Extensions/TimeExtensions.h"
#include "Scripts/Characters/Character.h"

namespace {

/// How much of a stretch of that length is still to come, from 1 to 0.
float ShareLeft(int end, int length) {
    // A stretch without length counts as over, which avoids a division by zero and makes a blend
    // of 0 ms finish at once. Otherwise, with an end of 1100, a length of 100 and a time of 1075,
    // the result is 0.25.
    if (length <= 0) return 0;
    return std::clamp(static_cast<float>(end - Kvo::timeMilli()) / static_cast<float>(length), 0.f, 1.f);
}

}  // namespace

void Character::BlendInFacialExpression(const AssetPtr<FacialExpression>& expression) {
    if (expression) BlendInFacialExpressionSettings(expression->settings);
}

void Character::BlendInFacialExpressionSettings(const std::optional<FaceSettings>& settings) {
    if (!settings) return;
    blendingFacialExpressionSettings = settings;
    facialExpressionBlendStartTime = Kvo::timeMilli();
    // Takes the face as it is now for the starting point, so a blend that interrupts another
    // begins from the half-blended face without a jump.
    SetPreviousFacialExpression();
}

void Character::SetCurrentFacialExpressionSettings(std::optional<FaceSettings> settings) {
    SetPreviousFacialExpression();
    currentFacialExpression = settings;
    // Drops any running blend, or ShowFace would overwrite these settings in the next frame.
    blendingFacialExpressionSettings.reset();
}

void Character::SetPreviousFacialExpression() {
    if (!currentFacialExpression) currentFacialExpression = GenerateFacialExpressionSettingsFromSkinnedMesh();
    previousFacialExpression = currentFacialExpression;
}

void Character::ClearCurrentFacialExpression() {
    // With no current expression ShowFace leaves the mesh alone until new settings arrive.
    previousFacialExpression = std::exchange(currentFacialExpression, std::nullopt);
}

std::optional<Character::FaceSettings> Character::GenerateFacialExpressionSettingsFromSkinnedMesh() {
    // Blink and lip weights come off first, or a half-closed eye would be read as part of the
    // expression and stay in it.
    LiftOverlays();
    return FaceSettings::GetSettingsFromSkinnedMesh(headSkinnedMeshRenderer);
}

double Character::NextBlinkTime() const {
    // The range is in milliseconds and the clock in seconds: a draw of 3500 puts the blink 3.5 s
    // from now.
    return Time::Now() + (characterParameters
                              ? characterParameters->eyeBlinkFrequency.Value(CosmeticRandom()) / 1000.0
                              : 0);
}

void Character::EnableMouthMovement(int durationMs) {
    overrideMouthMovement = true;
    moveMouthEndTime = Kvo::timeMilli() + durationMs;
}

void Character::StopMouthMovement() {
    overrideMouthMovement = false;
    moveMouthEndTime = 0;
}

void Character::LateUpdate() {
    // The order matters: the expression writes the base weights, then the blink and the lips go on
    // top. Reversed, the expression could wipe them out.
    ShowFace();
    ShowBlink();
    ShowLips();
    MoveEyelids();  // for the next frame's face
}

void Character::ShowFace() {
    if (!currentFacialExpression) return;
    if (const auto target = blendingFacialExpressionSettings) {
        if (!previousFacialExpression)
            previousFacialExpression = GenerateFacialExpressionSettingsFromSkinnedMesh();
        const int duration = characterParameters ? characterParameters->facialExpressionBlendDuration : 0;
        const int end = facialExpressionBlendStartTime + duration;
        // For a blend of 100 ms that began 25 ms ago, ShareLeft gives 0.75 and the face is a
        // quarter of the way to the target.
        currentFacialExpression = FaceSettings::Lerp(previousFacialExpression.value_or(*target), *target,
                                                     1 - ShareLeft(end, duration));
        // Cleared only after the Lerp above, so the last frame of the blend has already reached
        // the target in full.
        if (end < Kvo::timeMilli()) blendingFacialExpressionSettings.reset();
    }
    currentFacialExpression->ApplyToSkinnedMesh(headSkinnedMeshRenderer);
}

void Character::ShowBlink() {
    if (!characterParameters || !autoEyeBlinkEnabled) return;
    if (!headSkinnedMeshRenderer) return Engine::Log::Error("{} has no headSkinnedMeshRenderer", Name());
    for (const int lid : {FacialExpression::blinkRightIndex, FacialExpression::blinkLeftIndex}) {
        // A blink can only close a lid further. If the expression holds it at 60, a blink weight
        // of 30 is skipped rather than opening the eye.
        if (eyeBlendShapeWeight > headSkinnedMeshRenderer->GetBlendShapeWeight(lid))
            Overlap(lid, eyeBlendShapeWeight);
    }
}

void Character::ShowLips() {
    if (!overrideMouthMovement) return;
    const int now = Kvo::timeMilli();
    if (now >= moveMouthEndTime) return StopMouthMovement();
    if (!characterParameters)
        return Engine::Log::Error("MoveMouthFunction : No character parameters for mouth movement on {}",
                                  Name());
    // Cycles a second times milliseconds gives thousandths of a cycle: at speed 3 and 500 ms the
    // phase is 1500, so the curve is read at 0.5. The 64-bit type leaves room for products beyond
    // the range of int.
    const auto phase =
        static_cast<std::int64_t>(characterParameters->mouthMouvementSpeed * static_cast<float>(now));
    Overlap(FacialExpression::mouthOpenIndex,
            characterParameters->mouthOpenAnimationCurve.Evaluate(static_cast<float>(phase % 1000) / 1000));
}

void Character::Overlap(int blendShape, float weight) {
    if (!headSkinnedMeshRenderer) return;
    // The weight beneath is recorded before it is overwritten, which is what lets LiftOverlays put
    // it back.
    overlays.push_back({blendShape, headSkinnedMeshRenderer->GetBlendShapeWeight(blendShape), weight});
    headSkinnedMeshRenderer->SetBlendShapeWeight(blendShape, weight);
}

/// Nothing else may be there to open the eyes or shut the mouth again. A weight set since then stands.
void Character::LiftOverlays() {
    for (const Overlay& overlay : overlays) {
        // With 20 beneath and 100 shown, a weight still at 100 returns to 20, while one that has
        // since been set to 35 keeps its 35.
        if (headSkinnedMeshRenderer &&
            headSkinnedMeshRenderer->GetBlendShapeWeight(overlay.index) == overlay.shown)
            headSkinnedMeshRenderer->SetBlendShapeWeight(overlay.index, overlay.beneath);
    }
    overlays.clear();
}

void Character::WaitForBlink() {
    // Off is left only by another call to this method, since MoveEyelids returns at once in that
    // phase.
    blink.phase = characterParameters ? Blinking::Phase::Waiting : Blinking::Phase::Off;
    if (characterParameters) blink.due = NextBlinkTime();
}

void Character::MoveEyelids() {
    const int now = Kvo::timeMilli();
    switch (blink.phase) {
        case Blinking::Phase::Off: return;
        case Blinking::Phase::Waiting: {
            // The switch is read only between blinks, so a blink under way still runs to its end
            // here, even though ShowBlink no longer draws it.
            if (!autoEyeBlinkEnabled || Time::Now() < blink.due) return;
            if (!characterParameters) return WaitForBlink();
            const int duration = characterParameters->eyeBlinkDuration.Value(CosmeticRandom());
            const float closingShare = characterParameters->eyeClosingPercentage;
            // With a duration of 200 ms and a closing share of 0.3, the lids close for 60 ms and
            // open for 140 ms.
            blink = {.phase = Blinking::Phase::Closing,
                     .start = now,
                     .closing = static_cast<int>(static_cast<float>(duration) * closingShare),
                     .opening = static_cast<int>(static_cast<float>(duration) * (1 - closingShare)),
                     .duration = duration};
            [[fallthrough]];
        }
        case Blinking::Phase::Closing:
            if (now < blink.start + blink.closing) {
                eyeBlendShapeWeight =
                    (1 - ShareLeft(blink.start + blink.closing, blink.closing)) * blendShapeEyesClosed;
                return;
            }
            eyeBlendShapeWeight = blendShapeEyesClosed;
            // Returning here keeps the full closed weight for one frame, so a blink shorter than a
            // frame still shows.
            blink.phase = Blinking::Phase::Opening;
            return;
        case Blinking::Phase::Opening:
            if (now < blink.start + blink.duration) {
                // Measured back from the end of the blink: 130 ms into one of 200 ms, with 140 ms
                // of opening, 70 ms remain and the lids are half closed.
                eyeBlendShapeWeight =
                    ShareLeft(blink.start + blink.duration, blink.opening) * blendShapeEyesClosed;
                return;
            }
            eyeBlendShapeWeight = blendShapeEyesOpened;
            return WaitForBlink();
    }
}
