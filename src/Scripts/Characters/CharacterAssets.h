#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/AnimatorController.h"
#include "Framework/Maths/MinMaxRange.h"
#include "Framework/Sound/SFX.h"

/// The timing of a face. Durations are ms of scaled game time.
class CharacterParameters : public Asset {
public:
    static void Describe(Schema<CharacterParameters>& schema);

    int facialExpressionBlendDuration = 100;
    Kvo::Core::MinMaxRangeInt eyeBlinkFrequency{2000, 5000};  // the wait between blinks
    Kvo::Core::MinMaxRangeInt eyeBlinkDuration{80, 200};
    float eyeClosingPercentage = 0.3f;       // the share of a blink that is spent closing
    AnimationCurve mouthOpenAnimationCurve;  // 0 to 100, over one cycle of the lips
    float mouthMouvementSpeed = 3;           // cycles a second
};

/// A build that several people share.
class CharacterBodyType : public Asset {
public:
    static void Describe(Schema<CharacterBodyType>& schema);

    AssetPtr<AnimatorController> animationController;
};

/// What a person says to the player.
class CharacterVoicePack : public Asset {
public:
    static void Describe(Schema<CharacterVoicePack>& schema);

    AssetPtr<Kvo::SFX> customerSelected;
    AssetPtr<Kvo::SFX> sendCustomerToStation;
};
