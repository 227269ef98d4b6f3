#include "Scripts/VFX/VFXManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"
#include "Framework/Sound/MusicManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/CustomerMoodUI.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/FindTheMouseGame/FindTheMouseGame.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Motion/MoveTransformWithCMR.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/CheckoutStation.h"
#include "Scripts/Stations/Station.h"
#include "Scripts/VFX/Clocks.h"
#include "Scripts/VFX/PooledEffects.h"
#include "Scripts/VFX/VFXUI.h"

using Kvo::GameEventSystem;
using Kvo::Localization;
using Kvo::SFXSingletonPlayer;

ENGINE_REGISTER(VFXManager);

namespace {

constexpr int starMessageSortingOrder = PlaneProjHelper::TEXT_CANVAS_SORTING_ORDER + 1;

std::string Signed(int score) {
    return fmt::format("{:+}", score);
}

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
        .Field("VFXEnabled", &Self::VFXEnabled);
}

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

    clickParticlesPool = MakePool(clickVFX, 10, heartVFXCanvas);
    minigameClickParticlesPool = MakePool(minigameClickVFX, 3, heartVFXCanvas);
    moodDropPool = MakePool(moodDropVFX, 3, heartVFXCanvas);
    moodDropParticlesPool = MakePool(moodDropParticles, 3, heartVFXCanvas);
    inWorldHeartVFXPool = MakePool(inWorldHeartVFX, 5, nullptr);
    spinningHeartsPool = MakePool(spinningHeartFeedback, 10, heartVFXCanvas);
    // TODO(quality): VFXEnabled = PerformanceManager::CurrentQuality() != Quality::Low.
}

void VFXManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void VFXManager::OnQualitySet(Quality quality) {
    VFXEnabled = static_cast<int>(quality) != 0;  // all but the lowest
}

Ref<ScoreBar_UI> VFXManager::ScoreBar() {
    if (!scoreBar) scoreBar = FindObjectOfType<ScoreBar_UI>();
    return scoreBar;
}

Vector2 VFXManager::ScoreTarget() {
    const Ref<ScoreBar_UI> bar = ScoreBar();
    return bar ? bar->BarPositionForCurrentFill(*heartVFXCanvas) : Vector2();
}

Vector2 VFXManager::ToHeartCanvas(Vector3 world) const {
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    return projection ? projection->WorldToRect(*heartVFXCanvas, world) : Vector2(world);
}

Vector3 VFXManager::BalloonAnchor(const Customer& customer) const {
    return const_cast<Customer&>(customer).GetCharacter()->GetBalloonAnchorPosition();
}

Vector3 VFXManager::HeroAnchor() const {
    const Ref<Hero> hero = Hero::Instance();
    return hero ? hero->GetCharacter()->GetBalloonAnchorPosition() : Vector3();
}

void VFXManager::PopHeart(bool isGolden, Vector2 from, Vector2 to, float upFactor, bool showTrail,
                          Kvo::GameEvent<>* eventToSend, std::function<void()> functionToCall) {
    PopHeart(isGolden, from, Target([to] { return to; }), upFactor, showTrail, eventToSend,
             std::move(functionToCall));
}

void VFXManager::PopHeart(bool isGolden, Vector2 from, Target to, float upFactor, bool showTrail,
                          Kvo::GameEvent<>* eventToSend, std::function<void()> functionToCall) {
    const int travel = GameParameters::Get().heartFXTravelDuration;
    const Ref<SpinningHeart_UI> heart = spinningHeartsPool->Spawn().As<SpinningHeart_UI>();
    heart->timeToLive = travel;
    heart->GetTransform().SetParent(heartVFXCanvas, Keep::Local);
    heart->SetTrailVisibility(showTrail && VFXEnabled);
    if (isGolden) {
        heart->SetForGoldenHeart();
    } else {
        heart->SetForNormalHeart();
    }
    MoveTransformWithCMR::MoveRectTransform(heart->GetComponent<RectTransform>(), from, std::move(to), travel,
                                            upFactor,
                                            [eventToSend, functionToCall = std::move(functionToCall)] {
                                                if (eventToSend) eventToSend->Invoke();
                                                if (functionToCall) functionToCall();
                                            });
}

void VFXManager::PopHeartFromPositionToScore(bool isGolden, Vector2 position, bool upsideDown,
                                             Kvo::GameEvent<>* eventToSend) {
    // The end of the fill is taken once, at launch.
    PopHeart(isGolden, position, ScoreTarget(), upsideDown ? -1.f : 1.f, true, eventToSend);
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.heartFliesToGUISFX, tuning.scoreAMG);
}

