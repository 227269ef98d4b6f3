#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Localization/Phrasebook.h"
#include "Framework/Localization/TranslationTable.h"

namespace Kvo {

/// A small Localization that lives in a scene: one table, no saved choice and no use of the event bus.
/// The newest to wake takes over, and is kept across scene changes.
class SimpleLocalization : public Component {
public:
    static void Describe(Schema<SimpleLocalization>& schema);

    static Ref<SimpleLocalization> Instance();

    /// Runs whenever the texts have been loaded.
    static std::function<void()>& OnLanguageChanged();

    /// A key without a translation counts as unknown.
    static std::string Localize(std::string_view key);

    SystemLanguage CurrentLanguage() const { return currentLanguage; }
    void SetCurrentLanguage(SystemLanguage language);
    void UpdateLocalizationFile(AssetPtr<TranslationTable> table);

private:
    void Awake() override;
    void LoadLanguage();

    std::vector<SystemLanguage> supportedLanguages;
    AssetPtr<TextColors> textColors;
    AssetPtr<TranslationTable> localisationFile;

    SystemLanguage currentLanguage = SystemLanguage::English;
    Phrasebook dictionary;
};

}  // namespace Kvo
