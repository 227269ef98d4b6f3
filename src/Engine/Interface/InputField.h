#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/Selectable.h"
#include "Engine/Interface/Text.h"

namespace Engine {

/// One line of text that the player can edit while it has the focus; Return gives the focus up. A letter
/// with its accents counts, and is deleted, as one character.
class InputField : public Selectable {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& GetText() const { return text; }

    /// Leaves out control characters, and whatever exceeds the limit.
    void SetText(std::string_view value);

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while there is no text
    int characterLimit = 0;    // 0: none
    bool focusOnEnable = false;
    Callbacks<std::string> onValueChanged;  // with the whole text, whoever changed it

private:
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnFocusGained() override;
    void OnFocusLost() override;

    void HandleKeys();

    /// The offset of the next place for the caret, ahead (1) or behind (-1) in reading order.
    int Neighbour(int step) const;
    void MoveCaret(int offset);

    /// Replaces the bytes from `begin` to `end` by as much of `insertion` as there is room for.
    void Replace(int begin, int end, std::string_view insertion);
    void Show();

    std::string text;
    int caret = 0;  // an offset into `text`
    double blinkStart = 0;
};

}  // namespace Engine