void VFXManager::PopHeartFromCustomerToScore(Ref<Customer> customer, bool upsideDown,
                                             Kvo::GameEvent<>* eventToSend) {
    if (!customer) return;
    Vector3 start = BalloonAnchor(*customer);
    if (customer->moodUI) start += customer->moodUI->FirstHeartPosition();
    PopHeartFromPositionToScore(false, ToHeartCanvas(start), upsideDown, eventToSend);
}

Ref<TextWithScoreFeedbackUI> VFXManager::CreateScoreTextVFX(const std::string& text, int score,
                                                            Vector3 worldPosition,
                                                            const TextWithScoreFeedbackUI& textTemplate) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(worldPosition);
    const Ref<TextWithScoreFeedbackUI> shown = Instantiate(textTemplate, canvas->GetTransform());
    if (shown->feedbackText) shown->feedbackText->SetText(text);
    if (shown->scoreText) shown->scoreText->SetText(Signed(score));
    shown->parentCanvas = canvas;
    PlaceReadably(*canvas, *shown->GetComponent<RectTransform>(), worldPosition);
    return shown;
}

Ref<GenericTextFeedbackUI> VFXManager::CreateGenericTextVFX(const std::string& text, Vector3 worldPosition) {
    return CreateTextVFX(text, worldPosition, *genericTextVFXTemplate);
}

Ref<GenericTextFeedbackUI> VFXManager::CreateTextVFX(const std::string& text, Vector3 worldPosition,
                                                     const GenericTextFeedbackUI& textTemplate) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(worldPosition);
    const Ref<GenericTextFeedbackUI> shown = Instantiate(textTemplate, canvas->GetTransform());
    if (shown->text) shown->text->SetText(text);
    canvas->GetGameObject().SetLayer(shown->GetGameObject().GetLayer());
    shown->parentCanvas = canvas;
    PlaceReadably(*canvas, *shown->GetComponent<RectTransform>(), worldPosition);
    return shown;
}

void VFXManager::PlaceReadably(Canvas& canvas, const RectTransform& text, Vector3 spot) {
    std::erase_if(risingTexts, [](const RisingText& risen) { return !risen.canvas; });
    const Vector2 size = text.GetRect().Size() * PlaneProjHelper::CanvasScale;
    float raise = 0;
    for (const RisingText& risen : risingTexts) {
        const Vector2 apart = glm::abs(Vector2(risen.spot - spot));
        if (apart.x < (size.x + risen.size.x) / 2 && apart.y < (size.y + risen.size.y) / 2)
            raise += risen.size.y;
    }
    Transform& transform = canvas.GetTransform();
    Vector3 position = transform.Position() + Vector3(0, raise, 0);

    if (const Ref<Camera> camera = PlaneProj::GetMainCamera()) {
        const float middle = camera->WorldToViewportPoint(position).x;
        const float halfWidth = camera->WorldToViewportPoint(position + Vector3(size.x / 2, 0, 0)).x - middle;
        // Its words may fill the box to its ends, so the box keeps a little clear of the screen's edges.
        const float reach = halfWidth + 0.01f;
        if (halfWidth > 0 && reach < 0.5f) {
            const float shift = std::max(reach - middle, 0.f) - std::max(middle + reach - 1, 0.f);
            position.x += shift / halfWidth * size.x / 2;
        }
    }
    transform.SetPosition(position);
    risingTexts.push_back({canvas, spot, size});
}

Ref<VFXMessageFeedbackUI> VFXManager::CreateMessageFeedbackTextVFX(const std::string& text,
                                                                   int delayBeforeDisappearAnimation,
                                                                   Vector3 worldPosition,
                                                                   Ref<VFXMessageFeedbackUI> textTemplate) {
    if (!textTemplate) textTemplate = messageFeedbackVFXTemplate;
    const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(worldPosition);
    const Ref<VFXMessageFeedbackUI> shown = Instantiate(*textTemplate, canvas->GetTransform());
    if (shown->messageText) shown->messageText->SetText(text);
    shown->delayBeforeDisappearAnimation = delayBeforeDisappearAnimation;
    shown->parentCanvas = canvas;
    return shown;
}

void VFXManager::OnQuickAction(Ref<Customer> customer) {
    if (!customer) return;
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(Localization::Localize(tuning.quickActionMessage), 1, BalloonAnchor(*customer),
                       *heartTextVFXTemplate);
    SFXSingletonPlayer::StaticPlay(tuning.onBonusSFX, tuning.scoreAMG);
}

