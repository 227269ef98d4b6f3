/*
 * Fills the seat with its permanent passenger on levelLoaded, and puts that passenger back in
 * place, facing the right way, on introStarted. Both handlers depend on the occupant kept by
 * Station, which also decides whether pointer events go to the seat or to the passenger.
 */
#include "Scripts/Stations/PersistentCustomerSpawnStation.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/CustomerSpawner.h"
#include "Scripts/Characters/Customer/PersistentCustomer.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(PersistentCustomerSpawnStation);

// The customer must not be null. The seat is reserved before the arrival is reported.
void PersistentCustomerSpawnStation::LinkPersistentCustomer(Ref<PersistentCustomer> customer) {
    ReserveStation(customer);
    CustomerHasArrived(customer);
    customer->SpawnStation = this;
}

void PersistentCustomerSpawnStation::OnPointerEnter() {
    if (!IsOccupied()) return Station::OnPointerEnter();
    GetOccupant()->OnPointerEnter();
}

void PersistentCustomerSpawnStation::OnPointerExit() {
    if (!IsOccupied()) return Station::OnPointerExit();
    GetOccupant()->OnPointerExit();
}

// StopHighlight isn't overridden, so a highlight that began on an empty seat can still be ended
// once it is taken.
void PersistentCustomerSpawnStation::Highlight() {
    if (!IsOccupied()) Station::Highlight();
}

void PersistentCustomerSpawnStation::OnEnable() {
    Station::OnEnable();
    auto events = GameEventSystem::Context(this);
    events->levelLoaded.AddListener(this, &PersistentCustomerSpawnStation::OnLevelLoaded);
    events->introStarted.AddListener(this, &PersistentCustomerSpawnStation::OnIntroStarted);
}

void PersistentCustomerSpawnStation::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    Station::OnDisable();
}

void PersistentCustomerSpawnStation::OnLevelLoaded() {
    // A passenger linked earlier is kept, so a second one is never created here.
    if (IsOccupied()) return Engine::Log::Info("Persistant station already has a customer");
    const Ref<PersistentCustomer> customer =
        CustomerSpawner::Instance()->InstantiateCustomer<PersistentCustomer>(customerPoints.First(), nullptr);
    if (!customer) return;
    LinkPersistentCustomer(customer);
    customer->SetPersistentPosition(customerPoints.WorldPosition());
    // Comes last, so the passenger already has its station and position when it spawns.
    customer->OnSpawn();
}

void PersistentCustomerSpawnStation::OnIntroStarted() {
    const Ref<Customer> customer = GetOccupant();
    if (!customer) return;
    // The anchor points are refreshed before the position and direction are read from them.
    customerPoints.GetAnchor()->InitAnchorPoints();
    const Vector3 home = customerPoints.WorldPosition();
    customer->GetTransform().SetPosition(home);
    // Takes a point to look at, not a direction: home (2, 0, 1) with direction (0, 0, 1) gives (2,
    // 0, 2).
    customer->SetLookAt(home + customerPoints.WorldDirection(), false);
}
