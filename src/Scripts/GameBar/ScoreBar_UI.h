#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Framework/Core/KvoMono.h"

class EndOfShiftCamera;
class LevelBalancing;
class ScoreBarStar;
namespace Engine {
class Animator;
}

/// A level's score against its three stars. The bar is not even: each star sits where the layout puts it,
/// the score between two thresholds is spread over the space between their markers, and a last stretch
/// follows the third. The top bar animates it on every change; the result screens fill it once and count
/// what each new star earns; the world map shows a best score at once.
class ScoreBar_UI : public Kvo::KvoMono {
public:
    static void Describe(Schema<ScoreBar_UI>& schema);

    /// Before any fill or position: the curves come from the level's thresholds.
    void InitWithBalancing(const AssetPtr<LevelBalancing>& balancing);

    void SetForScore(int score);

    /// Fills towards the score. Fills that run together share the bar, so each makes it go faster.
    void AnimateForScore(int score);
    Routine FillWithAnimation(int playerScore, bool isResultScreen);

    void SetPreviousBestStars(int value) { previousBestStars = value; }
    /// Told when a result screen's fill is done; none on other bars.
    void SetEndOfShiftCamera(Ref<EndOfShiftCamera> camera) { endOfShiftCamera = std::move(camera); }
    void AnimateMouseFound();

    /// Where the fill ends just now, measured from the middle of the given rectangle.
    Vector2 BarPositionForCurrentFill(const RectTransform& parentCanvas) const;

    Ref<RectTransform> GetFillRectangle() const;
    const std::string& GetScoreText() const { return scoreText->text; }

private:
    void FillScoreBarImage(float fraction);
    void ShowCounter();
    void StarReached(int index, bool isResultScreen);
    Routine Glow();

    Ref<Image> scoreImage;
    Ref<RectTransform> background;  // as wide as a full bar
    Ref<Image> additiveScoreImage;
    Ref<Image> glowImage;
    float maxAdditiveAlpha = 0;
    float additiveAlphaDecreaseSpeed = 1;  // a second
    float glowAlphaDecreaseSpeed = 1;
    std::vector<Ref<ScoreBarStar>> stars;
    std::vector<Ref<ScoreBarStar>> diamonds;
    std::vector<float> fillForStar{0, 0.3f, 0.6f, 0.9f, 1};  // at no score, each star and a full bar
    Ref<Text> scoreText;
    Ref<GameObject> starUnlockVFX;
    Ref<GameObject> moneyUnlockVFX;
    float scoreFillDuration = 3;  // s, across the whole bar
    float scoreFillDelay = 0.25f;
    Ref<Animator> mouseFoundAnimation;
    Ref<Text> dayText;
    Ref<Text> challengeNumberText;
    Ref<Text> coinsReceivedText;
    Ref<Animator> counterAnimation;

    std::vector<Ref<ScoreBarStar>> currentScoreBarStars;
    float currentScoreDisplayValue = 0;
    AnimationCurve fillCurve;
    AnimationCurve invertFillCurve;
    float scoreCurveEvaluation = 0;
    float scoreFillSpeed = 0;
    AssetPtr<LevelBalancing> currentBalancing;
    Color additiveColor = Color::clear;
    Color glowColor = Color::clear;
    int totalCoinsDisplayValue = 0;
    int totalDiamondDisplayValue = 0;
    int previousBestStars = 0;
    Ref<EndOfShiftCamera> endOfShiftCamera;
    int fullBarScore = 0;  // the highest score whose fill ran past the end of the bar
};
