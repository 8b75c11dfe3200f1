/*
 * Repaints a plain button for a type, then chooses the graphic the engine button targets. That
 * choice comes last because ButtonStyle::Apply may just have switched the border on or off.
 */
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include "platform/core/Exception.h"
#include "ui/framework/styles/StyleConfig.h"

namespace Ui::Styles {

namespace Detail {

const StyleConfig& StyleOf(const StyleConfig* style, const Platform::Engine::ABehaviour& button) {
    if (style == nullptr) {
        throw Platform::Exception("[StyledButton] '" + button.Owner().Name() + "' has no style",
                                  "Give the button's template the style configuration");
    }
    return *style;
}

void TargetBorderOrBackground(Platform::Ui::Button* button, Platform::Ui::Image* border,
                              Platform::Ui::Image* background) {
    if (button == nullptr) return;
    const bool borderShown = border != nullptr && border->Owner().ActiveSelf();
    // With the border missing or hidden, the background is passed on as it is, null included.
    button->TargetGraphic(borderShown ? static_cast<Platform::Ui::AGraphic*>(border) : background);
}

} // namespace Detail

void StyledButtonBehaviour::Set(EUiButtonType type) {
    // Stored before the lookup, so Type() already answers the new type if that throws, while the
    // colours stay as they were.
    _type = type;
    Detail::StyleOf(_style, *this).GetButtonStyle(type).Apply(*this);
    Detail::TargetBorderOrBackground(Button.Get(), _border.Get(), _background.Get());
}

} // namespace Ui::Styles
