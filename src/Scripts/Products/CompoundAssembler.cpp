/*
 * Follows the making of dishes from several ingredients, from the taps to the finished work. Taps
 * extend the prediction at the back of predictedCompounds or add a new one, while finished work is
 * applied to the one at the front, which becomes currentWorkCompound. A mistake, work on something
 * else or a click elsewhere can interrupt a dish. ClearWorkCompound is where a dish under work
 * leaves the queue, whether completed or interrupted.
 */
#include "Scripts/Products/CompoundAssembler.h"

#include <ranges>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Products/IngredientButton.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(CompoundAssembler);

void CompoundAssembler::Describe(Schema<CompoundAssembler>& schema) {
    schema.Field("recipes", &CompoundAssembler::recipes).Field("myButtons", &CompoundAssembler::myButtons);
}

bool CompoundAssembler::IsForMe(Ref<IngredientButton> button) const {
    return button && std::ranges::count(myButtons, button) > 0;
}

// Searches from the back, so the last of several recipes for the same product wins. A null product
// matches none, even a recipe whose own result is null. The pointer leads into recipes and holds
// only while that list is unchanged.
const CompoundRecipe* CompoundAssembler::GetRecipeThatLoots(const AssetPtr<Product>& product) const {
    for (const CompoundRecipe& recipe : std::views::reverse(recipes)) {
        if (product && recipe.lootResult.product == product) return &recipe;
    }
    return nullptr;
}

// One button for each step, in the recipe's order, so a button used in two steps appears twice.
// The list is empty when no recipe makes the product.
std::vector<Ref<IngredientButton>> CompoundAssembler::GetRequiredIngredientButtonsToLoot(
    const AssetPtr<Product>& product) const {
    std::vector<Ref<IngredientButton>> buttons;
    if (const CompoundRecipe* recipe = GetRecipeThatLoots(product)) {
        for (const CompoundRecipeStep& step : recipe->steps) buttons.push_back(step.button);
    }
    return buttons;
}

// Unlike GetRecipeThatLoots, this goes from the front: a button shared by several recipes gives
// the first one's product.
AssetPtr<Product> CompoundAssembler::GetLootProductOf(Ref<IngredientButton> button) const {
    for (const CompoundRecipe& recipe : recipes) {
        if (std::ranges::count(recipe.steps, button, &CompoundRecipeStep::button) > 0)
            return recipe.lootResult.product;
    }
    return nullptr;
}

void CompoundAssembler::SanityCheck() {
    for (const CompoundRecipe& recipe : recipes) {
        if (recipe.steps.empty() || !recipe.GetResult().product)
            Engine::Log::Error("The recipe '{}' of {} lacks steps or a result", recipe.name, Name());
    }
}

void CompoundAssembler::Awake() {
    for (const CompoundRecipe& recipe : recipes) {
        for (const CompoundRecipeStep& step : recipe.steps) {
            // IsForMe looks in the list being built, so a button used in several steps is added
            // once.
            if (!IsForMe(step.button)) myButtons.push_back(step.button);
            // The first assembler to claim a button stays its parent; another one that uses it
            // still lists it among its own buttons.
            if (!step.button->parentAssembler) step.button->parentAssembler = this;
        }
    }
}

void CompoundAssembler::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->workFinished.AddListener(this, &CompoundAssembler::OnWorkFinished);
    events->workStarting.AddListener(this, &CompoundAssembler::OnWorkStarting);
    events->heroMistake.AddListener(this, &CompoundAssembler::OnHeroMistake);
    events->stationClicked.AddListener(this, &CompoundAssembler::OnClickedElsewhere);
    events->ingredientClicked.AddListener(this, &CompoundAssembler::OnIngredientClicked);
    events->productClicked.AddListener(this, &CompoundAssembler::OnClickedElsewhere);
}

void CompoundAssembler::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CompoundAssembler::OnDestroy() {
    // The member is emptied before the loop, so nothing that clearing a reservation sets off can
    // change the list being walked.
    for (const auto& prediction : std::exchange(predictedCompounds, {})) {
        if (!prediction->HoldsReservation()) continue;
        Engine::Log::Info("Destroying a PredictedCompound before cleaning the reservation");
        prediction->ClearReservation();
    }
}

