/*
 * Moves a content rectangle behind a viewport and keeps scrollbars in step with it. Scrollbar
 * changes and position setters go through SetAxis, which measures both rectangles with SpanOf and
 * turns a 0 to 1 position into an offset. A drag instead moves the content from the points stored
 * at its start, then has SetAxis pull it back into range. Both routes end in MoveContent, whose
 * Changed updates the bars silently before telling listeners.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/WorldPose.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

// NaN is tested first because std::clamp would let it through.
void Scrollbar::Size(float value) { _size = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

// The current value is snapped to the new steps at once, and listeners hear of it if it moves.
void Scrollbar::NumberOfSteps(std::int32_t value) {
    _steps = std::max(0, value);
    Set(_value, true);
}

void Scrollbar::Set(float value, bool notify) {
    float next = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // With 5 steps the spacing is 0.25, so 0.6 becomes round(2.4) * 0.25 = 0.5. One step is
    // excluded, as it would divide by zero.
    if (_steps > 1) {
        const float step = 1.0f / static_cast<float>(_steps - 1);
        next = std::round(next / step) * step;
    }
    if (next == _value) return;
    _value = next;
    if (notify) _onValueChanged.Fire(_value);
}

// The bars' subscriptions capture this, so they must be dropped before the object goes.
ScrollRect::~ScrollRect() {
    HorizontalScrollbar(nullptr);
    VerticalScrollbar(nullptr);
}

RectTransform* ScrollRect::Content() const { return dynamic_cast<RectTransform*>(_content.Get()); }
void ScrollRect::Content(RectTransform* content) { _content = BehaviourRef(content); }

RectTransform* ScrollRect::Viewport() const {
    if (auto* viewport = dynamic_cast<RectTransform*>(_viewport.Get())) return viewport;
    return Owner().GetBehaviour<RectTransform>();
}
void ScrollRect::Viewport(RectTransform* viewport) { _viewport = BehaviourRef(viewport); }

void ScrollRect::HorizontalScrollbar(Scrollbar* bar) {
    // The token belongs to the old bar, so it is used up before either is replaced. Setting the
    // same bar again therefore leaves one subscription.
    if (auto* old = dynamic_cast<Scrollbar*>(_horizontalBar.Get())) old->OnValueChanged().Unsubscribe(_horizontalToken);
    _horizontalBar = BehaviourRef(bar);
    if (bar != nullptr) _horizontalToken = bar->OnValueChanged().Subscribe([this](float v) { SetAxis(0, v); });
}

void ScrollRect::VerticalScrollbar(Scrollbar* bar) {
    if (auto* old = dynamic_cast<Scrollbar*>(_verticalBar.Get())) old->OnValueChanged().Unsubscribe(_verticalToken);
    _verticalBar = BehaviourRef(bar);
    if (bar != nullptr) _verticalToken = bar->OnValueChanged().Subscribe([this](float v) { SetAxis(1, v); });
}

bool ScrollRect::SpanOf(int axis, Span& span) const {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return false;
    // The content's corners in the viewport's space.
    const auto pose = Engine::PoseOf(viewport->Owner());
    const auto corners = content->GetWorldCorners();
    const Vector3 low = pose.InverseTransformPoint(corners[0]);
    const Vector3 high = pose.InverseTransformPoint(corners[2]);
    const Rect view = viewport->GetRect();
    span.viewMin = axis == 0 ? view.x : view.y;
    span.viewSize = axis == 0 ? view.width : view.height;
    // Taking the minimum and the absolute difference keeps the span valid when the content is
    // mirrored against the viewport.
    span.contentMin = axis == 0 ? std::min(low.x, high.x) : std::min(low.y, high.y);
    span.contentSize = axis == 0 ? std::fabs(high.x - low.x) : std::fabs(high.y - low.y);
    return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        Span span{};
        if (!SpanOf(axis, span)) continue;
        const float room = span.contentSize - span.viewSize;
        // Without room to scroll the division below is meaningless, so the position is just one
        // end or the other.
        if (room <= 0.0f) {
            Along(result, axis) = span.viewMin > span.contentMin ? 1.0f : 0.0f;
        } else {
            // With a view of 100 from 0 and content of 300 from -50, the room is 200 and the
            // position 50 / 200 = 0.25.
            Along(result, axis) = (span.viewMin - span.contentMin) / room;
        }
    }
    return result;
}

void ScrollRect::NormalizedPosition(const Vector2& value) {
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

// Inverse of NormalizedPosition: in a view of 100 from 0, with content of 300 from -50, 0.5 wants
// the low edge at -100, an offset of -50. Content smaller than the view has no room and is aligned
// to the view's low edge.
void ScrollRect::SetAxis(int axis, float value) {
    Span span{};
    RectTransform* content = Content();
    if (!SpanOf(axis, span) || content == nullptr || std::isnan(value)) return;
    const float room = std::max(0.0f, span.contentSize - span.viewSize);
    const float wantedMin = span.viewMin - std::clamp(value, 0.0f, 1.0f) * room;
    const float offset = wantedMin - span.contentMin;
    // Ignoring tiny offsets keeps rounding error from moving the content and firing events again.
    if (std::fabs(offset) < 1e-4f) return;
    Vector2 anchored = content->AnchoredPosition();
    Along(anchored, axis) += offset;
    MoveContent(anchored);
}

void ScrollRect::MoveContent(const Vector2& anchored) {
    RectTransform* content = Content();
    if (content == nullptr || content->AnchoredPosition() == anchored) return;
    content->AnchoredPosition(anchored);
    Changed();
}

void ScrollRect::Changed() {
    const Vector2 position = NormalizedPosition();
    // Notifying here would send the bar's value, possibly rounded to a step, back into SetAxis and
    // shift the content.
    if (auto* bar = dynamic_cast<Scrollbar*>(_horizontalBar.Get())) bar->SetValueWithoutNotify(position.x);
    if (auto* bar = dynamic_cast<Scrollbar*>(_verticalBar.Get())) bar->SetValueWithoutNotify(position.y);
    _onValueChanged.Fire(position);
}

// The camera of the press is used throughout, so the drag's points stay comparable wherever the
// pointer goes.
bool ScrollRect::LocalPoint(const PointerEventData& data, Vector2& local) const {
    RectTransform* viewport = Viewport();
    return viewport != nullptr && RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                      *viewport, data.position, data.pointerPressRaycast.camera, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (content == nullptr || !IsActiveAndEnabled() || !LocalPoint(data, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 local;
    if (!_dragging || !LocalPoint(data, local)) return;
    // Measured from the drag's start, not the last event, so clamping does not build up an error:
    // content starting at 10 with the pointer going from 40 to 65 lands at 35.
    Vector2 anchored = _contentStart;
    if (_horizontal) anchored.x += local.x - _pointerStart.x;
    if (_vertical) anchored.y += local.y - _pointerStart.y;
    MoveContent(anchored);
    // Kept inside: the content never leaves a gap in the viewport.
    const Vector2 position = NormalizedPosition();
    // SetAxis clamps, so an overshoot to -0.1 returns to 0 while a position in range stays put. A
    // correction fires its own change event after that of the raw move.
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

} // namespace Platform::Ui
