/*
 * Chooses how a source is cooked by its exact, case-sensitive extension: tunes, synths and sheets
 * go to their own functions, and the other listed kinds are copied unchanged.
 */
#include "Recipes.h"

#include "Art.h"
#include "Sound.h"

namespace Cook {
namespace {

void Copy(Job& job) {
    WriteFile(job.Output(job.name), ReadFile(job.source));
}

constexpr Recipe recipes[] = {
    {".abc", CookTune}, {".json", Copy}, {".sox", CookSynth}, {".svg", CookSheet, "Shared.svg"},
    {".xml", Copy},     {".yaml", Copy},
};

}  // namespace

const Recipe* FindRecipe(const Path& source) {
    for (const Recipe& recipe : recipes) {
        if (source.extension() == recipe.extension) return &recipe;
    }
    return nullptr;
}

}  // namespace Cook
