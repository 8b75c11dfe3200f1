/*
 * Works out, for each scrolling axis, the normalized scroll position that puts a content point in
 * the middle of the viewport, and leaves the scroll view itself unchanged.
 */
#include "core/ui/EngineComponentsExtensions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace Zelk::Extensions {

namespace {

// Divides the wanted scroll distance by the longest possible one: focus 500, scale 1, viewport
// 400, content 1000 and offset 0 give (500 - 200) / 600 = 0.5. Focus 100 gives a negative value,
// clamped to 0. The scaled content must be larger than the viewport, which the caller checks.
float Focused(float focus, float scale, float viewport, float content, float offset) {
    return std::clamp((focus * scale - 0.5f * viewport + offset) / (content * scale - viewport), 0.0f, 1.0f);
}

} // namespace

Platform::Vector2 EngineComponentsExtensions::CalculateFocusedScrollPosition(const Platform::Ui::ScrollRect& scroll,
                                                                             const Platform::Vector2& focusPoint,
                                                                             float offset) {
    // Starting from the current position is what leaves a skipped axis where it is.
    Platform::Vector2 result = scroll.NormalizedPosition();
    const Platform::Ui::RectTransform* content = scroll.Content();
    const Platform::Ui::RectTransform* viewport = content != nullptr ? content->ParentRect() : nullptr;
    if (content == nullptr || viewport == nullptr) return result;
    const Platform::Vector2 contentSize = content->Size();
    const Platform::Vector2 viewportSize = viewport->Size();
    const Platform::Vector3& scale = content->Owner().LocalScale();
    // A strict comparison keeps the division away from nothing.
    if (scroll.Horizontal() && viewportSize.x < contentSize.x * scale.x)
        result.x = Focused(focusPoint.x, scale.x, viewportSize.x, contentSize.x, offset);
    if (scroll.Vertical() && viewportSize.y < contentSize.y * scale.y)
        result.y = Focused(focusPoint.y, scale.y, viewportSize.y, contentSize.y, offset);
    return result;
}

} // namespace Zelk::Extensions
