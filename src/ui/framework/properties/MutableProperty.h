#pragma once

#include "ui/framework/properties/IMutableProperty.h"
#include "ui/framework/properties/ListenerList.h"

#include "platform/core/TypeText.h"

#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace Dudero {

// A presenter's value. A set stores and then fires: no comparison, no queue, no defer.
template <typename T>
class MutableProperty final : public IMutableProperty<T> {
public:
    using Listener = typename IMutableProperty<T>::Listener;

    MutableProperty() = default;
    explicit MutableProperty(T value) : _value(std::move(value)) {}
    MutableProperty(const MutableProperty&) = delete;
    MutableProperty& operator=(const MutableProperty&) = delete;

    const T& Value() const override { return _value; }
    void Value(T value) override {
        _value = std::move(value);
        Fire();
    }
    // Stores without calling anyone: the listeners see the value at the next set or Fire.
    void SetValueWithoutNotify(T value) { _value = std::move(value); }

    void Subscribe(Listener onChange, bool andCall) override {
        _listeners.Add(std::move(onChange), "Already subscribed! ", Name());
        if (andCall) Value(T(_value));
    }

    void Unsubscribe(const Listener& onChange) override { _listeners.Remove(onChange, "Not subscribed! ", Name()); }

    void Fire() override {
        _listeners.Fire([this] { return std::forward_as_tuple(std::as_const(_value)); }, Name());
    }

    // Forgets every listener and goes back to the default value; nobody is called.
    void Dispose() override {
        _listeners.Clear();
        _value = T{};
    }

    std::size_t ListenerCount() const { return _listeners.Count(); }
    std::string ToString() const { return Platform::TypeText(typeid(*this)); }

private:
    // The text form, made only for a failure message.
    auto Name() const {
        return [this] { return ToString(); };
    }

    ListenerList<const T&> _listeners;
    T _value{};
};

} // namespace Dudero
