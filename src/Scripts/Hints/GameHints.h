#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Framework/Prelude.h"
#include "Scripts/Products/Product.h"
#include "Scripts/Products/ProductSources.h"

class Customer;
class GameButton;
class HintManager;
class IngredientButton;
class ItemButton;
class PersistentCustomer;
class RestockButton;
struct Restock;

/// One kind of hint. It follows the game through events and says whether it wants the arrow, from which
/// level time and over which button; the manager decides which of them gets it.
class GameHint : public std::enable_shared_from_this<GameHint> {
public:
    explicit GameHint(Ref<HintManager> manager) : manager(manager) {}
    virtual ~GameHint();
    GameHint(const GameHint&) = delete;
    GameHint& operator=(const GameHint&) = delete;

    virtual int Priority() const { return 0; }
    virtual int showHintAtLevelTime() const { return 0; }  // level ms
    virtual void Enable() {}
    /// Removes every listener of the hint.
    virtual void Disable();
    /// Asks the manager for the arrow when able to show.
    virtual void Update();
    virtual bool WantToShowHint() { return false; }
    virtual bool AbleToShowHint();
    /// None when there is nothing to point at.
    virtual Ref<GameButton> GetGameButtonHint() { return nullptr; }

    void ShowingHint() { showingHint = true; }
    void HidingHint() { showingHint = false; }

    bool showingHint = false;

protected:
    void RequestShow();
    void HideIfCurrent();
    bool IsCurrent() const;
    /// Each floor has new things to learn, and its first level leads a newcomer to them.
    static bool IsFirstLevelOfItsFloor();

    Ref<HintManager> manager;
};

/// Points at the crate that refills an item which ran out.
class RestockHint : public GameHint {
public:
    static constexpr int defaultPriority = 100;

    struct Hint {
        Ref<ItemButton> emptyItemButton;
        Ref<RestockButton> restocker;
        int startedAtLevelTime = 0;
    };

    using GameHint::GameHint;

    int Priority() const override { return defaultPriority; }
    int showHintAtLevelTime() const override;
    void Enable() override;
    bool WantToShowHint() override { return !futureHints.empty(); }
    Ref<GameButton> GetGameButtonHint() override;

    std::vector<Ref<RestockButton>> restockButtons;
    std::vector<Hint> futureHints;

private:
    void OnStartOfShift();
    void OnConsumeItem(Ref<ItemButton> button);
    void OnRestock(const Restock& restock);
};

/// Points at the best free station for the passenger whom the player has picked.
class StationAskedHint : public GameHint {
public:
    static constexpr int defaultPriority = 90;

    using GameHint::GameHint;

    int Priority() const override { return defaultPriority; }
    int showHintAtLevelTime() const override;
    void Enable() override;
    Ref<GameButton> GetGameButtonHint() override;
    bool WantToShowHint() override { return GetGameButtonHint() != nullptr; }

    Ref<Customer> selectedCustomer;
    int customerSelectedAtLevelTime = 0;
    bool isInTuto = false;

private:
    void OnStartOfShift();
    void OnCustomerSelected(Ref<Customer> customer);
    void OnCustomerDeselected(Ref<Customer> customer);
};

/// Points at what the unhappiest passenger who waits for a product needs: its product button, for a dish
/// from a recipe each of the ingredient buttons in turn, and for a cooked one what goes into the machine
/// and then the machine once it is ready.
class ProductAskedHint : public GameHint {
public:
    static constexpr int defaultPriority = 80;

    using GameHint::GameHint;

    int Priority() const override { return defaultPriority; }
    int showHintAtLevelTime() const override;
    void Enable() override;
    /// Throws when nothing on the floor can make what is asked.
    Ref<GameButton> GetGameButtonHint() override;
    bool WantToShowHint() override;
    bool AbleToShowHint() override;

    std::vector<Ref<Customer>> customersAskingForProduct;
    ProductSources sources;  // as the shift began
    Ref<Customer> helpedCustomer;
    std::optional<std::vector<Ref<IngredientButton>>> ingredientsForAskedProduct;
    int currentIngredientForAskedProduct = 0;
    bool isInTuto = false;
    int lastTimePlayerWasActive = 0;  // level ms

private:
    void OnStartOfShift();
    void OnGameButtonClicked(Ref<GameButton> button);
    void OnCustomerSelected(Ref<Customer> customer);
    void OnWorkStarting(Ref<GameButton> button);
    void OnWorkFinished(Ref<GameButton> button);
    void OnMoodDecreased(Ref<Customer> customer);
    void ResetActivity();
    void DropPath();
    Ref<Customer> FindHelpedCustomer();

    std::vector<Ref<PersistentCustomer>> keepingPlaces;
};

/// Leads a newcomer through the first shift of a floor, where nothing of it has been explained: when the
/// player has done nothing for a moment, it points at the counter where a passenger waits for the heroine,
/// with what it asked for on the tray if it asked for a product, else at the till when someone is ready to
/// pay, else at the seat of a passenger who waits to be sent to a counter. The other hints, which are more
/// precise, go before it.
class FirstShiftHint : public GameHint {
public:
    static constexpr int defaultPriority = 70;

    using GameHint::GameHint;

    int Priority() const override { return defaultPriority; }
    int showHintAtLevelTime() const override;
    void Enable() override;
    /// Moves the arrow on once what it points at has been seen to.
    void Update() override;
    bool WantToShowHint() override { return isInTuto && NextStep(); }
    Ref<GameButton> GetGameButtonHint() override { return shown = NextStep(); }

    bool isInTuto = false;
    int lastTimePlayerWasActive = 0;  // level ms

private:
    void OnStartOfShift();
    void ResetActivity();
    Ref<GameButton> NextStep() const;

    Ref<GameButton> shown;
    std::vector<Ref<PersistentCustomer>> keepingPlaces;
};

/// Points wherever the tutorial asks.
class TutorialHint : public GameHint {
public:
    TutorialHint(Ref<HintManager> manager, int priority) : GameHint(manager), priority(priority) {}

    int Priority() const override { return priority; }
    int showHintAtLevelTime() const override { return 0; }
    void Enable() override;
    void Disable() override;
    bool WantToShowHint() override { return static_cast<bool>(currentButton); }
    Ref<GameButton> GetGameButtonHint() override { return currentButton; }

    int priority = 100;
    Ref<GameButton> currentButton;

private:
    void OnTutorialHintRequested(Ref<GameButton> button) { currentButton = button; }
    void OnClose();
};
