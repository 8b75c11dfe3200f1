#pragma once

#include "ui/framework/properties/IEventProperty.h"
#include "ui/framework/properties/ListenerList.h"

#include "platform/core/TypeText.h"

#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace Dudero {

// An event with one value: it holds none, Fire passes its argument on.
template <typename T = void>
class EventProperty final : public IEventProperty<T> {
public:
    using Listener = typename IEventProperty<T>::Listener;

    EventProperty() = default;
    EventProperty(const EventProperty&) = delete;
    EventProperty& operator=(const EventProperty&) = delete;

    void Fire(const T& value) override {
        _listeners.Fire([&value] { return std::forward_as_tuple(value); }, Name());
    }
    void Subscribe(Listener onChange) override { _listeners.Add(std::move(onChange), "Already subscribed! ", Name()); }
    void Unsubscribe(const Listener& onChange) override { _listeners.Remove(onChange, "Not subscribed! ", Name()); }
    void Dispose() override { _listeners.Clear(); }

    std::size_t ListenerCount() const { return _listeners.Count(); }
    std::string ToString() const { return Platform::TypeText(typeid(*this)); }

private:
    // The text form, made only for a failure message.
    auto Name() const {
        return [this] { return ToString(); };
    }

    ListenerList<const T&> _listeners;
};

// An event without a value.
template <>
class EventProperty<void> final : public IEventProperty<void> {
public:
    EventProperty() = default;
    EventProperty(const EventProperty&) = delete;
    EventProperty& operator=(const EventProperty&) = delete;

    void Fire() override;
    void Subscribe(Listener onChange) override;
    void Unsubscribe(const Listener& onChange) override;
    void Dispose() override;

    std::size_t ListenerCount() const { return _listeners.Count(); }
    std::string ToString() const;

private:
    // The text form, made only for a failure message.
    auto Name() const {
        return [this] { return ToString(); };
    }

    ListenerList<> _listeners;
};

} // namespace Dudero
