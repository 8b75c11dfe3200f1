#pragma once

// Keeps the guidance line up to date: each frame one walkable-path request from the player to the
// point guidance leads to, and each returned request's beginning, cut before 80 units, drawn a
// little above the ground.

#include "ai/navigation/AgentPath.h"
#include "ai/navigation/PathModifiers.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/ListPool.h"
#include "startup/SystemPhases.h"
#include "ui/guidance/NearestPositionFinder.h"
#include "world/structures/containers/ContainerContent.h"

#include <vector>

namespace Ui::Guidance {

// What PathVisualizeSystem keeps.
struct PathVisualizeSystemNeeds {
    GameContext& _game;
    DuderoContext& _dudero;
    ::Shared::SharedContextProvider& _shared;
    ::Ecs::Games::Agents::IAgentPathModifier& _modifier;
    INearestPositionFinder& _finder;
    Platform::Nav::ActiveNavigation& _active;
    ::Ecs::Games::Agents::AgentPathPool& _paths;
};

// Returned requests are read in the order they were started; every one of them is released in the
// clean-up pass, and what is still out goes back to its pool when the scene ends.
class PathVisualizeSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Ecs::ICleanupSystem,
                                                        ::Ecs::Bootstrap::IGizmoSystem, ::Saves::ILocationLoadProcessor,
                                                        ::Ecs::Structures::ILocationFirstRunProcessor>,
                                  private Platform::Di::Keeps<PathVisualizeSystemNeeds> {
public:
    static constexpr float MaximumLength = 80.0f;
    static constexpr Platform::Vector3 Offset{0.0f, 0.2f, 0.0f};

    explicit PathVisualizeSystem(const PathVisualizeSystemNeeds& needs);
    ~PathVisualizeSystem() override;
    PathVisualizeSystem(const PathVisualizeSystem&) = delete;
    PathVisualizeSystem& operator=(const PathVisualizeSystem&) = delete;

    void Execute() override;
    void Cleanup() override;
    void Load(const ::Saves::LocationSave&) override { _initialized = true; }
    void Build() override { _initialized = true; }
    void Gizmo() override {}

    // Cuts the path at the first segment whose addition makes its length reach the maximum: that
    // segment's start and what follows go, the first point always stays.
    static void ClampLength(std::vector<Platform::Vector3>& points, float maximum = MaximumLength);

    // The points drawn next; empty before the first route.
    const std::vector<Platform::Vector3>& Points() const;
    // The requests started and not yet released, in start order.
    const std::vector<::Ecs::Games::Agents::AgentPath*>& Pending() const { return _queue; }

private:
    void ProcessPooledPaths(const GameEntity& player, Platform::Nav::NavigationService& service);
    Destination FindPosition();
    // The current list back to the pool it came from, while that pool is still the active one's.
    void ReleasePoints();

    std::vector<::Ecs::Games::Agents::AgentPath*> _queue;       // started, in start order
    std::vector<::Ecs::Games::Agents::AgentPath*> _queueRemove; // returned, released at clean-up
    std::vector<Platform::Vector3>* _points = nullptr;
    Platform::Nav::ListPool* _lists = nullptr; // the pool _points came from
    bool _initialized = false;
};

} // namespace Ui::Guidance
