#pragma once

#include "platform/ecs/Group.h"

#include <vector>

namespace Ecs::Duderos {

// A walk over a copy of a group in a reused buffer, for walks whose calls may add to or take from
// the group; the buffer is emptied when the walk ends, also by a failure.
template <typename TEntity>
class GroupSnapshot {
public:
    GroupSnapshot(Platform::Ecs::Group<TEntity>& group, std::vector<TEntity*>& buffer)
        : _buffer(group.GetEntities(buffer)) {}
    GroupSnapshot(const GroupSnapshot&) = delete;
    GroupSnapshot& operator=(const GroupSnapshot&) = delete;
    ~GroupSnapshot() { _buffer.clear(); }

    auto begin() const { return _buffer.begin(); }
    auto end() const { return _buffer.end(); }

private:
    std::vector<TEntity*>& _buffer;
};

} // namespace Ecs::Duderos
