/*
 * Finds enabled stations by kind, and tracks who is on the way to a station and who is at it.
 * Enabling and disabling maintain one shared list that the searches read, so a disabled station is
 * not found. ReserveStation names a passenger, CustomerHasArrived makes that passenger the
 * occupant, and FreeStation clears both. The checks for the hero read the occupant's current order
 * at each call, so their answers can change while the same passenger stays.
 */
#include "Scripts/Stations/Station.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Characters/Hero/HeroSimpleGameState.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Shop/ShopUpgrade.h"

namespace {

struct EnabledStations {
    std::vector<Ref<Station>> all;
};

// The cast turns an empty slot's null into null, so gaps in the list are passed over. A station
// without a kind offers nothing.
bool OffersSelfTreatment(const AssetPtr<StationParameters>& kind) {
    return kind && std::ranges::any_of(kind->services, [](const AssetPtr<Service>& service) {
               return dynamic_cast<const SelfTreatment*>(service.get()) != nullptr;
           });
}

}  // namespace

ENGINE_REGISTER(Station);

void Station::Describe(Schema<Station>& schema) {
    schema.Inherit<GameButton>()
        .Field("customerPoints", &Station::customerPoints)
        .Field("simpleGamePoint", &Station::simpleGamePoint)
        .Field("luggagePoint", &Station::luggagePoint)
        .Field("customerWaitingAnimation", &Station::customerWaitingAnimation)
        .Field("parameters", &Station::parameters);
}

const std::vector<Ref<Station>>& Station::allStations() {
    return Global<EnabledStations>().all;
}

void Station::GetMatchingStations(const AssetPtr<StationParameters>& kind, std::vector<Ref<Station>>& list) {
    // Kinds are compared by name, so a station whose kind was copied by an upgrade is still found.
    // A null kind matches the stations that have none.
    for (const Ref<Station>& station : std::views::reverse(allStations())) {
        if (station->parameters == kind) list.push_back(station);
    }
}

Ref<Station> Station::GetBestAvailableStationWithParameters(const AssetPtr<StationParameters>& kind) {
    std::vector<Ref<Station>> matching;
    GetMatchingStations(kind, matching);
    if (matching.empty()) {
        throw std::runtime_error(
            fmt::format("No Station in the current location matches the StationParameters '{}'.",
                        kind ? kind->Name() : ""));
    }

    Ref<Station> best = matching.front();
    Ref<Station> bestFree;
    // Reversing the reversed list gives the order of enabling, and the strict comparison lets the
    // earliest free station keep a tie. With A at level 1, B at 2 but occupied, and C at 1, best
    // starts as C and becomes B, while bestFree becomes A and stays so; A is returned.
    for (const Ref<Station>& station : std::views::reverse(matching)) {
        const int level = station->CurrentUpgradeLevel();
        if (level > best->CurrentUpgradeLevel()) best = station;
        if (station->IsFree() && level > (bestFree ? bestFree->CurrentUpgradeLevel() : -1))
            bestFree = station;
    }
    return best->IsFree() || !bestFree ? best : bestFree;
}

void Station::CustomerHasArrived(Ref<Customer> customer) {
    // Without the null test, a null customer would equal an empty reservation and be used below.
    if (!customer || customer != customerReservation) return;
    // Clears the reservation in the same step, so that the passenger does not count as both on the
    // way and present.
    occupant = std::exchange(customerReservation, nullptr);
    occupant->SetCurrentStation(this);
}

AnchorPointPtr Station::GetNearestCharacterPoint(CharacterBehaviour& character) {
    const bool isHero = IsA<Hero>(character);
    const AnchorReference& points = isHero ? heroPoints : customerPoints;
    if (points.Count() == 0) {
        throw std::runtime_error(
            fmt::format("No {} defined at Station '{}'", isHero ? "heroPoints" : "customerPoints", Name()));
    }
    return points.NearestNavmeshPoint(character);
}

AssetPtr<Service> Station::GetServiceByName(std::string_view name) const {
    if (!parameters) return nullptr;
    for (const AssetPtr<Service>& service : parameters->services) {
        if (service && service->Name() == name) return service;
    }
    return nullptr;
}

