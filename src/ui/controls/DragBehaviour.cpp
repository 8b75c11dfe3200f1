#include "ui/controls/DragBehaviour.h"

namespace Ui::Controls {

using Ui::Hud::ETouchState;

DragBehaviour::DragBehaviour(Platform::Engine::FrameLoop& loop) : _loop(loop) {
    _events.reserve(3);
    _handing.reserve(3);
}

void DragBehaviour::OnPointerUp(Platform::Ui::PointerEventData& data) { Record(data, ETouchState::Released, false); }

void DragBehaviour::OnPointerDown(Platform::Ui::PointerEventData& data) { Record(data, ETouchState::Pressed, false); }

void DragBehaviour::OnPointerClick(Platform::Ui::PointerEventData& data) { Record(data, ETouchState::Click, false); }

void DragBehaviour::OnBeginDrag(Platform::Ui::PointerEventData& data) { Record(data, ETouchState::BeginDrag, true); }

void DragBehaviour::OnEndDrag(Platform::Ui::PointerEventData& data) { Record(data, ETouchState::EndDrag, false); }

void DragBehaviour::OnDrag(Platform::Ui::PointerEventData& data) { Record(data, ETouchState::Drag, true); }

void DragBehaviour::Record(const Platform::Ui::PointerEventData& data, ETouchState state, bool dragging) {
    _dragging = dragging;
    _previous = _state;
    _state = state;
    Ui::Hud::TouchEvent& event = _events.emplace_back();
    event.Finger = data.pointerId;
    event.State = state;
    event.Position = data.position;
    event.Delta = data.delta;
}

void DragBehaviour::Step() {
    if (!_action) return;
    if (_state == _previous && !_dragging) return;
    // Swapped out first: a subscriber may record new events, which wait for the next hand-over.
    _handing.swap(_events);
    _previous = _state;
    // The subscriber of this hand-over hears all of it, even one that subscribes another meanwhile
    // (which hears the next).
    const Callback action = _action;
    for (const Ui::Hud::TouchEvent& event : _handing) action(event);
    _handing.clear();
}

void DragBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void DragBehaviour::OnDisable() { _step.Stop(); }

} // namespace Ui::Controls
