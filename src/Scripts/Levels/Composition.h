#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Core/ScenePath.h"

/// Scenes that are loaded together, in order. One that is listed twice is loaded twice. In data, a list of
/// paths or a single one.
struct Composition {
    int Count() const { return static_cast<int>(scenePaths.size()); }
    bool IsEmpty() const { return scenePaths.empty(); }

    Composition operator+(const Composition& other) const;

    /// Drops every copy of the other's scenes.
    Composition operator-(const Composition& other) const;

    void AddSceneAtIndex(int index, const Scene& scene);
    std::string ToString() const;

    /// There is nothing left to check: a path that names no scene is refused when it is read.
    const Composition& Validate(std::string_view /*label*/) const { return *this; }

    /// Replaces every loaded scene by these, which come to life only once all have been read. An empty
    /// scene named after `levelName` goes before them, and takes the objects that are made in play.
    Routine Load(std::string levelName) const;

    /// Adds those that are not loaded yet, one after the other.
    Routine LoadAdditional() const;

    std::vector<ScenePath> scenePaths;
};

void Read(const DataNode& node, Composition& value, const ReadContext& context);

/// The scenes of one cut-scene.
struct CinematicComposition {
    static void Describe(Schema<CinematicComposition>& schema);

    bool ConditionnalHideHasSideLocations() const { return !levels.IsEmpty(); }

    int spacingBetweenLocations = 50;  // world units between the `levels`, which stand side by side
    Composition levels;
    Composition characters;
};

// TODO(cinematics): CutSceneAssetReference, a Kvo::ResourceReference to the cut-scene asset.
