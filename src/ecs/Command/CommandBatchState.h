#pragma once

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Ecs::Handlers {

// The open-batch book-keeping of command creation, shared by every Command context: one open batch
// at a time across all scene containers, and batch numbers that are never reused while the game
// runs. One object for the whole run, held by the project container; scene containers reach it
// through their parent and hand it on with their Command context.
class CommandBatchState {
public:
    // The next batch number; starts at 0.
    std::int32_t Index() const { return _index; }
    void Index(std::int32_t value) { _index = value; }
    // A batch is open.
    bool Dirty() const { return _dirty; }
    void Dirty(bool value) { _dirty = value; }
    // The open batch: its owner, its number and whether its steps may be cut short.
    ::InstanceId Owner() const { return _owner; }
    void Owner(::InstanceId value) { _owner = value; }
    std::int32_t Batch() const { return _batch; }
    void Batch(std::int32_t value) { _batch = value; }
    bool Interruptible() const { return _interruptible; }
    void Interruptible(bool value) { _interruptible = value; }

    // Back to the state at start-up, for tests.
    void Reset() { *this = CommandBatchState(); }

private:
    std::int32_t _index = 0;
    bool _dirty = false;
    ::InstanceId _owner{};
    std::int32_t _batch = 0;
    bool _interruptible = false;
};

} // namespace Ecs::Handlers
