/*
 * Raises an event that carries no value by passing firing, subscribing and clearing on to a
 * listener list.
 */
#include "ui/framework/properties/EventProperty.h"

namespace Dudero {

void EventProperty<void>::Fire() {
    // The empty tuple makes each listener run without arguments; the second lambda builds text
    // only on failure.
    _listeners.Fire([] { return std::tuple<>(); }, [this] { return ToString(); });
}

void EventProperty<void>::Subscribe(Listener onChange) {
    _listeners.Add(std::move(onChange), "Already subscribed! ", [this] { return ToString(); });
}

void EventProperty<void>::Unsubscribe(const Listener& onChange) {
    _listeners.Remove(onChange, "Not subscribed! ", [this] { return ToString(); });
}

void EventProperty<void>::Dispose() { _listeners.Clear(); }

std::string EventProperty<void>::ToString() const { return "Dudero::EventProperty"; }

} // namespace Dudero
