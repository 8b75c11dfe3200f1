#pragma once

#include "platform/core/Assert.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// A list of callbacks. Subscribing or unsubscribing while the event fires is safe: a callback
// added during a fire is first called by the next fire, one removed during a fire is not called
// again (not even later in the same fire). Firing and unsubscribing allocate nothing, and a
// subscription made after one was dropped reuses the dropped one's slot, so subscribing and
// unsubscribing in turn (a pooled object enabled and disabled) allocates nothing either once warm.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // The fire in progress would go on reading the freed handler list.
    ~Event() { VARNHOLT_ASSERT(_firing == 0, "An event is destroyed while it fires"); }

    Token Subscribe(Handler handler) {
        Token token = _nextToken++;
        if (_spare.empty()) {
            _slots.push_back(std::make_unique<Slot>(Slot{token, std::move(handler)}));
            // Room for every slot made so far, so a slot dropped later never grows the spare list.
            if (_spare.capacity() < _slots.size()) _spare.reserve(std::max(_slots.size(), 2 * _spare.capacity()));
        } else {
            std::unique_ptr<Slot> slot = std::move(_spare.back());
            _spare.pop_back();
            slot->token = token;
            slot->handler = std::move(handler);
            _slots.push_back(std::move(slot));
        }
        return token;
    }

    // Returns false when no subscription has that token.
    bool Unsubscribe(Token token) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i]->token == token) {
                if (_firing > 0) {
                    _slots[i]->token = 0; // the handler may be running right now: drop it afterwards
                    _dirty = true;
                } else {
                    Retire(std::move(_slots[i]));
                    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return true;
            }
        }
        return false;
    }

    void Clear() {
        if (_firing > 0) {
            for (auto& slot : _slots) slot->token = 0;
            _dirty = true;
        } else {
            for (auto& slot : _slots) Retire(std::move(slot));
            _slots.clear();
        }
    }

    bool Empty() const { return _slots.empty(); }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& slot : _slots) n += slot->token != 0 ? 1 : 0;
        return n;
    }

    void operator()(Args... args) { Fire(std::forward<Args>(args)...); }

    void Fire(Args... args) {
        if (_slots.empty()) return;
        const std::size_t count = _slots.size(); // handlers added while firing wait for the next fire
        ++_firing;
        struct Guard {
            Event& event;
            ~Guard() {
                if (--event._firing == 0 && event._dirty) event.Compact();
            }
        } guard{*this};
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = _slots[i].get(); // re-read: the vector may have grown during a handler
            if (slot->token != 0) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Token token;
        Handler handler;
    };

    // The handler and what it holds go now; the slot waits for the next subscription.
    void Retire(std::unique_ptr<Slot> slot) {
        slot->token = 0;
        slot->handler = nullptr;
        _spare.push_back(std::move(slot));
    }

    void Compact() {
        for (auto& slot : _slots)
            if (slot->token == 0) Retire(std::move(slot));
        std::erase_if(_slots, [](const std::unique_ptr<Slot>& slot) { return slot == nullptr; });
        _dirty = false;
    }

    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<std::unique_ptr<Slot>> _spare;
    Token _nextToken = 1;
    int _firing = 0;
    bool _dirty = false;
};

} // namespace Platform
