#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Platform/SystemLanguage.h"
#include "Framework/Localization/TextColors.h"

namespace Kvo {

/// The texts of one language, by key.
struct Phrasebook {
    /// A translation as labels should get it. In Arabic and Hebrew each paragraph starts with an invisible
    /// right-to-left mark, so that it reads from the right even when it opens with a Latin word, a
    /// coloured run or a placeholder that a name replaces.
    static std::string InReadingDirection(std::string_view text, SystemLanguage language);

    /// The text with its colours applied. An unknown key stands for itself, with a warning.
    std::string Look(std::string_view key, const AssetPtr<TextColors>& colors) const;

    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace Kvo
