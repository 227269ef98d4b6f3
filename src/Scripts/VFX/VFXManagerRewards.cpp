// What the player earns, shown in words and score where it was earned: quick work, runs of checkouts and
// of services, swaps, golden moods, the hidden mouse, objectives, and each star as the score reaches it.
#include <algorithm>
#include <utility>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/FindTheMouseGame/FindTheMouseGame.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/CheckoutStation.h"
#include "Scripts/VFX/VFXManager.h"
#include "Scripts/VFX/VFXUI.h"

using Kvo::GameEventSystem;
using Kvo::Localization;
using Kvo::SFXSingletonPlayer;

namespace {

// Answers game events with floating texts, chimes and, for some, flying hearts. A handler picks a
// template and a point of the world and leaves the text's making and placing to the shared
// creators. Texts that may have to wait, for a run of services or an objective's success, run as
// routines on level time. Stars come from comparing each new score with the last one, kept in
// previousScore, so every change of score has to pass through OnScoreChanged.
constexpr int starMessageSortingOrder = PlaneProjHelper::TEXT_CANVAS_SORTING_ORDER + 1;

/// Which of four a run of two, three, four, or five and more is shown or heard with.
int ComboStep(int combo) {
    // Two gives 0, four gives 2, and seven gives min(7, 5) - 2 = 3. A run of one gives -1, so
    // callers must check the lower bound before they index with it.
    return std::min(combo, 5) - 2;
}

}  // namespace

void VFXManager::OnQuickAction(Ref<Customer> customer) {
    if (customer) ShowQuickHeart(*customer, Localization::Localize(GameParameters::Get().quickActionMessage));
}

void VFXManager::OnQuickService(Ref<Customer> customer) {
    if (customer)
        ShowQuickHeart(*customer, Localization::Localize(GameParameters::Get().quickServiceMessage));
}

void VFXManager::ShowQuickHeart(const Customer& customer, const std::string& text) {
    const GameParameters& tuning = GameParameters::Get();
    // The score shown is a fixed 1, for quick actions and quick services alike.
    CreateScoreTextVFX(text, 1, BalloonAnchor(customer), *heartTextVFXTemplate);
    SFXSingletonPlayer::StaticPlay(tuning.onBonusSFX, tuning.scoreAMG);
}

void VFXManager::OnQuickAssign(Ref<Customer> customer) {
    if (!customer) return;
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(Localization::Localize(tuning.quickAssignMessage), tuning.quickAssignPoints,
                       BalloonAnchor(*customer), *scoreTextVFXTemplate);
    // The text and the sound come at once, but the event waits until the heart arrives.
    PopHeartFromCustomerToScore(customer, false, &GameEventSystem::Events().quickAssignHeartReachedScore);
    SFXSingletonPlayer::StaticPlay(tuning.onQuickAssignSFX, tuning.scoreAMG);
}

void VFXManager::OnCheckoutCombo(int combo) {
    const GameParameters& tuning = GameParameters::Get();
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    // Without a checkout, or a message point set on it, the text rises from the hero.
    const Vector3 position = checkout && checkout->HasCustomBonusMessagePoint()
                                 ? checkout->checkoutComboMessagesPoint.WorldPosition()
                                 : HeroAnchor();
    const int shown = ComboStep(combo);
    // With three templates, a run of five gives step 3 and shows no text. The chime below is still
    // tried, as it has its own check.
    if (shown >= 0 && shown < std::ssize(checkoutComboVFXTemplate) && checkoutComboVFXTemplate[shown]) {
        CreateScoreTextVFX(tuning.TextForCheckoutCombo(combo), tuning.ScoreForCheckoutCombo(combo), position,
                           *checkoutComboVFXTemplate[shown]);
    }
    PlayComboChime(combo);
}

// Checkout runs and service runs share these sounds, so a change to the list is heard in both. A
// step outside the list is silent.
void VFXManager::PlayComboChime(int combo) {
    const GameParameters& tuning = GameParameters::Get();
    const int heard = ComboStep(combo);
    if (heard >= 0 && heard < std::ssize(tuning.comboCheckoutSFX))
        SFXSingletonPlayer::StaticPlay(tuning.comboCheckoutSFX[heard], tuning.scoreAMG);
}

void VFXManager::OnProductServed(const IntAndCustomer& served) {
    // A single service is no run, so texts begin at two.
    if (served.serviceChainCombo > 1) StartRoutine(ShowServiceChainCombo(served.serviceChainCombo));
}

// The run is passed by value, so the text tells its length at the time of serving, even if it has
// grown during the wait. The hero's place, however, is read after the wait.
Routine VFXManager::ShowServiceChainCombo(int combo) {
    co_await WaitForDurationInLevel(10);
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(tuning.TextForServiceChaiCombo(combo), tuning.ScoreForServiceChainCombo(combo),
                       HeroAnchor(), *serviceChainComboVFXTemplate);
    PlayComboChime(combo);
}

void VFXManager::OnCustomerSwap(Ref<Customer> customer) {
    if (!customer) return;
    const GameParameters& tuning = GameParameters::Get();
    CreateScoreTextVFX(tuning.GetSwapCustomerMessage(), tuning.swapCustomersPoints, BalloonAnchor(*customer),
                       *swapCustomerVFXTemplate);
    SFXSingletonPlayer::StaticPlay(tuning.onSwapSFX, tuning.scoreAMG);
}

