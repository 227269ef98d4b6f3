/*
 * Adds a text field to the dialog: both forms of Init set up the base dialog and the placeholder,
 * and the longer one also the character limit.
 */
#include "Framework/PopupManager/TextInputDialog.h"

namespace Kvo {

ENGINE_REGISTER(TextInputDialog);

void TextInputDialog::Describe(Schema<TextInputDialog>& schema) {
    schema.Inherit<BasePopupDialog>()
        .Field("placeHolder", &TextInputDialog::placeHolder)
        .Field("field", &TextInputDialog::field)
        .Field("placeHolderText", &TextInputDialog::placeHolderText)
        .Field("submitIndex", &TextInputDialog::submitIndex);
}

void TextInputDialog::Init(const OnChoice& onClick, const std::string& titleKey,
                           const std::string& messageKey, const std::vector<std::string>& choices) {
    BasePopupDialog::Init(onClick, titleKey, messageKey, choices);
    SetPlaceHolderText(placeHolderText);
}

void TextInputDialog::Init(const OnChoice& onClick, const std::string& titleKey,
                           const std::string& messageKey, int characterLimit,
                           const std::vector<std::string>& choices) {
    Init(onClick, titleKey, messageKey, choices);
    field->characterLimit = characterLimit;
}

void TextInputDialog::SetValidation(std::function<void(std::string)> callback) {
    // Callbacks add up: a second one is called as well as the first, until the dialog closes.
    field->onValueChanged.AddListener(this, std::move(callback));
}

// TODO(cheats): switch the cheat shortcuts off in OnOpening, and put them back as they were after this.
void TextInputDialog::OnClosed() {
    // A dialog opened again would otherwise still call the last user's validation. SetValidation
    // is therefore needed anew for each opening; listeners that others added to the event go too.
    field->onValueChanged.RemoveAllListeners();
    BasePopupDialog::OnClosed();
}

}  // namespace Kvo
