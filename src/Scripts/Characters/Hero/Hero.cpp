/*
 * Turns clicks into queued actions and runs them one at a time through a state machine. A click
 * handler queues the walk and then the work; Tick starts the front of the queue once no
 * uninterruptible state is running, and OnActionFinished drops the front and goes on to the next
 * or to idling. A mistake or a stop drops only the running action and leaves the rest queued. Game
 * events, hooked up in OnEnable, also create and clear the tray and set flags on the character.
 */
#include "Scripts/Characters/Hero/Hero.h"

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Runtime.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/BasePopupDialog.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Hero/HeroCheckoutState.h"
#include "Scripts/Characters/Hero/HeroRestockState.h"
#include "Scripts/Characters/Hero/HeroSimpleGameState.h"
#include "Scripts/Characters/StateMachine/WalkingStates.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/RestockButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/CheckoutStation.h"

using Kvo::GameEventSystem;

namespace {

// Kept apart from any Hero, so that another hero does not put the bonus back to 1.
struct Statics {
    Ref<Hero> instance;
    float speedBonus = 1;
};

}  // namespace

ENGINE_REGISTER(Hero);

Ref<Hero> Hero::Instance() {
    return Global<Statics>().instance;
}

float& Hero::speedBonus() {
    return Global<Statics>().speedBonus;
}

Inventory& Hero::Tray() const {
    if (!_inventory) throw EmptyRefError();
    return *_inventory;
}

// Searches the whole queue, the running action included, but counts only station work that has a
// customer. A null product gives false before the queue is looked at.
bool Hero::WillConsumeProduct(const AssetPtr<Product>& product) const {
    return product && std::ranges::any_of(_stateQueue, [&](const StateParam& action) {
               const auto* work = dynamic_cast<const StationWorkStateParam*>(action.get());
               return work && work->customer &&
                      ProductRequest::ProductOf(work->customer->currentOrder().service) == product;
           });
}

bool Hero::WillConsumeAnyProductFromInventory() const {
    // Tray throws when there is no inventory, so this may be called only between the loading and
    // the clearing of a level.
    for (int i = 0; i < Tray().GetSize(); ++i) {
        if (WillConsumeProduct(Tray().GetSlotAt(i)->product())) return true;
    }
    return false;
}

bool Hero::WillWorkOn(const GameButton& button) const {
    return std::ranges::any_of(_stateQueue, [&](const StateParam& action) {
        const auto work = std::dynamic_pointer_cast<const WorkStateParam>(action);
        // Compares addresses, so another button of the same kind does not count.
        return work && work->button == &button;
    });
}

void Hero::OnActionFinished() {
    // The finished action has to go before the front is read, or it would start again. With a walk
    // and its work queued, the end of the walk removes the walk and enters the work at once,
    // without waiting for Tick.
    DropRunningAction();
    if (_stateQueue.empty()) {
        Machine().changeState<IdleState>();
    } else {
        Machine().changeState(_stateQueue.front());
    }
}

void Hero::OnHeroMistake(Ref<GameButton> /*button*/) {
    DropRunningAction();
    ResetServiceChainCombo();
    Machine().changeState<MistakeState>();
}

void Hero::StopCurrentState() {
    DropRunningAction();
    Machine().changeState<IdleState>();
}

void Hero::IncreaseServiceChainCombo(Ref<Customer> customer) {
    // Counted up before sending, so the event includes this product: after two in a row, the third
    // sends 3.
    GameEventSystem::Events().productServed.Invoke({++serviceChainCombo, customer});
}

float Hero::Speed() const {
    // The bonus applies to ordinary walking only: a speed of 2 with a bonus of 1.5 gives 3, while
    // a cut-scene's speed is used as given. With cineSpeed still at -1, a cut-scene falls back on
    // the ordinary pace.
    return Character::IsCinePlaying() && cineSpeed > 0 ? cineSpeed : speed * speedBonus();
}

void Hero::CinematicMoveTo(Vector3 position, float walkingSpeed) {
    // A speed of 0 or less keeps the one from an earlier call.
    if (walkingSpeed > 0) cineSpeed = walkingSpeed;
    EnqueueStateParam(std::make_shared<CineMoveToParam>(position, NavmeshPoint::SpaceParam::WorldSpace));
}

