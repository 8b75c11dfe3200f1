#pragma once

#include "platform/math/Vector2.h"

namespace Platform::Ui {
class ScrollRect;
}

namespace Zelk::Extensions {

class EngineComponentsExtensions {
public:
    EngineComponentsExtensions() = delete;

    // The normalized position that brings the focus point (in the content's local units) to the
    // middle of the viewport, moved by offset; each axis clamped to 0..1. An axis that does not
    // scroll, or whose content fits its viewport, keeps its current position; so does a view
    // without content or viewport.
    static Platform::Vector2 CalculateFocusedScrollPosition(const Platform::Ui::ScrollRect& scroll,
                                                            const Platform::Vector2& focusPoint, float offset);
};

} // namespace Zelk::Extensions
