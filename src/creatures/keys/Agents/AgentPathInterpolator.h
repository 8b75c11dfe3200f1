#pragma once

// The handle the Game components hold; the interpolator itself lives with the creatures
// (creatures/agents/AgentPathInterpolator.h).

#include <memory>

namespace Ecs::Games::Agents {

class AgentPathInterpolator;
using AgentPathInterpolatorHandle = std::shared_ptr<AgentPathInterpolator>;

} // namespace Ecs::Games::Agents