void VFXManager::OnQuickService(Ref<Customer> customer) {
    if (!customer) return;
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(Localization::Localize(tuning.quickServiceMessage), 1, BalloonAnchor(*customer),
                       *heartTextVFXTemplate);
    SFXSingletonPlayer::StaticPlay(tuning.onBonusSFX, tuning.scoreAMG);
}

void VFXManager::OnQuickAssign(Ref<Customer> customer) {
    if (!customer) return;
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(Localization::Localize(tuning.quickAssignMessage), tuning.quickAssignPoints,
                       BalloonAnchor(*customer), *scoreTextVFXTemplate);
    PopHeartFromCustomerToScore(customer, false, &GameEventSystem::Events().quickAssignHeartReachedScore);
    SFXSingletonPlayer::StaticPlay(tuning.onQuickAssignSFX, tuning.scoreAMG);
}

void VFXManager::PopCheckoutHeartToScore(Ref<Customer> customer) {
    PopHeartFromCustomerToScore(customer, true, &GameEventSystem::Events().checkoutHeartReachedScore);
}

void VFXManager::OnCheckoutCombo(int combo) {
    const GameParameters& tuning = GameParameters::Get();
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    const Vector3 position = checkout && checkout->HasCustomBonusMessagePoint()
                                 ? checkout->checkoutComboMessagesPoint.WorldPosition()
                                 : HeroAnchor();
    const int shown = combo < 6 ? combo - 2 : 3;
    if (shown >= 0 && shown < std::ssize(checkoutComboVFXTemplate) && checkoutComboVFXTemplate[shown]) {
        CreateScoreTextVFX(tuning.TextForCheckoutCombo(combo), tuning.ScoreForCheckoutCombo(combo), position,
                           *checkoutComboVFXTemplate[shown]);
    }
    PlayComboChime(combo);
}

void VFXManager::PlayComboChime(int combo) {
    const GameParameters& tuning = GameParameters::Get();
    const int heard = std::min(combo, 5) - 2;
    if (heard >= 0 && heard < std::ssize(tuning.comboCheckoutSFX))
        SFXSingletonPlayer::StaticPlay(tuning.comboCheckoutSFX[heard], tuning.scoreAMG);
}

void VFXManager::OnProductServed(const IntAndCustomer& served) {
    if (served.serviceChainCombo > 1) StartRoutine(ShowServiceChainCombo(served.serviceChainCombo));
}

Routine VFXManager::ShowServiceChainCombo(int combo) {
    co_await WaitForDurationInLevel(10);
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(tuning.TextForServiceChaiCombo(combo), tuning.ScoreForServiceChainCombo(combo),
                       HeroAnchor(), *serviceChainComboVFXTemplate);
    PlayComboChime(combo);
}

void VFXManager::OnMoodIncreased(Ref<Customer> customer) {
    if (!inWorldHeartVFX) return Log::Error("inWorldHeartVFX is not set in VFX manager");
    if (!customer) return;
    const Ref<Station> station = customer->currentStation();
    const bool fromStation =
        customer->mood && customer->mood->MoodChangeSource == CustomerMood::MoodSource::Station && station;
    const Vector3 start =
        fromStation ? station->GetNearestCharacterPoint(*customer)->WorldPosition() : HeroAnchor();
    const bool golden = customer->mood && customer->mood->IsGolden();
    PopHeart(golden, ToHeartCanvas(start),
             Target([this, customer] { return ToHeartCanvas(BalloonAnchor(*customer)); }), 5, false, nullptr,
             [customer] {
                 const GameParameters& tuning = GameParameters::Get();
                 SFXSingletonPlayer::StaticPlay(tuning.customerMoodIncreasedSFX, tuning.customerAMG);
                 if (customer && customer->moodUI) customer->moodUI->OnHeartArrivedOnMoodUI();
             });
    if (VFXEnabled) inWorldHeartVFXPool->Spawn().As<InWorldHeartVFX>()->InitForCustomer(customer);
}

void VFXManager::OnScoreChanged(int score) {
    const int previous = std::exchange(previousScore, score);
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    if (!level || level->starScore.size() < 3) return;
    const std::vector<int>& stars = level->starScore;
    for (int star = 0; star < 3; ++star) {
        if (score < stars[star]) return;
        if (previous < stars[star]) StarReached(star + 1);
    }
}

