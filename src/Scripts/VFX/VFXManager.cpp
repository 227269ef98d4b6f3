// The manager's fields and the events it listens to, its pools, and the points of the screen that its
// effects start from or fly to. What it shows for each event is in the files beside this one: flying
// hearts, floating texts and messages, rewards, and particles with clocks.
#include "Scripts/VFX/VFXManager.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/Objectives/ObjectiveGauge.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/VFX/Clocks.h"
#include "Scripts/VFX/PooledEffects.h"
#include "Scripts/VFX/VFXUI.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(VFXManager);

namespace {

// Hands back a pool object even when no original is set, but then without calling InitWithSize. A
// pool pointer that is not null therefore does not prove that its effect was set in the data.
std::unique_ptr<Kvo::AutoDespawnPool> MakePool(Ref<Kvo::AutoDespawnPoolableMono> original, int size,
                                               Ref<Transform> parent) {
    auto pool = std::make_unique<Kvo::AutoDespawnPool>();
    if (original) pool->InitWithSize(size, original, parent);
    return pool;
}

}  // namespace

void VFXManager::Describe(Schema<VFXManager>& schema) {
    using Self = VFXManager;
    schema.Field("genericTextVFXTemplate", &Self::genericTextVFXTemplate)
        .Field("checkoutComboVFXTemplate", &Self::checkoutComboVFXTemplate)
        .Field("scoreTextVFXTemplate", &Self::scoreTextVFXTemplate)
        .Field("heartTextVFXTemplate", &Self::heartTextVFXTemplate)
        .Field("goldenTextVFXTemplate", &Self::goldenTextVFXTemplate)
        .Field("serviceChainComboVFXTemplate", &Self::serviceChainComboVFXTemplate)
        .Field("objectiveAdvanceVFXTemplate", &Self::objectiveAdvanceVFXTemplate)
        .Field("messageFeedbackVFXTemplate", &Self::messageFeedbackVFXTemplate)
        .Field("starsReachedFeedbackVFXTemplate", &Self::starsReachedFeedbackVFXTemplate)
        .Field("diamondsReachedFeedbackVFXTemplate", &Self::diamondsReachedFeedbackVFXTemplate)
        .Field("simpleTextVFXTemplate", &Self::simpleTextVFXTemplate)
        .Field("swapCustomerVFXTemplate", &Self::swapCustomerVFXTemplate)
        .Field("spinningHeartFeedback", &Self::spinningHeartFeedback)
        .Field("inWorldHeartVFX", &Self::inWorldHeartVFX)
        .Field("heartVFXCanvas", &Self::heartVFXCanvas)
        .Field("moodDropVFX", &Self::moodDropVFX)
        .Field("moodDropParticles", &Self::moodDropParticles)
        .Field("clickVFX", &Self::clickVFX)
        .Field("minigameClickVFX", &Self::minigameClickVFX)
        .Field("workClock", &Self::workClock)
        .Field("decayClock", &Self::decayClock)
        .Field("minimumTimeForClock", &Self::minimumTimeForClock)
        .Field("particlesCountForStars", &Self::particlesCountForStars)
        .Field("messageFeedbackVFXAnchor", &Self::messageFeedbackVFXAnchor)
        .Field("textRise", &Self::textRise)
        .Field("VFXEnabled", &Self::VFXEnabled);
}

