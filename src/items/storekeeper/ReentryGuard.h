#pragma once

#include "platform/core/Exception.h"

#include <string_view>

namespace Zelk::Storekeeper {

// The manipulators reuse scratch storage between calls, so a call that starts another on the same
// instance (from the item factory, say) would clobber it. Debug builds catch that; release builds
// pay nothing.
class ReentryGuard {
public:
#ifndef NDEBUG
    ReentryGuard(bool& busy, std::string_view owner) : _busy(busy) {
        if (_busy) {
            throw Platform::Exception(
                "[" + std::string(owner) + "] A call started another on the same instance",
                "Nothing that an inventory operation calls may start another on the same manipulator.");
        }
        _busy = true;
    }
    ~ReentryGuard() { _busy = false; }
#else
    ReentryGuard(bool& /*busy*/, std::string_view /*owner*/) {}
#endif
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

private:
#ifndef NDEBUG
    bool& _busy;
#endif
};

} // namespace Zelk::Storekeeper
