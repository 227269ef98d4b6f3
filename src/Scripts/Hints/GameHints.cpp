/*
 * Decides for each kind of hint when it is due and which button the arrow should point at.
 * Listeners record what the game does and at which level time; on each manager update a hint
 * checks whether it still wants the arrow and whether its delay has passed, then files a request.
 * The manager picks among the requests and only then asks the chosen hint for its button, so the
 * target reflects the floor at that moment. Events that settle a hint take the arrow away through
 * the manager, which also clears the hint's showing flag so that it can ask again.
 */
#include "Scripts/Hints/GameHints.h"

#include <algorithm>
#include <stdexcept>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/CustomerSpawner.h"
#include "Scripts/Characters/Customer/PersistentCustomer.h"
#include "Scripts/Characters/Customer/States/ServiceStates.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Characters/Hero/WorkState.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Hints/HintManager.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/RestockButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/CheckoutStation.h"
#include "Scripts/Stations/Service.h"
#include "Scripts/Stations/Station.h"
#include "Scripts/Stations/WaitingRoom.h"

using Kvo::GameEventSystem;

namespace {

// Level time in milliseconds, the same scale as the timestamps and delays that the hints add up
// and compare.
int Now() {
    return LevelScheduler::levelTime();
}

/// Those of the timetable who have arrived, then those who keep a place of their own all shift.
std::vector<Ref<Customer>> OnTheFloor(const std::vector<Ref<PersistentCustomer>>& keepingPlaces) {
    // The order counts: NextStep searches from the front, while FindHelpedCustomer walks from the
    // back and so meets those who keep a place first.
    std::vector<Ref<Customer>> all;
    if (const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance()) all = spawner->activeCustomers;
    all.insert(all.end(), keepingPlaces.begin(), keepingPlaces.end());
    return all;
}

// Without a hero or an inventory the answer is false, so the product counts as still to be
// fetched.
bool TrayHolds(const AssetPtr<Product>& product) {
    const Ref<Hero> hero = Hero::Instance();
    return hero && hero->GetInventory() && hero->GetInventory()->Contains(product);
}

}  // namespace

// The listeners are bound to this object's address, so they must be gone before it is. A virtual
// Disable of a derived class could no longer be reached from here.
GameHint::~GameHint() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void GameHint::Disable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void GameHint::Update() {
    if (AbleToShowHint()) RequestShow();
}

bool GameHint::AbleToShowHint() {
    // The order of the tests matters. While the arrow is shown, WantToShowHint is not asked, and
    // in ProductAskedHint that call can drop the ingredient path. The time comes last, so
    // RestockHint computes it only when an entry is waiting.
    return !showingHint && WantToShowHint() && Now() >= showHintAtLevelTime();
}

void GameHint::RequestShow() {
    // shared_from_this needs the hint to be held by a shared_ptr already, so this must not be
    // reached from a constructor. The queued request then keeps the hint alive until it is
    // handled.
    if (manager) manager->RequestShowHint(shared_from_this());
}

void GameHint::HideIfCurrent() {
    // Does nothing when another hint has the arrow, so a listener may call it without checking
    // first.
    if (manager) manager->RequestHideHint(this);
}

bool GameHint::IsCurrent() const {
    return manager && manager->IsCurrent(this);
}

bool GameHint::IsFirstLevelOfItsFloor() {
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    // With no running level or no manifest this is false: the ordinary delays apply and
    // FirstShiftHint stays silent.
    return level && LevelsManifest::HasAsset() &&
           LevelsManifest::Get().GetLocationAndBalancingIndex(*level).index == 0;
}

// Restocks

void RestockHint::Enable() {
    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &RestockHint::OnStartOfShift);
    events->consumeItem.AddListener(this, &RestockHint::OnConsumeItem);
    events->restock.AddListener(this, &RestockHint::OnRestock);
}

void RestockHint::OnStartOfShift() {
    // Collected once per shift, so only crates that exist at this moment can be pointed at.
    restockButtons = FindObjectsOfType<RestockButton>();
    futureHints.clear();
}

