/*
 * Brings passengers in when the spawn event asks for them and keeps the list of those still
 * active. A spawn picks a random point, draws a kind from the pool and lets that kind create the
 * passenger, who is then listed and announced. Exit and mood events take passengers off the list
 * again. Finding a way out is static and goes through the single instance, so a spawner must exist
 * by then.
 */
#include "Scripts/Characters/Customer/CustomerSpawner.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(CustomerSpawner);

void CustomerSpawner::Describe(Schema<CustomerSpawner>& schema) {
    schema.Field("customers", &CustomerSpawner::customers)
        .Field("spawnPoints", &CustomerSpawner::spawnPoints)
        .Field("exitPoints", &CustomerSpawner::exitPoints)
        .Field("angryExitPoints", &CustomerSpawner::angryExitPoints)
        .Field("locationConstraints", &CustomerSpawner::locationConstraints);
}

void CustomerSpawner::OnEnable() {
    // Enabling starts with nobody listed, whoever was there before.
    activeCustomers.clear();
    auto events = GameEventSystem::Context(this);
    events->spawnCustomer.AddListener(this, &CustomerSpawner::OnSpawnCustomer);
    events->customerExit.AddListener(this, &CustomerSpawner::OnCustomerExit);
    events->moodDecreased.AddListener(this, &CustomerSpawner::OnMoodDecreased);
}

void CustomerSpawner::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CustomerSpawner::OnSpawnCustomer(const CustomerParameters& parameters) {
    const Ref<Customer> customer = InstantiateCustomer<Customer>(GetRandomSpawnPoint(), &parameters);

    // The shift ends only once everyone in the timetable has left.
    if (!customer) return GameEventSystem::Events().customerExit.Invoke(nullptr);

    customer->OnSpawn();
    const GameParameters& game = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(game.customerSpawnSFX, game.customerAMG);
    // Listed before the announcement, so that listeners to it already find the passenger among the
    // active ones.
    activeCustomers.push_back(customer);
    GameEventSystem::Events().customerSpawned.Invoke(customer);
}

// The customer is null when a spawn failed, as OnSpawnCustomer raises this same event to report
// that.
void CustomerSpawner::OnCustomerExit(Ref<Customer> customer) {
    if (customer) std::erase(activeCustomers, customer);
}

void CustomerSpawner::OnMoodDecreased(Ref<Customer> customer) {
    // One whose mood is dead stops counting here, before leaving. The later exit event then finds
    // nothing to erase, which does no harm.
    if (customer && customer->mood->IsDead()) std::erase(activeCustomers, customer);
}

Ref<Customer> CustomerSpawner::SpawnNextKind(const TypeInfo& type, const AnchorPointPtr& point,
                                             const CustomerParameters* parameters) {
    // Checked before the refill, which could add nothing without kinds and would leave the draw an
    // empty pool.
    if (customers.empty()) {
        LogNoKinds();
        return nullptr;
    }
    if (customersPool.empty()) RefillPool();
    lastSpawnedCustomer = DrawFrom(customersPool);
    return customers[*lastSpawnedCustomer].SpawnCustomer(type, parameters, point);
}

void CustomerSpawner::RefillPool() {
    for (std::size_t kind = 0; kind < customers.size(); ++kind) {
        // Leaving out the last kind drawn prevents a repeat across two fillings: with three kinds
        // and 2 drawn last, the pool gets 0 and 1. Before the first draw there is no last kind, so
        // all go in. A single kind must be let through, or the pool would stay empty.
        if (kind != lastSpawnedCustomer || customers.size() == 1) customersPool.push_back(kind);
    }
}

CustomerData& CustomerSpawner::GetRandomCustomerData() {
    return Kvo::Core::GetElementAtRandomIndex(customers);
}

AnchorPointPtr CustomerSpawner::GetRandomSpawnPoint() const {
    if (spawnPoints.Count() > 0) return spawnPoints[Random().Range(0, spawnPoints.Count())];
    Engine::Log::Error("You must have at least 1 spawn point on Customer Spawner");
    return nullptr;
}

Vector3 CustomerSpawner::GetFarthestExitPoint(const Component& actor, bool angry) {
    const CustomerSpawner& spawner = *Instance();
    // The ordinary exits are required even for the angry, and without them the result is a default
    // position.
    if (spawner.exitPoints.Count() == 0) {
        Engine::Log::Error("You must have at least 1 exit point on Customer Spawner");
        return {};
    }
    const AnchorReference& exits =
        angry && spawner.angryExitPoints.Count() > 0 ? spawner.angryExitPoints : spawner.exitPoints;

    // Someone who can reach none of them must still leave, and the walk will report its failure.
    const AnchorPointPtr farthest = exits.FarthestNavmeshPoint(actor);
    // When no exit can be reached, the position of the whole anchor reference stands in.
    return farthest ? farthest->WorldPosition() : exits.WorldPosition();
}

void CustomerSpawner::SanityCheck() {
    if (spawnPoints.Count() == 0) Engine::Log::Error("{}: No Spawn point.", Name());
    if (exitPoints.Count() == 0) Engine::Log::Error("{}: No Exit point", Name());
    if (customers.empty()) LogNoKinds();
}

void CustomerSpawner::LogNoKinds() const {
    Engine::Log::Error("{}: No customer templates", Name());
}
