#pragma once

#include <memory>

#include "Scripts/Characters/CharacterBehaviour.h"
#include "Scripts/Events/EventTypes.h"

/// The heroine. Each tap on the floor queues a walk and then the work there. The head of her queue is the
/// action that is running, or about to: it stays until it is finished, fails or is stopped.
class Hero : public CharacterBehaviour {
public:
    static Ref<Hero> Instance();

    /// Multiplies her pace. The shop sets it, and it outlasts the level.
    static float& speedBonus();

    /// Her tray; none until the level is loaded, and once it is cleared. Tray throws instead.
    const std::shared_ptr<Inventory>& GetInventory() const { return _inventory; }
    Inventory& Tray() const;

    /// Whether she has been sent to a passenger who asks for that, or for anything on her tray.
    bool WillConsumeProduct(const AssetPtr<Product>& product) const;
    bool WillConsumeAnyProductFromInventory() const;

    /// Whether she has been sent to work on it, and has yet to finish.
    bool WillWorkOn(const GameButton& button) const;

    StateParam FirstParamInQueue() const { return _stateQueue.empty() ? nullptr : _stateQueue.front(); }
    void OnActionFinished() override;

    /// Both give up the running action; the next tick starts the one after it.
    void OnHeroMistake(Ref<GameButton> button);
    void StopCurrentState();

    void IncreaseServiceChainCombo(Ref<Customer> customer);
    void ResetServiceChainCombo() { serviceChainCombo = 0; }

    float Speed() const override;
    void CinematicMoveTo(Vector3 position, float walkingSpeed) override;

    // TODO(objectives): DoDelivery, and OnObjectiveClicked, which queues the walk and the objective's work.

    // Cheats.
    static void ReplaceHeroOnNavMesh();
    static void DeleteAllPlayerData();

    /// Set when the player picks a passenger. The next tap on a station is then not meant for her.
    bool aCustomerIsSelected = false;

private:
    void Awake() override;
    Routine Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    bool IsBusy() const;
    void DropRunningAction();

    void OnItemClickReceived(Ref<ItemButton> button);
    void OnServiceBalloonClicked(Ref<Customer> customer);
    void OnStationClickReceived(Ref<Station> station);
    void EnqueueService(Station& station);

    void OnHeroStartsMoving(const ICharacterDestination* destination);
    void OnHeroArrivedAtDestination(const ICharacterDestination* destination);
    void OnWorkStarting();
    void OnWorkFinished();
    void OnStartOfShift();
    void OnEndOfShift();
    void OnLevelLoaded(const LevelComposition& level);
    void OnClearLevel();
    void ReplaceOnNavMesh();

    std::shared_ptr<Inventory> _inventory;
    int serviceChainCombo = 0;  // products served in a row
    float cineSpeed = -1;       // until a cut-scene gives one
};
