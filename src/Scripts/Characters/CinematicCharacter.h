#pragma once

#include "Scripts/Characters/CharacterBehaviour.h"
#include "Scripts/Characters/FacialExpression.h"
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"

/// An extra. It runs on the game's time rather than the level's, so it walks while a cut-scene has stopped
/// the shift, and its face slides between two expressions with its attention.
class CinematicCharacter : public CharacterBehaviour {
public:
    static void Describe(Schema<CinematicCharacter>& schema);

    float Speed() const override { return cineSpeed > 0 ? cineSpeed : speed; }
    void OnActionFinished() override;

    /// Takes the place of whatever it was doing.
    void CinematicMoveTo(Vector3 position, float walkingSpeed) override;

    void SetAttention(float value) { currentAttention = value; }
    void SetFacialExpressionFrom(AssetPtr<FacialExpression> value) {
        facialExpressionFrom = std::move(value);
    }
    void SetFacialExpressionTo(AssetPtr<FacialExpression> value) { facialExpressionTo = std::move(value); }
    void SetFromPercent(float value) { fromPercent = value; }
    void SetToPercent(float value) { toPercent = value; }
    void StopLerpBetweenFromToExpressions() { facialExpressionFrom = facialExpressionTo = nullptr; }

    /// For the objectives that let the player pick an extra: the pointer lights it up, a blink calls for it.
    void OnPointerEnter();
    void OnPointerExit();
    void HighlightBlink();
    virtual void StopHighlightBlink();

protected:
    void OnEnable() override;
    void Tick() override;
    virtual void OnEmptyQueueAfterActionFinished();

private:
    void ShowAttention();

    std::vector<Ref<SimpleInstancedMaterialControl>> materialControlers;
    AssetPtr<FacialExpression> facialExpressionFrom;
    AssetPtr<FacialExpression> facialExpressionTo;
    float fromPercent = 1;  // the attention that shows the first face in full
    float toPercent = 0;    // and the second
    float currentAttention = 0;
    float cineSpeed = -1;
};
