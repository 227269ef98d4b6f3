/*
 * Serves the checkout line one customer at a time for as long as the state lasts. Taking a
 * customer starts a routine that announces the work and plays the animation, but it is the
 * customerCheckout event, not the end of that routine, that frees her for the next. Only then does
 * update choose between another customer and finishing the action. The checkouts counted on the
 * way are reported in end.
 */
#include "Scripts/Characters/Hero/HeroCheckoutState.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Stations/CheckoutStation.h"

using Kvo::GameEventSystem;

void HeroCheckoutState::begin() {
    CharacterState::begin();
    checkoutStation = CheckoutStation::Instance();
    // Cleared on every entry, so that no customer or count from an earlier stay carries over.
    checkingOutSomeone = nullptr;
    checkoutCombo = 0;
    Rig().work = false;
    if (!_context.As<Hero>()) {
        Log::Error("Entering the Hero State 'HeroCheckoutState' not as a Hero.");
        return _context->OnActionFinished();
    }
    {
        auto events = GameEventSystem::Context(this);
        events->customerCheckout.AddListener(this, &HeroCheckoutState::OnCustomerCheckout);
        events->customerLeavesCheckout.AddListener(this, &HeroCheckoutState::OnCustomerGone);
    }
    CheckoutFirstCustomer();
}

void HeroCheckoutState::update(float /*deltaTime*/) {
    if (checkingOutSomeone) return;
    // Her own checkout is still at the front of the queue and counts as 1, so more than 1 means
    // that another action is waiting.
    if (_context->StateQueueCount() > 1 || !checkoutStation->ACustomerIsWaitingToCheckout()) {
        Rig().AnimatorSetBool("checkout", false);
        return _context->OnActionFinished();
    }
    CheckoutFirstCustomer();
}

void HeroCheckoutState::end() {
    // A single checkout is reported but gets no voice; that takes at least two.
    if (checkoutCombo > 0) GameEventSystem::Events().endCheckoutSerie.Invoke(checkoutCombo);
    if (checkoutCombo > 1) PlayComboVoice();
    CharacterState::end();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void HeroCheckoutState::CheckoutFirstCustomer() {
    checkingOutSomeone = checkoutStation->GetFirstCustomerInQueue();
    if (checkingOutSomeone) StartRoutine(CheckoutRoutine());
}

Routine HeroCheckoutState::CheckoutRoutine() {
    Rig().AnimatorSetFloat("leftRight", checkoutStation->heroCheckoutWithRightHand ? 1 : -1);
    Rig().AnimatorSetBool("checkout", true);
    GameEventSystem::Events().workStarting.Invoke(checkoutStation);
    // Without a duration there is no wait, and workFinished follows workStarting directly.
    if (checkoutStation->heroCheckoutAnimation.duration > 0)
        co_await checkoutStation->heroCheckoutAnimation.PlayOn(Rig());
    GameEventSystem::Events().workFinished.Invoke(checkoutStation);
}

void HeroCheckoutState::OnCustomerCheckout(Ref<Customer> customer) {
    if (++checkoutCombo >= GameParameters::Get().checkoutComboStartsOnClient)
        GameEventSystem::Events().checkoutComboEvent.Invoke(checkoutCombo);
    // Persistent passengers pay at their own stations, and count, but hers may still be paying.
    if (customer == checkingOutSomeone) checkingOutSomeone = nullptr;
}

void HeroCheckoutState::OnCustomerGone(Ref<Customer> customer) {
    if (customer != checkingOutSomeone) return;
    // Her work for it would be taken by whoever moves up to the front, without her working for them.
    checkingOutSomeone = nullptr;
    // Stopping the routine may skip its workFinished event, so the work flag is cleared by hand.
    StopAllRoutines();
    Rig().work = false;
}

void HeroCheckoutState::PlayComboVoice() const {
    constexpr int longestComboWithOwnVoice = 5;
    const GameParameters& tuning = GameParameters::Get();
    // A combo of 2 gives index 0, 5 gives 3, and 8 is held at 3 as well. The index cannot be
    // negative, since end calls this only above 1. A list that is too short means silence.
    const int voice = std::min(checkoutCombo, longestComboWithOwnVoice) - 2;
    if (voice < std::ssize(tuning.comboCheckoutVoiceSFX))
        Kvo::SFXSingletonPlayer::StaticPlay(tuning.comboCheckoutVoiceSFX[voice], tuning.checkoutVoiceAMG);
}