void RestockHint::OnConsumeItem(Ref<ItemButton> button) {
    // Using up an item matters only when it leaves the button unavailable; as long as some remain,
    // nothing is queued.
    if (!button || button->IsAvailable()) return;
    for (const Ref<RestockButton>& crate : restockButtons) {
        // The first crate that lists the item is taken. An item that no crate refills gets no
        // hint.
        if (crate && crate->restock.ContainsItem(button)) {
            futureHints.push_back({button, crate, Now()});
            return;
        }
    }
}

void RestockHint::OnRestock(const Restock& restock) {
    // An entry is settled if the restock contains its item, or if it is the very restock of its
    // crate, compared by address. One refill can therefore clear several entries.
    const auto filled = [&](const Hint& hint) {
        return restock.ContainsItem(hint.emptyItemButton) ||
               (hint.restocker && &hint.restocker->restock == &restock);
    };
    if (std::erase_if(futureHints, filled) == 0 || !IsCurrent()) return;
    // The arrow may stand on a crate that nothing waits for any more.
    if (futureHints.empty()) {
        HideIfCurrent();
    } else {
        // The front entry may now be a different one, so the target is worked out again and the
        // arrow moves at once, without waiting for that entry's own delay. IsCurrent has already
        // established that there is a manager.
        manager->ShowHint();
    }
}

int RestockHint::showHintAtLevelTime() const {
    if (futureHints.empty()) return 0;
    // Entries are appended as items run out, so the front one is the oldest. If it ran out at
    // 12000 and the delay is 5000, the hint is due at 17000; later entries wait behind it.
    return futureHints.front().startedAtLevelTime + GameParameters::Get().restockHintAppearanceDelay;
}

Ref<GameButton> RestockHint::GetGameButtonHint() {
    if (futureHints.empty() || !futureHints.front().restocker) return nullptr;
    const Restock& restock = futureHints.front().restocker->restock;
    // The parent button, where there is one, is pointed at in place of the crate.
    return restock.parentButton ? Ref<GameButton>(restock.parentButton)
                                : Ref<GameButton>(futureHints.front().restocker);
}

// Stations

void StationAskedHint::Enable() {
    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &StationAskedHint::OnStartOfShift);
    events->customerSelected.AddListener(this, &StationAskedHint::OnCustomerSelected);
    events->customerDeselected.AddListener(this, &StationAskedHint::OnCustomerDeselected);
}

void StationAskedHint::OnStartOfShift() {
    selectedCustomer = nullptr;
    isInTuto = IsFirstLevelOfItsFloor();
}

void StationAskedHint::OnCustomerSelected(Ref<Customer> customer) {
    // Selecting the same customer again is ignored, so repeated taps do not restart the delay.
    if (!customer || customer == selectedCustomer || !customer->IsAskingForStation()) return;
    selectedCustomer = customer;
    customerSelectedAtLevelTime = Now();
}

void StationAskedHint::OnCustomerDeselected(Ref<Customer> customer) {
    if (!customer || !selectedCustomer) return;
    selectedCustomer = nullptr;
    HideIfCurrent();
}

int StationAskedHint::showHintAtLevelTime() const {
    const GameParameters& tuning = GameParameters::Get();
    // Counted from the selection, not from when a station becomes free. With a selection at 20000
    // and a delay of 3000, a station that frees up at 30000 is pointed at without further waiting.
    return customerSelectedAtLevelTime + (isInTuto ? tuning.firstLevelStationAskedHintAppearanceDelay
                                                   : tuning.stationAskedHintAppearanceDelay);
}

Ref<GameButton> StationAskedHint::GetGameButtonHint() {
    if (!selectedCustomer) return nullptr;
    // WantToShowHint relies on this result too, so while no suitable station is free the hint
    // makes no request and simply tries again at the next update.
    const Ref<Station> station =
        Station::GetBestAvailableStationWithParameters(selectedCustomer->IsAskingForWhichStation());
    return station && station->IsFree() ? Ref<GameButton>(station) : nullptr;
}

