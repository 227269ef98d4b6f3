#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Framework/Core/Singleton.h"
#include "Framework/Sound/SFX.h"
#include "Scripts/Stations/Station.h"

/// A seat. It only holds a passenger: the heroine never comes, and a tap on it is silent.
class WaitingStation : public Station {
public:
    bool CanHostSimpleGames() const override { return false; }
    bool AccessibleByHero() const override { return false; }
    void ErrorBlink() override {}
    void OnClickedSFX() override {}
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void SanityCheck() override { CheckCustomerPoints(); }
};

/// The seats that passengers take on arrival, and the queue of those who found none. Those who wait murmur,
/// the louder the fuller the room, and fall quiet for a mini-game, the player's pause and the shift's end.
class WaitingRoom : public Kvo::Singleton<WaitingRoom> {
public:
    static void Describe(Schema<WaitingRoom>& schema);

    /// None if all that are enabled are taken.
    Ref<WaitingStation> GetFirstEmptyStation() const;

    /// Sends the passenger to a seat, or else queues it.
    void ReserveWaitingStation(Ref<Customer> customer);
    void AddCustomerToQueue(Ref<Customer> customer);

    /// Disabled seats count too.
    bool IsFull() const;

    /// Where in the world a passenger without a seat stands.
    Vector3 ExtraCustomerPosition() const;

    /// The murmur's volume now, from 0 to its effect's own.
    float MurmurVolume() const;

    std::vector<Ref<WaitingStation>> stations;
    bool prioritizeUpgradedStations = true;
    AnchorReference extraCustomerPoint{1};
    int extraClientWaitTime = 5000;  // level ms until a passenger without a seat leaves
    Ref<Transform> extraCustomerLuggagePoint;
    std::string extraCustomerWaitingAnimation;  // a bool of the passenger's animator
    AssetPtr<Kvo::SFX> murmurSFX;               // a loop; none is silence
    float murmurFadeTime = 2;                   // seconds from silence to a full room's murmur

private:
    Routine Init() override;
    void Update() override;
    void OnDestroy() override;
    void RemoveCustomerFromQueue(Ref<Customer> customer) { std::erase(customerQueue, customer); }
    /// How many wait, seated or standing, for each seat; at most 1.
    float Crowd() const;
    void UpdateMurmur();

    std::vector<Ref<Customer>> customerQueue;
    Ref<AudioSource> murmur;  // only while it can be heard
    float murmurLevel = 0;    // from 0 to 1
    float murmurVolume = 1;   // the effect's own, at a full room
    bool shiftOver = false;
};
