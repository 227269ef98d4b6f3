/*
 * Stores an expression and passes its settings to the Character of the same object, on enabling
 * and on each call of ChangeExpression.
 */
#include "Scripts/Characters/FacialExpressionOverride.h"

#include "Scripts/Characters/Character.h"

ENGINE_REGISTER(FacialExpressionOverride);

void FacialExpressionOverride::Describe(Schema<FacialExpressionOverride>& schema) {
    schema.Field("facialExpression", &FacialExpressionOverride::facialExpression)
        .Method("ChangeExpression", &FacialExpressionOverride::ChangeExpression);
}

void FacialExpressionOverride::OnEnable() {
    ChangeExpression(facialExpression);
}

void FacialExpressionOverride::ChangeExpression(AssetPtr<FacialExpression> expression) {
    // The parameter is a copy, so OnEnable can pass this very field. A null expression is stored
    // too, and leaves the character's face alone.
    facialExpression = std::move(expression);
    character = GetComponent<Character>();
    if (!character) {
        Engine::Log::Warning("FacialExpressionOverride component cannot find a Character component");
    } else if (facialExpression) {
        character->SetCurrentFacialExpressionSettings(facialExpression->settings);
    }
}
