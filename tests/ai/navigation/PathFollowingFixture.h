#pragma once

// Hand-wired: the walking systems alone, over a navigation world, without the rest of their areas.

#include "NavigationFixture.h"
#include "ai/navigation/AgentPathSystems.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/agents/AgentPathInterpolator.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <vector>

namespace NavigationTests {

// The walking systems of a gameplay frame over a navigation world, run in their binding order;
// the service steps at the frame's end, as the frame hook does. Creatures move by their desire
// at a fixed speed, standing in for the root motion of their animation.
class PathFollowing : public NavigationWorld {
public:
    static constexpr float Speed = 4.0f;
    static constexpr float FrameTime = 1.0f / 30.0f;

    PathFollowing()
        : chain(active, queries, buffers), createInterpolator(game), createPath(game, chain, active, pool),
          pathAdded(game), follow(game, settings), draw(game) {
        game.InitializeEntityIndices();
    }

    GameEntity& Walker(const Vector3& position) {
        GameEntity& agent =
            Ecs::Games::GameContextExtensions::FillCharacter(*game.CreateEntity(), position, 0.0f, "Npc", false);
        agent.isNavigationAgent(true);
        return agent;
    }

    // One frame of the systems, without the service's step.
    void Systems() {
        createInterpolator.Execute();
        createPath.Execute();
        pathAdded.Execute();
        follow.Execute();
        createPath.Cleanup();
    }
    void Frame() {
        Systems();
        service->Step();
    }
    // Moves every walker by what it desired (the previous frame's desire, as the translation runs
    // first in a frame).
    void Move(GameEntity& agent) {
        const Platform::Vector2 desire = agent.movementDesire().Direction;
        agent.ReplacePosition(agent.position().Vector + Vector3{desire.x, 0.0f, desire.y} * (Speed * FrameTime));
    }

    const Ecs::Games::Agents::AgentPathInterpolator& Interpolator(GameEntity& agent) {
        return *agent.pathInterpolator().Reference;
    }

    GameContext game;
    Ecs::Games::Agents::GoToPointSettings settings;
    Ecs::Games::Agents::AgentPathPool pool;
    Ecs::Games::Agents::AgentPathModifier chain;
    Ecs::Games::Agents::AgentCreatePathInterpolatorSystem createInterpolator;
    Ecs::Games::Agents::AgentCreatePathSystem createPath;
    Ecs::Games::Agents::AgentPathAddedSystem pathAdded;
    Ecs::Games::Agents::AgentFollowPathSystem follow;
    Ecs::Games::Agents::AgentDrawPathSystem draw;
};

} // namespace NavigationTests
