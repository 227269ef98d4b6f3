/*
 * Runs the ring and the mistake blink of a requested service, and passes taps and hover on.
 * InitWithService must come first, as ReplaceWithFakeService reads the service it stores. Update
 * then compares level time with serviceEndTime, redraws the ring and, once time is up, runs the
 * onFillEmpty callbacks. The blink runs beside this as a routine and leaves the ring alone.
 */
#include "Scripts/Balloons/ServiceBalloon.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/Service.h"
#include "Scripts/Stations/Station.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(ServiceBalloon);

void ServiceBalloon::Describe(Schema<ServiceBalloon>& schema) {
    schema.Inherit<Balloon>()
        .Field("serviceImage", &ServiceBalloon::serviceImage)
        .Field("quickServiceFiller", &ServiceBalloon::quickServiceFiller)
        .Field("errorImage", &ServiceBalloon::errorImage)
        .Method("OnClicked", &ServiceBalloon::OnClicked)
        .Method("OnPointerEnter", &ServiceBalloon::OnPointerEnter)
        .Method("OnPointerExit", &ServiceBalloon::OnPointerExit);
}

void ServiceBalloon::InitWithService(AssetPtr<Service> asked) {
    service = std::move(asked);
    fillIsEmpty = false;
    OverrideEndTime(service->quickServiceTime);
    ChangeBalloonDisplayedSprite(service->GetBalloonSprite());
    if (pointable && parentCanvas)
        pointable->ActivateUIPointable(Vector2(parentCanvas->GetTransform().Position()), true);

    const GameParameters& tuning = GameParameters::Get();
    // The cast gives null for a service that is not a HeroService, and such a service shares the
    // default colour with a hero service that has no game.
    const auto* heroService = dynamic_cast<const HeroService*>(service.get());
    if (quickServiceFiller) {
        if (!heroService || !heroService->HasGame())
            quickServiceFiller->color = tuning.defaultFillColor;
        else if (std::dynamic_pointer_cast<const MiniGame>(heroService->resultGame.gameTemplate))
            quickServiceFiller->color = tuning.miniGameFillColor;
        else
            quickServiceFiller->color = tuning.simpleGameFillColor;
    }
    GameEventSystem::Events().onServiceBalloonCreated.Invoke(GetGameObject());
}

ServiceBalloon& ServiceBalloon::OverrideEndTime(int duration) {
    fillDuration = static_cast<float>(duration);
    serviceStartTime = LevelScheduler::levelTime();
    // At level time 20000 a duration of 8000 ends at 28000; at 26000 Update fills 2000 / 8000 =
    // 0.25 of the ring.
    serviceEndTime = serviceStartTime + duration;
    return *this;
}

void ServiceBalloon::ReplaceWithFakeService(const AssetPtr<Sprite>& sprite,
                                            const std::vector<AssetPtr<Service>>* services) {
    // By name, as services go: a copy of the one asked for stands for it.
    const auto isAsked = [&](const AssetPtr<Service>& other) {
        return other && other->Name() == service->Name();
    };
    // With an empty list none_of is true, so the picture stays as it is; only a null list skips
    // the test.
    if (services && std::ranges::none_of(*services, isAsked)) return;
    ChangeBalloonDisplayedSprite(sprite ? sprite : service->GetBalloonSprite());
}

void ServiceBalloon::ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) {
    if (serviceImage) serviceImage->sprite = sprite;
}

void ServiceBalloon::Update() {
    if (fillIsEmpty) return;
    const int now = LevelScheduler::levelTime();
    // With a duration of 0 the end equals the start, so the division by fillDuration is not
    // reached.
    if (now < serviceEndTime) {
        if (quickServiceFiller)
            quickServiceFiller->SetFillAmount(static_cast<float>(serviceEndTime - now) / fillDuration);
        return;
    }
    // Set before the callbacks run, so that one which calls InitWithService gets a running ring
    // that stays running.
    fillIsEmpty = true;
    if (quickServiceFiller) quickServiceFiller->SetFillAmount(0);
    // Loops over a copy, so a callback may add to or clear onFillEmpty without upsetting the loop.
    for (const auto& callback : std::vector(onFillEmpty)) callback();
}

void ServiceBalloon::DisplayMistake() {
    // A blink still under way is stopped first, or two routines would both write the colour of
    // errorImage.
    coErrorBlink.Stop();
    coErrorBlink = StartRoutine(ErrorBlink());
}

Routine ServiceBalloon::ErrorBlink() {
    const GameParameters& tuning = GameParameters::Get();
    const float blink = static_cast<float>(tuning.oneBlinkDuration) / 1000;  // seconds
    if (serviceImage) serviceImage->color = Color::white;
    for (int i = 0; i < tuning.numberOfBlinks; ++i) {
        for (float time = 0; time < blink; time += Time::Delta()) {
            // Rises from 0 to 1 in the first half of a blink and on to 2 in the second, which the
            // alpha below folds back. For a blink of 0.4 s, 0.1 s gives 0.5 and alpha 0.4, 0.2 s
            // gives 1 and alpha 0.8, and 0.3 s gives 1.5 and alpha 0.4 again.
            const float rise = std::clamp(time / (blink / 2), 0.f, 2.f);
            Color color = tuning.errorBlinkColor;
            color.a = 0.8f * (rise <= 1 ? rise : 2 - rise);
            if (errorImage) errorImage->color = color;
            co_await NextFrame();
        }
    }
    if (errorImage) errorImage->color = Color::clear;
    if (serviceImage) serviceImage->color = Color::white;
}

void ServiceBalloon::OnClicked() {
    if (!customer) {
        Log::Error("Station balloon was clicked but it has no customer");
        return;
    }
    GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
}

void ServiceBalloon::OnPointerEnter() {
    if (!customer || !customer->currentStation()) return;
    const Ref<Station> station = customer->currentStation();
    if (station->IsOccupied() && (customer->IsAskingForStation() || customer->Parameters().IsPersistant())) {
        customer->OnPointerEnter();
    } else {
        station->OnPointerEnter();
    }
}

void ServiceBalloon::OnPointerExit() {
    if (!customer || !customer->currentStation()) return;
    const Ref<Station> station = customer->currentStation();
    if (station->IsOccupied() && customer->IsAskingForStation()) {
        customer->OnPointerExit();
    } else {
        station->OnPointerExit();
    }
}
