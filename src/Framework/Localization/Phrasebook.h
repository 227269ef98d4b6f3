#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Framework/Localization/TextColors.h"

namespace Kvo {

/// The texts of one language, by key.
struct Phrasebook {
    /// The text with its colours applied. An unknown key stands for itself, with a warning.
    std::string Look(std::string_view key, const AssetPtr<TextColors>& colors) const;

    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace Kvo
