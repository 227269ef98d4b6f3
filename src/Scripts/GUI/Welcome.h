#pragma once

#include "Framework/Core/KvoMono.h"
#include "Framework/PopupManager/TextInputDialog.h"
#include "Framework/Sound/Music.h"

/// The first screen: asks a new player for a name, greets them by it, and offers the languages.
// TODO(menu): the main menu, with its profile and language windows, takes over from this.
class Welcome : public Kvo::KvoMono {
public:
    static void Describe(Schema<Welcome>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Init() override;
    void AskName();
    void OnNameChanged(const std::string& name);
    void OnChoice(int choice);

    /// By its position among the supported ones.
    void ChooseLanguage(int index);
    void ShowTexts();  // again whenever the language changes

    Ref<Text> greeting;  // its parent is shown once the name is settled
    AssetPtr<Kvo::Music> music;
    float loadingSeconds = 1;
    int longestName = 10;
    Kvo::TextKey titleKey = "Welcome_Title";
    Kvo::TextKey questionKey = "Welcome_AskName";
    Kvo::TextKey greetingKey = "Welcome_Greeting";

    Ref<Kvo::TextInputDialog> dialog;
};