void VFXManager::StarReached(int star) {
    const bool challenge = LevelScheduler::RunningLevel()->isChallenge;
    const auto& templates = challenge ? diamondsReachedFeedbackVFXTemplate : starsReachedFeedbackVFXTemplate;
    if (star - 1 >= std::ssize(templates) || !templates[star - 1]) return;
    const std::string text =
        Localization::Localize(challenge ? "GUI_Global_DiamondsReached" : "GUI_Global_StarsReached");
    const Ref<VFXMessageFeedbackUI> message =
        CreateMessageFeedbackTextVFX(text, 1000, messageFeedbackVFXAnchor->Position(), templates[star - 1]);
    // The same chime as the star's on the result screen.
    const GameParameters& tuning = GameParameters::Get();
    if (star - 1 < std::ssize(tuning.resultStarReached))
        SFXSingletonPlayer::StaticPlay(tuning.resultStarReached[star - 1], tuning.scoreAMG);
    message->parentCanvas->SetSortingOrder(starMessageSortingOrder);
    if (star >= 2 && star - 1 < std::ssize(particlesCountForStars))
        message->PlayParticles(particlesCountForStars[star - 1]);
}

void VFXManager::OnEndOfService() {
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    if (level && level->isGameIntro) return;
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Global_EndOfService"), 1500,
                                 messageFeedbackVFXAnchor->Position());
    const GameParameters& tuning = GameParameters::Get();
    if (tuning.endOfServiceMusic && Kvo::MusicManager::Instance())
        Kvo::MusicManager::Instance()->InterruptWithMusic(tuning.endOfServiceMusic, true);
}

void VFXManager::OnStartOfService(const LevelComposition& level) {
    if (level.balancing->showShop || level.balancing->isChallenge) return;
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Global_StartOfService"), 900,
                                 messageFeedbackVFXAnchor->Position());
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.startOfServiceMusic, tuning.scoreAMG);
}

void VFXManager::OnStartOfShop() {
    CreateMessageFeedbackTextVFX(Localization::Localize("GUI_Shop_Welcome"), 900,
                                 messageFeedbackVFXAnchor->Position());
}

void VFXManager::OnCustomerWorkStarted(const CustomerAndAnimation& work) {
    if (work.animation.duration <= minimumTimeForClock || !workClock || !work.customer) return;
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(BalloonAnchor(*work.customer), true);
    canvas->GetGameObject().SetName(work.customer->Name() + "_ClockCanvas");
    const Ref<WorkClock_UI> clock = Instantiate(*workClock, canvas->GetTransform());
    clock->StartTime = LevelScheduler::levelTime();
    clock->EndTime = clock->StartTime + work.animation.duration;
}

void VFXManager::OnCustomerSwap(Ref<Customer> customer) {
    if (!customer) return;
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(tuning.GetSwapCustomerMessage(), tuning.swapCustomersPoints, BalloonAnchor(*customer),
                       *swapCustomerVFXTemplate);
    SFXSingletonPlayer::StaticPlay(tuning.onSwapSFX, tuning.scoreAMG);
}

void VFXManager::OnMinigameStarted() {
    StartRoutine(ReturnHeartsSoon());
}

Routine VFXManager::ReturnHeartsSoon() {
    co_await WaitForSeconds(0.1f);
    spinningHeartsPool->DespawnAll();  // their flights go on, and still score
}

void VFXManager::OnMouseFound(Ref<FindTheMouseGame> mouse) {
    if (!mouse) return;
    const Vector3 at = mouse->GetTransform().Position();
    CreateScoreTextVFX(Localization::Localize(mouse->MessageMouseFound()),
                       GameParameters::Get().scoreForFindingMouse, at, *objectiveAdvanceVFXTemplate);
    PopHeartsFromPos(at);
}

void VFXManager::OnMoleFound(Ref<Transform> mole) {
    if (!mole) return;
    CreateScoreTextVFX(Localization::Localize("GUI_Bonus_Score"), GameParameters::Get().scoreForFindingMole,
                       mole->Position(), *objectiveAdvanceVFXTemplate);
    PopHeartsFromPos(mole->Position());
}

void VFXManager::OnObjectiveProgress(Ref<BaseObjective> objective) {
    if (!objective->progressMessage.empty()) {
        const Ref<TextWithScoreFeedbackUI> shown = CreateScoreTextVFX(
            Localization::Localize(objective->progressMessage), objective->scoreForProgress,
            objective->MessagePosition(), *objectiveAdvanceVFXTemplate);
        if (objective->scoreForProgress <= 0 && shown->scoreText) shown->scoreText->SetText("");
    }
    if (objective->heartForProgress > 0 && VFXEnabled)
        StartRoutine(
            ShowHeartsAtPos(objective->MessagePosition(), objective->heartForProgress,
                            static_cast<float>(GameParameters::Get().oneHeartCheckoutDuration) / 1000));
}

