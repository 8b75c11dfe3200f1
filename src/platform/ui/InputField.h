#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Controls.h"

#include <cstdint>
#include <string>

namespace Platform::Ui {

class Label;

// A one-line text field: selected by a press, it takes typed text (a backspace removes the last
// character, a new line ends the edit) up to its character limit, and shows its placeholder
// while empty.
class InputField final : public ASelectable, public ITextInputHandler {
public:
    const std::string& Text() const { return _text; }
    // Cut to the character limit; value-changed fires when the text changes.
    void Text(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    // Characters (not bytes) at most; 0 for no limit.
    std::int32_t CharacterLimit() const { return _characterLimit; }
    void CharacterLimit(std::int32_t value);
    bool IsFocused() const { return _focused; }

    // The label that shows the text and the graphic shown while it is empty; not owned.
    void TextComponent(Label* label);
    void Placeholder(AGraphic* graphic);
    Label* TextComponent() const;
    AGraphic* Placeholder() const;

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
    Event<const std::string&>& OnSelectEvent() { return _onSelect; }
    Event<const std::string&>& OnDeselectEvent() { return _onDeselect; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view typed) override;

private:
    void Set(std::string value, bool notify);
    void Show();
    void EndEdit();

    std::string _text;
    std::int32_t _characterLimit = 0;
    bool _focused = false;
    Engine::Ref<Engine::ABehaviour> _textComponent;
    Engine::Ref<Engine::ABehaviour> _placeholder;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
    Event<const std::string&> _onSelect;
    Event<const std::string&> _onDeselect;
};

} // namespace Platform::Ui
