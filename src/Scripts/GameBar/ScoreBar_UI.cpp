/*
 * Shows a score as a growing bar with markers at the star thresholds, and on the result screen
 * also counts up the reward. InitWithBalancing must come first: it picks the markers and builds
 * two opposite curves, score to fill and fill to score, on which the other methods rely. The
 * animation advances the fill at a steady speed and derives the number from it, so text, bar and
 * markers agree. It keeps its progress in members, so the next score continues from where the bar
 * stands.
 */
#include "Scripts/GameBar/ScoreBar_UI.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Framework/Saves/PlayerData.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GUI/EndOfShiftCamera.h"
#include "Scripts/GameBar/ScoreBarStar.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/ScoreSystem/VorloPlayerData.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::PlayerData;

ENGINE_REGISTER(ScoreBar_UI);

void ScoreBar_UI::Describe(Schema<ScoreBar_UI>& schema) {
    using Self = ScoreBar_UI;
    schema.Field("scoreImage", &Self::scoreImage)
        .Field("background", &Self::background)
        .Field("additiveScoreImage", &Self::additiveScoreImage)
        .Field("glowImage", &Self::glowImage)
        .Field("maxAdditiveAlpha", &Self::maxAdditiveAlpha)
        .Field("additiveAlphaDecreaseSpeed", &Self::additiveAlphaDecreaseSpeed)
        .Field("glowAlphaDecreaseSpeed", &Self::glowAlphaDecreaseSpeed)
        .Field("stars", &Self::stars)
        .Field("diamonds", &Self::diamonds)
        .Field("fillForStar", &Self::fillForStar)
        .Field("scoreText", &Self::scoreText)
        .Field("starUnlockVFX", &Self::starUnlockVFX)
        .Field("moneyUnlockVFX", &Self::moneyUnlockVFX)
        .Field("scoreFillDuration", &Self::scoreFillDuration)
        .Field("scoreFillDelay", &Self::scoreFillDelay)
        .Field("mouseFoundAnimation", &Self::mouseFoundAnimation)
        .Field("dayText", &Self::dayText)
        .Field("challengeNumberText", &Self::challengeNumberText)
        .Field("coinsReceivedText", &Self::coinsReceivedText)
        .Field("counterAnimation", &Self::counterAnimation);
}

void ScoreBar_UI::InitWithBalancing(const AssetPtr<LevelBalancing>& balancing) {
    const bool challenge = balancing->isChallenge;
    // Set before ShowCounter, which compares this list with diamonds to know which total to show.
    currentScoreBarStars = challenge ? diamonds : stars;
    if (challenge) {
        for (const Ref<ScoreBarStar>& star : stars) {
            if (star) star->GetGameObject().SetActive(false);
        }
        for (const Ref<ScoreBarStar>& diamond : diamonds) {
            if (diamond) diamond->GetGameObject().SetActive(true);
        }
        totalDiamondDisplayValue = ScoreSystem::GetAvailableDiamonds();
    } else {
        totalCoinsDisplayValue = PlayerData::LoadInt(VorloPlayerData::playerMoneyKeyName);
    }
    ShowCounter();

    scoreCurveEvaluation = 0;
    currentScoreDisplayValue = 0;
    fullBarScore = 0;
    currentBalancing = balancing;

    if (dayText || challengeNumberText) {
        const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
        // The running level's number wins over the one in the given balancing, which serves when
        // no level is running. Numbers are padded to two digits, so 7 shows as 07.
        const AssetPtr<LevelBalancing> running = scheduler ? scheduler->CurrentLevel() : nullptr;
        const std::string number =
            fmt::format("{:02}", running ? running->levelNumber : balancing->levelNumber);
        if (challenge && challengeNumberText) {
            challengeNumberText->SetText(number);
        } else if (dayText) {
            dayText->SetText(number);
        }
    }

    FillScoreBarImage(0);
    if (additiveScoreImage) additiveScoreImage->SetFillAmount(0);

    const std::vector<int>& thresholds = balancing->starScore;
    // The bar is full a little above the last threshold, so the last star does not sit at its very
    // end. starScore must not be empty.
    const float full = static_cast<float>(thresholds.back() + GameParameters::Get().extraScoreForFullBar);
    // fillForStar holds the fill for score 0, then one for each threshold, then the full bar. With
    // thresholds 100, 200, 300, an extra score of 60 and fills 0, 0.3, 0.6, 0.9, 1, the keys are 0
    // to 0, 100 to 0.3, 200 to 0.6, 300 to 0.9 and 360 to 1. The inverse holds the same pairs
    // swapped, so both lists must rise.
    std::vector<Keyframe> keys{{0, fillForStar[0]}};
    std::vector<Keyframe> inverse{{fillForStar[0], 0}};
    for (std::size_t i = 0; i < thresholds.size() && i + 1 < fillForStar.size(); ++i) {
        keys.push_back({static_cast<float>(thresholds[i]), fillForStar[i + 1]});
        inverse.push_back({fillForStar[i + 1], static_cast<float>(thresholds[i])});
    }
    keys.push_back({full, fillForStar.back()});
    inverse.push_back({fillForStar.back(), full});
    fillCurve = AnimationCurve::Smooth(std::move(keys));
    invertFillCurve = AnimationCurve::Smooth(std::move(inverse));

    for (std::size_t i = 0; i < currentScoreBarStars.size(); ++i) {
        if (!currentScoreBarStars[i]) {
            Log::Error("You haven't set the stars in the ScoreBar component");
        } else if (i < thresholds.size()) {
            currentScoreBarStars[i]->SetScore(thresholds[i]);
        }
    }
    // In bar lengths per second: a duration of 2 gives 0.5, so a full bar takes 2 seconds however
    // high its score. The duration must be above zero.
    scoreFillSpeed = 1 / scoreFillDuration;
}

