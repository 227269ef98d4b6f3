/*
 * Carries out one order at a station, with the heroine or without her. AskForServiceState goes
 * from her start of work, which it may refuse, to her end of work and then to CustomerWorks, the
 * customer's own part; beingServed links the first two. SelfTreatmentState has just the customer's
 * part. Both finish by calling ValidateCurrentOrder, which chooses the next state, so nothing may
 * come after it.
 */
#include "Scripts/Characters/Customer/States/ServiceStates.h"

#include <stdexcept>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Products/Inventory.h"

using Kvo::GameEventSystem;
using MoodSource = CustomerMood::MoodSource;

void AskForServiceState::begin() {
    CustomerState::begin();
    beingServed = false;
    // Cleared before serviceAsked is replaced, because the game points into that service's
    // resultGame.
    aGame.reset();
    const Ref<Station> station = _customer->currentStation();
    const std::string& name = ParamAs<AskForServiceParam>()->order.service->Name();
    // Looked up by name at the station, so the customer must already hold one. The result is empty
    // if the station lacks the service or if it is not a HeroService, and both cases throw.
    serviceAsked = std::dynamic_pointer_cast<const HeroService>(station->parameters->GetServiceByName(name));
    if (!serviceAsked) throw std::logic_error(fmt::format("{} does not offer {}", station->Name(), name));

    _customer->CreateServiceBalloon(serviceAsked);
    _customer->StartWaitingAt(station);
    auto events = GameEventSystem::Context(this);
    events->workStarting.AddListener(this, &AskForServiceState::OnHeroStartsWorking);
    events->workFinished.AddListener(this, &AskForServiceState::OnHeroFinishedWorking);
}

void AskForServiceState::update(float deltaTime) {
    if (_customer->mood->IsDead()) return _customer->OnMoodDeadWhileAsking();
    CustomerState::update(deltaTime);
}

void AskForServiceState::OnHeroStartsWorking(Ref<GameButton> button) {
    // Rig().work is set while the customer does its own part, and no new start is accepted during
    // that time.
    if (button != _customer->currentStation() || Rig().work) return;
    if (const AssetPtr<Product> product = ProductRequest::ProductOf(serviceAsked)) {
        Hero& hero = *Hero::Instance();
        // Without the product on her tray the start is refused. beingServed stays false, so the
        // end of that work is ignored as well. A service that needs no product skips this and adds
        // nothing to the combo.
        if (!hero.Tray().PromiseProduct(product)) return;
        hero.IncreaseServiceChainCombo(_customer);
    }
    beingServed = true;
    Rig().PlaySFX(serviceAsked->onDeliveredSFX);
    if (serviceAsked->HasGame()) {
        aGame = StartGameWithClient{.gameToStart = &serviceAsked->resultGame, .customer = _customer};
        aGame->Execute();
    }
    GameEventSystem::Events().heroStartedCustomerInteraction.Invoke(_customer);
    serviceAsked->customerReceiveAnimation.StartPlayOn(Rig());
    // The time runs from when the customer began to ask. With a quickServiceTime of 5, a start at
    // 4.9 earns the extra mood and one at 5 does not.
    if (timeInState < static_cast<float>(serviceAsked->quickServiceTime)) {
        _customer->mood->IncreaseMood(MoodSource::Hero, 1);
        GameEventSystem::Events().quickService.Invoke(_customer);
    }
    _customer->mood->FreezeMood();
    Rig().CloseBalloon();
}

void AskForServiceState::OnHeroFinishedWorking(Ref<GameButton> button) {
    // Taking the flag down here lets each accepted start be finished only once. The station is
    // compared first, so work that ends elsewhere leaves the flag up.
    if (button != _customer->currentStation() || !std::exchange(beingServed, false)) return;
    if (const AssetPtr<Product> product = ProductRequest::ProductOf(serviceAsked))
        GameEventSystem::Events().inventoryProductConsumed.Invoke(product);
    // A mini-game's score is the whole of what the service gives.
    const bool miniGame =
        aGame && std::dynamic_pointer_cast<const MiniGame>(aGame->gameToStart->gameTemplate) != nullptr;
    // A game whose template is not a MiniGame still leaves the mood increase to CustomerWorks.
    StartRoutine(CustomerWorks(!miniGame));
}

Routine AskForServiceState::CustomerWorks(bool increaseMoodAfterWork) {
    Rig().work = true;
    Rig().PlaySFX(serviceAsked->onCustomerStartWorkingSFX);
    if (const TimedAnimation& work = serviceAsked->customerWorkAnimation; work.duration > 0) {
        GameEventSystem::Events().customerStartedWork.Invoke({work, _customer});
        co_await work.PlayOn(&Rig());
    } else {
        // With no work animation, the one begun at the start of service is stopped instead.
        // customerStartedWork is not sent then, though customerFinishedWork still is.
        co_await serviceAsked->customerReceiveAnimation.Stop(&Rig());
    }
    // Lowered before ValidateCurrentOrder, so that a next order at this station can be served.
    Rig().work = false;
    if (increaseMoodAfterWork) _customer->mood->IncreaseMood(MoodSource::Station, 1);
    _customer->mood->FreezeMood();
    GameEventSystem::Events().customerFinishedWork.Invoke(_customer);
    _customer->ValidateCurrentOrder();
}

void SelfTreatmentState::begin() {
    CustomerState::begin();
    AssetPtr<Service> service = ParamAs<SelfTreatmentParam>()->order.service;
    if (const Ref<Station> station = _customer->currentStation()) {
        // The station's own service is preferred, but unlike in AskForServiceState a missing one
        // is no error: the order's is used.
        if (const AssetPtr<Service> own = station->GetServiceByName(service->Name())) service = own;
    }
    _customer->mood->FreezeMood();
    Rig().PlaySFX(service->onCustomerStartWorkingSFX);
    GameEventSystem::Events().customerStartedWork.Invoke({service->customerWorkAnimation, _customer});
    StartRoutine(Play(service->customerWorkAnimation));
}

// Takes the animation by value, so the routine keeps its own copy after begin has returned and
// dropped its service pointer.
Routine SelfTreatmentState::Play(TimedAnimation animation) {
    co_await animation.PlayOn(&Rig());
    GameEventSystem::Events().customerFinishedWork.Invoke(_customer);
    // Asks the order's service, not the station's version of it. An automatic one gives no mood.
    if (!_customer->currentOrder().service->IsAutomatic)
        _customer->mood->IncreaseMood(MoodSource::Station, 1);
    _customer->ValidateCurrentOrder();
}
