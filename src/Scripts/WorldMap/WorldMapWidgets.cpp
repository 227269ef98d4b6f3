/*
 * Hands a press on the intro button to GameStart with the tag "worldmap", and lists the lock
 * panel's pieces by name for scene data to fill in.
 */
#include "Scripts/WorldMap/WorldMapWidgets.h"

#include "Scripts/Levels/GameStart.h"

ENGINE_REGISTER(WorldMapPlayIntroButton);
ENGINE_REGISTER(WorldMapLockPanel);

void WorldMapPlayIntroButton::Describe(Schema<WorldMapPlayIntroButton>& schema) {
    schema.Method("OnButtonPressed", &WorldMapPlayIntroButton::OnButtonPressed);
}

void WorldMapPlayIntroButton::OnButtonPressed() {
    GameStart::Instance()->PlayGameIntro("worldmap");
}

void WorldMapLockPanel::Describe(Schema<WorldMapLockPanel>& schema) {
    schema.Field("lockImage", &WorldMapLockPanel::lockImage)
        .Field("lockPanel", &WorldMapLockPanel::lockPanel);
}