KVO_CHEAT(Hero, ReplaceHeroOnNavMesh, .category = Kvo::CheatCategory::InGame);
void Hero::ReplaceHeroOnNavMesh() {
    if (const Ref<Hero> hero = FindObjectOfType<Hero>()) hero->ReplaceOnNavMesh();
}

KVO_CHEAT(Hero, DeleteAllPlayerData, .category = Kvo::CheatCategory::Data, .autoClose = true);
void Hero::DeleteAllPlayerData() {
    const auto wipe = [] {
        Preferences::DeleteAll();
        Application::Quit();
    };
    const Ref<Kvo::BasePopupDialog> dialog =
        Kvo::PopupManager::PopWindow(Kvo::PopupManager::popupList()->dialogPopup);
    dialog->Init([=](int choice) { choice == 1 ? dialog->Close(wipe) : dialog->Close(); },
                 "Clear player prefs", "This will reset everything, are you sure?", {"No", "Sure"});
}

void Hero::Awake() {
    if (Instance()) Engine::Log::Error("Multiple Instances of Hero!");
    Global<Statics>().instance = this;
}

Routine Hero::Init() {
    // TODO(objectives): WorkOnObjectiveState and the states of a delivery.
    BuildMachine<HeroMoveToState, WorkState, HeroRestockState, HeroSimpleGameState, HeroCheckoutState,
                 MistakeState, CineMoveToState>(std::make_shared<IdleState>());
    co_return;
}

void Hero::OnEnable() {
    // Generic because the click events carry different button types, which all end up as an
    // ItemButton.
    const auto onItemClick = [this](const auto& button) { OnItemClickReceived(button); };
    // The context is opened for this object, the same owner that OnDisable passes to remove the
    // listeners.
    auto events = GameEventSystem::Context(this);
    events->heroMistake.AddListener(this, &Hero::OnHeroMistake);
    events->heroStartsMoving.AddListener(this, &Hero::OnHeroStartsMoving);
    events->heroArrivedAtDestination.AddListener(this, &Hero::OnHeroArrivedAtDestination);
    events->workStarting.AddListener(this, &Hero::OnWorkStarting);
    events->workFinished.AddListener(this, &Hero::OnWorkFinished);
    events->ingredientClicked.AddListener(onItemClick);
    events->productClicked.AddListener(onItemClick);
    events->restockClicked.AddListener(onItemClick);
    events->cookerClicked.AddListener(onItemClick);
    events->selfCookingItemButtonPressed.AddListener(onItemClick);
    events->loot.AddListener(this, &Hero::ResetServiceChainCombo);
    events->stationClicked.AddListener(this, &Hero::OnStationClickReceived);
    events->serviceBalloonClicked.AddListener(this, &Hero::OnServiceBalloonClicked);
    events->levelReady.AddListener(this, &Hero::ReplaceOnNavMesh);
    events->levelLoaded.AddListener(this, &Hero::OnLevelLoaded);
    events->onClearLevel.AddListener(this, &Hero::OnClearLevel);
    events->startOfShift.AddListener(this, &Hero::OnStartOfShift);
    events->endOfShift.AddListener(this, &Hero::OnEndOfShift);
    EnableTick();
}

