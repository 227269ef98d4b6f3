/*
 * Looks up what a kind of station offers, by the names of the services.
 */
#include "Scripts/Stations/StationParameters.h"

#include <algorithm>

ENGINE_REGISTER(StationParameters);

void StationParameters::Describe(Schema<StationParameters>& schema) {
    using Self = StationParameters;
    schema.Field("services", &Self::services)
        .Field("balloonSprite", &Self::balloonSprite)
        .Field("beforeCustomerMoodDroppingDuration", &Self::beforeCustomerMoodDroppingDuration)
        .Field("customerMoodDroppingDuration", &Self::customerMoodDroppingDuration)
        .Field("customerIsPersistant", &Self::customerIsPersistant);
}

AssetPtr<Service> StationParameters::GetServiceByName(std::string_view serviceName) const {
    // Running from the back makes the last namesake win, and only empty slots passed before the
    // match are logged. With a, empty, a, slot 2 is returned and nothing is logged.
    for (int i = Count() - 1; i >= 0; --i) {
        if (!services[i]) {
            Log::Error("{} no service in list at {}", Name(), i);
        } else if (services[i]->Name() == serviceName) {
            return services[i];
        }
    }
    return nullptr;
}

bool StationParameters::ContainsAny(const std::vector<AssetPtr<Service>>& list) const {
    // Empty entries of the given list are skipped, and an empty list gives false.
    return std::ranges::any_of(
        list, [&](const auto& service) { return service && GetServiceByName(service->Name()); });
}
