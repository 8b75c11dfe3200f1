#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

#include <cstdint>
#include <string_view>

// What the pooled lists share that does not depend on the item type.
namespace Zelk::PooledScrollList {

// A new "SpaceElement" object with a layout element under parent, its local placement kept, whose
// minimum height (vertical) or width (horizontal) is size.
Platform::Ui::LayoutElement& CreateSpaceElement(Platform::Engine::SceneObject& parent, bool vertical, float size);

namespace Parts {

// Saturating conversions: a list never turns an out-of-range float into an integer.
std::int32_t FloorToInt(float value);
std::int32_t CeilToInt(float value);
// 0 to 1; a NaN counts as the start.
float Clamp01(float value);

// The viewport's height (vertical) or width (horizontal).
float ViewSize(const Platform::Ui::ScrollRect& scroll);
// 0 at the start of the list, 1 at its end, whichever the axis.
float ScrollPosition(const Platform::Ui::ScrollRect& scroll);
// The content's size along the axis: size less one spacing, plus the padding of that axis.
void AdjustContentSize(const Platform::Ui::ScrollRect& scroll, float size, float spacing,
                       const Platform::Ui::RectOffset& padding);
float ContentSize(const Platform::Ui::ScrollRect& scroll);
void ResetPosition(Platform::Ui::ScrollRect& scroll);
void SetPosition(Platform::Ui::ScrollRect& scroll, float normalizedValue);

// Engine error log lines of a list that can't work; the object is named for the content author.
void LogError(std::string_view text);
void LogRefused(const Platform::Engine::SceneObject& object, std::string_view what);

} // namespace Parts
} // namespace Zelk::PooledScrollList
