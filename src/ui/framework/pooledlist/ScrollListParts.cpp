/*
 * Measures and moves a scroll view along its one scrolling axis, so that list code can work with
 * plain sizes and a position from 0 to 1. The axis is read from the ScrollRect at each call and
 * nothing is remembered between calls. Reads of a missing viewport or content give 0, and a resize
 * without content does nothing. The number helpers keep NaN and huge values out of index
 * arithmetic.
 */
#include "ui/framework/pooledlist/ScrollListParts.h"

#include "platform/core/LogSink.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Zelk::PooledScrollList {

using Platform::Ui::EAxis;

Platform::Ui::LayoutElement& CreateSpaceElement(Platform::Engine::SceneObject& parent, bool vertical, float size) {
    Platform::Engine::SceneObject& object = parent.CreateChild("SpaceElement");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& element = object.AddBehaviour<Platform::Ui::LayoutElement>();
    // Only the minimum along the given axis is set; the other is left as the new element has it.
    if (vertical)
        element.MinHeight(size);
    else
        element.MinWidth(size);
    return element;
}

namespace Parts {

namespace {

// Casting a float outside the int32 range is undefined behaviour, so the value is clamped first:
// 3e9 becomes 2147483520 and -3e9 becomes -2147483648.
std::int32_t Saturate(float value) {
    // Has to come before the clamp, which compares and so would let a NaN through to the cast.
    if (std::isnan(value)) return 0;
    constexpr float low = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    // The int32 maximum, 2147483647, has no exact float and would round up to 2^31, which no
    // longer fits. Floats just below 2^31 are 128 apart, hence this bound.
    constexpr float high = 2147483520.0f; // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

EAxis AxisOf(const Platform::Ui::ScrollRect& scroll) { return scroll.Vertical() ? EAxis::Vertical : EAxis::Horizontal; }

} // namespace

// Rounds before the cast, which alone would cut towards zero: -0.5 gives -1 here, not 0.
std::int32_t FloorToInt(float value) { return Saturate(std::floor(value)); }
std::int32_t CeilToInt(float value) { return Saturate(std::ceil(value)); }

float Clamp01(float value) {
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

float ViewSize(const Platform::Ui::ScrollRect& scroll) {
    const Platform::Ui::RectTransform* viewport = scroll.Viewport();
    if (viewport == nullptr) return 0.0f;
    const Platform::Rect rect = viewport->GetRect();
    return scroll.Vertical() ? rect.height : rect.width;
}

float ScrollPosition(const Platform::Ui::ScrollRect& scroll) {
    return scroll.Vertical() ? Clamp01(1.0f - scroll.VerticalNormalizedPosition())
                             : Clamp01(scroll.HorizontalNormalizedPosition());
}

// With a size that counts one spacing after each item, the last one is taken off: ten items of 50
// with spacing 5 come as 550, and padding of 20 makes the content 565.
void AdjustContentSize(const Platform::Ui::ScrollRect& scroll, float size, float spacing,
                       const Platform::Ui::RectOffset& padding) {
    Platform::Ui::RectTransform* content = scroll.Content();
    if (content == nullptr) return;
    const bool vertical = scroll.Vertical();
    const float value = size - spacing + (vertical ? padding.Vertical() : padding.Horizontal());
    // Every scroll step asks; a resize that changes nothing would still tell every child.
    const Platform::Rect rect = content->GetRect();
    if ((vertical ? rect.height : rect.width) == value) return;
    content->SetSizeWithCurrentAnchors(AxisOf(scroll), value);
}

float ContentSize(const Platform::Ui::ScrollRect& scroll) {
    const Platform::Ui::RectTransform* content = scroll.Content();
    if (content == nullptr) return 0.0f;
    const Platform::Rect rect = content->GetRect();
    return scroll.Vertical() ? rect.height : rect.width;
}

void ResetPosition(Platform::Ui::ScrollRect& scroll) {
    if (scroll.Vertical())
        scroll.VerticalNormalizedPosition(1.0f);
    else
        scroll.HorizontalNormalizedPosition(0.0f);
}

// The value is passed on unflipped, unlike the result of ScrollPosition: on a vertical list 1 is
// the start and 0 the end, so a ScrollPosition of 0.25 corresponds to 0.75 here.
void SetPosition(Platform::Ui::ScrollRect& scroll, float normalizedValue) {
    if (scroll.Vertical())
        scroll.VerticalNormalizedPosition(normalizedValue);
    else
        scroll.HorizontalNormalizedPosition(normalizedValue);
}

void LogError(std::string_view text) { Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, text); }

void LogRefused(const Platform::Engine::SceneObject& object, std::string_view what) {
    LogError("Pooled scroll list \"" + object.Name() + "\": " + std::string(what) + ". It won't work.");
}

} // namespace Parts
} // namespace Zelk::PooledScrollList
