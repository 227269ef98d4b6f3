#pragma once

#include "Framework/Core/KvoMono.h"
#include "Scripts/Characters/FacialExpression.h"

class Character;

/// Puts an expression on the Character of its object, at once, whenever it is enabled.
class FacialExpressionOverride : public Kvo::KvoMono {
public:
    static void Describe(Schema<FacialExpressionOverride>& schema);

    void ChangeExpression(AssetPtr<FacialExpression> expression);

private:
    void OnEnable() override;

    AssetPtr<FacialExpression> facialExpression;
    Ref<Character> character;  // of the same object
};
