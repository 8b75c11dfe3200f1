/*
 * Scrolls a row of items by one offset, with each item's place expressed as an angle and 90 as the
 * centre. Dragging changes the offset directly; after release, inertia or a target angle moves it
 * frame by frame. Update calls RefreshAll while there is motion, which advances the offset, lets
 * the item steps recompute angles and placement, and finally publishes the selection. Moves are
 * first noted on the entity by CreateEvent, then turned into a selected name by RaiseEvent.
 */
#include "ui/carousels/ACarouselWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "ui/carousels/CarouselParts.h"

#include <algorithm>
#include <cmath>

namespace Ui::Behaviours {

// Distance from the centre, equal on both sides: angles 60 and 120 both give 30.
float ACarouselWidget::CarouselItem::GetOffset(float angle) { return std::fabs(90.0f - angle); }

std::string ACarouselWidget::CarouselItem::Name() const {
    const Platform::Ui::RectTransform* rect = Item.Get();
    return rect != nullptr ? rect->Owner().Name() : std::string();
}

ACarouselWidget::ACarouselWidget(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

DuderoEntity* ACarouselWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    _uiElement.Follow(*element);
    element->AddFloat(0.0f);
    element->AddLevel(0);
    element->AddLabel("");
    // The index starts as the number of items held now, so items added later are not counted in
    // it.
    element->AddIndex(static_cast<std::int32_t>(_items.size()));
    element->AddTargetName("");
    element->AddBoolean(true);
    element->AddStringList({});
    element->AddOnChangeSubscribers({});
    element->AddOnTextInputSubscribers({});
    element->AddOnIndexChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnStringListChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void ACarouselWidget::OnBeginDrag(Platform::Ui::PointerEventData&) {
    // A new drag cancels the running glide and its target. While _pressed is set, RefreshAll skips
    // both, so only the pointer moves the offset.
    _inertialDrag = 0.0f;
    _targetAngle = 0.0f;
    _isTargetAngle = false;
    _pressed = true;
}

void ACarouselWidget::OnDrag(Platform::Ui::PointerEventData& data) { _offset += GetDelta(data) * _dragMultiplier; }

void ACarouselWidget::OnEndDrag(Platform::Ui::PointerEventData& data) {
    _pressed = false;
    // The last pointer step becomes the starting speed of the glide. If it is already at or below
    // the minimal drag, a magnetic carousel heads for the nearest item at once.
    _inertialDrag = GetDelta(data) * _dragMultiplier;
    TryScrollToCenter();
}

float ACarouselWidget::GetDelta(const Platform::Ui::PointerEventData& data) const {
    const float d = Horizontal() ? -data.delta.x : data.delta.y;
    // One event moves at most half a pitch.
    return (d > 0.0f ? 1.0f : -1.0f) * std::min(std::fabs(d), Size() * 0.5f);
}

void ACarouselWidget::StopScroll() {
    _inertialDrag = 0.0f;
    _targetAngle = 0.0f;
    _isTargetAngle = false;
}

void ACarouselWidget::OnFloatChanged(DuderoEntity& element) {
    if (element.hasFloat()) _offset = element.float_().Value;
}

void ACarouselWidget::OnStringChanged(DuderoEntity& element) {
    if (_initialized && element.hasString()) ScrollToItem(element.string().Value);
}

void ACarouselWidget::OnStringListChanged(DuderoEntity& element) {
    if (!element.hasStringList()) return;
    // Reordering comes before Initialize, which lays the items out anew from offset 0.
    CarouselParts::Reorder(_items, element.stringList().Value, true);
    Initialize();
}

void ACarouselWidget::OnIndexChanged(DuderoEntity& element) { OnCountChanged(element); }

void ACarouselWidget::OnBooleanChanged(DuderoEntity& element) { OnCountChanged(element); }

void ACarouselWidget::Initialize() {
    // Kept false during the layout so that CreateEvent does not report the initial placement as a
    // move.
    _initialized = false;
    _offset = 0.0f;
    _lastOffset = 0.0f;
    _inertialDrag = 0.0f;
    InitializeInner();
    RefreshAll();
    // The headless game is always playing; only the scene editor would keep it false.
    _initialized = true;
}

bool ACarouselWidget::HasRange() const { return std::fabs(_range.Min - _range.Max) > 0.001f; }

// During a drag _lastOffset stays where it was, so this compares with the offset before the drag,
// not with the previous frame.
bool ACarouselWidget::Moving() const { return std::fabs(_lastOffset - _offset) > 0.01f; }

void ACarouselWidget::ScrollToItem(const std::string& name) {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [&name](const CarouselItem& item) { return item.Name() == name; });
    if (found == _items.end()) return;
    // Only a starting value: when not zero it makes Update refresh, and ScrollToTarget then
    // replaces it with a drag computed from the distance.
    _inertialDrag = _additiveDragSpeed;
    // Shifts the offset by the item's distance from the centre: at offset 10, an item at angle 120
    // gives the target 40.
    _targetAngle = _offset + (found->Angle - 90.0f);
    _isTargetAngle = true;
}

void ACarouselWidget::Update() {
    if (_inertialDrag != 0.0f || Moving()) RefreshAll();
}

void ACarouselWidget::RefreshAll() {
    // An empty carousel has nothing to move, measure or select.
    if (_items.empty()) return;
    if (!_pressed) {
        // The order matters. ScrollToTarget compares the offset with that of the previous step, so
        // it must run before _lastOffset is overwritten; the inertia step then moves the offset
        // ahead and leaves a difference for the next frame to test.
        ScrollToTarget();
        _lastOffset = _offset;
        ProcessInertialDrag();
    }
    RecalculateAngle();
    RefreshItems();
    PostProcess();
    RaiseEvent();
}

void ACarouselWidget::ScrollToTarget() {
    if (!_isTargetAngle) return;
    // Landing exactly on the target once it is reached or crossed keeps the scroll from swinging
    // back and forth around it.
    if (CarouselParts::PassedTarget(_offset, _lastOffset, _targetAngle)) {
        _offset = _targetAngle;
        StopScroll();
        return;
    }
    _inertialDrag = CarouselParts::DragTowards(_offset, _targetAngle, _additiveDragSpeed, _minimalDrag);
}

void ACarouselWidget::ProcessInertialDrag() {
    if (_inertialDrag == 0.0f) return;
    CarouselParts::StepInertialDrag(_offset, _inertialDrag, _loop.Time().DeltaTime(), _inertia);
    TryScrollToCenter();
}

void ACarouselWidget::TryScrollToCenter() {
    if (std::fabs(_inertialDrag) > _minimalDrag || !_magnetTo) return;
    // An empty name means the nearest item is already centred, which ends the magnet's work
    // instead of starting another scroll.
    const std::string name = GetLast();
    if (!name.empty()) ScrollToItem(name);
}

std::string ACarouselWidget::GetLast() const {
    if (_items.empty()) return {};
    float best = 180.0f;
    const CarouselItem* nearest = &_items.front();
    for (const CarouselItem& item : _items) {
        // For angles 60, 85 and 110 the distances are 30, 5 and 20, so the second item wins. The
        // inner absolute value makes -90 count as centred too.
        const float distance = std::fabs(std::fabs(item.Angle) - 90.0f);
        if (distance < best) {
            best = distance;
            nearest = &item;
        }
    }
    return best > 0.1f ? nearest->Name() : std::string();
}

void ACarouselWidget::RaiseEvent() {
    DuderoEntity* element = _uiElement.Get();
    // Nothing is published until CreateEvent has marked the entity as changed; the level it stored
    // tells GetSelected the direction of the move.
    if (element == nullptr || !element->isChanged() || !element->hasTargetName()) return;
    const std::int32_t side = element->hasLevel() ? element->level().Value : 0;
    element->targetName().Value = GetSelected(side);
}

void ACarouselWidget::CreateEvent(const CarouselItem& item, float newAngle) {
    if (!_initialized || !item.IsActive) return;
    // Measured from the item's stored angle, so this must run before newAngle is saved there. With
    // 80 stored, a _delta of 0 and a new angle of 95, the difference is 15 and the level becomes
    // 1.
    const float difference = newAngle - (item.Angle + _delta);
    if (std::fabs(difference) < 0.01f) return;
    DuderoEntity* element = _uiElement.Get();
    if (element == nullptr) return;
    if (element->hasLabel()) element->label().Value = item.Name();
    if (element->hasLevel()) element->level().Value = difference > 0.0f ? 1 : -1;
    element->isChanged(true);
}

float ACarouselWidget::AlongAxis(const Platform::Engine::Ref<Platform::Ui::RectTransform>& rect) const {
    const Platform::Ui::RectTransform* live = rect.Get();
    if (live == nullptr) return 0.0f;
    const Platform::Rect area = live->GetRect();
    return Horizontal() ? area.width : area.height;
}

void ACarouselWidget::WriteOffset() {
    if (DuderoEntity* element = _uiElement.Get()) element->ReplaceFloat(_offset);
}

// Wraps a value into 0..length, negatives included: with length 360, -30 gives 330 and 370 gives
// 10. A length that is not positive returns the value unchanged, and the clamp catches rounding at
// the ends.
float ACarouselWidget::Repeat(float value, float length) {
    if (!(length > 0.0f)) return value;
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

void ACarouselWidget::Setup(EDirection direction, float inertia, bool magnetTo, GameSettings::FloatRange range) {
    _direction = direction;
    _inertia = inertia;
    _magnetTo = magnetTo;
    _range = range;
}

void ACarouselWidget::AddItem(Platform::Ui::RectTransform& item) {
    // The angle 0 is a placeholder until the layout computes one.
    _items.push_back(CarouselItem{item.Owner().GetBehaviourRefTo(item), 0.0f, true});
}

void ACarouselWidget::OnValidate() {
    // An assigned rectangle means the set-up is done, so items already collected are not gathered
    // again.
    if (_rect) return;
    if (auto* own = Owner().GetBehaviour<Platform::Ui::RectTransform>()) Rect(*own);
    _items.clear();
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        if (auto* rect = Owner().Child(i).GetBehaviour<Platform::Ui::RectTransform>()) AddItem(*rect);
    }
    Initialize();
}

void ACarouselWidget::OnEnable() {
    // The step calls back into this object, so OnDisable has to stop it.
    _step.Start(_loop, [this] { Update(); });
}

void ACarouselWidget::OnDisable() { _step.Stop(); }

namespace CarouselParts {

// Swaps each named item into its slot: A, B, C with the names C, A becomes C, B, A and then C, A,
// B. An unknown name leaves its slot alone, and without mark the active flags stay as they are.
void Reorder(std::vector<ACarouselWidget::CarouselItem>& items, const std::vector<std::string>& names, bool mark) {
    if (mark) {
        for (auto& item : items) item.IsActive = std::find(names.begin(), names.end(), item.Name()) != names.end();
    }
    for (std::size_t i = 0; i < names.size() && i < items.size(); ++i) {
        const auto found = std::find_if(items.begin(), items.end(), [&](const ACarouselWidget::CarouselItem& item) {
            return item.Name() == names[i];
        });
        if (found != items.end()) std::iter_swap(found, items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SortForDrawing(std::vector<ACarouselWidget::CarouselItem>& items) {
    // A stable sort on the offsets themselves: comparing truncated differences is no strict order.
    std::stable_sort(items.begin(), items.end(),
                     [](const ACarouselWidget::CarouselItem& a, const ACarouselWidget::CarouselItem& b) {
                         // Larger offsets go first: 30, 0, 60 become 60, 30, 0, giving the
                         // smallest offset the last sibling index. The list itself is reordered
                         // too.
                         return a.Offset() > b.Offset();
                     });
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Platform::Ui::RectTransform* rect = items[i].Item.Get()) rect->Owner().SetSiblingIndex(i);
    }
}

// Works in both directions and includes the ends: a move from 38 to 42 passes 40, and so does one
// from 42 to 38.
bool PassedTarget(float position, float lastPosition, float target) {
    return target >= std::min(position, lastPosition) && target <= std::max(position, lastPosition);
}

// The drag shrinks with the distance but never below the minimum: at speed 0.1 and minimum 1, a
// distance of 50 gives 5 and a distance of -2 gives -1.
float DragTowards(float position, float target, float additiveDragSpeed, float minimalDrag) {
    const float drag = additiveDragSpeed * (target - position);
    return (drag >= 0.0f ? 1.0f : -1.0f) * std::max(std::fabs(drag), minimalDrag);
}

// The position moves by the full drag, and only the slowing depends on time. From 10 with drag 4,
// a time of 0.5 and inertia 0.5 give position 14 and drag 3; inertia 1 would never slow it.
void StepInertialDrag(float& position, float& inertialDrag, float deltaTime, float inertia) {
    position += inertialDrag;
    inertialDrag -= deltaTime * inertialDrag * (1.0f - inertia);
}

} // namespace CarouselParts
} // namespace Ui::Behaviours
