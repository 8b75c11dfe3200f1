#pragma once

#include "ai/navigation/AgentPath.h"
#include "ai/navigation/GoToPointSettings.h"
#include "ai/navigation/PathModifiers.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/nav/ActiveNavigation.h"

#include <vector>

namespace Platform::Engine {
class IDebugDraw;
}

namespace Ecs::Games::Agents {

// Gives every navigation agent the interpolator it keeps for all its paths.
class AgentCreatePathInterpolatorSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit AgentCreatePathInterpolatorSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What AgentCreatePathSystem keeps.
struct AgentCreatePathSystemNeeds {
    GameContext& _game;
    IAgentPathModifier& _modifier;
    Platform::Nav::ActiveNavigation& _active;
    AgentPathPool& _pool;
};

// Turns destinations into searches and returned searches into paths: returned paths first, in the
// order they were started, then the new requests, so a request is applied one frame later at the
// earliest. Requests are never cancelled: of two, the one applied last stays. A search that found
// nothing ends the walk as interrupted; one whose creature is gone is dropped.
class AgentCreatePathSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem>,
                                    private Platform::Di::Keeps<AgentCreatePathSystemNeeds> {
public:
    explicit AgentCreatePathSystem(const AgentCreatePathSystemNeeds& needs);
    ~AgentCreatePathSystem() override;
    AgentCreatePathSystem(const AgentCreatePathSystem&) = delete;
    AgentCreatePathSystem& operator=(const AgentCreatePathSystem&) = delete;

    void Execute() override;
    // The late pass: gives the applied paths back.
    void Cleanup() override;

    std::size_t PendingCount() const { return _queue.size(); }

private:
    void ApplyReturned(AgentPath& path, Platform::Nav::NavigationService& service);
    void IssueRequests(Platform::Nav::NavigationService& service);

    Platform::Ecs::Group<GameEntity>& _agents;
    std::vector<AgentPath*> _queue;       // started, not yet applied, in start order
    std::vector<AgentPath*> _queueRemove; // applied in this frame's execute pass
    std::vector<GameEntity*> _buffer;
};

// Points a creature's interpolator at each new path.
class AgentPathAddedSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit AgentPathAddedSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What AgentDrawPathSystem keeps.
struct AgentDrawPathSystemNeeds {
    GameContext& _game;
};

// Draws every path in the debug-drawing pass: green lines lifted a little above the ground.
class AgentDrawPathSystem final : private Platform::Di::Keeps<AgentDrawPathSystemNeeds> {
public:
    static constexpr float Lift = 0.1f;

    explicit AgentDrawPathSystem(const AgentDrawPathSystemNeeds& needs);
    void Draw(Platform::Engine::IDebugDraw& draw);

private:
    Platform::Ecs::Group<GameEntity>& _paths;
};

// What AgentFollowPathSystem keeps.
struct AgentFollowPathSystemNeeds {
    GameContext& _game;
    const GoToPointSettings& _settings;
};

// Each frame, heads a following creature 0.2 ahead of its nearest path point, and ends the walk on
// arrival (by distance along the path), death or capture.
class AgentFollowPathSystem final : public Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<AgentFollowPathSystemNeeds> {
public:
    static constexpr float LookAhead = 0.2f;
    static constexpr float DesireGain = 5.0f;

    explicit AgentFollowPathSystem(const AgentFollowPathSystemNeeds& needs);
    void Execute() override;

private:
    void Follow(GameEntity& agent);

    Platform::Ecs::Group<GameEntity>& _paths;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Games::Agents