void VFXManager::OnCustomerGolden(Ref<Customer> customer) {
    if (!customer) return;
    // A golden mood shows words alone, so it uses the text creator that takes no score.
    CreateTextVFX(Localization::Localize("GUI_Bonus_Golden"), BalloonAnchor(*customer),
                  *goldenTextVFXTemplate);
}

void VFXManager::OnMouseFound(Ref<FindTheMouseGame> mouse) {
    if (!mouse) return;
    const Vector3 at = mouse->GetTransform().Position();
    CreateScoreTextVFX(Localization::Localize(mouse->MessageMouseFound()),
                       GameParameters::Get().scoreForFindingMouse, at, *objectiveAdvanceVFXTemplate);
    // The hearts start where the text does, but they depend on VFXEnabled, and the text does not.
    PopHeartsFromPos(at, GameParameters::Get().heartCountWhenMouseFound);
}

void VFXManager::OnMoleFound(Ref<Transform> mole) {
    if (!mole) return;
    CreateScoreTextVFX(Localization::Localize("GUI_Bonus_Score"), GameParameters::Get().scoreForFindingMole,
                       mole->Position(), *objectiveAdvanceVFXTemplate);
    PopHeartsFromPos(mole->Position(), GameParameters::Get().heartCountWhenMouseFound);
}

void VFXManager::OnObjectiveProgress(Ref<BaseObjective> objective) {
    // The message and the hearts are independent: progress may show either, both or neither.
    if (!objective->progressMessage.empty())
        ShowObjectiveText(*objective, objective->progressMessage, objective->scoreForProgress);
    if (objective->heartForProgress > 0)
        PopHeartsFromPos(objective->MessagePosition(), objective->heartForProgress);
}

void VFXManager::OnObjectiveEnded(Ref<BaseObjective> objective) {
    // A failed objective, or one without a success message, ends without a text.
    if (objective->IsSuccessfull && !objective->successMessage.empty())
        StartRoutine(ShowObjectiveSuccess(objective));
}

Routine VFXManager::ShowObjectiveSuccess(Ref<BaseObjective> objective) {
    if (objective->showEndMessageDelay > 0) co_await WaitForDurationInLevel(objective->showEndMessageDelay);
    // The objective may have gone during the wait, so it is tested again before its message, score
    // and position are read.
    if (!objective) co_return;
    ShowObjectiveText(*objective, objective->successMessage, objective->scoreForObjective);
}

void VFXManager::ShowObjectiveText(const BaseObjective& objective, const Kvo::TextKey& message, int score) {
    const Ref<TextWithScoreFeedbackUI> shown = CreateScoreTextVFX(
        Localization::Localize(message), score, objective.MessagePosition(), *objectiveAdvanceVFXTemplate);
    // The creator writes the score with its sign, so zero would read "+0". It is blanked only
    // after the text has been placed, so the place was chosen with the score still counted in its
    // width.
    if (score <= 0 && shown->scoreText) shown->scoreText->SetText("");
}

void VFXManager::OnScoreChanged(int score) {
    // Stored before any return, so that a change made while no level runs is not taken for a new
    // gain later.
    const int previous = std::exchange(previousScore, score);
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    if (!level || level->starScore.size() < 3) return;
    const std::vector<int>& stars = level->starScore;
    for (int star = 0; star < 3; ++star) {
        // Leaving at the first star out of reach relies on the thresholds being in rising order.
        if (score < stars[star]) return;
        // With stars at 100, 200 and 300, a score going from 90 to 250 reports star 1, then star
        // 2. Going on from 250 to 260 reports none, as both were already passed.
        if (previous < stars[star]) StarReached(star + 1);
    }
}

// Stars count from 1 and the lists from 0, hence star - 1 throughout. A level must be running,
// which OnScoreChanged has checked.
void VFXManager::StarReached(int star) {
    const bool challenge = LevelScheduler::RunningLevel()->isChallenge;
    const auto& templates = challenge ? diamondsReachedFeedbackVFXTemplate : starsReachedFeedbackVFXTemplate;
    // An empty slot is turned away here, as the message creator would put its general template in
    // its place. The chime and the particles are then left out too.
    if (star - 1 >= std::ssize(templates) || !templates[star - 1]) return;
    const std::string text =
        Localization::Localize(challenge ? "GUI_Global_DiamondsReached" : "GUI_Global_StarsReached");
    const Ref<VFXMessageFeedbackUI> message =
        CreateMessageFeedbackTextVFX(text, 1000, messageFeedbackVFXAnchor->Position(), templates[star - 1]);
    // The same chime as the star's on the result screen.
    const GameParameters& tuning = GameParameters::Get();
    if (star - 1 < std::ssize(tuning.resultStarReached))
        SFXSingletonPlayer::StaticPlay(tuning.resultStarReached[star - 1], tuning.scoreAMG);
    // One step above the order of the floating texts, so that the star's message is drawn over
    // them.
    message->parentCanvas->SetSortingOrder(starMessageSortingOrder);
    // The first star has no particles, whatever the list holds for it; star 2 reads entry 1 and
    // star 3 entry 2.
    if (star >= 2 && star - 1 < std::ssize(particlesCountForStars))
        message->PlayParticles(particlesCountForStars[star - 1]);
}
