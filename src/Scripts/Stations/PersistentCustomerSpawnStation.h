#pragma once

#include "Scripts/Stations/Station.h"

class PersistentCustomer;

/// The home of a passenger who stays all shift. It brings that passenger in when the level is loaded, at its
/// first customer point.
class PersistentCustomerSpawnStation : public Station {
public:
    /// Makes the passenger the occupant, and this its home.
    void LinkPersistentCustomer(Ref<PersistentCustomer> customer);

    /// A seat lit behind the passenger who sits in it only looks washed out, so an occupied seat never
    /// lights: the pointer over it goes to the passenger.
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void Highlight() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoaded();
    void OnIntroStarted();
};
