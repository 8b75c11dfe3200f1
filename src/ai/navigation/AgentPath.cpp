/*
 * Takes path requests from a pool, fills them in and hands out copies of their points that can
 * outlive the request.
 */
#include "ai/navigation/AgentPath.h"

namespace Ecs::Games::Agents {

AgentPath& AgentPath::Construct(Platform::Nav::PathPool<AgentPath>& pool, const Platform::Vector3& start,
                                const Platform::Vector3& end, InstanceId agent) {
    AgentPath& path = pool.Get();
    path.Agent = agent;
    path.Setup(start, end);
    // The path is its own claim token, so Release must pass the same pointer to give this claim
    // up.
    path.Claim(&path);
    return path;
}

std::vector<Platform::Vector3>& AgentPath::ClonePoints(Platform::Nav::ListPool& lists) const {
    const std::vector<Platform::Vector3>& points = vectorPath();
    std::vector<Platform::Vector3>& copy = lists.Claim(points.size());
    copy.assign(points.begin(), points.end());
    return copy;
}

void AgentPath::Release() { NavPath::Release(this); }

} // namespace Ecs::Games::Agents
