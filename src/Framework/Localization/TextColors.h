#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Prelude.h"

namespace Kvo {

/// The colours that translators can name, as in "%c:gold%three stars%ce%".
class TextColors : public Asset {
public:
    struct ColorName {
        static void Describe(Schema<ColorName>& schema);

        std::string Name;
        Engine::Color Color;
    };

    static void Describe(Schema<TextColors>& schema);

    /// Eight hexadecimal digits; "FFFFFF" for an unknown name.
    std::string GetRGB(std::string_view colorName) const;

    /// Turns that markup into the tags of rich text. A coloured run lies within one line.
    std::string ColorizeText(std::string_view text) const;

    std::vector<ColorName> colorNames;
};

}  // namespace Kvo