void Hero::OnDisable() {
    CharacterBehaviour::OnDisable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Hero::Tick() {
    // The running state is updated first, so one that ends in this tick is already replaced when
    // the queue is checked.
    Machine().update(LevelScheduler::floatLevelDeltaTime());
    if (!_stateQueue.empty() && !IsBusy()) Machine().changeState(_stateQueue.front());
}

bool Hero::IsBusy() const {
    const auto state = CurrentState();
    // Having no state counts as free, so the queue can start.
    return state && !state->IsInteruptible();
}

// Removes the front only while an uninterruptible state runs with that very param. With A running
// and B behind it, a first report of a mistake removes A and enters MistakeState; a second finds
// that B is not the current param and leaves it queued.
void Hero::DropRunningAction() {
    // One slip may be reported more than once, and by then the head is an action that has yet to begin.
    const auto state = CurrentState();
    if (!_stateQueue.empty() && IsBusy() && state->CurrentParam() == _stateQueue.front())
        _stateQueue.pop_front();
}

void Hero::OnItemClickReceived(Ref<ItemButton> button) {
    if (button->heroPoints.Count() == 0)
        return Engine::Log::Error("You are trying to move to {} but it has no hero forwardAnchor",
                                  button->Name());
    // The walk has to be queued before the work, since the queue runs from the front.
    EnqueueCharacterDestination(button);
    button->Highlight();
    EnqueueStateParams(button->CreateStateParams());
}

void Hero::OnServiceBalloonClicked(Ref<Customer> customer) {
    if (const Ref<Station> station = customer->currentStation()) OnStationClickReceived(station);
}

void Hero::OnStationClickReceived(Ref<Station> station) {
    // Reading the flag also clears it, so it swallows a single tap. Taps on a service balloon come
    // through here as well and use it up in the same way.
    if (std::exchange(aCustomerIsSelected, false)) return;
    if (station.As<CheckoutStation>()) {
        EnqueueCharacterDestination(station);
        station->Highlight();
        // This param names no customer: HeroCheckoutState takes whoever is first in line once it
        // begins.
        EnqueueStateParam(std::make_shared<HeroCheckoutParam>());
    } else if (station->heroPoints.Count() > 0 && station->AccessibleByHero() &&
               (!station->IsOccupied() || station->GetOccupant()->RequiresHero())) {
        // She may be sent to an empty station, but to an occupied one only if its occupant needs
        // her.
        EnqueueService(*station);
    }
}

void Hero::EnqueueService(Station& station) {
    // Taken before the walk is queued, as afterwards the back could be that walk. On a second tap
    // on the same station, previous is the work from the first tap, so equal work is not queued
    // twice.
    const StateParam previous = _stateQueue.empty() ? nullptr : _stateQueue.back();
    EnqueueCharacterDestination(&station);
    station.Highlight();

    // The one who occupies the station comes before one who has reserved it. With neither, she is
    // sent there without any work.
    const Ref<Customer> customer =
        station.IsOccupied() ? station.GetOccupant() : station.GetCustomerReservation();
    if (!customer) return;
    const auto work =
        std::dynamic_pointer_cast<const StationWorkStateParam>(station.CreateStateParam(customer));
    if (work && !work->Equals(previous)) EnqueueStateParam(work);
}

void Hero::OnHeroStartsMoving(const ICharacterDestination* destination) {
    SetCurrentStation(nullptr);
    // Walking to a floor point or an ingredient keeps the compounds in progress; any other
    // destination cancels them, and so does a null one, since both casts then give null.
    if (!dynamic_cast<const NavmeshPoint*>(destination) &&
        !dynamic_cast<const IngredientButton*>(destination))
        GameEventSystem::Events().allCompoundsCancelled.Invoke();
}

void Hero::OnHeroArrivedAtDestination(const ICharacterDestination* destination) {
    const Ref<GameButton> button = Ref(destination).As<GameButton>();
    // Ends the highlight that was switched on when the click was queued.
    if (button) button->StopHighlight();
    SetCurrentStation(button.As<Station>());
}

void Hero::OnWorkStarting() {
    GetCharacter()->work = true;
}

void Hero::OnWorkFinished() {
    GetCharacter()->work = false;
}

void Hero::OnStartOfShift() {
    GetCharacter()->SetAutoEyeBlink(true);
}

void Hero::OnEndOfShift() {
    GetCharacter()->SetAutoEyeBlink(false);
}

void Hero::OnLevelLoaded(const LevelComposition& level) {
    // The old tray must give up its events before it is replaced, even if no clearing came before
    // this load.
    OnClearLevel();
    _inventory = Inventory::Create(level.balancing->traySize);
    _inventory->RegisterEvents();
}

void Hero::OnClearLevel() {
    // The field is emptied in the same step, so a second clearing finds null and does nothing.
    if (const auto tray = std::exchange(_inventory, nullptr)) tray->UnregisterEvents();
}

void Hero::ReplaceOnNavMesh() {
    constexpr float reach = 0.1f;
    const PlaneProj& projection = *PlaneProj::Instance();
    Transform& transform = GetTransform();
    // The position is converted to navmesh space for the search and back again for the result. If
    // nothing is found she goes to the checkout, and without a checkout she stays where she is.
    if (const auto nearest = NavMesh::NearestPoint(projection.WorldToNavmesh(transform.Position()), reach)) {
        transform.SetPosition(projection.NavmeshToWorld(*nearest));
    } else if (const Ref<CheckoutStation> checkout = CheckoutStation::Instance()) {
        transform.SetPosition(checkout->heroPoints.WorldPosition());
        // Straight below her: she drops whatever she was turning to, and keeps her facing.
        SetLookAt(transform.Position() - Axis::up, false);
    }
}
