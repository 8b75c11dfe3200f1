#pragma once

#include "ui/framework/properties/Delegate.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Dudero {

namespace Detail {
// The failures of the observable properties: "{prefix}{property} -> {listener}".
[[noreturn]] void ThrowListenerFault(std::string_view prefix, const std::string& property, const std::string& listener);
// A listener changed the list while it was being walked.
[[noreturn]] void ThrowChangedDuringFire(const std::string& property);
} // namespace Detail

// The ordered listeners of one property, walked in place. A change of the list during a walk is
// found when the walk moves on and fails it; the delegates taken out meanwhile are kept until the
// outermost walk ends, so the running listener never runs from freed memory.
template <typename... Args>
class ListenerList {
public:
    using Listener = Delegate<void(Args...)>;

    ListenerList() { _listeners.reserve(2); }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    bool Contains(const Listener& listener) const {
        for (const Listener& held : _listeners) {
            if (held == listener) return true;
        }
        return false;
    }

    // Fails with "{alreadyPrefix}{name()} -> {listener}" when the listener is held already.
    template <typename TName>
    void Add(Listener listener, std::string_view alreadyPrefix, const TName& name) {
        if (Contains(listener)) Detail::ThrowListenerFault(alreadyPrefix, name(), listener.ToString());
        _listeners.push_back(std::move(listener));
        ++_version;
    }

    // Fails with "{notPrefix}{name()} -> {listener}" when the listener is not held.
    template <typename TName>
    void Remove(const Listener& listener, std::string_view notPrefix, const TName& name) {
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (_listeners[i] == listener) {
                Retire(_listeners.begin() + static_cast<std::ptrdiff_t>(i),
                       _listeners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                ++_version;
                return;
            }
        }
        Detail::ThrowListenerFault(notPrefix, name(), listener.ToString());
    }

    void Clear() {
        if (_listeners.empty()) return;
        Retire(_listeners.begin(), _listeners.end());
        ++_version;
    }

    std::size_t Count() const { return _listeners.size(); }

    // Calls every listener in order. arguments() gives the call's arguments as a tuple and is read
    // again for each listener, so one that sets the property hands the newest value to those after
    // it; name() gives the property's text form, only for a failure.
    template <typename TArguments, typename TName>
    void Fire(TArguments&& arguments, TName&& name) {
        const std::uint64_t version = _version;
        ++_depth;
        struct Leave {
            ListenerList& list;
            ~Leave() {
                if (--list._depth == 0 && !list._retired.empty()) list._retired.clear();
            }
        } leave{*this};
        for (std::size_t i = 0;; ++i) {
            if (_version != version) Detail::ThrowChangedDuringFire(name());
            if (i >= _listeners.size()) break;
            std::apply(_listeners[i], arguments());
        }
    }

private:
    using Iterator = typename std::vector<Listener>::iterator;

    void Retire(Iterator first, Iterator last) {
        if (_depth > 0) {
            for (Iterator it = first; it != last; ++it) _retired.push_back(std::move(*it));
        }
        _listeners.erase(first, last);
    }

    std::vector<Listener> _listeners;
    std::vector<Listener> _retired; // taken out during a walk; freed when it ends
    std::uint64_t _version = 0;
    std::uint32_t _depth = 0;
};

} // namespace Dudero