// Registers this manager as a listener and builds the pools, at each enable. OnDisable is its
// counterpart: it takes the manager off all events in one call, so an event added here needs no
// matching line there.
void VFXManager::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->quickAction.AddListener(this, &VFXManager::OnQuickAction);
    events->quickService.AddListener(this, &VFXManager::OnQuickService);
    events->quickAssign.AddListener(this, &VFXManager::OnQuickAssign);
    events->customerHeartCheckedout.AddListener(this, &VFXManager::PopCheckoutHeartToScore);
    events->checkoutComboEvent.AddListener(this, &VFXManager::OnCheckoutCombo);
    events->productServed.AddListener(this, &VFXManager::OnProductServed);
    events->moodIncreased.AddListener(this, &VFXManager::OnMoodIncreased);
    events->scoreChanged.AddListener(this, &VFXManager::OnScoreChanged);
    events->endOfShift.AddListener(this, &VFXManager::OnEndOfService);
    events->startOfShift.AddListener(this, &VFXManager::OnStartOfService);
    events->startOfShop.AddListener(this, &VFXManager::OnStartOfShop);
    events->customerStartedWork.AddListener(this, &VFXManager::OnCustomerWorkStarted);
    events->customerSwap.AddListener(this, &VFXManager::OnCustomerSwap);
    events->miniGameStarted.AddListener(this, &VFXManager::OnMinigameStarted);
    events->mouseFound.AddListener(this, &VFXManager::OnMouseFound);
    events->moleFound.AddListener(this, &VFXManager::OnMoleFound);
    events->moodDecreased.AddListener(this, &VFXManager::OnMoodDrop);
    events->customerBecomesGolden.AddListener(this, &VFXManager::OnCustomerGolden);
    // Four kinds of click share one handler, so they all draw on clickParticlesPool. Progress in a
    // minigame has a handler and a pool of its own.
    events->gameButtonClicked.AddListener(this, &VFXManager::OnGameButtonClicked);
    events->objectiveClicked.AddListener(this, &VFXManager::OnGameButtonClicked);
    events->serviceBalloonClicked.AddListener(this, &VFXManager::OnGameButtonClicked);
    events->stationBalloonClicked.AddListener(this, &VFXManager::OnGameButtonClicked);
    events->selfCookingStarted.AddListener(this, &VFXManager::OnSelfCookingStarted);
    events->objectiveProgress.AddListener(this, &VFXManager::OnObjectiveProgress);
    events->objectiveEnded.AddListener(this, &VFXManager::OnObjectiveEnded);
    events->showFeedbackMessage.AddListener(this, &VFXManager::ShowSimpleText);
    events->miniGameProgress.AddListener(this, &VFXManager::OnMinigameProgress);
    events->vfx.AddListener(this, &VFXManager::CreateParticlesOnTransform);
    events->OnQualitySet.AddListener(this, &VFXManager::OnQualitySet);

    // Assigning a new pool destroys the pool object held from an earlier enable, so nothing should
    // keep a pointer to one across a disable. The number is the size given to InitWithSize, larger
    // for clicks and flying hearts than for the rest. The canvas must be set by now, as it is
    // passed on as the parent.
    clickParticlesPool = MakePool(clickVFX, 10, heartVFXCanvas);
    minigameClickParticlesPool = MakePool(minigameClickVFX, 3, heartVFXCanvas);
    moodDropPool = MakePool(moodDropVFX, 3, heartVFXCanvas);
    moodDropParticlesPool = MakePool(moodDropParticles, 3, heartVFXCanvas);
    // This pool alone has no parent: its hearts are placed at a customer's position in the world
    // by InitForCustomer, not at a point of the canvas.
    inWorldHeartVFXPool = MakePool(inWorldHeartVFX, 5, nullptr);
    spinningHeartsPool = MakePool(spinningHeartFeedback, 10, heartVFXCanvas);
    // TODO(quality): VFXEnabled = PerformanceManager::CurrentQuality() != Quality::Low.
}

// The pools are left in place here and are replaced at the next enable.
void VFXManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// VFXEnabled is also a field of the schema, so until the first quality event it holds the value
// from the data, or true by default. The test relies on the lowest quality having the value 0.
void VFXManager::OnQualitySet(Quality quality) {
    VFXEnabled = static_cast<int>(quality) != 0;  // all but the lowest
}

// Looks the bar up on first use and keeps it. If there is none yet, or the one found has gone, the
// Ref is empty and the next call searches again. Callers must be ready for an empty result.
Ref<ScoreBar_UI> VFXManager::ScoreBar() {
    if (!scoreBar) scoreBar = FindObjectOfType<ScoreBar_UI>();
    return scoreBar;
}

// Found and kept in the same way as the score bar. It comes back as a plain pointer, null when
// there is no gauge, so ask again at each use instead of storing it.
ObjectiveGauge* VFXManager::Gauge() {
    if (!gauge) gauge = FindObjectOfType<ObjectiveGauge>();
    return gauge.Get();
}

// The point depends on how full the bar is now, so calls made before and after a change of score
// can differ. Without a bar it is a default Vector2, which callers cannot tell from a real point.
// heartVFXCanvas must be set whenever there is a bar.
Vector2 VFXManager::ScoreTarget() {
    const Ref<ScoreBar_UI> bar = ScoreBar();
    return bar ? bar->BarPositionForCurrentFill(*heartVFXCanvas) : Vector2();
}

// Without a projection the world's x and y are used as they are and z is dropped, so (3, 2, -5)
// becomes (3, 2).
Vector2 VFXManager::ToHeartCanvas(Vector3 world) const {
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    return projection ? projection->WorldToRect(*heartVFXCanvas, world) : Vector2(world);
}

// The cast lets callers that hold only a const Customer ask for the anchor, as GetCharacter is
// called on a non-const one. The customer must already have a character, since the result is used
// unchecked.
Vector3 VFXManager::BalloonAnchor(const Customer& customer) const {
    return const_cast<Customer&>(customer).GetCharacter()->GetBalloonAnchorPosition();
}

// With no hero it gives a default Vector3, so an effect still gets a position, though not one tied
// to a character.
Vector3 VFXManager::HeroAnchor() const {
    const Ref<Hero> hero = Hero::Instance();
    return hero ? hero->GetCharacter()->GetBalloonAnchorPosition() : Vector3();
}
