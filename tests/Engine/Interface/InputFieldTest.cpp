/*
 * Types into a text field through the input queue and checks its text, its placeholder and the
 * changes it reports. A tap near either end gives the field the focus and places the caret there,
 * and typing or keys then act at the caret.
 */
#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Interface/InputField.h"
#include "Support/InterfaceTest.h"

namespace Engine {
namespace {

class InputFieldTest : public InterfaceTest {
protected:
    InputFieldTest() {
        LoadCanvas(R"(
    - name: Field
      rect: { size: [300, 50] }
      InputField: { textComponent: ./Typed, placeholder: ./Hint, characterLimit: 5 }
      children:
        - { name: Hint, rect: fill, Text: { text: Your name } }
        - { name: Typed, rect: fill, Text: { alignment: Left } }
)");
        field = &Get<InputField>("Field");
        field->onValueChanged.AddListener(field, [this](std::string text) { changes.push_back(text); });
    }

    void Type(std::string text) {
        Global<InputQueue>().Type(std::move(text));
        Step();
    }

    // A tap is a press and a release, which need a frame each.
    void Hit(Key key) {
        Global<InputQueue>().Tap(key);
        Step(2);
    }

    static constexpr Vector2 leftEnd{492, 360}, rightEnd{780, 360};

    Ref<InputField> field;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TakesTextUpToTheLimitOnlyWhileFocused) {
    Type("no");
    EXPECT_TRUE(Get<Text>("Hint").IsEnabled());

    Tap(rightEnd);
    Type("<b>\n");
    Type("Zoe\u0308");
    Type("y");
    // The line break is dropped, and of the next text just "Zo" fits into the limit of 5. The last
    // "y" changes nothing and so is not reported.
    EXPECT_THAT(changes, testing::ElementsAre("<b>", "<b>Zo"));
    // Five boxes mean that "<b>" is shown as typed; read as markup it would leave two.
    EXPECT_EQ(Get<Text>("Typed").CharacterBoxes().size(), 5);
    EXPECT_FALSE(Get<Text>("Hint").IsEnabled());

    field->GetGameObject().SetActive(false);
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    field->SetText("Zoe\u0308y");
    Tap(rightEnd);
    Hit(Key::Left);
    // The e and its combining mark are two code points but go together as one character.
    Hit(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Zoy");

    Tap(leftEnd);
    Hit(Key::Backspace);
    Hit(Key::Delete);
    Type("J");
    EXPECT_EQ(field->GetText(), "Joy");
}

TEST_F(InputFieldTest, ArrowsGoTheWayTheyPointInRightToLeftText) {
    field->SetText("\u05D0\u05D1");
    // The first letter stands on the right, so the left end is the end of the text. Right then
    // moves the caret back by one letter, and the new letter lands between the two.
    Tap(leftEnd);
    Hit(Key::Right);
    Type("\u05D2");
    EXPECT_EQ(field->GetText(), "\u05D0\u05D2\u05D1");
}

}  // namespace
}  // namespace Engine
