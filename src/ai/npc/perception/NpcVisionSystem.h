#pragma once

// What each creature with eyes sees this frame: hostile creatures in range, in its cone (or right
// beside it), on its floor and in its line of sight, nearest first.

#include "ai/npc/IAgentSensorSystem.h"
#include "creatures/CreatureSight.h"
#include "creatures/EntityGrid.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/nav/NavNode.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Nav {
class ActiveNavigation;
class NavigationService;
} // namespace Platform::Nav

namespace Ecs::Npc {

// What NpcVisionSystem keeps.
struct NpcVisionSystemNeeds {
    GameContext& _game;
    Platform::Engine::ITime& _time;
    Platform::Nav::ActiveNavigation& _active;
    Platform::Physics::IPhysics& _physics;
    const Platform::Physics::LayerTable& _layers;
};

class NpcVisionSystem final : public IAgentSensorSystem, private Platform::Di::Keeps<NpcVisionSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAgentSensorSystem>;

    // Closer than 0.5 m a creature is seen whatever the cone says.
    static constexpr float NearAgentVisionRadiusSqr = 0.25f;
    // Seer and seen stand on one floor when their heights differ by less than this.
    static constexpr float SameFloorHeight = 2.0f;
    // Closer than 2 m a sighting weighs CloseSignificance instead of the creature's visibility.
    static constexpr float CloseDistanceSqr = 4.0f;
    static constexpr float CloseSignificance = 20.0f;
    // A creature the seer cannot walk to weighs this much less.
    static constexpr float UnreachableFactor = 0.9f;

    explicit NpcVisionSystem(const NpcVisionSystemNeeds& needs);
    // `walk`: how the creatures near a seer are found; the walk over all of them gives the same
    // lists and is kept to check the grid against.
    NpcVisionSystem(Platform::Di::ByHand, const NpcVisionSystemNeeds& needs, Games::EntityGrid::EWalk walk);

    void Execute() override;

private:
    // A creature near a seer (its place in `_near`, its rank in group order) within the seer's range.
    struct Candidate {
        float distanceSqr;
        std::uint32_t index;
        std::uint64_t rank;
    };

    void See(GameEntity& seer, const Games::VisionComponent& vision, float timestamp,
             Platform::Nav::NavigationService* service);
    // Reachability as the path-finding extensions answer it (both ends' nearest nodes joined), with
    // each creature's nearest node looked up once per run: nobody moves during it.
    bool IsReachable(Platform::Nav::NavigationService& service, const Platform::Nav::NodeHandle& from,
                     const GameEntity& other);
    // `measured`: every candidate's distance is a number.
    void SortByDistance(bool measured);

    Platform::Ecs::Group<GameEntity>& _seers;
    Games::EntityGrid _seeable;
    Games::CreatureSight _sight;
    // Reused every run so that a run allocates nothing once they have grown.
    std::vector<Games::EntityGrid::Hit> _near;
    std::vector<Candidate> _candidates;
    std::vector<Candidate> _seen;
    // Nearest nodes by entity slot, valid where the stamp is this run's.
    std::vector<Platform::Nav::NodeHandle> _nodes;
    std::vector<std::uint32_t> _nodeRun;
    std::uint32_t _run = 0;
};

} // namespace Ecs::Npc
