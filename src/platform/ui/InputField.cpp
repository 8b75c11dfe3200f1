/*
 * Edits one string through a single setter that cuts it to the limit, ignores an unchanged value,
 * refreshes the linked label and placeholder and only then fires the change event. Typed text is
 * taken only while focused, which selecting turns on and a new line or deselecting turns off.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

// The text cut to at most limit code points; a broken UTF-8 sequence counts one per byte.
std::string Limited(std::string text, std::int32_t limit) {
    if (limit <= 0) return text;
    std::size_t i = 0;
    for (std::int32_t count = 0; i < text.size() && count < limit; ++count) {
        // Takes the lead byte, then the continuation bytes after it, so the cut does not split a
        // character.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    text.resize(i);
    return text;
}

void DropLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

} // namespace

void InputField::CharacterLimit(std::int32_t value) {
    _characterLimit = std::max(0, value);
    // Cuts the current text to the new limit, with an event if that shortens it.
    Set(_text, true);
}

void InputField::TextComponent(Label* label) {
    _textComponent = BehaviourRef(label);
    Show();
}

void InputField::Placeholder(AGraphic* graphic) {
    _placeholder = BehaviourRef(graphic);
    Show();
}

Label* InputField::TextComponent() const { return dynamic_cast<Label*>(_textComponent.Get()); }
AGraphic* InputField::Placeholder() const { return dynamic_cast<AGraphic*>(_placeholder.Get()); }

void InputField::Set(std::string value, bool notify) {
    value = Limited(std::move(value), _characterLimit);
    if (value == _text) return;
    _text = std::move(value);
    Show();
    if (notify) _onValueChanged.Fire(_text);
}

void InputField::Show() {
    if (auto* label = TextComponent()) label->Text(_text);
    if (auto* placeholder = Placeholder()) placeholder->Enabled(_text.empty());
}

void InputField::OnSelect() {
    ASelectable::OnSelect();
    if (!IsInteractable()) return;
    _focused = true;
    _onSelect.Fire(_text);
}

void InputField::OnDeselect() {
    ASelectable::OnDeselect();
    // A new line may have ended the edit already; the focus check stops end-edit firing again.
    if (_focused) EndEdit();
    _onDeselect.Fire(_text);
}

void InputField::EndEdit() {
    _focused = false;
    _onEndEdit.Fire(_text);
}

void InputField::OnTextInput(std::string_view typed) {
    if (!_focused || !IsInteractable()) return;
    // Edits gather in a copy and are set once per call: at a limit of 3, "abc" plus a typed d and
    // a backspace stays "abc" with no event.
    std::string next = _text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\b') {
            DropLastCharacter(next);
        } else if (c == '\n' || c == '\r') {
            // The text is stored before end-edit fires, and whatever follows the new line in this
            // call is dropped.
            Set(std::move(next), true);
            EndEdit();
            return;
        } else {
            next += c;
        }
    }
    Set(std::move(next), true);
}

} // namespace Platform::Ui
