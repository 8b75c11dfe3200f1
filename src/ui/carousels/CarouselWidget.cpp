/*
 * Turns drags, flings and scroll requests into one running angle and carries the items along a
 * half circle by its changes. Pointer handlers only alter the angle and the drag; the frame step
 * calls Update, which refreshes while something is still moving. A refresh steers towards a
 * target, applies inertia, shifts and wraps the items, places them and sorts them for drawing.
 * When the drag has nearly died, the item nearest the centre becomes the next target.
 */
#include "ui/carousels/CarouselWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "ui/carousels/CarouselParts.h"

#include <algorithm>
#include <cmath>

namespace Ui::Behaviours {

namespace {

constexpr float RadiansPerDegree = 0.017453292f;

// Floor also brings negative values into range: for a length of 180, -10 becomes 170, 190 becomes
// 10 and 180 becomes 0. The clamp catches rounding at the ends.
float Wrapped(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

} // namespace

CarouselWidget::CarouselWidget(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

// The Float carries the angle out and the Label the item that last wrapped. No String is added
// here, which is why OnStringChanged checks for one.
DuderoEntity* CarouselWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    _uiElement.Follow(*element);
    element->AddFloat(0.0f);
    element->AddLabel("");
    element->AddStringList({});
    element->AddOnChangeSubscribers({});
    element->AddOnStringChangedListener(this);
    element->AddOnStringListChangedListener(this);
    return element;
}

void CarouselWidget::OnBeginDrag(Platform::Ui::PointerEventData&) {
    StopScroll();
    _pressed = true;
}

// Moving 50 units right lowers the angle by 10, which raises the items' angles by 10 and so moves
// them right. The items themselves follow at the next refresh.
void CarouselWidget::OnDrag(Platform::Ui::PointerEventData& data) { _angle -= data.delta.x * _dragMultiplier; }

void CarouselWidget::OnEndDrag(Platform::Ui::PointerEventData& data) {
    _pressed = false;
    _inertialDrag = -(data.delta.x * _dragMultiplier);
    // A release with almost no movement, under half a unit at the default multiplier, is already
    // below the minimal drag and picks its snap target here.
    TryScrollToCenter();
}

void CarouselWidget::OnStringChanged(DuderoEntity& element) {
    if (element.hasString()) ScrollToItem(element.string().Value);
}

void CarouselWidget::OnStringListChanged(DuderoEntity& element) {
    if (!element.hasStringList()) return;
    // The activity flags are left as they are; only the order changes, and the first item then
    // starts at the centre.
    CarouselParts::Reorder(_items, element.stringList().Value, false);
    Initialize(90.0f);
}

void CarouselWidget::Initialize(float startAngle) {
    // Laying out can wrap items, and these wraps must not be reported. Four items from 90 get 90,
    // 135, 180 and 225, and the refresh turns the last two into 0 and 45.
    _initialized = false;
    _angle = 0.0f;
    _lastAngle = 0.0f;
    _inertialDrag = 0.0f;
    if (!_items.empty()) {
        const float step = 180.0f / static_cast<float>(_items.size());
        for (std::size_t i = 0; i < _items.size(); ++i) _items[i].Angle = startAngle + step * static_cast<float>(i);
    }
    RefreshAll();
    _initialized = true;
}

void CarouselWidget::StopScroll() {
    _inertialDrag = 0.0f;
    _targetAngle = 0.0f;
    _isTargetAngle = false;
}

bool CarouselWidget::Moving() const { return std::fabs(_lastAngle - _angle) > 0.01f; }

void CarouselWidget::ScrollToItem(const std::string& name) {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [&name](const CarouselItem& item) { return item.Name() == name; });
    if (found == _items.end()) return;
    // A non-zero drag makes Update run the refresh; ScrollToTarget then replaces this value with
    // one based on the distance.
    _inertialDrag = _additiveDragSpeed;
    // A rise in the carousel's angle lowers the items' angles equally. For an item at 135 and a
    // current angle of 10 the target is 55, a rise of 45 that corresponds to 90 for the item.
    _targetAngle = _angle + (found->Angle - 90.0f);
    _isTargetAngle = true;
}

std::string CarouselWidget::GetLast() const {
    if (_items.empty()) return {};
    float best = 180.0f;
    const CarouselItem* nearest = &_items.front();
    for (const CarouselItem& item : _items) {
        const float distance = std::fabs(std::fabs(item.Angle) - 90.0f);
        if (distance < best) {
            best = distance;
            nearest = &item;
        }
    }
    // Within 0.1 degrees of the centre the answer is empty, so TryScrollToCenter sets no new
    // target for an item already in place.
    return best > 0.1f ? nearest->Name() : std::string();
}

void CarouselWidget::Update() {
    if (_autoUpdate && (_inertialDrag != 0.0f || Moving())) RefreshAll();
}

void CarouselWidget::RefreshAll() {
    if (_items.empty()) return;
    if (!_pressed) {
        // This must come before the last angle is overwritten, because it needs the previous
        // step's movement to tell whether the target was passed.
        ScrollToTarget();
        _lastAngle = _angle;
        ProcessInertialDrag();
    }
    RecalculateAngle();
    RefreshItems();
    CarouselParts::SortForDrawing(_items);
}

void CarouselWidget::ScrollToTarget() {
    if (!_isTargetAngle) return;
    if (CarouselParts::PassedTarget(_angle, _lastAngle, _targetAngle)) {
        _angle = _targetAngle;
        StopScroll();
        return;
    }
    // Worked out anew on each refresh, so the decay from the previous frame doesn't add up during
    // a targeted scroll.
    _inertialDrag = CarouselParts::DragTowards(_angle, _targetAngle, _additiveDragSpeed, _minimalDrag);
}

void CarouselWidget::ProcessInertialDrag() {
    if (_inertialDrag == 0.0f) return;
    CarouselParts::StepInertialDrag(_angle, _inertialDrag, _loop.Time().DeltaTime(), _inertia);
    TryScrollToCenter();
}

void CarouselWidget::TryScrollToCenter() {
    if (std::fabs(_inertialDrag) > _minimalDrag) return;
    const std::string name = GetLast();
    if (!name.empty()) ScrollToItem(name);
}

void CarouselWidget::RecalculateAngle() {
    _delta = _lastAngle - _angle;
    DuderoEntity* element = _uiElement.Get();
    for (CarouselItem& item : _items) {
        const float unwrapped = item.Angle + _delta;
        const float angle = Wrapped(unwrapped, 180.0f);
        // Only a wrap makes the two values differ: 178 + 5 = 183 becomes 3. If several items wrap
        // in one step, the Label keeps the last of them in list order.
        if (_initialized && std::fabs(angle - unwrapped) > 0.01f && element != nullptr) {
            if (element->hasLabel()) element->label().Value = item.Name();
            element->isChanged(true);
        }
        item.Angle = angle;
    }
    // While pressed, RefreshAll leaves the last angle alone, so it is brought up here; otherwise
    // the same drag would be applied again.
    if (_pressed) _lastAngle = _angle;
    if (element != nullptr) element->ReplaceFloat(_angle);
}

void CarouselWidget::RefreshItems() {
    const Platform::Ui::RectTransform* own = _rect.Get();
    const float width = own != nullptr ? own->GetRect().width : 0.0f;
    for (const CarouselItem& item : _items) {
        Platform::Ui::RectTransform* rect = item.Item.Get();
        if (rect == nullptr) continue;
        const float a = item.Angle * RadiansPerDegree;
        const float scale = std::sin(a); // not clamped: past the ends the item turns over
        rect->Owner().LocalScale({scale, scale, scale});
        rect->AnchoredPosition({-0.5f * width * std::cos(a), 0.0f});
    }
}

void CarouselWidget::Setup(float inertia, bool autoUpdate) {
    _inertia = inertia;
    // With auto update off, Update does nothing and the owner has to call RefreshAll.
    _autoUpdate = autoUpdate;
}

void CarouselWidget::AddItem(Platform::Ui::RectTransform& item) {
    // The item stays at angle 0 until Initialize spreads the list.
    _items.push_back(CarouselItem{item.Owner().GetBehaviourRefTo(item), 0.0f, true});
}

void CarouselWidget::OnEnable() {
    // The callback holds this widget, and OnDisable stops it; a disabled carousel gets no frame
    // updates.
    _step.Start(_loop, [this] { Update(); });
}

void CarouselWidget::OnDisable() { _step.Stop(); }

} // namespace Ui::Behaviours
