#include "FloorChecks.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "Engine/Navigation/NavMesh.h"
#include "Scripts/Characters/Customer/CustomerConstraint.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"
#include "Scripts/Characters/Customer/CustomerSpawner.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Luggage/ConveyorEntry.h"
#include "Scripts/Luggage/LuggageConveyor.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Stations/Service.h"
#include "Scripts/Stations/WaitingRoom.h"

namespace Playtest {
namespace {

bool IsOffered(const CustomerParameters::Order& order) {
    return std::ranges::any_of(Station::allStations(), [&](const Ref<Station>& station) {
        return station->IsAvailableForGameplay() && station->parameters == order.station &&
               station->GetServiceByName(order.service->Name());
    });
}

void CheckOrdersAreOffered(const LevelBalancing& level) {
    if (!level.customerOrderList()) return;
    for (const CustomerParameters& customer : *level.customerOrderList()) {
        for (const CustomerParameters::Order& order : customer.orderList) {
            if (IsOffered(order)) continue;
            Log::Error("{}: no {} offers {}, for the passenger at {} ms", level.Name(), order.station->Name(),
                       order.service->Name(), customer.time);
        }
    }
}

/// A walk ends with a jump from the edge of the ground to its point, which must be too short to see.
bool HeroCanReach(const AnchorPoint& point) {
    constexpr float longestJump = 0.3f;
    const Vector3 start = PlaneProj::Instance()->WorldToNavmesh(Hero::Instance()->GetTransform().Position());
    const NavMeshPath path = NavMesh::CalculatePath(start, point.NavMeshPosition());
    return path.IsValid() && glm::distance(path.corners.back(), point.NavMeshPosition()) <= longestJump;
}

void CheckPointsAreReachable(const LevelBalancing& level) {
    const auto check = [&](const Component& owner, std::string_view field, const AnchorReference& points) {
        for (int i = 0; i < points.Count(); ++i) {
            if (!HeroCanReach(*points[i]))
                Log::Error("{}: nobody can walk to {}[{}] of {}", level.Name(), field, i, owner.Name());
        }
    };
    for (const Ref<GameButton>& button : FindObjectsOfType<GameButton>())
        check(*button, "heroPoints", button->heroPoints);
    for (const Ref<Station>& station : Station::allStations())
        check(*station, "customerPoints", station->customerPoints);
    if (const Ref<WaitingRoom> room = WaitingRoom::Instance())
        check(*room, "extraCustomerPoint", room->extraCustomerPoint);
    if (const Ref<CustomerSpawner> spawner = FindObjectOfType<CustomerSpawner>()) {
        check(*spawner, "spawnPoints", spawner->SpawnPoints());
        check(*spawner, "exitPoints", spawner->ExitPoints());
        check(*spawner, "angryExitPoints", spawner->AngryExitPoints());
    }
}

/// Whether passengers of this level carry luggage. The floor says so by a belt to take it, a service that
/// takes it, or a constraint that decides it for some passenger; a floor without any of these, like the
/// cabin's, has none to carry, and its passengers need nothing to decide for them.
bool TakesLuggage(const LevelBalancing& level, const auto& deciding) {
    if (FindObjectOfType<LuggageConveyor>() || FindObjectOfType<ConveyorEntry>()) return true;
    return std::ranges::any_of(*level.customerOrderList(), [&](const CustomerParameters& customer) {
        const auto takes = [](const CustomerParameters::Order& order) {
            return order.service && IsA<TreatmentWithLuggage>(*order.service);
        };
        return !customer.IsPersistant() &&
               (std::ranges::any_of(customer.orderList, takes) || !deciding(customer).empty());
    });
}

/// On a floor that takes luggage, each passenger's luggage is left to exactly one constraint of the top
/// priority: a passenger that none decides for brings none, and a second one would decide again, which
/// the game refuses. Every kind of constraint decides luggage. A persistent passenger is given none.
void CheckLuggageIsDecided(const LevelBalancing& level) {
    const auto* timetable = level.customerOrderList();
    if (!timetable) return;
    const Ref<CustomerSpawner> spawner = FindObjectOfType<CustomerSpawner>();
    const AssetPtr<CustomerConstraint> ofLocation = spawner ? spawner->GetLocationConstraints() : nullptr;
    const auto deciding = [&](const CustomerParameters& customer) {
        return customer.DecidingConstraints(ofLocation, level.GetBalancingConstraints());
    };
    if (!TakesLuggage(level, deciding)) return;
    for (const CustomerParameters& customer : *timetable) {
        if (customer.IsPersistant()) continue;
        const auto constraints = deciding(customer);
        if (constraints.size() > 1) {
            std::vector<std::string> names;
            for (const auto& constraint : constraints) names.push_back(constraint->Name());
            Log::Error("{}: {} decide the luggage of the passenger at {} ms, where one must", level.Name(),
                       fmt::join(names, " and "), customer.time);
        } else if (constraints.empty()) {
            Log::Error("{}: nothing decides the luggage of the passenger at {} ms", level.Name(),
                       customer.time);
        }
    }
}

/// The gauge and the map's popup tell a story shift's objective in the words of its tuning: an objective
/// needs them, and words need an objective.
void CheckObjectiveIsTold(const LevelBalancing& level) {
    if (level.isChallenge) return;
    const bool hasObjective = !FindObjectsOfType<BaseObjective>().empty();
    if (hasObjective && level.objectiveDescription.empty())
        Log::Error("{}: its objective has no objectiveDescription to tell it", level.Name());
    if (!hasObjective && !level.objectiveDescription.empty())
        Log::Error("{}: its objectiveDescription tells of no objective", level.Name());
}

}  // namespace

void CheckFloor(const LevelBalancing& level) {
    CheckOrdersAreOffered(level);
    CheckLuggageIsDecided(level);
    CheckObjectiveIsTold(level);
    if (Hero::Instance()) CheckPointsAreReachable(level);
}

}  // namespace Playtest
