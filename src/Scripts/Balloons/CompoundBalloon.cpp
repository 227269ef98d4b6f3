/*
 * Feeds a recipe's sprites into three images and triggers the animator that merges them. The first
 * SetForStep call must have first set, since it links the animator's end state back to this
 * balloon. Later calls take the left image from the sprite kept in currentStepSprite. After
 * SetForFinalStep, the linked state closes the balloon.
 */
#include "Scripts/Balloons/CompoundBalloon.h"

#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Products/CompoundRecipe.h"
#include "Scripts/Products/IngredientButton.h"

ENGINE_REGISTER(CompoundBalloon);
ENGINE_REGISTER(CompoundFinishedState);

void CompoundBalloon::Describe(Schema<CompoundBalloon>& schema) {
    schema.Inherit<Balloon>()
        .Field("leftImage", &CompoundBalloon::leftImage)
        .Field("rightImage", &CompoundBalloon::rightImage)
        .Field("resultImage", &CompoundBalloon::resultImage)
        .Field("compoundAnimator", &CompoundBalloon::compoundAnimator);
}

void CompoundBalloon::SetForStep(const CompoundRecipeStep& step, bool first) {
    if (first) {
        Show(leftImage, step.balloonSprite);
        for (CompoundFinishedState* state : compoundAnimator->GetBehaviours<CompoundFinishedState>())
            state->parentBalloon = this;
        const GameParameters& tuning = GameParameters::Get();
        Kvo::SFXSingletonPlayer::StaticPlay(tuning.compoundPopsSFX, tuning.compoundAMG);
    } else {
        // The dish reached so far has to be read here, before currentStepSprite takes this step's
        // sprite below.
        Show(leftImage, currentStepSprite);
        compoundAnimator->SetTrigger("MergeStep");
    }
    // A step without a button empties the right image instead of keeping the last ingredient.
    Show(rightImage, step.button ? step.button->GetSprite() : nullptr);
    currentStepSprite = step.balloonSprite;
    ChangeBalloonDisplayedSprite(currentStepSprite);
}

void CompoundBalloon::SetForFinalStep(const CompoundRecipeStep& step) {
    Show(leftImage, currentStepSprite);
    Show(rightImage, step.button ? step.button->GetSprite() : nullptr);
    Show(resultImage, step.balloonSprite);
    compoundAnimator->SetTrigger("MergeFinal");
}

void CompoundBalloon::ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) {
    Show(resultImage, sprite);
}

void CompoundBalloon::Show(const Ref<Image>& image, const AssetPtr<Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

void CompoundFinishedState::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) {
    // The time test holds on every update from 0.9 on, so hasClosed lets the close through only
    // once.
    if (hasClosed || state.normalizedTime < 0.9f) return;
    hasClosed = true;
    if (parentBalloon) parentBalloon->CloseBalloon();
}
