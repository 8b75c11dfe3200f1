#pragma once

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "platform/nav/ListPool.h"
#include "platform/nav/NavPath.h"

#include <vector>

namespace Ecs::Games::Agents {

// The game's path: a point-to-point request of the path-finding package that remembers the
// creature that asked for it. It claims itself, so the package keeps it until Release.
class AgentPath final : public Platform::Nav::NavPath {
public:
    // A request from start to end for agent, taken from the pool and claimed by itself.
    static AgentPath& Construct(Platform::Nav::PathPool<AgentPath>& pool, const Platform::Vector3& start,
                                const Platform::Vector3& end, InstanceId agent);

    // A list of the pool holding the final points in order; the caller gives it back.
    std::vector<Platform::Vector3>& ClonePoints(Platform::Nav::ListPool& lists) const;
    // Gives up the claim Construct made: the package may reuse the path.
    void Release();

    InstanceId Agent = InstanceId::None();

protected:
    void OnReset() override { Agent = InstanceId::None(); }
};

// The pool the game's paths come from, one for the whole run: a path still searching when its
// location goes is kept by it, never freed under the search queue.
class AgentPathPool {
public:
    Platform::Nav::PathPool<AgentPath>& Paths() { return _paths; }

private:
    Platform::Nav::PathPool<AgentPath> _paths;
};

} // namespace Ecs::Games::Agents
