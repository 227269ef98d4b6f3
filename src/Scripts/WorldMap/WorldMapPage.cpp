#include "Scripts/WorldMap/WorldMapPage.h"

#include "Scripts/Levels/LevelsManifest.h"

ENGINE_REGISTER(WorldMapPage);

void WorldMapPage::Describe(Schema<WorldMapPage>& schema) {
    schema.Field("locationName", &WorldMapPage::locationName);
}

AssetPtr<Location> WorldMapPage::FindLocation() const {
    if (!LevelsManifest::HasAsset()) return nullptr;
    AssetPtr<Location> location = LevelsManifest::Get().GetLocationByName(locationName);
    return location && location->HasLevels() ? location : nullptr;
}
