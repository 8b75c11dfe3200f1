#include "core/debug/DebugStyles.h"

namespace Zelk::Debugging {

namespace DebugStylesMake {

// A copy of the default control style with its text moved to the middle right.
DebugGuiStyle RightAligned() {
    DebugGuiStyle style;
    style.Alignment = ETextAnchor::MiddleRight;
    return style;
}

} // namespace DebugStylesMake

const DebugGuiStyle& DebugStyles::RightAlignedLabel() {
    static const DebugGuiStyle style = DebugStylesMake::RightAligned();
    return style;
}

const DebugGuiStyle& DebugStyles::RightAlignedButton() {
    static const DebugGuiStyle style = DebugStylesMake::RightAligned();
    return style;
}

} // namespace Zelk::Debugging