// Products

void ProductAskedHint::Enable() {
    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &ProductAskedHint::OnStartOfShift);
    events->gameButtonClicked.AddListener(this, &ProductAskedHint::OnGameButtonClicked);
    events->customerSelected.AddListener(this, &ProductAskedHint::OnCustomerSelected);
    events->workStarting.AddListener(this, &ProductAskedHint::OnWorkStarting);
    events->workFinished.AddListener(this, &ProductAskedHint::OnWorkFinished);
    events->moodDecreased.AddListener(this, &ProductAskedHint::OnMoodDecreased);
}

void ProductAskedHint::OnStartOfShift() {
    isInTuto = IsFirstLevelOfItsFloor();
    helpedCustomer = nullptr;
    DropPath();
    sources = ProductSources::OnTheFloor();
    keepingPlaces = FindObjectsOfType<PersistentCustomer>();
}

void ProductAskedHint::DropPath() {
    // The index has meaning only together with the path, so both are reset at once.
    ingredientsForAskedProduct.reset();
    currentIngredientForAskedProduct = 0;
}

void ProductAskedHint::ResetActivity() {
    // Restarts the delay and takes the arrow away, but leaves the ingredient path alone; callers
    // that give up the dish call DropPath as well.
    lastTimePlayerWasActive = Now();
    helpedCustomer = nullptr;
    HideIfCurrent();
}

void ProductAskedHint::OnGameButtonClicked(Ref<GameButton> button) {
    // Clicking an ingredient may be a step of the dish under way, so the path survives it. A click
    // on another kind of button abandons the dish.
    if (!button.As<IngredientButton>()) DropPath();
    ResetActivity();
}

void ProductAskedHint::OnCustomerSelected(Ref<Customer> customer) {
    if (!customer) return;
    DropPath();
    ResetActivity();
}

void ProductAskedHint::OnWorkStarting(Ref<GameButton> button) {
    if (!button.As<IngredientButton>()) DropPath();
    ResetActivity();
}

void ProductAskedHint::OnWorkFinished(Ref<GameButton> button) {
    const Ref<IngredientButton> ingredient = button.As<IngredientButton>();
    if (!ingredient || !ingredientsForAskedProduct) {
        DropPath();
        ResetActivity();
        return;
    }
    // Hiding has to come before the request below. If this hint were still current, HandleRequests
    // would turn its own request down, since an equal priority does not displace.
    ResetActivity();
    if (!ingredientsForAskedProduct) return;  // hiding may have let anything happen
    const std::vector<Ref<IngredientButton>>& path = *ingredientsForAskedProduct;
    if (std::ranges::find(path, ingredient) != path.end()) {
        // With a path of three, finishing the first ingredient moves the index from 0 to 1 and the
        // next target is path[1]. The third makes it 3, which equals the size, so the path is
        // dropped. The reference into the path is dead from then on, hence the immediate return.
        if (++currentIngredientForAskedProduct >= std::ssize(path)) {
            DropPath();
            return;
        }
    } else {
        // An ingredient from outside the path sends the walk back to its first step.
        currentIngredientForAskedProduct = 0;
    }
    // On to the next ingredient at once, without the wait.
    RequestShow();
}

void ProductAskedHint::OnMoodDecreased(Ref<Customer> customer) {
    // Only the helped customer's mood running out matters here; a mere drop, or another
    // customer's, changes nothing.
    if (!customer || !customer->mood || !customer->mood->IsDead() || customer != helpedCustomer) return;
    helpedCustomer = nullptr;
    DropPath();
    HideIfCurrent();
}

int ProductAskedHint::showHintAtLevelTime() const {
    const GameParameters& tuning = GameParameters::Get();
    return lastTimePlayerWasActive + (isInTuto ? tuning.firstLevelProductAskedHintAppearanceDelay
                                               : tuning.productAskedHintAppearanceDelay);
}

