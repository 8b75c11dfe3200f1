#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/IStyledButton.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

namespace Ui::Styles {

class StyleConfig;

// A plain styled button: background, border and label repainted from the button style of its
// type. Clicks are the engine button's own; this only paints. The parts and the style are set in
// the button's template; the style configuration lives for the whole run.
class StyledButtonBehaviour : public Platform::Engine::ABehaviour, public Interfaces::IStyledButton {
public:
    EUiButtonType _type = EUiButtonType::Orange;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Ui::Image> _border;
    Platform::Engine::Ref<Platform::Ui::Label> _buttonText;
    const StyleConfig* _style = nullptr;

    // Stores the type, paints its style and lets the border take the clicks' highlight when it is
    // shown, else the background. Throws when the button has no style.
    void Set(EUiButtonType type);

    EUiButtonType Type() const { return _type; }
    // Only stores the type; the next Set paints.
    void Type(EUiButtonType type) override { _type = type; }
    Platform::Ui::Label* ButtonText() const { return _buttonText.Get(); }

    Platform::Ui::Image* Background() override { return _background.Get(); }
    Platform::Ui::Image* Border() override { return _border.Get(); }
    Platform::Ui::AGraphic* Label() override { return _buttonText.Get(); }
    // This button has no icon.
    void SetIconColor(const Platform::Color&) override {}
};

namespace Detail {

// The style of the type, failing with the button's name when the template gave it none.
const StyleConfig& StyleOf(const StyleConfig* style, const Platform::Engine::ABehaviour& button);
// The engine button's target graphic: the border while its object is active, else the background.
void TargetBorderOrBackground(Platform::Ui::Button* button, Platform::Ui::Image* border,
                              Platform::Ui::Image* background);

} // namespace Detail

} // namespace Ui::Styles
