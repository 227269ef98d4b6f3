/*
 * Turns a level's timetable data into passengers and answers questions about their orders. Reading
 * a passenger fills its plain fields first and then the short keys, whose orders are resolved from
 * names to station and service assets by searching the content files. A name that fits nothing
 * fails at its data node. The constraint query relies on that check, since it uses each order's
 * service without looking whether it is there.
 */
#include "Scripts/Characters/Customer/CustomerParameters.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Library.h"
#include "Engine/Core/Names.h"
#include "Scripts/Stations/StationParameters.h"

namespace {

// Holds the listing as a member, so it is taken when this object is made and not again for each
// name looked up.
struct AssetFiles {
    std::vector<std::string> paths = Global<Content>().List("", Content::assetExtension);
};

/// How many folders one must leave and enter to get from the one file to the other.
std::size_t FoldersBetween(std::string_view from, std::string_view to) {
    // Slashes after the common start are folders left on one side and entered on the other. For
    // "A/B/x" and "A/C/D/y" the rests are "B/x" and "C/D/y", which gives 1 + 2 = 3.
    const auto [restOfFrom, restOfTo] = std::ranges::mismatch(from, to);
    return std::count(restOfFrom, from.end(), '/') + std::count(restOfTo, to.end(), '/');
}

/// The kind of that name. Of several, the one whose file is nearest to the file that asks.
AssetPtr<StationParameters> FindKind(std::string_view name, const DataNode& where) {
    std::vector<std::string> paths;
    for (const std::string& path : Global<AssetFiles>().paths) {
        if (BareName(path) == name) paths.push_back(path);
    }
    // Being stable, the sort leaves files at equal distance in the order of the listing, so a tie
    // is settled the same way for the same listing.
    std::ranges::stable_sort(paths, {}, std::bind_front(FoldersBetween, where.Where()));
    for (const std::string& path : paths) {
        // A file can bear the right name and hold another type of asset. The cast then gives null
        // and the next nearest is tried.
        const AssetPtr<Asset> asset = Global<Library>().Load(TypeOf<StationParameters>(), path);
        if (const auto kind = std::dynamic_pointer_cast<const StationParameters>(asset)) return kind;
    }

    std::vector<std::string> known;
    for (const auto& kind : Resources::LoadAll<StationParameters>("")) known.push_back(kind->Name());
    where.Fail(UnknownName("kind of station", name, known));
}

AssetPtr<Service> FindService(const StationParameters& kind, std::string_view name, const DataNode& where) {
    std::vector<std::string> known;
    for (const AssetPtr<Service>& service : kind.services) {
        if (!service) continue;
        // An empty name takes the first service that is set, which is how a bare "Kind" gets its
        // default.
        if (name.empty() || service->Name() == name) return service;
        known.push_back(service->Name());
    }
    where.Fail(UnknownName("service of " + kind.Name(), name, known));
}

}  // namespace

void CustomerParameters::Order::Describe(Schema<Order>& schema) {
    schema.Field("station", &Order::station).Field("service", &Order::service);
}

int CustomerParameters::Order::GetMaxMoodGain() const {
    return service ? service->GetMaxMoodGain() : 0;
}

void Read(const DataNode& node, CustomerParameters::Order& order, const ReadContext& context) {
    if (node.IsScalar()) {
        const std::vector<std::string_view> names = Split(node.Text(), '/');
        if (names.size() > 2) node.Fail("expected Kind or Kind/Service, by name and without folders");
        order.station = FindKind(names.front(), node);
        order.service = FindService(*order.station, names.size() == 2 ? names.back() : "", node);
    } else {
        // The long form may leave a field out, so both are checked here; the short form cannot get
        // this far without them.
        TypeOf<CustomerParameters::Order>().ReadFields(&order, node, context);
        if (!order.station || !order.service) node.Fail("an order needs a station and a service");
    }
}

void CustomerParameters::Describe(Schema<CustomerParameters>& schema) {
    schema.Field("time", &CustomerParameters::time)
        .Field("initialMood", &CustomerParameters::initialMood)
        .Field("maxMood", &CustomerParameters::maxMood)
        .Field("orderList", &CustomerParameters::orderList);
}

void Read(const DataNode& node, CustomerParameters& parameters, const ReadContext& context) {
    // These three keys are no fields of the schema. They are read below, after the fields, so a
    // short key wins over its long form if the data has both.
    TypeOf<CustomerParameters>().ReadFields(&parameters, node, context, {"at", "hearts", "orders"});
    // Seconds become whole milliseconds, 4.5 giving 4500. Rounding keeps a product that lands just
    // under a whole number from losing a millisecond.
    if (const DataNode* at = node.Find("at"))
        parameters.time = static_cast<int>(std::lround(ReadAs<double>(*at) * 1000));
    if (const DataNode* hearts = node.Find("hearts")) Read(*hearts, parameters.initialMood, context);
    if (const DataNode* orders = node.Find("orders")) Read(*orders, parameters.orderList, context);
}

AssetPtr<StationParameters> CustomerParameters::PersistantStationParameters() const {
    for (const Order& order : orderList) {
        if (order.station && order.station->customerIsPersistant) return order.station;
    }
    return nullptr;
}

std::vector<AssetPtr<CustomerConstraint>> CustomerParameters::DecidingConstraints(
    AssetPtr<CustomerConstraint> ofLocation, AssetPtr<CustomerConstraint> ofLevel) const {
    std::vector constraints{std::move(ofLocation), std::move(ofLevel)};
    for (const Order& order : orderList) constraints.push_back(order.service->requiredConstraint);
    // Nulls must go before priorities are compared, and an empty list must return early, because
    // the maximum of an empty range is undefined.
    std::erase(constraints, nullptr);
    if (constraints.empty()) return {};

    const int highest = std::ranges::max(constraints, {}, &CustomerConstraint::priority)->priority;
    // With priorities 1, 3 and 3, both of the 3s stay. A constraint shared by two orders is kept
    // twice.
    std::erase_if(constraints, [highest](const auto& constraint) { return constraint->priority < highest; });
    return constraints;
}

std::string CustomerParameters::ToString() const {
    return fmt::format("Customer {{Time ={}; mood = {}/{}; {} order(s) }}", time, initialMood, maxMood,
                       GetOrderCount());
}
