/*
 * Fills a popup with localized texts and one button per choice, and reports clicks by index. Init
 * wires the buttons to the caller's function, which decides whether to close. ShowInfo builds on
 * it for a plain message, where each button closes the dialog and the action follows.
 */
#include "Framework/PopupManager/BasePopupDialog.h"

#include "Engine/Interface/Text.h"
#include "Framework/Localization/Localization.h"
#include "Framework/PopupManager/PopupManager.h"

namespace Kvo {

ENGINE_REGISTER(BasePopupDialog);

void BasePopupDialog::Describe(Schema<BasePopupDialog>& schema) {
    schema.Inherit<PopupBaseWindow>()
        .Field("buttonsParent", &BasePopupDialog::buttonsParent)
        .Field("title", &BasePopupDialog::title)
        .Field("message", &BasePopupDialog::message)
        .Field("no", &BasePopupDialog::no)
        .Field("yes", &BasePopupDialog::yes)
        .Field("ok", &BasePopupDialog::ok)
        .Field("cancel", &BasePopupDialog::cancel);
}

void BasePopupDialog::ShowInfo(const std::string& titleKey, const std::string& messageKey,
                               const Callback& onCloseAction) {
    const AssetPtr<PopupList> list = PopupManager::popupList();
    const Ref<BasePopupDialog> dialog = list ? PopupManager::PopWindow(list->dialogPopup) : nullptr;
    if (!dialog) return;
    // The index is ignored, so OK and the close buttons act alike.
    dialog->Init([=](int) { dialog->Close(onCloseAction); }, titleKey, messageKey, {dialog->ok});
    // Set after Init, which clears it. A Close without arguments then still runs the action.
    dialog->onDismissed = onCloseAction;
}

void BasePopupDialog::Close() {
    // For a dialog that did not come from ShowInfo this is empty, and it closes without a
    // callback.
    Close(onDismissed);
}

void BasePopupDialog::Init(const OnChoice& onClick, const std::string& titleKey,
                           const std::string& messageKey, const std::vector<std::string>& choices) {
    GetGameObject().SetName(titleKey);
    onDismissed = nullptr;  // an information's, if this is reused
    SetText(*title, titleKey);
    if (message) SetText(*message, messageKey);
    for (const Ref<Button>& button : closeButtons)
        button->onClick.AddListener(this, [onClick] { onClick(closeButtonChoice); });

    const auto pattern = buttonsParent->GetGameObject().GetComponentInChildren<Button>(Inactive::Include);
    buttons.clear();
    for (const std::string& choice : choices) {
        const int index = static_cast<int>(buttons.size());
        // The first choice takes over the pattern itself and later ones get copies: three choices
        // make two new buttons. The pattern must therefore exist even for a single choice.
        const Ref<Button> button = index == 0 ? pattern : Instantiate(*pattern, buttonsParent);
        button->GetGameObject().SetName(choice);
        button->onClick.AddListener(this, [onClick, index] { onClick(index); });
        SetText(button->GetGameObject(), choice);
        buttons.push_back(button);
    }
}

void BasePopupDialog::SetText(GameObject& object, const std::string& key) {
    object.GetComponentInChildren<Text>(Inactive::Include)->SetText(Localization::Localize(key));
}

void BasePopupDialog::SetButtonsInteractable(bool interactable, const std::vector<int>& indices) {
    // An index outside the choices throws, and closeButtonChoice is one of those.
    for (const int index : indices) buttons.at(index)->SetInteractable(interactable);
}

void BasePopupDialog::OnClosing() {
    // From here on a choice can no longer be reported, even if the dialog is still playing its
    // closing animation.
    for (const Ref<Button>& button : buttons) button->onClick.RemoveAllListeners();
    PopupBaseWindow::OnClosing();
}

}  // namespace Kvo
