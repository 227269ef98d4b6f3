/*
 * Registers the font and letter finish assets and ties their fields to names in the schema. Data
 * refers to the fields by these strings, so changing one breaks that link.
 */
#include "Engine/Text/Font.h"

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(Font);
ENGINE_REGISTER(FontMaterial);

void Font::Describe(Schema<Font>& schema) {
    schema.Field("family", &Font::family).Field("boldFamily", &Font::boldFamily);
}

void FontMaterial::Describe(Schema<FontMaterial>& schema) {
    schema.Field("faceColor", &FontMaterial::faceColor)
        .Field("outline", &FontMaterial::outline)
        .Field("outlineColor", &FontMaterial::outlineColor)
        .Field("shadow", &FontMaterial::shadow)
        .Field("shadowColor", &FontMaterial::shadowColor);
}

}  // namespace Engine
