/*
 * Finds the catalogue location that a page names, treating one without levels as none, and cuts
 * the page's route to its kept days.
 */
#include "Scripts/WorldMap/WorldMapPage.h"

#include <algorithm>
#include <vector>

#include "Scripts/Levels/LevelsManifest.h"

ENGINE_REGISTER(WorldMapPage);

void WorldMapPage::Describe(Schema<WorldMapPage>& schema) {
    schema.Field("locationName", &WorldMapPage::locationName).Field("route", &WorldMapPage::route);
}

AssetPtr<Location> WorldMapPage::FindLocation() const {
    if (!LevelsManifest::HasAsset()) return nullptr;
    AssetPtr<Location> location = LevelsManifest::Get().GetLocationByName(locationName);
    return location && location->HasLevels() ? location : nullptr;
}

void WorldMapPage::EndRouteAt(int dayCount) {
    if (!route) return;
    const std::vector<Transform*> legs(route->Children().begin(), route->Children().end());
    // The first day has no leg leading to it, so 3 days keep legs 0 and 1, while 0 or 1 keeps
    // none.
    for (int leg = std::max(dayCount - 1, 0); leg < std::ssize(legs); ++leg) {
        DestroyImmediate(Ref(&legs[leg]->GetGameObject()));
    }
}
