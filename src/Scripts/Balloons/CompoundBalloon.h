#pragma once

#include "Engine/Interface/Image.h"
#include "Scripts/Balloons/Balloon.h"

struct CompoundRecipeStep;

/// The heroine's recipe as she taps it: the dish so far and the next ingredient merge into the next dish.
/// After the final merge it closes itself.
class CompoundBalloon : public Balloon {
public:
    static void Describe(Schema<CompoundBalloon>& schema);

    void SetForStep(const CompoundRecipeStep& step, bool first);
    void SetForFinalStep(const CompoundRecipeStep& step);
    void CloseBalloon() { Close(); }
    void ChangeBalloonDisplayedSprite(const AssetPtr<Sprite>& sprite) override;

    Ref<Image> leftImage;
    Ref<Image> rightImage;
    Ref<Image> resultImage;
    Ref<Animator> compoundAnimator;  // the merges

private:
    static void Show(const Ref<Image>& image, const AssetPtr<Sprite>& sprite);

    AssetPtr<Sprite> currentStepSprite;
};

/// Goes on the state of the final merge, and closes the balloon when that is 90 % through.
class CompoundFinishedState : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

    Ref<CompoundBalloon> parentBalloon;
    bool hasClosed = false;
};
