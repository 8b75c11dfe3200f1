/*
 * Lays out, moves and places the items of the circle and strip carousels. Recalculation takes the
 * offset travelled since the last step, adds it to each item's stored position, wraps the result
 * and raises the wrap event. Refreshing then turns the stored positions into scale and placement
 * without changing them. A change of count or limit rebuilds the range first and then lays the
 * items out afresh.
 */
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/carousels/ACarouselWidget.h"
#include "ui/carousels/CarouselParts.h"

#include <algorithm>
#include <cmath>

namespace Ui::Behaviours {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

} // namespace

// The circle -------------------------------------------------------------------------------------

float CircleCarouselWidget::Size() const { return _items.empty() ? 0.0f : AlongAxis(_items.back().Item); }

void CircleCarouselWidget::InitializeInner() {
    const auto count = static_cast<std::int32_t>(_items.size());
    const auto active =
        std::count_if(_items.begin(), _items.end(), [](const CarouselItem& item) { return item.IsActive; });
    // With no active item there is no step to spread them by.
    if (count == 0 || active == 0) return;
    // The start in whole degrees, the step as a float.
    auto start = static_cast<float>(90 / count);
    // The start divides by all the items, the step by the active ones, and inactive items are
    // stepped too. Four active items get 22, 67, 112 and 157; with only two of the four active the
    // angles are 22, 112, 202 and 292, so the active ones fall within 180 only when they lead the
    // list.
    const float step = 180.0f / static_cast<float>(active);
    for (CarouselItem& item : _items) {
        item.Angle = start;
        start += step;
    }
}

void CircleCarouselWidget::RecalculateAngle() {
    _delta = _lastOffset - _offset;
    const bool ranged = HasRange();
    for (CarouselItem& item : _items) {
        if (!item.IsActive) continue;
        const float angle = Repeat(item.Angle + _delta, 180.0f);
        // An item whose new angle would leave the range keeps its old angle and raises no event.
        if (ranged && (angle < _range.Min || angle > _range.Max)) continue;
        // The event compares the item's stored angle with the new one, so it must come before the
        // assignment.
        CreateEvent(item, angle);
        item.Angle = angle;
    }
    if (_pressed) _lastOffset = _offset;
    WriteOffset();
}

void CircleCarouselWidget::RefreshItems() {
    const float size = RectSize();
    for (const CarouselItem& item : _items) {
        Platform::Ui::RectTransform* rect = item.Item.Get();
        if (rect == nullptr) continue;
        const float a = item.Angle * DegreesToRadians;
        // Items past 180 degrees have a negative sine; the clamp gives them scale 0 instead of
        // turning them over.
        const float scale = std::max(std::sin(a), 0.0f);
        rect->Owner().LocalScale({scale, scale, scale});
        // With a size of 400, 0 degrees lies at -200, 60 at -100, 90 at 0 and 180 at 200.
        const float along = -0.5f * size * std::cos(a);
        rect->AnchoredPosition(Horizontal() ? Platform::Vector2{along, 0.0f} : Platform::Vector2{0.0f, along});
    }
}

void CircleCarouselWidget::PostProcess() { CarouselParts::SortForDrawing(_items); }

void CircleCarouselWidget::OnCountChanged(DuderoEntity& element) {
    const std::int32_t n = element.hasIndex() ? element.index().Value : 0;
    const bool unlimited = !element.hasBoolean() || element.boolean().Value;
    if (unlimited || _items.empty()) {
        _range = {0.0f, 0.0f};
    } else {
        // Six items and an index of 4 give a range of 0 to 120 degrees. A missing Boolean counts
        // as unlimited.
        _range = {0.0f, 180.0f / static_cast<float>(_items.size()) * static_cast<float>(n)};
    }
    InitializeInner();
}

std::string CircleCarouselWidget::GetSelected(std::int32_t side) const {
    const CarouselItem* selected = nullptr;
    float best = 0.0f;
    for (const CarouselItem& item : _items) {
        // Inactive items can't be selected; with no active item the name comes back empty.
        if (!item.IsActive) continue;
        const float offset = CarouselItem::GetOffset(item.Angle - static_cast<float>(side));
        // On equal values the later item wins.
        if (selected == nullptr || offset <= best) {
            selected = &item;
            best = offset;
        }
    }
    return selected != nullptr ? selected->Name() : std::string();
}

// The strip ---------------------------------------------------------------------------------------

float LinearCarouselWidget::Size() const { return _items.empty() ? 0.0f : AlongAxis(_items.front().Item) + _space; }

// With a pitch of 100 and a rectangle of 350 the strip is 100 * (3 + 2) + 0.001 = 500.001 long.
// The extra 0.001 keeps the fifth item, resting at 400, from wrapping at once when the
// recalculation adds the pitch to it.
void LinearCarouselWidget::InitializeInner() {
    const float size = Size();
    for (std::size_t i = 0; i < _items.size(); ++i) _items[i].Angle = static_cast<float>(i) * size;
    // A strip of no pitch has no length to wrap in.
    _possibleHeight = size > 0.0f ? size * (std::floor(RectSize() / size) + 2.0f) + 0.001f : 0.0f;
}

void LinearCarouselWidget::RecalculateAngle() {
    // Clamping the offset itself, before the delta is taken, means a drag beyond the limit isn't
    // stored up and needn't be undone on the way back.
    if (HasRange()) _offset = _range.Clamp(_offset);
    _delta = _lastOffset - _offset;
    const float size = Size();
    for (CarouselItem& item : _items) {
        // Shifting by one pitch lets an item travel to -size before it reappears at the far end.
        // With a pitch of 100 and a length of 500.001, -99 stays, while -150 becomes 350.001.
        const float position = Repeat(item.Angle + _delta + size, _possibleHeight) - size;
        CreateEvent(item, position);
        item.Angle = position;
    }
    if (_pressed) _lastOffset = _offset;
    WriteOffset();
}

void LinearCarouselWidget::RefreshItems() {
    for (const CarouselItem& item : _items) {
        Platform::Ui::RectTransform* rect = item.Item.Get();
        if (rect == nullptr) continue;
        rect->Owner().LocalScale({1.0f, 1.0f, 1.0f});
        rect->AnchoredPosition(Horizontal() ? Platform::Vector2{-item.Angle, 0.0f}
                                            : Platform::Vector2{0.0f, -item.Angle});
    }
}

// Ten items of pitch 100 in a rectangle of 350 may scroll by 650. When everything fits, the
// maximum is 0.01 and not 0, which keeps a limited range distinct from the {0, 0} of an unlimited
// one.
void LinearCarouselWidget::OnCountChanged(DuderoEntity& element) {
    const std::int32_t n = element.hasIndex() ? element.index().Value : 0;
    const bool unlimited = !element.hasBoolean() || element.boolean().Value;
    if (unlimited)
        _range = {0.0f, 0.0f};
    else
        _range = {0.0f, std::max(Size() * static_cast<float>(n) - RectSize(), 0.01f)};
    InitializeInner();
}

std::string LinearCarouselWidget::GetSelected(std::int32_t) const {
    return _items.empty() ? std::string() : _items.front().Name();
}

} // namespace Ui::Behaviours