void VFXManager::OnObjectiveEnded(Ref<BaseObjective> objective) {
    if (objective->IsSuccessfull && !objective->successMessage.empty())
        StartRoutine(ShowObjectiveSuccess(objective));
}

Routine VFXManager::ShowObjectiveSuccess(Ref<BaseObjective> objective) {
    if (objective->showEndMessageDelay > 0) co_await WaitForDurationInLevel(objective->showEndMessageDelay);
    if (!objective) co_return;
    const Ref<TextWithScoreFeedbackUI> shown =
        CreateScoreTextVFX(Localization::Localize(objective->successMessage), objective->scoreForObjective,
                           objective->MessagePosition(), *objectiveAdvanceVFXTemplate);
    if (objective->scoreForObjective <= 0 && shown->scoreText) shown->scoreText->SetText("");
}

void VFXManager::PopHeartsFromPos(Vector3 worldPosition) {
    const GameParameters& tuning = GameParameters::Get();
    if (VFXEnabled)
        StartRoutine(ShowHeartsAtPos(worldPosition, tuning.heartCountWhenMouseFound,
                                     static_cast<float>(tuning.oneHeartCheckoutDuration) / 1000));
}

Routine VFXManager::ShowHeartsAtPos(Vector3 startPosition, int heartCount, float delay) {
    if (!VFXEnabled) co_return;
    const Vector2 start = ToHeartCanvas(startPosition);
    for (int i = 0; i < heartCount; ++i) {
        PopHeartFromPositionToScore(false, start, false);
        co_await WaitForSeconds(delay);
    }
}

void VFXManager::OnMoodDrop(Ref<Customer> customer) {
    if (!customer) return;
    if (moodDropVFX) {
        const Ref<MoodDrop_UI> puff = moodDropPool->Spawn().As<MoodDrop_UI>();
        puff->GetComponent<RectTransform>()->SetAnchoredPosition(ToHeartCanvas(BalloonAnchor(*customer)));
    }
    if (moodDropParticles) moodDropParticlesPool->Spawn().As<InWorldHeartVFX>()->InitForCustomer(customer);
}

void VFXManager::OnCustomerGolden(Ref<Customer> customer) {
    if (!customer) return;
    CreateTextVFX(Localization::Localize("GUI_Bonus_Golden"), BalloonAnchor(*customer),
                  *goldenTextVFXTemplate);
}

void VFXManager::OnSelfCookingStarted(Ref<SelfCookingItemButton> item) {
    if (!item || !item->decays || !decayClock || !item->clockPoint.First()) return;
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(item->clockPoint.WorldPosition(), true);
    canvas->GetGameObject().SetName(item->Name() + "_DecayCanvas");
    Instantiate(*decayClock, canvas->GetTransform())->parentButton = item;
}

void VFXManager::ShowSimpleText(const FeedbackSimpleText& message) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(messageFeedbackVFXAnchor->Position());
    const Ref<VFXSimpleText> shown = Instantiate(*simpleTextVFXTemplate, canvas->GetTransform());
    shown->SetText(message.text);
    shown->delayBeforeDisappearAnimation = message.delayBeforeDisappear;
    shown->parentCanvas = canvas;
}

void VFXManager::CreateParticlesOnTransform(const VFXPosition& position) {
    if (position.particle != "minigameClickParticlesPool" || !minigameClickVFX || !position.target) return;
    const Ref<Kvo::AutoDespawnPoolableMono> effect = minigameClickParticlesPool->Spawn();
    effect->GetTransform().SetPosition(position.target->Position());
}

void VFXManager::CreateParticlesOnClick(const std::unique_ptr<Kvo::AutoDespawnPool>& pool) {
    if (!pool || pool->CurrentPoolSize() == 0) return;
    const Ref<Kvo::AutoDespawnPoolableMono> effect = pool->Spawn();
    const auto point =
        ScreenToLocalPoint(*heartVFXCanvas, Input::PointerPosition(), CameraOf(*heartVFXCanvas));
    if (const auto rect = effect->GetComponent<RectTransform>(); rect && point)
        rect->SetAnchoredPosition(*point - heartVFXCanvas->GetRect().Center());
}
