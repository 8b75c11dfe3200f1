#pragma once

// Check box, two-image toggle and the radio group with its elements.

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Behaviours {

// The check box's value is whether its mark image is enabled.
class UiCheckboxBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> Button;

    void SetMark(Platform::Engine::Ref<Platform::Ui::Image> mark) { _mark = std::move(mark); }
    // False when there is no mark.
    bool Value() const;
    void Value(bool value);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _mark;
};

// One of two images shown.
class ToggleImageBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetImages(Platform::Engine::Ref<Platform::Ui::Image> active,
                   Platform::Engine::Ref<Platform::Ui::Image> inactive) {
        _active = std::move(active);
        _inactive = std::move(inactive);
    }
    void Set(bool value);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _active;
    Platform::Engine::Ref<Platform::Ui::Image> _inactive;
};

// One choice of a radio group: coloured by text role and showing its extra objects while active.
class UiRadioElementBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Scene assets set these. The style lives for the whole run.
    void SetParts(std::vector<Platform::Engine::Ref<Platform::Ui::AGraphic>> colorizedElements,
                  std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> enabledElements,
                  Platform::Engine::Ref<Platform::Ui::Button> button,
                  Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> text = {});
    void SetStyle(const Styles::StyleConfig* style, Styles::ETextType activeColor, Styles::ETextType inactiveColor);

    // Throws when there is no style to colour from.
    void SetActive(bool value);
    // The callback runs on every click of the button, one subscription per call.
    void Subscribe(std::function<void()> callback);
    void SetKey(std::string_view key);

    // Authoring: the style of the window behaviour above, and the first localized text below.
    void Reset();
    void AutoSetLabels();

    const Styles::StyleConfig* Style() const { return _style; }
    Platform::Ui::Button* GetButton() const { return _button.Get(); }

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::Ref<Platform::Ui::AGraphic>> _colorizedElements;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _enabledElements;
    const Styles::StyleConfig* _style = nullptr;
    Styles::ETextType _activeColor = Styles::ETextType::White;
    Styles::ETextType _inactiveColor = Styles::ETextType::White;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _text;
};

enum class EInitializeSide : std::int32_t { FromFirst = 0, FromLast = 1 };

// A group of radio elements with one selected position, counted from the first or the last.
class UiRadioSelectorBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetElements(std::vector<Platform::Engine::Ref<UiRadioElementBehaviour>> elements) {
        _elements = std::move(elements);
    }
    void SetStart(std::int32_t selected, EInitializeSide side) {
        _selected = selected;
        _initializeFromEnd = side;
    }

    std::int32_t Selected() const { return _selected; }
    // Element i is active exactly when its position is the value.
    void Selected(std::int32_t value);
    void Initialize() { Selected(_selected); }
    // Each call adds one click subscription per element.
    void Subscribe(std::function<void(std::int32_t)> action);
    void OnChange(std::int32_t index);
    const std::vector<Platform::Engine::Ref<UiRadioElementBehaviour>>& Elements() const { return _elements; }

    // Authoring: the style of the window behaviour above.
    void Reset();

private:
    std::int32_t Position(std::size_t index) const;

    std::vector<Platform::Engine::Ref<UiRadioElementBehaviour>> _elements;
    std::int32_t _selected = 0;
    const Styles::StyleConfig* _style = nullptr;
    EInitializeSide _initializeFromEnd = EInitializeSide::FromFirst;
    std::function<void(std::int32_t)> _action;
};

} // namespace Ui::Behaviours
