#pragma once

#include "Scripts/Stations/Station.h"

class PersistentCustomer;

/// The home of a passenger who stays all shift. It brings that passenger in when the level is loaded, at its
/// first customer point.
class PersistentCustomerSpawnStation : public Station {
public:
    /// Makes the passenger the occupant, and this its home.
    void LinkPersistentCustomer(Ref<PersistentCustomer> customer);

    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded();
    void OnIntroStarted();
};
