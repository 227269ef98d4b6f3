/*
 * Ties a gesture game to the customer it is played for. The customer's updates stop when the game
 * starts and resume when it ends, so a start needs its matching end. In between, each new gesture
 * is placed over a point of the customer's current station and shows the picture of the current
 * order.
 */
#include "Scripts/Gestures/CustomerSimpleGameDataProvider.h"

#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Gestures/BaseGesture.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/Service.h"
#include "Scripts/Stations/Station.h"

void CustomerSimpleGameDataProvider::OnStartGame() {
    if (customer) customer->SetUpdatable(false);
}

bool CustomerSimpleGameDataProvider::OnEndGame(int quickActionDeadLine) {
    if (!customer) return false;
    // Finishing exactly on the deadline is already too late.
    const bool quick = LevelScheduler::levelTime() < quickActionDeadLine;
    if (quick) {
        customer->mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
        Kvo::GameEventSystem::Events().quickAction.Invoke(customer);
    }
    customer->SetUpdatable(true);
    return quick;
}

void CustomerSimpleGameDataProvider::OnNewGesture(int index, BaseGesture& gesture) {
    const Ref<Station> station = customer ? customer->currentStation() : nullptr;
    const AnchorPointPtr point = station ? station->simpleGamePoint.Modulo(index) : nullptr;
    // A missing customer, station or point all end here, so the code below can use customer
    // without a check.
    if (!point) {
        throw std::runtime_error(fmt::format("{} has no simpleGamePoint for a gesture",
                                             station ? station->Name() : std::string("No station")));
    }
    gesture.PlaceAtScreenPoint(WorldToScreenPoint(point->WorldPosition(), PlaneProj::GetMainCamera()));
    // What the balloon asked for is what the gesture works on.
    gesture.ShowPicture(customer->currentOrder().service->GetBalloonSprite());
}

Ref<BaseGesture> CustomerSimpleGameDataProvider::GetTemplate(GestureType type) {
    return GameParameters::GetTemplateForGesture(type);
}
