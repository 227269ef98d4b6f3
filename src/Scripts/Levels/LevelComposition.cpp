/*
 * Reads a level's entry in its location and works out the list of scenes to load for it.
 */
#include "Scripts/Levels/LevelComposition.h"

#include <stdexcept>

#include "Scripts/Shift/LevelScheduler.h"

void LevelComposition::Describe(Schema<LevelComposition>& schema) {
    schema.Field("balancing", &LevelComposition::balancing)
        .Field("extraScenes", &LevelComposition::extraScenes)
        .Field("removeScenes", &LevelComposition::removeScenes)
        .Field("intro", &LevelComposition::intro)
        .Field("outro", &LevelComposition::outro);
}

Composition LevelComposition::GetScenesComposition(const Composition& commonScenes,
                                                   CinematicKind cinematicToPlay) const {
    // The order is common scenes, extra scenes, then the intro's levels and characters. Removal
    // comes last, so removeScenes can also take out scenes that the extras or the intro brought
    // in.
    Composition scenes = commonScenes + extraScenes;
    if (!LevelScheduler::LDSkipIntro() && cinematicToPlay != CinematicKind::None) {
        if (cinematicToPlay != CinematicKind::Intro) throw std::out_of_range("cineToPlay");
        scenes = scenes + intro.levels + intro.characters;
    }
    return scenes - removeScenes;
}

void Read(const DataNode& node, LevelComposition& level, const ReadContext& context) {
    if (node.IsScalar()) {
        // In the short form only the balancing is read, and the other fields keep their values.
        Read(node, level.balancing, context);
    } else {
        TypeOf<LevelComposition>().ReadFields(&level, node, context);
    }
    // An extraScenes entry that is present but empty still counts as given, which is how a level
    // declines the default scene.
    if (level.balancing && !node.Find("extraScenes") && Scenes::Exists(level.balancing->Path()))
        level.extraScenes.scenePaths = {{level.balancing->Path()}};
}
