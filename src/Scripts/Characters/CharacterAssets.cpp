/*
 * Registers three data-only asset types and binds their members to string keys through member
 * pointers; no other behaviour lives here.
 */
#include "Scripts/Characters/CharacterAssets.h"

ENGINE_REGISTER(CharacterParameters);
ENGINE_REGISTER(CharacterBodyType);
ENGINE_REGISTER(CharacterVoicePack);

void CharacterParameters::Describe(Schema<CharacterParameters>& schema) {
    // The keys are plain strings with no tie to the member names: renaming a member leaves its key
    // unchanged, and a new member stays out of the schema until it is added to this chain.
    schema.Field("facialExpressionBlendDuration", &CharacterParameters::facialExpressionBlendDuration)
        .Field("eyeBlinkFrequency", &CharacterParameters::eyeBlinkFrequency)
        .Field("eyeBlinkDuration", &CharacterParameters::eyeBlinkDuration)
        .Field("eyeClosingPercentage", &CharacterParameters::eyeClosingPercentage)
        .Field("mouthOpenAnimationCurve", &CharacterParameters::mouthOpenAnimationCurve)
        .Field("mouthMouvementSpeed", &CharacterParameters::mouthMouvementSpeed);
}

void CharacterBodyType::Describe(Schema<CharacterBodyType>& schema) {
    schema.Field("animationController", &CharacterBodyType::animationController);
}

void CharacterVoicePack::Describe(Schema<CharacterVoicePack>& schema) {
    schema.Field("customerSelected", &CharacterVoicePack::customerSelected)
        .Field("sendCustomerToStation", &CharacterVoicePack::sendCustomerToStation);
}
