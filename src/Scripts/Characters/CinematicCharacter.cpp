/*
 * Runs an actor for cut-scenes on a two-state machine that either walks to a world position or
 * idles. Finished actions pull the next one from the inherited queue, and an empty queue leads to
 * idling. While both expressions are set, each tick also derives the face from the current
 * attention.
 */
#include "Scripts/Characters/CinematicCharacter.h"

#include <ranges>

#include "Scripts/Characters/StateMachine/WalkingStates.h"
#include "Scripts/Shift/LevelScheduler.h"

ENGINE_REGISTER(CinematicCharacter);

void CinematicCharacter::Describe(Schema<CinematicCharacter>& schema) {
    using Self = CinematicCharacter;
    schema.Inherit<CharacterBehaviour>()
        .Field("materialControlers", &Self::materialControlers)
        .Field("facialExpressionFrom", &Self::facialExpressionFrom)
        .Field("facialExpressionTo", &Self::facialExpressionTo)
        .Field("fromPercent", &Self::fromPercent)
        .Field("toPercent", &Self::toPercent)
        .Field("currentAttention", &Self::currentAttention)
        .Method("SetAttention", &Self::SetAttention)
        .Method("SetFacialExpressionFrom", &Self::SetFacialExpressionFrom)
        .Method("SetFacialExpressionTo", &Self::SetFacialExpressionTo)
        .Method("SetFromPercent", &Self::SetFromPercent)
        .Method("SetToPercent", &Self::SetToPercent)
        .Method("StopLerpBetweenFromToExpressions", &Self::StopLerpBetweenFromToExpressions);
}

void CinematicCharacter::OnActionFinished() {
    if (!StartNextAction()) OnEmptyQueueAfterActionFinished();
}

void CinematicCharacter::CinematicMoveTo(Vector3 position, float walkingSpeed) {
    // A speed of 0 or less keeps the one from an earlier move; until one has been given, Speed()
    // falls back to the ordinary speed.
    if (walkingSpeed > 0) cineSpeed = walkingSpeed;
    // The queue isn't cleared, so actions already waiting there follow once this walk is done.
    Machine().changeState(std::make_shared<CineMoveToParam>(position, NavmeshPoint::SpaceParam::WorldSpace));
}

void CinematicCharacter::OnEnable() {
    CharacterBehaviour::OnEnable();
    // Built anew on each enable, as disabling drops the machine and Tick needs one.
    BuildMachine<CineMoveToState, IdleState>();
    if (LevelScheduler::LDSkipIntro()) SetLookAtCamera();
}

void CinematicCharacter::Tick() {
    Machine().update(Time::Delta());
    if (facialExpressionFrom && facialExpressionTo) ShowAttention();
}

void CinematicCharacter::OnEmptyQueueAfterActionFinished() {
    Machine().changeState<IdleState>();
}

void CinematicCharacter::ShowAttention() {
    // Runs from 0 at toPercent to 1 at fromPercent: with 0.8 for the first face, 0.2 for the
    // second and an attention of 0.5, t is 0.5. Equal limits would divide by zero, so they give 0,
    // which is the second face.
    const float t = fromPercent == toPercent ? 0 : (currentAttention - toPercent) / (fromPercent - toPercent);
    // Set directly on each tick, which also cancels any expression blend started elsewhere on the
    // character.
    GetCharacter()->SetCurrentFacialExpressionSettings(
        FacialExpression::Settings::Lerp(facialExpressionTo->settings, facialExpressionFrom->settings, t));
}

void CinematicCharacter::OnPointerEnter() {
    for (const auto& control : std::views::reverse(materialControlers)) control->FadeInEmission();
}

void CinematicCharacter::OnPointerExit() {
    for (const auto& control : std::views::reverse(materialControlers)) control->FadeOutEmission();
}

void CinematicCharacter::HighlightBlink() {
    for (const auto& control : std::views::reverse(materialControlers)) control->HighlightBlink();
}

void CinematicCharacter::StopHighlightBlink() {
    for (const auto& control : std::views::reverse(materialControlers)) control->StopHighlightBlink();
}
