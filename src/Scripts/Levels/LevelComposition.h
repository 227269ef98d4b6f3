#pragma once

#include <string>

#include "Scripts/Levels/Composition.h"
#include "Scripts/Levels/LevelBalancing.h"

enum class CinematicKind { Intro, Outro, None };

/// A level as its location lists it: its tuning, and how its scenes differ from the location's.
struct LevelComposition {
    static void Describe(Schema<LevelComposition>& schema);

    std::string Name() const { return balancing ? balancing->Name() : "null"; }
    bool showShop() const { return balancing && balancing->showShop; }
    bool challengeLevel() const { return balancing && balancing->isChallenge; }
    const Composition& GetExtraScenes() const { return extraScenes; }

    /// All that is loaded for the level. Throws if asked to begin with the outro.
    Composition GetScenesComposition(const Composition& commonScenes, CinematicKind cinematicToPlay) const;

    AssetPtr<LevelBalancing> balancing;
    Composition extraScenes;
    Composition removeScenes;
    CinematicComposition intro;
    CinematicComposition outro;
};

/// The fields, or just the path of the balancing. Unless `extraScenes` are given, they are the scene that
/// has the same path as the balancing, if there is one.
void Read(const DataNode& node, LevelComposition& level, const ReadContext& context);
