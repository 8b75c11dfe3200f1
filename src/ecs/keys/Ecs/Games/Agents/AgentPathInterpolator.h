#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include <memory>

namespace Ecs::Games::Agents {

// An interpolator over a path's points, segment directions and lengths.
class AgentPathInterpolator;
using AgentPathInterpolatorHandle = std::shared_ptr<AgentPathInterpolator>;

} // namespace Ecs::Games::Agents
