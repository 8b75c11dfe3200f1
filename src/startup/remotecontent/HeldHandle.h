#pragma once

#include "platform/engine/AsyncHandle.h"

#include <cstdint>

namespace Ecs::RemoteContent {

// An asset handle a waiting step holds: released when the step lets it go, and also when the step
// is cancelled with its owner, so a disposed download never leaves an operation running.
class HeldHandle {
public:
    explicit HeldHandle(Platform::Engine::AsyncHandleBase handle) : _handle(std::move(handle)) {}
    ~HeldHandle() { Release(); }
    HeldHandle(const HeldHandle&) = delete;
    HeldHandle& operator=(const HeldHandle&) = delete;

    void Release() {
        if (_handle.IsValid()) _handle.Release();
    }
    // Kept as it is: nobody releases it any more.
    void Keep() { _handle = {}; }

private:
    Platform::Engine::AsyncHandleBase _handle;
};

// Bytes as megabytes (2^20 bytes).
inline float ToMegabytes(std::int64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / 1048576.0); }

} // namespace Ecs::RemoteContent
