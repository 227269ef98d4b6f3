#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Maths/Color.h"

namespace Engine {

/// A choice among the Quicksand and Noto Sans families. What a family lacks is taken from Noto Sans.
class Font : public Asset {
public:
    static void Describe(Schema<Font>& schema);

    std::string family = "Quicksand Medium";
    std::string boldFamily = "Quicksand";
};

/// The finish of a text's letters. Lengths are fractions of the font size, so one serves every size.
class FontMaterial : public Asset {
public:
    static void Describe(Schema<FontMaterial>& schema);

    Color faceColor;    // multiplies the text's own
    float outline = 0;  // how far it reaches out from a letter's edge
    Color outlineColor = Color::black;
    Vector2 shadow;  // its offset; none if zero
    Color shadowColor = Color::black;
};

}  // namespace Engine
