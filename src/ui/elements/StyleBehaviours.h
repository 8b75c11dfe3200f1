#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/FrameStep.h"
#include "ui/framework/styles/IStyledButton.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyleConfig;
class UiButtonBehaviour;
} // namespace Ui::Styles
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Dudero {

// Switches a styled button between two styles whenever its button's interactable state changes;
// the state it was set up with is taken as seen, without a restyle.
class ChangeButtonStyleBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit ChangeButtonStyleBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    void SetParts(Platform::Engine::Ref<Platform::Ui::Button> button,
                  Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> behaviour, Ui::Styles::EUiButtonType active,
                  Ui::Styles::EUiButtonType inactive);

    // One frame's look at the button.
    void Update();

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> _behaviour;
    Ui::Styles::EUiButtonType _active = Ui::Styles::EUiButtonType::Orange;
    Ui::Styles::EUiButtonType _inactive = Ui::Styles::EUiButtonType::Orange;
    bool _isInteractable = false;
    Platform::Ui::FrameStep _step;
};

} // namespace Dudero

namespace Ecs::Duderos {

// An element that takes a button style on its own images and text; with _colorizeIconAsText its
// icon and border take the text's colour too.
class StyledElement final : public Platform::Engine::ABehaviour, public Ui::Styles::Interfaces::IStyledButton {
public:
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Ui::Image> _border;
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<Platform::Ui::Label> _buttonText;
    const Ui::Styles::StyleConfig* _style = nullptr;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _localizationBehaviour;
    bool _colorizeIconAsText = false;

    Platform::Ui::Image* Background() override { return _background.Get(); }
    Platform::Ui::Image* Border() override { return _border.Get(); }
    Platform::Ui::AGraphic* Label() override;
    // Applies the style's button style of that type; a type it lacks fails naming it.
    void Type(Ui::Styles::EUiButtonType type) override;
    void SetIconColor(const Platform::Color& color) override;
    Zelk::Localization::LocalizationBehaviour* GetLocalizedBehaviour() const { return _localizationBehaviour.Get(); }
};

} // namespace Ecs::Duderos
