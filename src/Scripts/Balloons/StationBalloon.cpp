/*
 * Shows a station's picture and turns taps and hover into calls on others. A tap goes out as an
 * event that carries the customer, while enter and exit share ForwardHover, so both choose their
 * receiver by the same test. InitWithStationParameters does not set customer; without one, a tap
 * only logs an error and hover does nothing.
 */
#include "Scripts/Balloons/StationBalloon.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Stations/Station.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(StationBalloon);

void StationBalloon::Describe(Schema<StationBalloon>& schema) {
    schema.Inherit<Balloon>()
        .Field("stationImage", &StationBalloon::stationImage)
        .Method("OnClicked", &StationBalloon::OnClicked)
        .Method("OnPointerEnter", &StationBalloon::OnPointerEnter)
        .Method("OnPointerExit", &StationBalloon::OnPointerExit);
}

void StationBalloon::InitWithStationParameters(const AssetPtr<StationParameters>& kind) {
    // Without a kind the picture is emptied rather than left as it was.
    ChangeBalloonDisplayedSprite(kind ? kind->balloonSprite : nullptr);
    if (pointable && parentCanvas)
        pointable->ActivateUIPointable(Vector2(parentCanvas->GetTransform().Position()), true);
}

void StationBalloon::ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) {
    if (stationImage) stationImage->sprite = sprite;
}

void StationBalloon::OnClicked() {
    if (!customer) {
        Log::Error("Station balloon was clicked but it has no customer");
        return;
    }
    GameEventSystem::Events().stationBalloonClicked.Invoke(customer);
}

void StationBalloon::OnPointerEnter() {
    ForwardHover(true);
}

void StationBalloon::OnPointerExit() {
    ForwardHover(false);
}

void StationBalloon::ForwardHover(bool enter) {
    if (!customer) return;
    const Ref<Station> station = customer->currentStation();
    if (!station) {
        Log::Error("Customer {}has no station", customer->Name());
        return;
    }
    // Both conditions must hold for the customer to get the hover; a free station, or a customer
    // asking for something else, sends it to the station.
    if (station->IsOccupied() && customer->IsAskingForStation()) {
        enter ? customer->OnPointerEnter() : customer->OnPointerExit();
    } else {
        enter ? station->OnPointerEnter() : station->OnPointerExit();
    }
}
