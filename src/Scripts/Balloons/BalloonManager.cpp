/*
 * Creates balloons in canvases of their own and follows a compound recipe through game events. The
 * first step opens the compound balloon, later steps update it, and the last one lets it go; a
 * cancellation or finished product work closes it. At most one compound balloon is tracked, and
 * the handlers treat an empty reference as nothing to show. The service, station and objective
 * balloons are handed to their callers and not tracked here.
 */
#include "Scripts/Balloons/BalloonManager.h"

#include "Engine/Core/Names.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Interface/UI_Helper.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Balloons/CompoundBalloon.h"
#include "Scripts/Balloons/ObjectiveBallon.h"
#include "Scripts/Balloons/ServiceBalloon.h"
#include "Scripts/Balloons/StationBalloon.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Products/CompoundRecipe.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Projection/PlaneProjHelper.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(BalloonManager);

// Loads on the first call and keeps the result. While the load gives nothing, each later call
// tries again.
const AssetPtr<BalloonParameters>& BalloonManager::Parameters() {
    if (!parameters) parameters = Resources::Load<BalloonParameters>(BalloonParameters::path);
    return parameters;
}

// The body is in this source file, so other files can't instantiate it for a new balloon type by
// themselves. T also names the canvas, so it should be the concrete type.
template <class T>
Ref<T> BalloonManager::CreateBalloonInNewCanvas(Vector3 position, const T& balloonTemplate,
                                                bool hideInStories) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(position, hideInStories);
    canvas->GetGameObject().SetName(ShortTypeName(typeid(T)) + "Canvas");
    const Ref<T> balloon = Kvo::UI_Helper::PopUITemplateWithAnchors(balloonTemplate, canvas->GetTransform());
    // The balloon needs its canvas to be able to destroy it along with itself.
    balloon->parentCanvas = canvas;
    return balloon;
}

// The creators dereference the parameters and the template without a check, so both must be
// present. The balloon is placed in its canvas before it is given its content.
Ref<ServiceBalloon> BalloonManager::CreateServiceBalloon(Vector3 position, AssetPtr<Service> service) {
    const Ref<ServiceBalloon> balloon =
        CreateBalloonInNewCanvas(position, *Parameters()->serviceBalloonTemplate, true);
    balloon->InitWithService(std::move(service));
    return balloon;
}

Ref<StationBalloon> BalloonManager::CreateStationBalloon(Vector3 position,
                                                         const AssetPtr<StationParameters>& kind) {
    const Ref<StationBalloon> balloon =
        CreateBalloonInNewCanvas(position, *Parameters()->stationBalloonTemplate, true);
    balloon->InitWithStationParameters(kind);
    return balloon;
}

Ref<ObjectiveBallon> BalloonManager::CreateObjectiveBalloon(Vector3 position, Ref<BaseObjective> objective) {
    const Ref<ObjectiveBallon> balloon =
        CreateBalloonInNewCanvas(position, *Parameters()->objectiveBallonTemplate, true);
    balloon->InitWithObjective(std::move(objective));
    return balloon;
}

void BalloonManager::ClearAllBalloons() {
    // Without a manager object there is nothing to clear, and none is needed to call this.
    const Ref<GameObject> manager = PlaneProjHelper::BalloonManagerObj();
    if (!manager) return;
    // The loop ends only because DestroyImmediate removes the child at once. With a deferred
    // destroy the count would not fall and the loop would never finish.
    while (manager->GetTransform().ChildCount() > 0)
        DestroyImmediate(manager->GetTransform().GetChild(0).GetGameObject());
}

Vector3 BalloonManager::CompoundBalloonPosition() const {
    return compoundBalloon ? compoundBalloon->GetTransform().Position() : Vector3();
}

// Can be called again with nothing open: it then only clears references that are already empty.
// Cancelling one compound, cancelling them all and finishing a product all end here.
void BalloonManager::CloseCompoundBalloon() {
    if (compoundBalloon) compoundBalloon->CloseBalloon();
    compoundBalloon = nullptr;
    currentCompoundAssembler = nullptr;
}

void BalloonManager::OnEnable() {
    {
        auto events = GameEventSystem::Context(this);
        events->compoundStarting.AddListener(this, &BalloonManager::OnCompoundStarting);
        events->compoundFirstStep.AddListener(this, &BalloonManager::OnCompoundFirstStep);
        events->compoundStep.AddListener(this, &BalloonManager::OnCompoundStep);
        events->compoundStepFinished.AddListener(this, &BalloonManager::OnCompoundStepFinished);
        events->workFinished.AddListener(this, &BalloonManager::OnWorkFinished);
        events->compoundCancelled.AddListener(this, &BalloonManager::OnCompoundCancelled);
        events->allCompoundsCancelled.AddListener(this, &BalloonManager::CloseCompoundBalloon);
    }
    // Read while the level loads rather than when the first passenger asks for a balloon: its templates
    // take a few milliseconds.
    Parameters();
    // Whatever an earlier use of the scene left.
    while (GetTransform().ChildCount() > 0) DestroyImmediate(GetTransform().GetChild(0).GetGameObject());
}

void BalloonManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void BalloonManager::OnCompoundStarting(Ref<CompoundAssembler> assembler) {
    // Each step of a recipe announces its assembler again.
    if (currentCompoundAssembler && currentCompoundAssembler != assembler)
        Log::Warning("Multiple Compounds at the same time?");
    // The newcomer replaces the old assembler even after the warning.
    currentCompoundAssembler = assembler;
}

void BalloonManager::OnCompoundFirstStep(const CompoundRecipeStep& step) {
    // A balloon left from an earlier recipe is closed before its reference is overwritten, as
    // nothing here could close it afterwards.
    if (compoundBalloon) compoundBalloon->CloseBalloon();
    const Vector3 position =
        PlaneProj::Instance()->ScreenToWorld(Vector2(step.button->GetTransform().Position()));
    compoundBalloon = CreateBalloonInNewCanvas(position, *Parameters()->compoundBalloonTemplate, true);
    compoundBalloon->SetForStep(step, true);
}

void BalloonManager::OnCompoundStep(const CompoundRecipeStep& step) {
    // A walk away cancels the balloon while the recipe itself goes on: the rest of it goes unseen.
    if (!compoundBalloon) return;
    // The false marks a step that follows the opening one, which passes true. The merge sound goes
    // with these later steps and not with the first, where nothing has been joined yet.
    compoundBalloon->SetForStep(step, false);
    PlayMergeSound();
}

void BalloonManager::OnCompoundStepFinished(const CompoundRecipeStep& step) {
    // Unlike a middle step, a final step without a balloon is logged as an error. The return also
    // skips the sound and leaves the assembler recorded.
    if (!compoundBalloon) {
        Log::Error("Trying to animate balloon for last compound step, but there was no step before");
        return;
    }
    compoundBalloon->SetForFinalStep(step);
    // The balloon is released without CloseBalloon. Once the reference is empty, a later
    // cancellation or a new first step no longer touches it, so it can show its final step
    // undisturbed.
    compoundBalloon = nullptr;
    currentCompoundAssembler = nullptr;
    PlayMergeSound();
}

void BalloonManager::OnCompoundCancelled(Ref<CompoundAssembler> /*assembler*/) {
    CloseCompoundBalloon();
}

void BalloonManager::OnWorkFinished(Ref<GameButton> button) {
    // The event also comes for other kinds of button, and those must not close a recipe in
    // progress.
    if (button && button.As<ProductButton>()) CloseCompoundBalloon();
}

void BalloonManager::PlayMergeSound() const {
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.compoundMergeSFX, tuning.compoundAMG);
}
