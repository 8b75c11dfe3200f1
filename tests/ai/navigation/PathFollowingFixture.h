#pragma once

#include "NavigationFixture.h"
#include "ai/navigation/AgentPathSystems.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/agents/AgentPathInterpolator.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "support/scene/ManifestScene.h"

#include <vector>

namespace NavigationTests {

// The walking systems of a gameplay frame over a navigation world, bound and run as the gameplay
// manifest orders them; the service steps at the frame's end, as the frame hook does. Creatures move
// by their desire at a fixed speed, standing in for the root motion of their animation.
class PathFollowing : public NavigationWorld {
public:
    static constexpr float Speed = 4.0f;
    static constexpr float FrameTime = 1.0f / 30.0f;

    GameEntity& Walker(const Vector3& position) {
        GameEntity& agent =
            Ecs::Games::GameContextExtensions::FillCharacter(*game.CreateEntity(), position, 0.0f, "Npc", false);
        agent.isNavigationAgent(true);
        return agent;
    }

    // One frame of the systems, without the service's step.
    void Systems() {
        scene.Execute();
        scene.Cleanup();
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

    // The navigation area's rows of the gameplay scene over this world's navigation.
    static Support::Scene::ManifestScene Scene(PathFollowing& world) {
        Support::Scene::ManifestScene scene({"ai/navigation"});
        scene.Provide(world.active).Provide(world.queries).Provide(world.buffers);
        scene.Provide(world.settings).Provide(world.pool).Build();
        return scene;
    }

    Ecs::Games::Agents::GoToPointSettings settings;
    Ecs::Games::Agents::AgentPathPool pool;
    Support::Scene::ManifestScene scene = Scene(*this);
    GameContext& game = scene.Contexts().game();
    Ecs::Games::Agents::AgentCreatePathSystem& createPath = scene.Get<Ecs::Games::Agents::AgentCreatePathSystem>();
    Ecs::Games::Agents::AgentDrawPathSystem& draw = scene.Get<Ecs::Games::Agents::AgentDrawPathSystem>();
};

} // namespace NavigationTests
