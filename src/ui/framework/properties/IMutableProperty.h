#pragma once

#include "ui/framework/properties/Delegate.h"

namespace Dudero {

// A value with ordered listeners: every set calls them all, equal value or not.
template <typename T>
class IMutableProperty {
public:
    using Listener = Delegate<void(const T&)>;

    virtual ~IMutableProperty() = default;

    virtual const T& Value() const = 0;
    virtual void Value(T value) = 0;
    // With andCall, sets the current value again, which calls every listener (not only this one).
    virtual void Subscribe(Listener onChange, bool andCall) = 0;
    virtual void Unsubscribe(const Listener& onChange) = 0;
    // Calls every listener with the current value, after a value object was changed in place.
    virtual void Fire() = 0;
    virtual void Dispose() = 0;
};

} // namespace Dudero
