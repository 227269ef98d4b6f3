/*
 * Does arithmetic on lists of scene paths and turns such a list into loaded scenes. Load swaps out
 * what is loaded before, while LoadAdditional only fills the gaps; both hand a copy of the paths
 * to a routine that is spread over several frames. The one state kept between loads is a global
 * count, used to name the placeholder scene.
 */
#include "Scripts/Levels/Composition.h"

#include <algorithm>
#include <ranges>

#include <fmt/ranges.h>

namespace {

struct State {
    int loadCount = 0;
};

// These two own their paths, so the set that they came from need not outlive them.

Routine ReplaceScenes(std::vector<ScenePath> paths, std::string levelName) {
    // Made before the unloading, which skips it, so that one scene stays loaded throughout. The
    // count is shared by all levels: loading "A" and then "B" gives "A 1" and "B 2".
    const Ref<Scene> placeholder =
        Scenes::CreateEmpty(fmt::format("{} {}", levelName, ++Global<State>().loadCount));
    const std::vector<Ref<Scene>> loaded = Scenes::Loaded();
    for (const Ref<Scene>& scene : loaded | std::views::reverse) {
        if (scene != placeholder) co_await Scenes::UnloadAsync(scene);
    }
    co_await NextFrame();  // destroyed objects hold their assets until the frame is over
    Resources::FreeUnused();

    // The reads are all started together but may not activate, so no scene comes to life while
    // another is still being read. Without paths the wait below ends at once.
    std::vector<std::shared_ptr<SceneOperation>> loads;
    for (const ScenePath& path : paths)
        loads.emplace_back(path.Load(ScenePath::Mode::Additive))->allowActivation = false;
    const auto isRead = [](const auto& load) { return load->Progress() >= SceneOperation::ready; };
    while (!std::ranges::all_of(loads, isRead)) co_await NextFrame();

    // Activation follows the listed order, and each scene is finished before the next is let go.
    for (const auto& load : loads) {
        load->allowActivation = true;
        co_await load;
    }
}

Routine AddScenes(std::vector<ScenePath> paths) {
    for (const ScenePath& path : paths) {
        if (!Scenes::Find(path.path)) co_await path.Load(ScenePath::Mode::Additive);
    }
}

}  // namespace

Composition Composition::operator+(const Composition& other) const {
    Composition sum = *this;
    sum.scenePaths.insert(sum.scenePaths.end(), other.scenePaths.begin(), other.scenePaths.end());
    return sum;
}

// {A, B, A} minus {A} leaves {B}, so subtracting does not simply undo an addition.
Composition Composition::operator-(const Composition& other) const {
    Composition rest = *this;
    for (const ScenePath& path : other.scenePaths) std::erase(rest.scenePaths, path);
    return rest;
}

void Composition::AddSceneAtIndex(int index, const Scene& scene) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    scenePaths.insert(scenePaths.begin() + index, {scene.Path()});
}

std::string Composition::ToString() const {
    return fmt::format("Composition {} scenes = {{{}}}", Count(),
                       fmt::join(scenePaths | std::views::transform(&ScenePath::path), ", "));
}

Routine Composition::Load(std::string levelName) const {
    return ReplaceScenes(scenePaths, std::move(levelName));
}

Routine Composition::LoadAdditional() const {
    return AddScenes(scenePaths);
}

void Read(const DataNode& node, Composition& value, const ReadContext& context) {
    value.scenePaths = node.IsScalar() ? std::vector{ReadAs<ScenePath>(node, context)}
                                       : ReadAs<std::vector<ScenePath>>(node, context);
}

void CinematicComposition::Describe(Schema<CinematicComposition>& schema) {
    schema.Field("spacingBetweenLocations", &CinematicComposition::spacingBetweenLocations)
        .Field("levels", &CinematicComposition::levels)
        .Field("characters", &CinematicComposition::characters);
}
