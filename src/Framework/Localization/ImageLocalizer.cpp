/*
 * Swaps the sprite of an image for the one its config lists under the current language. The
 * component listens to both localization events from Awake until OnDestroy, and also runs on
 * enable, so an image that appears after the texts were loaded is set too.
 */
#include "Framework/Localization/ImageLocalizer.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"

namespace Kvo {

ENGINE_REGISTER(LocalizedImageConfig);
ENGINE_REGISTER(ImageLocalizer);

void LocalizedImageConfig::LocalizedImageEntry::Describe(Schema<LocalizedImageEntry>& schema) {
    schema.Field("language", &LocalizedImageEntry::language).Field("sprite", &LocalizedImageEntry::sprite);
}

void LocalizedImageConfig::Describe(Schema<LocalizedImageConfig>& schema) {
    schema.Field("key", &LocalizedImageConfig::key).Field("entries", &LocalizedImageConfig::entries);
}

AssetPtr<Sprite> LocalizedImageConfig::GetSprite(SystemLanguage language) const {
    // The first entry for a language wins; later duplicates are never reached.
    const auto found = std::ranges::find(entries, language, &LocalizedImageEntry::language);
    if (found != entries.end()) return found->sprite;
    Log::Info("No sprite found for language: {}", EnumName(language));
    return nullptr;
}

void ImageLocalizer::Describe(Schema<ImageLocalizer>& schema) {
    schema.Field("image", &ImageLocalizer::image).Field("config", &ImageLocalizer::config);
}

void ImageLocalizer::Localize() {
    if (!image || !config) return;
    // An entry without a sprite counts like a missing entry: the image keeps what it shows, which
    // may be the previous language's picture.
    if (auto sprite = config->GetSprite(Localization::CurrentLanguage())) image->sprite = std::move(sprite);
}

void ImageLocalizer::Awake() {
    auto events = GameEventSystem::Context(this);
    events->localizationLoaded.AddListener(this, &ImageLocalizer::Localize);
    events->localizationChanged.AddListener(this, &ImageLocalizer::Localize);
}

void ImageLocalizer::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

}  // namespace Kvo
