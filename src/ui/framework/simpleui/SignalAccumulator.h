#pragma once

// Holds the scene's signals back while a screen that must not be interrupted is up (a dialogue, the
// movie mode), and lets them go afterwards in the order they came. One per scene.

#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Ui::Dead {

// What SignalAccumulator keeps.
struct SignalAccumulatorNeeds {
    Platform::Di::SignalBus& _bus;
};

class SignalAccumulator : private Platform::Di::Keeps<SignalAccumulatorNeeds> {
public:
    using Keeps::Keeps;

    // Passes the signal to the bus while enabled; keeps it while disabled.
    template <typename TSignal>
    void Fire(const TSignal& signal) {
        if (_enabled) {
            _bus.Fire(signal);
            return;
        }
        _held.push_back([this, signal] { _bus.Fire(signal); });
    }

    void Disable() { _enabled = false; }
    // With fireHeld, every kept signal is fired in order and forgotten. A signal fired while they
    // run goes out at once; a receiver that disables the accumulator again keeps the rest held, in
    // order, for the next enable, rather than losing them.
    void Enable(bool fireHeld) {
        _enabled = true;
        if (!fireHeld) return;
        std::vector<std::function<void()>> held = std::move(_held);
        _held.clear();
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (_enabled) {
                held[i]();
                continue;
            }
            // Kept ahead of anything held during the replay: they came first.
            _held.insert(_held.begin(), std::make_move_iterator(held.begin() + static_cast<std::ptrdiff_t>(i)),
                         std::make_move_iterator(held.end()));
            return;
        }
    }
    void Clear() { _held.clear(); }

    bool IsEnabled() const { return _enabled; }
    std::size_t HeldCount() const { return _held.size(); }

private:
    bool _enabled = true;
    std::vector<std::function<void()>> _held;
};

} // namespace Ui::Dead
