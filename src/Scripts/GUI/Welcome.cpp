/*
 * Runs the first screen from a short loading screen to the greeting. Init drives it in order:
 * music, loading, then, if the current profile has no name, a dialog that it waits on until it is
 * gone. A confirmed name goes straight into the profile, and ShowTexts reads it back from there. A
 * change of language calls ShowTexts too, so that method has to work with or without an open
 * dialog.
 */
#include "Scripts/GUI/Welcome.h"

#include "Engine/Platform/Preferences.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/EventSystem/WaitForEvent.h"
#include "Framework/Localization/Localization.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Saves/PlayerData.h"
#include "Framework/Sound/MusicManager.h"

using Kvo::Localization;
using Kvo::PlayerData;

namespace {

// The position of the ok button in the list given to the dialog's Init, used for its choice, its
// state and its label. Adding a button before it would shift all three.
constexpr int okChoice = 0;

}  // namespace

ENGINE_REGISTER(Welcome);

void Welcome::Describe(Schema<Welcome>& schema) {
    schema.Field("greeting", &Welcome::greeting)
        .Field("music", &Welcome::music)
        .Field("loadingSeconds", &Welcome::loadingSeconds)
        .Field("longestName", &Welcome::longestName)
        .Method("ChooseLanguage", &Welcome::ChooseLanguage);
}

void Welcome::OnEnable() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->localizationChanged.AddListener(this, &Welcome::ShowTexts);
}

void Welcome::OnDisable() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

Routine Welcome::Init() {
    Kvo::GameEventSystem::Events().requestOpenLoadingScreenImmediate.Invoke();
    co_await NextFrame();  // the sound managers start first
    Kvo::MusicManager::Instance()->Play(music, false);
    co_await WaitForSecondsRealtime(loadingSeconds);
    Kvo::GameEventSystem::Events().requestCloseLoadingScreen.Invoke();

    if (PlayerData::CurrentProfileName().empty()) {
        // The question waits until the loading screen has gone, so it is not asked behind it.
        co_await Kvo::WaitForEvent(Kvo::GameEventSystem::Events().loadingScreenClosed, this);
        AskName();
        // Nothing here clears dialog: the reference turns null when the closed dialog is
        // destroyed, and that ends the wait.
        co_await WaitUntil([this] { return !dialog; });
    }
    ShowTexts();
    greeting->GetTransform().Parent()->GetGameObject().SetActive(true);
}

void Welcome::AskName() {
    dialog = Kvo::PopupManager::PopWindow(Kvo::PopupManager::popupList()->inputPopup);
    dialog->Init([this](int choice) { OnChoice(choice); }, titleKey, questionKey, longestName, {dialog->ok});
    dialog->SetValidation([this](const std::string& name) { OnNameChanged(name); });
    // Validation reports changes only, so this first call sets the ok button for the text the
    // dialog opens with.
    OnNameChanged(dialog->Text());
}

void Welcome::OnNameChanged(const std::string& name) {
    dialog->SetButtonsInteractable(PlayerData::NameIsValid(name, PlayerData::CurrentProfileIndex()),
                                   {okChoice});
}

void Welcome::OnChoice(int choice) {
    if (choice != okChoice) return;
    // The profile must be created before the closing: the name is read from the dialog, and Init
    // shows the greeting from the profile as soon as the dialog is gone.
    PlayerData::CreateProfile(PlayerData::CurrentProfileIndex(), dialog->Text());
    dialog->Close();
}

void Welcome::ChooseLanguage(int index) {
    // An index outside the supported languages throws here, before it can be stored as the
    // player's choice.
    Localization::SetCurrentLanguage(Localization::SupportedLanguages().at(index));
    Preferences::SetInt(Localization::chosenLanguageKey, index);
    Preferences::Flush();
}

void Welcome::ShowTexts() {
    const std::string name = PlayerData::CurrentProfileName();
    // The translated text is itself the format string, hence fmt::runtime. "Hello, {}!" with the
    // name Ann gives "Hello, Ann!"; a translation with a malformed placeholder throws.
    greeting->SetText(name.empty() ? Localization::Localize(titleKey)
                                   : fmt::format(fmt::runtime(Localization::Localize(greetingKey)), name));
    // A dialog that is open during a language change is relabelled in place, which leaves the
    // typed name alone.
    if (!dialog) return;
    dialog->SetText(*dialog->title, titleKey);
    dialog->SetText(*dialog->message, questionKey);
    dialog->SetText(dialog->buttons[okChoice]->GetGameObject(), dialog->ok);
    dialog->SetPlaceHolderText(dialog->placeHolderText);
}
