/*
 * Replaces a label's font according to the language, using a list of overrides for each original
 * font. The overrider remembers the label's own font, applies the override once at Init, and
 * applies it again on both localization events. Without a label it stops before listening; without
 * a list it warns and leaves the font alone.
 */
#include "Framework/Localization/LocalizedFonts.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"

namespace Kvo {

ENGINE_REGISTER(LocalizedFontList);
ENGINE_REGISTER(LocalizedFontOverrider);

void LocalizedFontList::FontAndLoc::Describe(Schema<FontAndLoc>& schema) {
    schema.Field("language", &FontAndLoc::language).Field("fontAsset", &FontAndLoc::fontAsset);
}

void LocalizedFontList::FontOverride::Describe(Schema<FontOverride>& schema) {
    schema.Field("originalFont", &FontOverride::originalFont)
        .Field("overrideFont", &FontOverride::overrideFont);
}

void LocalizedFontList::Describe(Schema<LocalizedFontList>& schema) {
    schema.Field("fontOverrides", &LocalizedFontList::fontOverrides);
}

AssetPtr<Font> LocalizedFontList::FontForLanguage(SystemLanguage language,
                                                  const AssetPtr<Font>& originalFont) const {
    for (const FontOverride& entry : fontOverrides) {
        if (entry.originalFont != originalFont) continue;
        // An entry for this font that lacks the language does not end the search, so overrides for
        // one font may be spread over several entries. The first match wins.
        const auto found = std::ranges::find(entry.overrideFont, language, &FontAndLoc::language);
        if (found != entry.overrideFont.end()) return found->fontAsset;
    }
    return originalFont;
}

Routine LocalizedFontOverrider::Init() {
    text = GetComponent<Text>();
    if (!text) co_return;
    // Taken before the first override, because afterwards the label holds the substitute. Each
    // lookup starts from this font, which is also how the label gets it back in a language without
    // an override.
    originalFont = text->font;
    if (!LocalizedFontList::HasAsset())
        Log::Warning("You need a LocalizedFontList to use LocalizedFontOverrider");
    OverrideFont();

    auto events = GameEventSystem::Context(this);
    events->localizationLoaded.AddListener(this, &LocalizedFontOverrider::OverrideFont);
    events->localizationChanged.AddListener(this, &LocalizedFontOverrider::OverrideFont);
}

void LocalizedFontOverrider::OverrideFont() {
    if (text && LocalizedFontList::HasAsset())
        text->font = LocalizedFontList::Get().FontForLanguage(Localization::CurrentLanguage(), originalFont);
}

}  // namespace Kvo
