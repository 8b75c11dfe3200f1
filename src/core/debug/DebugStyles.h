#pragma once

#include <cstdint>

namespace Zelk::Debugging {

// Where a control's text sits in its rectangle.
enum class ETextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How a debug control is drawn. The headless debug GUI has no skin, so a style holds only what
// panels choose: the text's place, left of middle like a label or a button by default.
struct DebugGuiStyle {
    ETextAnchor Alignment = ETextAnchor::MiddleLeft;
};

// Shared styles of the debug panels, made when first asked for: a label and a button with the
// text at the middle right (values beside a title column).
class DebugStyles {
public:
    static const DebugGuiStyle& RightAlignedLabel();
    static const DebugGuiStyle& RightAlignedButton();
};

} // namespace Zelk::Debugging
