/*
 * Keeps the texts of one language in a dictionary that is filled on demand. The first call that
 * needs a text or the language picks a language, reads the tables and builds the dictionary; a
 * later change of language rebuilds it from the entries kept in memory. The results sit in one
 * global State, while the settings come from the Localization asset. The new state is in place
 * before localizationChanged is raised, so listeners can ask for texts at once.
 */
#include "Framework/Localization/Localization.h"

#include <algorithm>
#include <optional>

#include "Engine/Assets/Content.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Runtime.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Framework/Localization/Phrasebook.h"

namespace Kvo {
namespace {

// An empty optional means "not done yet": no narrowing, so the asset's own list holds; no tables
// read; no language loaded. An engaged but empty list is a real result and is not computed again.
struct State {
    std::optional<std::vector<SystemLanguage>> narrowedLanguages;
    std::optional<std::vector<TranslationTable::Entry>> entries;
    std::optional<SystemLanguage> currentLanguage;
    Phrasebook dictionary;
};

bool IsSupported(SystemLanguage language) {
    return std::ranges::count(Localization::SupportedLanguages(), language) > 0;
}

SystemLanguage FirstLanguage() {
    // The saved number is a position in the list as narrowed at this moment. With English and
    // French on offer, 1 gives French, while 5, or the -1 for nothing saved, falls back to the
    // device's language.
    const int chosen = Preferences::GetInt(Localization::chosenLanguageKey, -1);
    const auto& supported = Localization::SupportedLanguages();
    return Core::InRange(supported, chosen) ? supported[chosen] : Localization::SupportedSystemLanguage();
}

std::vector<std::string> FilesOf(const std::string& tableOrFolder) {
    std::vector<std::string> files = Global<Content>().List(tableOrFolder, TranslationTable::extension);
    // A path with nothing listed under it is taken as a single table. "Texts" gives one file per
    // table found in that folder, or else just "Texts" plus the extension.
    if (files.empty()) files.push_back(tableOrFolder);
    for (std::string& file : files) file += TranslationTable::extension;
    return files;
}

/// Whoever wakes in the frame of the first use still hears of the loading.
Routine AnnounceLoaded(Ref<GameObject> runner) {
    co_await EndOfFrame();
    GameEventSystem::Events().localizationLoaded.Invoke();
    Destroy(runner);
}

void StartAnnouncement() {
    if (Application::IsQuitting()) return;
    GameObject& runner = GameObject::Create("LocalizationLoader");
    // The runner must outlive a scene change within this frame, or the event would not be raised.
    // It is destroyed once the event has gone out.
    KeepAcrossLoads(runner);
    runner.AddComponent<RoutineHost>().StartRoutine(AnnounceLoaded(runner));
}

}  // namespace

ENGINE_REGISTER(Localization);

void Localization::Describe(Schema<Localization>& schema) {
    schema.Field("supportedLanguages", &Localization::supportedLanguages)
        .Field("textColors", &Localization::textColors)
        .Field("fileSource", &Localization::fileSource)
        .Field("localisationFiles", &Localization::localisationFiles)
        .Field("localisationFilesPath", &Localization::localisationFilesPath);
}

std::string Localization::Localize(std::string_view key) {
    if (!HasAsset()) {
        Log::Warning("Localization instance is null");
        return std::string(key);
    }
    if (key.empty()) return {};
    // Called for its side effect: it loads a language if none is loaded yet, so that the
    // dictionary is filled before the lookup.
    CurrentLanguage();
    return Global<State>().dictionary.Look(key, Get().textColors);
}

SystemLanguage Localization::CurrentLanguage() {
    // A reference to the stored optional, not a copy, so the value that LoadLanguage sets is seen
    // by the return below.
    const auto& current = Global<State>().currentLanguage;
    if (!current) LoadLanguage(FirstLanguage());
    return current.value();
}

void Localization::SetCurrentLanguage(SystemLanguage language) {
    // Before the first load the optional is empty and equals no language, so the given one is
    // loaded directly and the saved choice is not consulted.
    if (Global<State>().currentLanguage == language) return;
    Log::Info("Setting currentLanguage with {}", EnumName(language));
    LoadLanguage(language);
}

const std::vector<SystemLanguage>& Localization::SupportedLanguages() {
    const auto& narrowed = Global<State>().narrowedLanguages;
    return narrowed ? *narrowed : Get().supportedLanguages;
}

SystemLanguage Localization::SupportedSystemLanguage() {
    if (const SystemLanguage language = Device::Get().language; IsSupported(language)) {
        Log::Info("Returning system language : {}", EnumName(language));
        return language;
    }
    if (const auto& supported = SupportedLanguages(); !supported.empty()) {
        Log::Info("Returning first language : {}", EnumName(supported.front()));
        return supported.front();
    }
    Log::Info("Returning default language English");
    return SystemLanguage::English;
}

// IsSupported reads the present offer, so repeated calls can only narrow it further: from A, B, C,
// asking for C, A leaves C, A, and then asking for B leaves nothing. The list is built aside
// because the old one is still read during the copy. The current language stays loaded even if it
// drops out.
void Localization::UpdateLanguageSystems(const std::vector<SystemLanguage>& languages) {
    std::vector<SystemLanguage> kept;
    std::ranges::copy_if(languages, std::back_inserter(kept), IsSupported);
    Global<State>().narrowedLanguages = std::move(kept);
}

std::vector<std::string> Localization::LocalizationKeys() {
    CurrentLanguage();
    std::vector<std::string> keys;
    // The keys come out sorted and without repeats, since they are those of a map.
    for (const auto& [key, text] : Global<State>().dictionary.texts) keys.push_back(key);
    return keys;
}

const std::vector<TranslationTable::Entry>& Localization::Entries() {
    auto& entries = Global<State>().entries;
    if (!entries) entries = Get().ReadTables();
    return *entries;
}

void Localization::LoadLanguage(SystemLanguage language) {
    Log::Info("Load language on Localization");
    // Built aside and moved in whole at the end, so the old texts stay in use until the new ones
    // are complete. A later entry with the same id overwrites the earlier one, even with an empty
    // text.
    Phrasebook dictionary;
    for (const auto& entry : Entries())
        dictionary.texts[entry.id] = Phrasebook::InReadingDirection(entry.TextIn(language), language);

    State& state = Global<State>();
    // An empty currentLanguage marks the first load, so this test must come before the assignment
    // below. The language and dictionary must in turn be set before the event: a listener that
    // calls CurrentLanguage while it is empty would start another load.
    if (!state.currentLanguage) StartAnnouncement();
    state.currentLanguage = language;
    state.dictionary = std::move(dictionary);
    Log::Info("Current language : {}", EnumName(language));
    GameEventSystem::Events().localizationChanged.Invoke();
}

std::vector<TranslationTable::Entry> Localization::ReadTables() const {
    std::vector<TranslationTable::Entry> entries;
    const auto append = [&](const std::string& file) {
        SkipOnError([&] {
            // The file is parsed whole before any of its entries are appended.
            auto table = TranslationTable::Parse(Global<Content>().ReadText(file, ""), file);
            std::ranges::move(table, std::back_inserter(entries));
        });
    };

    // Asset paths go through FilesOf, which expands folders and adds the extension; streaming file
    // names are used exactly as written.
    if (SourceIsAssets()) {
        for (const std::string& path : localisationFiles) std::ranges::for_each(FilesOf(path), append);
    } else {
        Log::Info("is playing and streamingAssets");
        for (const std::string& file : localisationFilesPath) {
            Log::Info("Loading localisation from streaming assets");
            append(file);
        }
    }
    return entries;
}

}  // namespace Kvo