Ref<Customer> ProductAskedHint::FindHelpedCustomer() {
    customersAskingForProduct.clear();
    const Ref<Hero> hero = Hero::Instance();
    // Set only while the hero is in her work state. The customer at that station is already being
    // served and is skipped below.
    const Ref<Station> heroStation =
        hero && hero->CurrentState<WorkState>() ? hero->currentStation() : Ref<Station>();
    const std::vector<Ref<Customer>> active = OnTheFloor(keepingPlaces);
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        const Ref<Customer>& customer = *it;
        if (!customer || customer->GetCurrentStateType() != typeid(AskForServiceState)) continue;
        if (!ProductRequest::ProductOf(customer->currentOrder().service)) continue;
        if (heroStation && customer->currentStation() == heroStation) continue;
        customersAskingForProduct.push_back(customer);
    }
    Ref<Customer> unhappiest;
    float lowest = 0;
    for (const Ref<Customer>& customer : customersAskingForProduct) {
        if (!customer->mood || customer->mood->IsDead()) continue;
        const float mood = customer->mood->GetCurrentMood();
        // The strict comparison keeps the first one met on a tie. For moods 3, 1, 1 in list order,
        // the walk from the back meets the last customer first and keeps that one.
        if (!unhappiest || mood < lowest) {
            unhappiest = customer;
            lowest = mood;
        }
    }
    return unhappiest;
}

// Before its time the search of the floor could only let go of a passenger or a path that nobody needs
// any more, so with neither in hand it waits.
bool ProductAskedHint::AbleToShowHint() {
    if (!helpedCustomer && !ingredientsForAskedProduct && Now() < showHintAtLevelTime()) return false;
    return GameHint::AbleToShowHint();
}

bool ProductAskedHint::WantToShowHint() {
    const Ref<Customer> customer = FindHelpedCustomer();
    // The first ingredient of a dish already holds its place on the tray, and the walk is not over.
    if (customer && ingredientsForAskedProduct) return true;
    if (customer && !TrayHolds(ProductRequest::ProductOf(customer->currentOrder().service))) return true;
    // Asking has this side effect on purpose of the next round: with nobody left to help, or the
    // product already on the tray, the next dish starts from a fresh path.
    helpedCustomer = nullptr;
    DropPath();
    return false;
}

Ref<GameButton> ProductAskedHint::GetGameButtonHint() {
    // Chosen again here because moods and states may have changed since the request was made.
    helpedCustomer = FindHelpedCustomer();
    if (!helpedCustomer) return nullptr;
    if (ingredientsForAskedProduct) {
        const std::vector<Ref<IngredientButton>>& path = *ingredientsForAskedProduct;
        if (currentIngredientForAskedProduct < std::ssize(path))
            return path[currentIngredientForAskedProduct];
        return nullptr;
    }
    const AssetPtr<Product> asked = ProductRequest::ProductOf(helpedCustomer->currentOrder().service);
    if (TrayHolds(asked)) return nullptr;
    // The sources are tried from the most direct to the least: a button that gives the product,
    // then a recipe, then a machine.
    if (const Ref<ProductButton> button = sources.ButtonFor(asked)) return button;
    if (const CompoundRecipe* recipe = sources.RecipeFor(asked)) {
        // The recipe's buttons are copied into a path, which later calls follow through the branch
        // above instead of looking the recipe up again.
        ingredientsForAskedProduct.emplace();
        for (const CompoundRecipeStep& step : recipe->steps)
            ingredientsForAskedProduct->push_back(step.button);
        currentIngredientForAskedProduct = 0;
        if (ingredientsForAskedProduct->empty()) return nullptr;
        return ingredientsForAskedProduct->front();
    }
    // A cooked product is taken out of its machine once it is ready. While the machine stands idle, what goes
    // into it is pointed at, if a button gives it; while it cooks, nothing.
    if (const Ref<SelfCookingItemButton> machine = sources.MachineFor(asked)) {
        if (machine->IsReady()) return machine;
        if (!machine->CanCook()) return nullptr;
        return sources.FreeCookerFor(machine->GetCookingToLoot(asked)->cookingItem.product);
    }
    // Reached only when no button, recipe or machine is found for the product.
    // HintManager::ShowHint releases the arrow and passes the exception on.
    throw std::runtime_error("Unable to find a way to give Customer '" + helpedCustomer->Name() +
                             "' what they want.");
}

