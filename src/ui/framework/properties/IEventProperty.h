#pragma once

#include "ui/framework/properties/Delegate.h"

namespace Dudero {

// An event that presenters expose and views fire, with one value or (IEventProperty<>) none.
template <typename T = void>
class IEventProperty {
public:
    using Listener = Delegate<void(const T&)>;

    virtual ~IEventProperty() = default;

    virtual void Fire(const T& value) = 0;
    virtual void Subscribe(Listener onChange) = 0;
    virtual void Unsubscribe(const Listener& onChange) = 0;
    virtual void Dispose() = 0;
};

template <>
class IEventProperty<void> {
public:
    using Listener = Delegate<void()>;

    virtual ~IEventProperty() = default;

    virtual void Fire() = 0;
    virtual void Subscribe(Listener onChange) = 0;
    virtual void Unsubscribe(const Listener& onChange) = 0;
    virtual void Dispose() = 0;
};

} // namespace Dudero
