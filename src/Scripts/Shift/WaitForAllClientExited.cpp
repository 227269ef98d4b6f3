/*
 * Counts a timetable's passengers by kind, then counts down with customerExit until both counts
 * add up to 0.
 */
#include "Scripts/Shift/WaitForAllClientExited.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/PersistentCustomer.h"

using Kvo::GameEventSystem;

std::shared_ptr<WaitForAllClientExited> WaitForAllClientExited::Create(
    std::span<const CustomerParameters> customerList) {
    const auto wait = std::make_shared<WaitForAllClientExited>();
    for (const CustomerParameters& customer : customerList)
        ++(customer.IsPersistant() ? wait->persistentClientCount : wait->normalClientCount);
    auto events = GameEventSystem::Context(wait.get());
    events->customerExit.AddListener(wait.get(), &WaitForAllClientExited::OnCustomerExit);
    return wait;
}

// Needed when the wait is dropped before the last exit; after that exit the listener is already
// gone.
WaitForAllClientExited::~WaitForAllClientExited() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void WaitForAllClientExited::OnCustomerExit(Ref<Customer> customer) {
    // A null customer is counted as persistent. Since the total decides, either kind brings the
    // end one closer.
    --(customer && !customer.As<PersistentCustomer>() ? normalClientCount : persistentClientCount);
    if (!KeepWaiting()) GameEventSystem::UnregisterFromAllEvents(this);
}