// Jumps to a score without animation, sound or effects. Markers below the score are lit and the
// others put out, and a negative score counts as 0.
void ScoreBar_UI::SetForScore(int score) {
    score = std::max(score, 0);
    FillScoreBarImage(fillCurve.Evaluate(static_cast<float>(score)));
    const std::vector<int>& thresholds = currentBalancing->starScore;
    for (std::size_t i = 0; i < currentScoreBarStars.size() && i < thresholds.size(); ++i) {
        if (currentScoreBarStars[i]) currentScoreBarStars[i]->ShowStar(score >= thresholds[i]);
    }
    scoreText->SetText(ScoreSystem::ScoreToString(score));
    currentScoreDisplayValue = static_cast<float>(score);
}

void ScoreBar_UI::AnimateForScore(int score) {
    StartRoutine(FillWithAnimation(score, false));
    if (glowImage || additiveScoreImage) StartRoutine(Glow());
}

// Fills the bar up to playerScore and reports each threshold on the way. It returns only after the
// closing wait, so a caller that awaits it continues once everything has settled. A score at or
// below the one displayed skips the loop.
Routine ScoreBar_UI::FillWithAnimation(int playerScore, bool isResultScreen) {
    co_await WaitForSeconds(scoreFillDelay);
    const float target = static_cast<float>(playerScore);
    // The last inverse key is the score at which the bar is full, 360 in the example above.
    const float fullBar = invertFillCurve.Keys().back().value;
    const std::vector<int>& thresholds = currentBalancing->starScore;
    while (currentScoreDisplayValue < target && currentScoreDisplayValue < fullBar) {
        const float previous = currentScoreDisplayValue;
        // Time moves the fill, not the score, so the number runs faster where a stretch of bar
        // stands for more points.
        scoreCurveEvaluation += scoreFillSpeed * Time::Delta();
        // The upper limit stops the number at the target: if the fill has reached 0.6, which means
        // 200, and the target is 150, it shows 150. The loop condition keeps target above zero
        // here, as clamp needs its limits in order.
        currentScoreDisplayValue = std::clamp(invertFillCurve.Evaluate(scoreCurveEvaluation), 0.f, target);
        // The bar gets the same limit, expressed as a fill, so a long frame cannot push it past
        // the score.
        FillScoreBarImage(std::min(scoreCurveEvaluation, fillCurve.Evaluate(target)));
        scoreText->SetText(ScoreSystem::ScoreToString(static_cast<int>(currentScoreDisplayValue)));
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            const auto threshold = static_cast<float>(thresholds[i]);
            // A threshold counts in the step that crosses it: from 95 to 104, the one at 100 is
            // reported. No wait lies between reading previous and this test, so two fills that
            // overlap do not both report it.
            if (currentScoreDisplayValue >= threshold && previous < threshold)
                StarReached(static_cast<int>(i), isResultScreen);
        }
        co_await EndOfFrame();
    }
    // The bar ends a little past the last star, but the score goes on.
    if (currentScoreDisplayValue >= fullBar && playerScore > fullBarScore) {
        fullBarScore = playerScore;
        scoreText->SetText(ScoreSystem::ScoreToString(playerScore));
    }
    // A level may have no camera for the heroine: the result screen then shows the bar alone.
    if (isResultScreen && endOfShiftCamera) endOfShiftCamera->ResultFinished();
    // The result popup awaits this routine, so its own pause of 0.7 s starts after this one and
    // the voice follows about 1.2 s after the bar stops.
    co_await WaitForSeconds(0.5f);
}

