#pragma once

#include <vector>

#include "Engine/Interface/Text.h"
#include "Engine/Platform/SystemLanguage.h"
#include "Framework/Core/AssetSingleton.h"
#include "Framework/Core/KvoMono.h"

namespace Kvo {

/// The fonts that stand in for others in certain languages. No font means the usual one, as on a label.
class LocalizedFontList : public AssetSingleton<LocalizedFontList> {
public:
    struct FontAndLoc {
        static void Describe(Schema<FontAndLoc>& schema);

        SystemLanguage language = SystemLanguage::Unknown;
        AssetPtr<Font> fontAsset;
    };

    struct FontOverride {
        static void Describe(Schema<FontOverride>& schema);

        AssetPtr<Font> originalFont;
        std::vector<FontAndLoc> overrideFont;
    };

    static void Describe(Schema<LocalizedFontList>& schema);

    AssetPtr<Font> FontForLanguage(SystemLanguage language, const AssetPtr<Font>& originalFont) const;

    std::vector<FontOverride> fontOverrides;
};

/// Keeps its object's label in the font that the current language wants in place of the label's own.
class LocalizedFontOverrider : public KvoMono {
    Routine Init() override;
    void OverrideFont();

    Ref<Text> text;
    AssetPtr<Font> originalFont;
};

}  // namespace Kvo
