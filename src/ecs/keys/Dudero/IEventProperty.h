#pragma once

// Least stand-in: the Dudero components need this type now; the observable properties complete it.

#include <cstdint>
#include <functional>

namespace Dudero {

// An event without a value that presenters expose and views fire.
class IEventProperty {
public:
    using Listener = std::function<void()>;
    using Token = std::uint64_t;

    virtual ~IEventProperty() = default;

    virtual void Fire() = 0;
    virtual Token Subscribe(Listener onChange) = 0;
    virtual void Unsubscribe(Token onChange) = 0;
};

} // namespace Dudero
