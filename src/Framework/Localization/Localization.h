#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Core/AssetSingleton.h"
#include "Framework/Localization/TextColors.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/Localization/TranslationTable.h"

namespace Kvo {

/// Turns keys into texts in the player's language. The tables are read once, on first use, and
/// `localizationLoaded` is raised at the end of that frame; `localizationChanged` is raised at once whenever
/// a language is loaded. Arabic and Hebrew stay in reading order, for labels to shape, with each paragraph
/// marked as reading from the right.
class Localization : public AssetSingleton<Localization> {
public:
    enum class eLocalizationFilesSource { streamingAssets, assets };

    static void Describe(Schema<Localization>& schema);

    /// An unknown key stands for itself, with a warning. A text without a translation is empty.
    static std::string Localize(std::string_view key);

    /// At first the saved choice, or else SupportedSystemLanguage. Setting it saves nothing.
    static SystemLanguage CurrentLanguage();
    static void SetCurrentLanguage(SystemLanguage language);

    /// The languages on offer, in display order. A choice is saved as its position among these.
    static const std::vector<SystemLanguage>& SupportedLanguages();
    static constexpr std::string_view chosenLanguageKey = "chosenLanguage";

    /// The device's language if it is on offer, or else the first that is.
    static SystemLanguage SupportedSystemLanguage();

    /// Narrows the offer to those of the given languages that it has, in the given order.
    static void UpdateLanguageSystems(const std::vector<SystemLanguage>& languages);

    static std::vector<std::string> LocalizationKeys();

    /// The entries of all tables, in order. Where two have the same key, the later counts.
    static const std::vector<TranslationTable::Entry>& Entries();

    bool SourceIsAssets() const { return fileSource == eLocalizationFilesSource::assets; }
    bool SourceIsStreamingAssets() const { return fileSource == eLocalizationFilesSource::streamingAssets; }

private:
    static void LoadLanguage(SystemLanguage language);
    std::vector<TranslationTable::Entry> ReadTables() const;

    std::vector<SystemLanguage> supportedLanguages;
    AssetPtr<TextColors> textColors;
    eLocalizationFilesSource fileSource = eLocalizationFilesSource::streamingAssets;
    std::vector<std::string> localisationFiles;      // content paths of tables, or of folders of them
    std::vector<std::string> localisationFilesPath;  // whole names of files in the data folder
};

}  // namespace Kvo
