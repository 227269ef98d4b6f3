/*
 * Edits one line of text that is stored as bytes, with the caret as a byte offset. Keys, typed
 * text and SetText all end in Replace, which filters and shortens what is inserted, moves the
 * caret and reports a real change. Show then copies text and caret into the text component; Update
 * calls it in each frame, without which the caret would not blink.
 */
#include "Engine/Interface/InputField.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

constexpr double blinkPeriod = 1;  // seconds

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

int CountCharacters(std::string_view text) {
    // The boundaries include both ends: "ab" has the places 0, 1 and 2, but two characters.
    return static_cast<int>(Unicode::CharacterBoundaries(text).size()) - 1;
}

}  // namespace

ENGINE_REGISTER(InputField);

void InputField::Describe(Schema<InputField>& schema) {
    schema.Inherit<Selectable>()
        .Field("characterLimit", &InputField::characterLimit)
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("focusOnEnable", &InputField::focusOnEnable)
        .Field("onValueChanged", &InputField::onValueChanged);
}

void InputField::SetText(std::string_view value) {
    Replace(0, Length(text), value);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (focusOnEnable) SetFocus(this);
    Show();
}

void InputField::Update() {
    if (HasFocus() && IsInteractable()) {
        // Keys come first, so text typed in the same frame goes in where they left the caret.
        HandleKeys();
        if (!Input::TypedText().empty()) Replace(caret, caret, Input::TypedText());
    }
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // The base class goes first: should the focus be gained there, OnFocusGained puts the caret at
    // the end, and the pressed place then overrules that.
    Selectable::OnPointerDown(event);
    if (!HasFocus() || !textComponent) return;
    const auto point =
        ScreenToLocalPoint(textComponent->GetRectTransform(), event.position, event.pressCamera);
    if (point) MoveCaret(textComponent->OffsetNear(*point));
}

void InputField::OnFocusGained() {
    Input::StartTextInput();
    MoveCaret(Length(text));
}

void InputField::OnFocusLost() {
    Input::StopTextInput();
    Show();
}

void InputField::HandleKeys() {
    // In a line that runs from right to left, the Left key has to go ahead in the text, so the
    // step changes its sign.
    const int rightward = textComponent && textComponent->GetLayout().lines.front().rightToLeft ? -1 : 1;
    if (Input::KeyTyped(Key::Backspace)) Replace(Neighbour(-1), caret, "");
    if (Input::KeyTyped(Key::Delete)) Replace(caret, Neighbour(1), "");
    if (Input::KeyTyped(Key::Left)) MoveCaret(Neighbour(-rightward));
    if (Input::KeyTyped(Key::Right)) MoveCaret(Neighbour(rightward));
    if (Input::KeyTyped(Key::Home)) MoveCaret(0);
    if (Input::KeyTyped(Key::End)) MoveCaret(Length(text));
    if (Input::KeyDown(Key::Return)) SetFocus({});
}

int InputField::Neighbour(int step) const {
    const std::vector<int> places = Unicode::CharacterBoundaries(text);
    const std::ptrdiff_t index = std::ranges::lower_bound(places, caret) - places.begin();
    // With places 0, 1 and 3 and the caret at 1, the steps lead to 0 and 3. At either end the
    // clamp returns the end itself, so Backspace at the start replaces an empty range.
    return places[std::clamp<std::ptrdiff_t>(index + step, 0, std::ssize(places) - 1)];
}

void InputField::MoveCaret(int offset) {
    caret = std::min(offset, Length(text));
    // Restarting the blink keeps the caret lit just after it moves.
    blinkStart = Time::UnscaledNow();
}

void InputField::Replace(int begin, int end, std::string_view insertion) {
    std::string added = Unicode::MakeValid(insertion);
    // Bytes of 0x80 and above belong to longer characters and must stay; as signed values they
    // would count as less than a space.
    std::erase_if(added, [](unsigned char c) { return c < ' ' || c == 0x7f; });

    const auto edited = [&] { return text.substr(0, begin) + added + text.substr(end); };
    // Drops characters from the end of the insertion until the whole result fits. With a limit of
    // 5, "xyz" added to "abcd" shrinks to "x". The result is counted, not the parts, because an
    // accent can join the letter before it. The last place is 0, so a deletion goes through even
    // if the text stays over the limit.
    for (auto places = Unicode::CharacterBoundaries(added); !places.empty(); places.pop_back()) {
        added.resize(places.back());
        if (characterLimit <= 0 || CountCharacters(edited()) <= characterLimit) break;
    }

    // Must be compared before the assignment, since the lambda reads the current text.
    const bool changed = edited() != text;
    text = edited();
    MoveCaret(begin + Length(added));
    Show();
    if (changed) onValueChanged.Invoke(std::string(text));  // a copy, as a listener may edit again
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;
    textComponent->text = text;
    textComponent->richText = textComponent->wrap = false;
    // Lit for the first half of each period since the caret last moved.
    const bool lit = HasFocus() && std::fmod(Time::UnscaledNow() - blinkStart, blinkPeriod) < blinkPeriod / 2;
    textComponent->caret = lit ? std::optional(caret) : std::nullopt;
}

}  // namespace Engine
