#pragma once

#include "platform/math/Color.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

namespace Platform::Ui {
class AGraphic;
class Image;
} // namespace Platform::Ui

namespace Ui::Styles::Interfaces {

// What a button offers to a button style. A button without one of its graphics answers none, and
// the style leaves that part alone.
class IStyledButton {
public:
    virtual ~IStyledButton() = default;

    virtual Platform::Ui::Image* Background() = 0;
    virtual Platform::Ui::Image* Border() = 0;
    virtual Platform::Ui::AGraphic* Label() = 0;
    virtual void SetIconColor(const Platform::Color& color) = 0;
    virtual void Type(EUiButtonType type) = 0;
};

} // namespace Ui::Styles::Interfaces