// The first shift

void FirstShiftHint::Enable() {
    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &FirstShiftHint::OnStartOfShift);
    events->gameButtonClicked.AddListener([this](Ref<GameButton>) { ResetActivity(); });
    events->customerSelected.AddListener([this](Ref<Customer>) { ResetActivity(); });
    events->workStarting.AddListener([this](Ref<GameButton>) { ResetActivity(); });
}

void FirstShiftHint::OnStartOfShift() {
    isInTuto = IsFirstLevelOfItsFloor();
    // Counting from zero lets the first hint come one delay into the level clock, even if the
    // player never touches anything.
    lastTimePlayerWasActive = 0;
    shown = nullptr;
    keepingPlaces = FindObjectsOfType<PersistentCustomer>();
}

void FirstShiftHint::ResetActivity() {
    lastTimePlayerWasActive = Now();
    HideIfCurrent();
}

int FirstShiftHint::showHintAtLevelTime() const {
    return lastTimePlayerWasActive + GameParameters::Get().firstLevelStationAskedHintAppearanceDelay;
}

void FirstShiftHint::Update() {
    // Once the next step differs from the button shown, the arrow is only hidden. The activity
    // time stays as it was, so its delay has already passed and the following update can request
    // the new target.
    if (showingHint && NextStep() != shown) return HideIfCurrent();
    GameHint::Update();
}

Ref<GameButton> FirstShiftHint::NextStep() const {
    const Ref<Hero> hero = Hero::Instance();
    // While she has something to do, the player has done their part.
    if (!hero || hero->StateQueueCount() > 0) return nullptr;
    const auto standsAt = [](const Customer& customer) -> Ref<Station> {
        const Ref<Station> station = customer.currentStation();
        // Being assigned a station is not enough: the station must also name this customer as its
        // occupant, which leaves out one who does not hold the place yet.
        return station && station->GetOccupant() == &customer ? station : Ref<Station>();
    };
    const std::vector<Ref<Customer>> customers = OnTheFloor(keepingPlaces);
    for (const Ref<Customer>& customer : customers) {
        const Ref<Station> station = customer ? standsAt(*customer) : nullptr;
        // Customers at a waiting station are left to the last loop, since they need a counter
        // rather than the hero.
        if (!station || station.As<WaitingStation>() || !customer->RequiresHero()) continue;
        // Those who wait for a product have the product hint until it is on the tray; one whose game is on
        // is being seen to.
        const AssetPtr<Product> product = ProductRequest::ProductOf(customer->currentOrder().service);
        // A customer who asked for a product is passed over until the tray holds it; one who asked
        // for something else qualifies at once, unless work is already going on.
        if (!customer->GetCharacter()->work && (!product || TrayHolds(product))) return station;
    }
    if (const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
        checkout && checkout->FirstCustomerIsReadyToCheckout())
        return checkout;
    for (const Ref<Customer>& customer : customers) {
        // One already picked has the station hint.
        if (customer && customer->IsAskingForStation() && !customer->handUp) {
            if (const Ref<Station> seat = standsAt(*customer)) return seat;
        }
    }
    return nullptr;
}

// The tutorial

void TutorialHint::Enable() {
    auto events = GameEventSystem::Context(this);
    events->tutorialHintRequested.AddListener(this, &TutorialHint::OnTutorialHintRequested);
    events->tutorialHintCloseRequest.AddListener(this, &TutorialHint::OnClose);
    events->cinematicSkipped.AddListener(this, &TutorialHint::OnClose);
}

void TutorialHint::Disable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TutorialHint::OnClose() {
    // Cleared before hiding, because this hint has no delay and would otherwise ask for the arrow
    // again at the next update.
    currentButton = nullptr;
    HideIfCurrent();
}
