/*
 * Keeps a map character in step with what the map has shown of its level. On enable it reads the
 * saved result and goes straight to the arrived animation if the win was shown before. Otherwise
 * it waits for firstResultPlayed, which the level's button sends after its reveals.
 */
#include "Scripts/WorldMap/WorldMapCharacterVisibility.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/WorldMap/WorldMapDayButton_UI.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(WorldMapCharacterVisibility);

void WorldMapCharacterVisibility::Describe(Schema<WorldMapCharacterVisibility>& schema) {
    schema.Field("balancing", &WorldMapCharacterVisibility::balancing)
        .Field("lockedObject", &WorldMapCharacterVisibility::lockedObject)
        .Field("unlockedObject", &WorldMapCharacterVisibility::unlockedObject)
        .Field("animator", &WorldMapCharacterVisibility::animator);
}

void WorldMapCharacterVisibility::Awake() {
    auto events = GameEventSystem::Context(this);
    events->firstResultPlayed.AddListener(this, &WorldMapCharacterVisibility::OnFirstResultPlayed);
}

void WorldMapCharacterVisibility::OnEnable() {
    const auto result = ScoreSystem::GetLevelResult(balancing);
    // Tests the stars already shown, not those reached: with 2 reached and 0 shown, the arrival is
    // left to the event.
    if (result && result->starsPreviouslyReached > 0 && animator) animator->SetTrigger("unlocked");
}

void WorldMapCharacterVisibility::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void WorldMapCharacterVisibility::OnFirstResultPlayed(const Ref<WorldMapDayButton_UI>& button) {
    // The event carries whichever button played its result, so other levels are filtered out here.
    if (!button || button->GetBalancing() != balancing) return;
    if (unlockedObject) unlockedObject->SetActive(true);
    if (animator) animator->SetTrigger("unlock");
}