AssetPtr<HeroService> Station::HeroServiceFor(const Customer& customer) const {
    const auto* ordered = dynamic_cast<const HeroService*>(customer.currentOrder().service.get());
    if (!ordered || !parameters) return nullptr;
    // This lookup takes the last service of that name, where the station's own GetServiceByName
    // takes the first. A namesake that is not a HeroService gives null.
    return std::dynamic_pointer_cast<const HeroService>(parameters->GetServiceByName(ordered->Name()));
}

StateParam Station::CreateStateParam(Ref<Customer> customer) {
    // What she does there is up to what the passenger asks for once she is there, which may since have
    // become something else, with a game or without.
    if (!HeroServiceFor(*customer)) return nullptr;
    return std::make_shared<HeroSimpleGameStateParam>(this, customer);
}

std::vector<StateParam> Station::CreateStateParams() {
    throw std::logic_error("Unable to create a BaseParam for a Station without specifying the Service.");
}

bool Station::CanHeroWorkOnButton(Hero& hero) {
    // These cases refuse silently; only a product missing from the tray makes the occupant show a
    // mistake. An order that needs no product passes with any tray.
    if (IsOutOfOrder || !occupant || occupant->GetCharacter()->work) return false;
    const AssetPtr<Product> product = ProductRequest::ProductOf(occupant->currentOrder().service);
    if (!product || hero.Tray().ContainsProduct(product)) return true;
    occupant->DisplayMistake();
    return false;
}

void Station::SetIsOutOfOrder(bool broken, const std::vector<AssetPtr<Service>>& services) {
    if (parameters && parameters->ContainsAny(services)) IsOutOfOrder = broken;
}

void Station::ApplyUpgradeLevel(int level) {
    GameButton::ApplyUpgradeLevel(level);
    if (level < 0) return;
    if (!parameters) return Engine::Log::Warning("Station {} has no kind to upgrade", Name());
    // Stations can share one kind, so writing to it directly would change the balloon of the
    // others too.
    const std::shared_ptr<StationParameters> copy = CopyAsset(*parameters);
    copy->balloonSprite = AvailableUpgrades()[level]->balloonSprite;
    parameters = copy;
}

void Station::OnClicked() {
    GameButton::OnClicked();
    Kvo::GameEventSystem::Events().stationClicked.Invoke(this);
}

void Station::OnPointerEnter() {
    if (OccupantAsksForStation()) return occupant->OnPointerEnter();
    GameButton::OnPointerEnter();
}

void Station::OnPointerExit() {
    if (OccupantAsksForStation()) return occupant->OnPointerExit();
    GameButton::OnPointerExit();
}

void Station::ErrorBlink() {
    GameButton::ErrorBlink();
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.sendStationErrorSFX, tuning.stationAMG);
}

void Station::SanityCheck() {
    if (!parameters) Engine::Log::Error("Station {} has no services set!", Name());
    // Passengers can treat themselves without the hero, so such a station may lack hero points.
    if (heroPoints.Count() == 0 && !OffersSelfTreatment(parameters))
        Engine::Log::Error("Station {} has no hero points", Name());
    CheckCustomerPoints();
}

void Station::OnEnable() {
    GameButton::OnEnable();
    // False only where hero points are missing and self-treatment is offered. If both are missing,
    // the station stays accessible, and GetNearestCharacterPoint throws for a hero.
    accessibleByHero = heroPoints.Count() > 0 || !OffersSelfTreatment(parameters);
    Global<EnabledStations>().all.emplace_back(this);
}

void Station::OnDisable() {
    std::erase(Global<EnabledStations>().all, Ref(this));
    GameButton::OnDisable();
}

void Station::CheckCustomerPoints() const {
    if (customerPoints.Count() == 0) Engine::Log::Error("Station {} has no customer point set!", Name());
}

bool Station::OccupantAsksForStation() const {
    return IsOccupied() && occupant->IsAskingForStation();
}
