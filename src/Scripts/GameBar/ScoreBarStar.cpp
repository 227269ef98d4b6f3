/*
 * Shows one threshold marker of the score bar, either at once through ShowStar or by switching on
 * its animation through Play.
 */
#include "Scripts/GameBar/ScoreBarStar.h"

#include "Engine/Animation/Animator.h"

ENGINE_REGISTER(ScoreBarStar);

void ScoreBarStar::Describe(Schema<ScoreBarStar>& schema) {
    schema.Field("filledImage", &ScoreBarStar::filledImage)
        .Field("animator", &ScoreBarStar::animator)
        .Field("scoreText", &ScoreBarStar::scoreText)
        .Field("changeTextColorIfUnlocked", &ScoreBarStar::changeTextColorIfUnlocked)
        .Field("unlockedTextMaterial", &ScoreBarStar::unlockedTextMaterial);
}

void ScoreBarStar::Play() {
    if (animator) animator->SetEnabled(true);
}

void ScoreBarStar::ShowStar(bool show) {
    if (filledImage) filledImage->SetActive(show);
    // The text changes in one direction only: hiding the star leaves its material and colour as
    // they are.
    if (show && changeTextColorIfUnlocked && scoreText) {
        scoreText->fontMaterial = unlockedTextMaterial;
        scoreText->color = Color::white;
    }
}

void ScoreBarStar::SetScore(int score) {
    if (scoreText) scoreText->SetText(std::to_string(score));
}

// Adds the rectangle's middle, measured from its pivot, to the pivot's place: a 40 by 40 picture
// with its pivot in the lower left corner at (5, 5) gives (25, 25). Unlike the other methods, this
// one needs filledImage to be set.
Vector2 ScoreBarStar::GetStarCenter() const {
    const auto& rect = *filledImage->GetComponent<RectTransform>();
    return rect.AnchoredPosition() + rect.GetRect().Center();
}
