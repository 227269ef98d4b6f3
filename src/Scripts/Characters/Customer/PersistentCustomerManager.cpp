/*
 * Keeps pairs of station and customer, and tries to find one of them for each
 * findPersistentCustomer request. Customers add themselves in OnSpawn, and the list is emptied
 * when the level finishes or the manager is disabled. The customer drawn gets the request through
 * SetOrderList, and is passed over by later requests until it is available again.
 */
#include "Scripts/Characters/Customer/PersistentCustomerManager.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Scripts/Characters/Customer/PersistentCustomer.h"
#include "Scripts/Stations/PersistentCustomerSpawnStation.h"

using Kvo::GameEventSystem;

namespace {

void LogInYellow(std::string_view text) {
    Log::Info("{}", Kvo::InYellow(text));
}

}  // namespace

ENGINE_REGISTER(PersistentCustomerManager);

void PersistentCustomerManager::Awake() {
    Singleton::Awake();
    auto events = GameEventSystem::Context(this);
    events->findPersistentCustomer.AddListener(this, &PersistentCustomerManager::OnPersistentCustomerRequest);
    events->levelFinished.AddListener(this, &PersistentCustomerManager::OnLevelFinished);
}

void PersistentCustomerManager::OnDisable() {
    customers.clear();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void PersistentCustomerManager::RegisterCustomer(Ref<PersistentCustomerSpawnStation> station,
                                                 Ref<PersistentCustomer> customer) {
    LogInYellow("Register PersistentCustomer");
    // Nothing looks for duplicates: a pair added twice would stand twice in the draw.
    customers.push_back({station, customer});
}

void PersistentCustomerManager::OnPersistentCustomerRequest(const CustomerParameters& request) {
    LogInYellow("OnPersistentCustomerRequest");
    std::vector<Ref<PersistentCustomer>> eligible;
    for (const auto& [station, customer] : customers) {
        // Either may have gone with its scene before the list is emptied.
        if (!station || !customer) continue;
        if (station->parameters == request.PersistantStationParameters() && customer->IsAvailable())
            eligible.push_back(customer);
    }
    if (eligible.empty()) {
        GameEventSystem::Events().customerExit.Invoke(nullptr);
        return LogInYellow("No eligible customers");
    }
    LogInYellow(fmt::format("Eligible customers :{}", eligible.size()));
    // With three customers at matching stations and one of them busy, the draw is between two. An
    // empty list has already returned above.
    Kvo::Core::GetElementAtRandomIndex(eligible)->SetOrderList(request);
}