// index counts from 0, so index 1 is the second star. A level may have more thresholds than there
// are markers; the reward and sound are then still handled.
void ScoreBar_UI::StarReached(int index, bool isResultScreen) {
    if (index < std::ssize(currentScoreBarStars) && currentScoreBarStars[index]) {
        ScoreBarStar& marker = *currentScoreBarStars[index];
        marker.Play();
        if (starUnlockVFX) {
            const Ref<GameObject> effect = Instantiate(*starUnlockVFX, marker.GetTransform());
            // The effect is a child of the marker, so its turn and scale are reset in the marker's
            // space before it is moved to the star's middle.
            effect->GetTransform().SetLocalEulerAngles(Vector3(0));
            effect->GetTransform().SetLocalScale(Vector3(1));
            if (const auto rect = effect->GetComponent<RectTransform>())
                rect->SetAnchoredPosition(marker.GetStarCenter());
        }
    }
    if (!isResultScreen) return;

    const GameParameters& tuning = GameParameters::Get();
    // Only stars above the old best count up the reward. With a previous best of 1, index 0 adds
    // nothing, while index 1 passes because 2 is more than 1.
    if (coinsReceivedText && index + 1 > previousBestStars) {
        if (moneyUnlockVFX) {
            const Ref<GameObject> effect = Instantiate(*moneyUnlockVFX, coinsReceivedText->GetTransform());
            effect->GetTransform().SetLocalScale(Vector3(1));
            if (const auto rect = effect->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
        }
        // Both totals grow, but ShowCounter displays just the one that fits the level. They are
        // for display: the result popup has already saved the reward.
        totalCoinsDisplayValue += tuning.moneyForEachStarReached;
        totalDiamondDisplayValue += 1;
        ShowCounter();
        if (counterAnimation) counterAnimation->SetTrigger("Increment");
    }
    if (index < std::ssize(tuning.resultStarReached))
        Kvo::SFXSingletonPlayer::StaticPlay(tuning.resultStarReached[index], tuning.resultScreenAMG);
}

void ScoreBar_UI::ShowCounter() {
    if (!coinsReceivedText) return;
    // The test for empty matters when neither list is filled: they would compare equal, and a
    // story level would show diamonds instead of coins.
    const bool challenge = currentScoreBarStars == diamonds && !diamonds.empty();
    coinsReceivedText->SetText(std::to_string(challenge ? totalDiamondDisplayValue : totalCoinsDisplayValue));
}

// Both alphas are members, so a score that arrives during a glow sets them back to their start.
// The loop runs until both have faded; at a speed of 2, the glow is gone after half a second. A
// speed of zero would leave its alpha up and the loop running.
Routine ScoreBar_UI::Glow() {
    additiveColor = Color{1, 1, 1, maxAdditiveAlpha};
    glowColor = Color::white;
    while (additiveColor.a > 0 || glowColor.a > 0) {
        glowColor.a = std::clamp(glowColor.a - glowAlphaDecreaseSpeed * Time::Delta(), 0.f, 1.f);
        additiveColor.a = std::clamp(additiveColor.a - additiveAlphaDecreaseSpeed * Time::Delta(), 0.f, 1.f);
        if (additiveScoreImage) {
            additiveScoreImage->color = additiveColor;
            // Follows the score picture in each frame, because the bar may still be filling during
            // the glow.
            additiveScoreImage->SetFillAmount(scoreImage->FillAmount());
        }
        if (glowImage) glowImage->color = glowColor;
        co_await EndOfFrame();
    }
}

void ScoreBar_UI::FillScoreBarImage(float fraction) {
    // Measured on the background, whose width does not change with the fill, as the fill
    // rectangle's own does in sliced mode.
    const float width = background->GetRect().Size().x;
    if (scoreImage->IsFilled()) {
        scoreImage->SetFillAmount(fraction);
    } else if (scoreImage->sprite && scoreImage->sprite->Border() != Vector4(0)) {
        RectTransform& fill = *GetFillRectangle();
        // A sliced picture is resized instead, which keeps its borders unstretched: a fraction of
        // 0.25 on a background 400 wide gives 100.
        fill.SetSize({width * fraction, fill.GetRect().Size().y});
    } else {
        return Log::Error("Score image sprite type does not support filling. Set it to Filled or Sliced.");
    }
    if (glowImage) {
        // A bar laid out for a right-to-left language grows from the right.
        const float grows = GetFillRectangle()->Pivot().x > 0.5f ? -1.f : 1.f;
        // Puts the glow at the growing end: 100 from its anchor in the example above, or -100 for
        // a bar that grows from the right.
        glowImage->GetComponent<RectTransform>()->SetAnchoredPosition({grows * width * fraction, 0});
        // Uses the colour as far as Glow has faded it, so moving the glow does not light it up
        // again.
        glowImage->color = glowColor;
    }
}

Ref<RectTransform> ScoreBar_UI::GetFillRectangle() const {
    return scoreImage->GetComponent<RectTransform>();
}

void ScoreBar_UI::AnimateMouseFound() {
    if (mouseFoundAnimation) mouseFoundAnimation->SetEnabled(true);
}

// Gives the place of the bar's end relative to the middle of parentCanvas, going through world
// space because the two need not share a parent.
Vector2 ScoreBar_UI::BarPositionForCurrentFill(const RectTransform& parentCanvas) const {
    const RectTransform& fill = *GetFillRectangle();
    const Rect area = fill.GetRect();
    // A filled picture keeps its full rectangle, so the fill amount has to be applied: 0.25 of a
    // width of 400 lies 100 from the left edge. A sliced one has already been resized to the fill,
    // so its whole width counts.
    const float share = scoreImage->IsFilled() ? scoreImage->FillAmount() : 1;
    const Vector3 end =
        fill.TransformPoint(Vector3(area.Min().x + area.Size().x * share, area.Center().y, 0));
    return Vector2(parentCanvas.InverseTransformPoint(end)) - parentCanvas.GetRect().Center();
}
