/*
 * Spreads pointer events from one touch object to the others and reports a button's held state
 * frame by frame. A pass-through button first updates its own press state, then hands the event to
 * the mediator, whose three event methods share Relay. Relay walks a copy of the receiver list, so
 * receivers may register, unregister or raise further relays while it runs.
 */
#include "ui/controls/PassThrough.h"

#include <algorithm>

namespace Ui::Controls {

// ---- mediator

void PassThroughMediator::Register(ITouchObject& receiver) {
    // A receiver already listed keeps its place, so it hears an event once however often it
    // registers.
    for (const Receiver& known : _receivers)
        if (known.object == &receiver) return;
    Receiver added{&receiver, {}, false};
    // A bare ITouchObject pointer can't tell whether its object still exists, so a receiver that
    // is also a behaviour brings a reference that can be asked later.
    if (auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(&receiver)) {
        added.behaviour = behaviour->Owner().GetBehaviourRef(*behaviour);
        added.isBehaviour = true;
    }
    _receivers.push_back(std::move(added));
}

void PassThroughMediator::Unregister(ITouchObject& receiver) {
    std::erase_if(_receivers, [&receiver](const Receiver& known) { return known.object == &receiver; });
}

template <typename TCall>
void PassThroughMediator::Relay(ITouchObject& sender, TCall&& call) {
    // _depth is this relay's level: 0 for an outer one, 1 for one raised by a receiver during it.
    // Each level fills its own copy, so a nested relay leaves the outer list intact.
    if (_walks.size() <= _depth) _walks.emplace_back();
    std::vector<Receiver>& walk = _walks[_depth];
    walk.assign(_receivers.begin(), _receivers.end());
    ++_depth;
    // Steps back on every way out, a receiver's exception included; otherwise later relays would
    // start a level too deep.
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{_depth};
    // Indexed: a nested relay may grow _walks and move the vectors it holds.
    const std::size_t count = walk.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied by value, because the call below may move the vectors. Nested relays have
        // restored _depth by now, so _depth - 1 is still this walk.
        const Receiver receiver = _walks[_depth - 1][i];
        if (receiver.object == &sender) continue;
        // The flag comes first: for a receiver that is no behaviour the reference was never set
        // and tells nothing.
        if (receiver.isBehaviour && !receiver.behaviour.IsAlive()) continue;
        call(*receiver.object);
    }
}

void PassThroughMediator::OnPointerDown(ITouchObject& sender, Platform::Ui::PointerEventData& data) {
    Relay(sender, [&data](ITouchObject& receiver) { receiver.OnPointerDown(data); });
}

void PassThroughMediator::OnPointerUp(ITouchObject& sender, Platform::Ui::PointerEventData& data) {
    Relay(sender, [&data](ITouchObject& receiver) { receiver.OnPointerUp(data); });
}

void PassThroughMediator::OnDrag(ITouchObject& sender, Platform::Ui::PointerEventData& data) {
    Relay(sender, [&data](ITouchObject& receiver) { receiver.OnDrag(data); });
}

// ---- press button

void PressButton::OnPointerDown(Platform::Ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    if (IsUsable()) _isPressed = true;
}

void PressButton::OnPointerUp(Platform::Ui::PointerEventData& data) {
    Button::OnPointerUp(data);
    if (IsUsable()) _isPressed = false;
}

void PressButton::Unsubscribe() {
    _onPressed = nullptr;
    _isPressed = false;
}

void PressButton::Step() {
    // Reports false as well as true, so the subscriber learns of a release without a separate
    // event.
    if (IsUsable() && _onPressed) _onPressed(_isPressed);
}

void PressButton::OnEnable() {
    Button::OnEnable();
    _step.Start(_loop, [this] { Step(); });
}

void PressButton::OnDisable() {
    _step.Stop();
    Button::OnDisable();
}

// ---- pass-through button

void PassThroughButton::OnPointerDown(Platform::Ui::PointerEventData& data) {
    PressButton::OnPointerDown(data);
    if (_passThrough != nullptr) _passThrough->OnPointerDown(*this, data);
}

void PassThroughButton::OnPointerUp(Platform::Ui::PointerEventData& data) {
    PressButton::OnPointerUp(data);
    if (_passThrough != nullptr) _passThrough->OnPointerUp(*this, data);
}

void PassThroughButton::OnDrag(Platform::Ui::PointerEventData& data) {
    if (_passThrough != nullptr) _passThrough->OnDrag(*this, data);
}

void PassThroughButton::Unsubscribe() {
    // From here on the button relays nothing until Initialize gives it a mediator again.
    PressButton::Unsubscribe();
    _passThrough = nullptr;
}

} // namespace Ui::Controls