void CompoundAssembler::OnIngredientClicked(Ref<IngredientButton> button) {
    // A dish whose stock the taps before it have taken could never be made, and would hold its slot.
    if (!button->IsAvailable() || !button->WillBeAvailable()) return Engine::Log::Info("Is not available");
    if (!IsForMe(button)) return Engine::Log::Info("Is not for me");

    // Only the newest prediction can take another ingredient; those before it wait for their work.
    std::shared_ptr<PredictedCompound> prediction =
        predictedCompounds.empty() ? nullptr : predictedCompounds.back();
    if (!prediction || !prediction->WillContinueWith(button)) {
        // A lone dish that still awaits steps is given up when the tap does not fit it. The size
        // check also ensures that prediction is not null here. With more dishes queued, the new
        // one simply joins the back.
        if (predictedCompounds.size() == 1 && prediction->IsAwaiting())
            ClearWorkCompound(StepResult::interrupted);
        prediction = std::make_shared<PredictedCompound>(*this, fmt::format("Prediction_{}", debugCount++));
        predictedCompounds.push_back(prediction);
    }
    prediction->ContinueRecipePredictionWith(button);
}

// A fully predicted dish survives a click elsewhere, as its remaining work is already queued; one
// still lacking taps is dropped. If work has begun, the dish at the front is judged, otherwise the
// newest prediction.
void CompoundAssembler::OnClickedElsewhere() {
    if (currentWorkCompound) {
        if (!currentWorkCompound->IsFullyPredicted()) ClearWorkCompound(StepResult::interrupted);
    } else if (!predictedCompounds.empty() && !predictedCompounds.back()->IsFullyPredicted()) {
        const std::shared_ptr<PredictedCompound> abandoned = predictedCompounds.back();
        // Taken off the queue before its stock and reservation are released. No compoundCancelled
        // is raised on this path, unlike in ClearWorkCompound.
        predictedCompounds.pop_back();
        abandoned->GiveBackStock(false);
        abandoned->ClearReservation();
    }
}

void CompoundAssembler::OnWorkStarting(Ref<GameButton> button) {
    const Ref<IngredientButton> ingredient = button.As<IngredientButton>();
    // A button that is no ingredient becomes null in the cast and fails IsForMe, so starting work
    // on anything else interrupts the dish. The order of the tests keeps the null from being
    // dereferenced.
    if (!IsForMe(ingredient) || !ingredient->IsAvailable()) ClearWorkCompound(StepResult::interrupted);
}

void CompoundAssembler::OnWorkFinished(Ref<GameButton> button) {
    const Ref<IngredientButton> ingredient = button.As<IngredientButton>();
    if (!IsForMe(ingredient)) return;
    const std::shared_ptr<PredictedCompound> prediction =
        predictedCompounds.empty() ? nullptr : predictedCompounds.front();
    // The dish stays current between its steps, which is how OnClickedElsewhere and OnHeroMistake
    // know that work on it has begun.
    currentWorkCompound = prediction;
    if (!prediction) return;

    const StepResult result = prediction->WorkOnPredictedCompound(ingredient);
    Engine::Log::Info("Work result = {}", EnumName(result));
    if (result == StepResult::notExpected) {
        // A recipe that could not deliver has raised the mistake itself, and that has cleared the compound.
        if (currentWorkCompound) GameEventSystem::Events().heroMistake.Invoke(button);
        ClearWorkCompound(result);
    } else if (result == StepResult::completed) {
        ClearWorkCompound(result);
    } else if (result == StepResult::awaiting && predictedCompounds.size() > 1) {
        ClearWorkCompound(StepResult::interrupted);
    }
}

void CompoundAssembler::OnHeroMistake(Ref<GameButton> button) {
    const Ref<IngredientButton> ingredient = button.As<IngredientButton>();
    if (!ingredient) return;

    // A dish whose every ingredient has run out is never worked on, and would keep its slot for good.
    if (!currentWorkCompound && !predictedCompounds.empty() &&
        predictedCompounds.front()->EndsWith(ingredient))
        currentWorkCompound = predictedCompounds.front();
    ClearWorkCompound(StepResult::interrupted);
}

void CompoundAssembler::ClearWorkCompound(StepResult result) {
    // The member is emptied first, so a call that comes back here while the dish is being cleared
    // finds nothing to clear twice.
    if (const auto compound = std::exchange(currentWorkCompound, nullptr)) {
        std::erase(predictedCompounds, compound);
        compound->ClearReservation();
        if (result != StepResult::completed) compound->GiveBackStock(true);
        for (CompoundRecipe& recipe : recipes) recipe.Reset();
    }
    // Raised even when no dish was under work; only a completed dish passes without it.
    if (result != StepResult::completed) GameEventSystem::Events().compoundCancelled.Invoke(this);
}
