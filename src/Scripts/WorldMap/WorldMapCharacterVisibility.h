#pragma once

#include "Engine/Animation/Animator.h"
#include "Framework/Core/KvoMono.h"

class LevelBalancing;
class WorldMapDayButton_UI;

/// Someone standing on the map by a level: shown as having arrived once the level's first win has been
/// revealed, and arriving when the map reveals it.
class WorldMapCharacterVisibility : public Kvo::KvoMono {
public:
    static void Describe(Schema<WorldMapCharacterVisibility>& schema);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnFirstResultPlayed(const Ref<WorldMapDayButton_UI>& button);

    AssetPtr<LevelBalancing> balancing;
    Ref<GameObject> lockedObject;
    Ref<GameObject> unlockedObject;
    Ref<Animator> animator;  // with the triggers "unlocked" and "unlock"
};
