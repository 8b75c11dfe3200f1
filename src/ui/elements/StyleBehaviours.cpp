/*
 * Polls a button's interactable state while enabled and sets one of two styles when it flips, and
 * lets a StyledElement offer its own images and text to a style from its table.
 */
#include "ui/elements/StyleBehaviours.h"

#include "platform/core/Assert.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <utility>

namespace Dudero {

void ChangeButtonStyleBehaviour::SetParts(Platform::Engine::Ref<Platform::Ui::Button> button,
                                          Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> behaviour,
                                          Ui::Styles::EUiButtonType active, Ui::Styles::EUiButtonType inactive) {
    _button = std::move(button);
    _behaviour = std::move(behaviour);
    _active = active;
    _inactive = inactive;
    // Without a button the earlier value stays. A button set up interactable and later disabled
    // gets _inactive at the next Update.
    if (const Platform::Ui::Button* seen = _button.Get()) _isInteractable = seen->Interactable();
}

void ChangeButtonStyleBehaviour::Update() {
    const Platform::Ui::Button* button = _button.Get();
    if (button == nullptr || button->Interactable() == _isInteractable) return;
    // Recorded even when _behaviour is gone, so a change is handled once; two flips between
    // Updates cancel out and go unseen.
    _isInteractable = button->Interactable();
    if (Ui::Styles::UiButtonBehaviour* styled = _behaviour.Get()) styled->Set(_isInteractable ? _active : _inactive);
}

void ChangeButtonStyleBehaviour::OnEnable() {
    // The callback holds this, so the step has to be stopped in OnDisable.
    _step.Start(_loop, [this] { Update(); });
}

} // namespace Dudero

namespace Ecs::Duderos {

// Defined here because turning a Label into its AGraphic base needs the full class, which the
// header only declares.
Platform::Ui::AGraphic* StyledElement::Label() { return _buttonText.Get(); }

void StyledElement::Type(Ui::Styles::EUiButtonType type) {
    VARNHOLT_ASSERT(_style != nullptr, "a styled element needs its style table");
    _style->GetButtonStyle(type).Apply(*this);
}

void StyledElement::SetIconColor(const Platform::Color& color) {
    if (!_colorizeIconAsText) return;
    if (Platform::Ui::Image* image = _image.Get()) image->SetColor(color);
    if (Platform::Ui::Image* border = _border.Get()) border->SetColor(color);
}

} // namespace Ecs::Duderos
