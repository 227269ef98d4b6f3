/*
 * Writes the text for a localization id into the label on the same object, and renews it on both
 * localization events. The font is seen to before the text: if the list has a substitute for the
 * label's font, a LocalizedFontOverrider is put in charge of it. A variant picks between two ids
 * by device.
 */
#include "Framework/Localization/TextLocalizer.h"

#include "Engine/Platform/Device.h"
#include "Engine/Text/Unicode.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Framework/Localization/Localization.h"
#include "Framework/Localization/LocalizedFonts.h"

namespace Kvo {

ENGINE_REGISTER(TextLocalizer);
ENGINE_REGISTER(MultiPlatformTextLocalizer);

void TextLocalizer::Describe(Schema<TextLocalizer>& schema) {
    schema.Field("localizationId", &TextLocalizer::localizationId)
        .Field("toUpperInvariant", &TextLocalizer::toUpperInvariant);
}

void TextLocalizer::Awake() {
    text = GetComponent<Text>();
    OverrideFontIfNeeded();

    auto events = GameEventSystem::Context(this);
    events->localizationLoaded.AddListener(this, &TextLocalizer::OnLanguageChanged);
    events->localizationChanged.AddListener(this, &TextLocalizer::OnLanguageChanged);
}

void TextLocalizer::Localize() {
    if (!text) return;
    const std::string localized = Localization::Localize(GetLocalizationId());
    text->SetText(toUpperInvariant ? Unicode::ToUpper(localized) : localized);
    // The style is not set back, so later calls find it already bold and leave it.
    if (text->fontStyle == Text::FontStyle::Italic) text->fontStyle = Text::FontStyle::BoldItalic;
}

void TextLocalizer::OnLanguageChanged() {
    Log::Info("LanguageChanged in text localizer");
    OverrideFontIfNeeded();
    Localize();
}

void TextLocalizer::OverrideFontIfNeeded() {
    if (!text || !LocalizedFontList::HasAsset()) return;
    // The lookup returns the font it was given when there is no substitute, so a difference means
    // there is one. If a font is replaced only in Japanese, a label that starts in English gets no
    // overrider until the language changes to Japanese.
    if (LocalizedFontList::Get().FontForLanguage(Localization::CurrentLanguage(), text->font) != text->font)
        EnsureExists<LocalizedFontOverrider>(GetGameObject());
}

void MultiPlatformTextLocalizer::Describe(Schema<MultiPlatformTextLocalizer>& schema) {
    schema.Inherit<TextLocalizer>().Field("pcLocalizationId", &MultiPlatformTextLocalizer::pcLocalizationId);
}

const TextKey& MultiPlatformTextLocalizer::GetLocalizationId() const {
    // Touch support decides, not the platform: a computer with a touch screen that reports it uses
    // localizationId as well.
    return Device::Get().touchSupported ? localizationId : pcLocalizationId;
}

}  // namespace Kvo
