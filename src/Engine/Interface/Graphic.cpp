#include "Engine/Interface/Graphic.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color)
        .Property(
            "alpha", [](const Graphic& graphic) { return graphic.color.a; },
            [](Graphic& graphic, float alpha) { graphic.color.a = alpha; })
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
}

}  // namespace Engine
