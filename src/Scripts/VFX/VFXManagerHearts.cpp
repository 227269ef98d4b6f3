// The hearts that fly over the screen: to the score bar, which raises the events that the score waits
// for, or to a customer whose mood rises.
#include <utility>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/CustomerMoodUI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Motion/MoveTransformWithCMR.h"
#include "Scripts/Stations/Station.h"
#include "Scripts/VFX/PooledEffects.h"
#include "Scripts/VFX/VFXManager.h"

using Kvo::GameEventSystem;
using Kvo::SFXSingletonPlayer;

// Launches pooled hearts and lets each arrival, not the launch, trigger what follows: an event if
// one was given, then a callback. The methods differ in where a heart starts, whether its target
// is fixed or asked for anew, and what its arrival does, and they all end in the PopHeart that
// takes a Target. World points go through ToHeartCanvas first, as a flight is given in that
// canvas's coordinates. This overload wraps a fixed point in a Target that gives the same answer
// each time.
void VFXManager::PopHeart(bool isGolden, Vector2 from, Vector2 to, float upFactor, bool showTrail,
                          Kvo::GameEvent<>* eventToSend, std::function<void()> functionToCall) {
    PopHeart(isGolden, from, Target([to] { return to; }), upFactor, showTrail, eventToSend,
             std::move(functionToCall));
}

void VFXManager::PopHeart(bool isGolden, Vector2 from, Target to, float upFactor, bool showTrail,
                          Kvo::GameEvent<>* eventToSend, std::function<void()> functionToCall) {
    // One value sets both the heart's time to live and the length of its flight, so that the two
    // end together.
    const int travel = GameParameters::Get().heartFXTravelDuration;
    const Ref<SpinningHeart_UI> heart = spinningHeartsPool->Spawn().As<SpinningHeart_UI>();
    heart->timeToLive = travel;
    heart->GetTransform().SetParent(heartVFXCanvas, Keep::Local);
    // Only the trail depends on VFXEnabled here; the heart flies regardless, as its arrival may
    // carry an event.
    heart->SetTrailVisibility(showTrail && VFXEnabled);
    // Both branches set the look, as a heart from the pool may have been of the other kind on its
    // last flight.
    if (isGolden) {
        heart->SetForGoldenHeart();
    } else {
        heart->SetForNormalHeart();
    }
    // The event goes out before the callback, and either may be missing. The event is held by
    // plain pointer, so it must outlive the flight.
    MoveTransformWithCMR::MoveRectTransform(heart->GetComponent<RectTransform>(), from, std::move(to), travel,
                                            upFactor,
                                            [eventToSend, functionToCall = std::move(functionToCall)] {
                                                if (eventToSend) eventToSend->Invoke();
                                                if (functionToCall) functionToCall();
                                            });
}

void VFXManager::PopHeartFromPositionToScore(bool isGolden, Vector2 position, bool upsideDown,
                                             Kvo::GameEvent<>* eventToSend) {
    // The end of the fill is taken once, at launch.
    PopHeart(isGolden, position, ScoreTarget(), upsideDown ? -1.f : 1.f, true, eventToSend);
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.heartFliesToGUISFX, tuning.scoreAMG);
}

// Without a customer nothing is launched, so eventToSend is not raised either.
void VFXManager::PopHeartFromCustomerToScore(Ref<Customer> customer, bool upsideDown,
                                             Kvo::GameEvent<>* eventToSend) {
    if (!customer) return;
    Vector3 start = BalloonAnchor(*customer);
    if (customer->moodUI) start += customer->moodUI->FirstHeartPosition();
    PopHeartFromPositionToScore(false, ToHeartCanvas(start), upsideDown, eventToSend);
}

void VFXManager::PopCheckoutHeartToScore(Ref<Customer> customer) {
    PopHeartFromCustomerToScore(customer, true, &GameEventSystem::Events().checkoutHeartReachedScore);
}

void VFXManager::OnMoodIncreased(Ref<Customer> customer) {
    // This stops the flying heart too, not only the in-world effect at the end.
    if (!inWorldHeartVFX) return Log::Error("inWorldHeartVFX is not set in VFX manager");
    if (!customer) return;
    const Ref<Station> station = customer->currentStation();
    // The heart comes from the station only if the station caused the change and the customer is
    // still at one; otherwise it comes from the hero.
    const bool fromStation =
        customer->mood && customer->mood->MoodChangeSource == CustomerMood::MoodSource::Station && station;
    const Vector3 start =
        fromStation ? station->GetNearestCharacterPoint(*customer)->WorldPosition() : HeroAnchor();
    const bool golden = customer->mood && customer->mood->IsGolden();
    PopHeart(golden, ToHeartCanvas(start),
             Target([this, customer] { return ToHeartCanvas(BalloonAnchor(*customer)); }), 5, false, nullptr,
             [customer] {
                 const GameParameters& tuning = GameParameters::Get();
                 SFXSingletonPlayer::StaticPlay(tuning.customerMoodIncreasedSFX, tuning.customerAMG);
                 // The customer is tested again, as it may have gone while the heart flew; the
                 // sound plays either way.
                 if (customer && customer->moodUI) customer->moodUI->OnHeartArrivedOnMoodUI();
             });
    if (VFXEnabled) inWorldHeartVFXPool->Spawn().As<InWorldHeartVFX>()->InitForCustomer(customer);
}

void VFXManager::OnMinigameStarted() {
    StartRoutine(ReturnHeartsSoon());
}

// Hearts launched during the short wait are returned to the pool as well.
Routine VFXManager::ReturnHeartsSoon() {
    co_await WaitForSeconds(0.1f);
    spinningHeartsPool->DespawnAll();  // their flights go on, and still score
}

void VFXManager::PopHeartsFromPos(Vector3 worldPosition, int heartCount) {
    // The cast comes before the division to keep the fraction: 250 gives 0.25 s.
    if (VFXEnabled)
        StartRoutine(
            ShowHeartsAtPos(worldPosition, heartCount,
                            static_cast<float>(GameParameters::Get().oneHeartCheckoutDuration) / 1000));
}

Routine VFXManager::ShowHeartsAtPos(Vector3 startPosition, int heartCount, float delay) {
    if (!VFXEnabled) co_return;
    // Converted once, so all the hearts of a volley leave from the same point of the canvas.
    const Vector2 start = ToHeartCanvas(startPosition);
    for (int i = 0; i < heartCount; ++i) {
        PopHeartFromPositionToScore(false, start, false);
        // The first heart leaves at once: three hearts 0.25 s apart leave at 0, 0.25 and 0.5 s. A
        // count of zero launches none.
        co_await WaitForSeconds(delay);
    }
}
