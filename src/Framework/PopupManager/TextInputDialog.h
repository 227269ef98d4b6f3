#pragma once

#include "Engine/Interface/InputField.h"
#include "Framework/PopupManager/BasePopupDialog.h"

namespace Kvo {

/// A dialog that also takes a line of text.
class TextInputDialog : public BasePopupDialog {
public:
    static void Describe(Schema<TextInputDialog>& schema);

    void Init(const OnChoice& onClick, const std::string& titleKey, const std::string& messageKey,
              const std::vector<std::string>& choices) override;
    void Init(const OnChoice& onClick, const std::string& titleKey, const std::string& messageKey,
              int characterLimit, const std::vector<std::string>& choices);

    void SetPlaceHolderText(const std::string& key) { SetText(*placeHolder, key); }

    /// The callback gets the whole text after each change.
    void SetValidation(std::function<void(std::string)> callback);
    void SetInputTextColor(Color color) { field->textComponent->color = color; }

    /// What the player has typed.
    const std::string& Text() const { return field->GetText(); }
    void SetText(std::string_view text) { field->SetText(text); }
    using BasePopupDialog::SetText;

    TextKey placeHolderText;

private:
    void OnClosed() override;

    Ref<GameObject> placeHolder;
    Ref<InputField> field;
    int submitIndex = 0;
};

}  // namespace Kvo
