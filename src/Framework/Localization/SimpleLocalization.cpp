/*
 * Serves texts from one table through a single global instance. Waking, changing the language and
 * replacing the table all end in LoadLanguage, which rebuilds the dictionary and then runs the one
 * callback. The callback is kept outside the instance, so it survives when a newer one takes over.
 */
#include "Framework/Localization/SimpleLocalization.h"

#include <algorithm>

#include "Engine/Platform/Device.h"

namespace Kvo {
namespace {

struct State {
    Ref<SimpleLocalization> instance;
    std::function<void()> onLanguageChanged;
};

}  // namespace

ENGINE_REGISTER(SimpleLocalization);

void SimpleLocalization::Describe(Schema<SimpleLocalization>& schema) {
    schema.Field("supportedLanguages", &SimpleLocalization::supportedLanguages)
        .Field("textColors", &SimpleLocalization::textColors)
        .Field("localisationFile", &SimpleLocalization::localisationFile);
}

Ref<SimpleLocalization> SimpleLocalization::Instance() {
    return Global<State>().instance;
}

std::function<void()>& SimpleLocalization::OnLanguageChanged() {
    return Global<State>().onLanguageChanged;
}

std::string SimpleLocalization::Localize(std::string_view key) {
    const Ref<SimpleLocalization> instance = Instance();
    if (!instance) Log::Warning("Localization instance is null");
    // Without an instance the key comes back as it is, with no colour marks applied.
    if (!instance || key.empty()) return std::string(key);
    return instance->dictionary.Look(key, instance->textColors);
}

void SimpleLocalization::SetCurrentLanguage(SystemLanguage language) {
    // The new value is stored first and compared with the old one, so setting the same language
    // again reloads nothing. Any language is accepted here; supportedLanguages matters only in
    // Awake.
    if (std::exchange(currentLanguage, language) == language) return;
    LoadLanguage();
    Log::Info("Current language : {}", EnumName(language));
}

void SimpleLocalization::UpdateLocalizationFile(AssetPtr<TranslationTable> table) {
    localisationFile = std::move(table);
    LoadLanguage();
}

void SimpleLocalization::Awake() {
    // The new instance is registered in the same step that hands the previous one to Destroy.
    Destroy(std::exchange(Global<State>().instance, this));
    KeepAcrossLoads(GetGameObject());
    if (std::ranges::count(supportedLanguages, Device::Get().language) > 0)
        currentLanguage = Device::Get().language;
    LoadLanguage();
}

void SimpleLocalization::LoadLanguage() {
    dictionary = {};
    if (localisationFile) {
        for (const auto& entry : localisationFile->entries) {
            // Empty texts are left out, so Look shows the key instead. With duplicate ids, a later
            // entry without a translation leaves the earlier text in place.
            if (const auto text = entry.TextIn(currentLanguage); !text.empty())
                dictionary.texts[entry.id] = Phrasebook::InReadingDirection(text, currentLanguage);
        }
    }
    // A copy is run, so the callback may replace OnLanguageChanged while it is running.
    if (const auto callback = OnLanguageChanged()) callback();
}

}  // namespace Kvo
