#pragma once

// The hostile creatures a creature could hit now, nearest first, and its attack target kept on
// one of them.

#include "creatures/CreatureSight.h"
#include "creatures/EntityGrid.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"

#include <cstdint>
#include <vector>

namespace Ecs::Games {

class IFindEnemiesProcessor {
public:
    virtual ~IFindEnemiesProcessor() = default;
    virtual void Execute(GameEntity& agent) = 0;
};

// What FindEnemiesProcessor keeps.
struct FindEnemiesProcessorNeeds {
    GameContext& _game;
    Platform::Physics::IPhysics& _physics;
    const Platform::Physics::LayerTable& _layers;
};

// Lists into AttackTargetsInRadius every hostile, living creature within the weapon's damage range
// (4 without weapon parameters, the range itself included) that the agent sees clearly and stands
// within 2 of its height, nearest first; equal distances keep the team group's order. The attack
// target stays while it is listed, else it becomes the nearest, and goes when nothing is listed.
// The components are replaced only when there is something to tell, and a call allocates nothing
// once its lists have grown.
class FindEnemiesProcessor final : public IFindEnemiesProcessor,
                                   private Platform::Di::Keeps<FindEnemiesProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFindEnemiesProcessor>;

    // The squared reach without weapon parameters.
    static constexpr float DefaultReachSqr = 16.0f;

    explicit FindEnemiesProcessor(const FindEnemiesProcessorNeeds& needs);
    // `walk`: how the creatures near the agent are found; the walk over all of them gives the
    // same lists and is kept to check the grid against.
    FindEnemiesProcessor(Platform::Di::ByHand, const FindEnemiesProcessorNeeds& needs, EntityGrid::EWalk walk);

    void Execute(GameEntity& agent) override;

private:
    bool IsCandidate(const GameEntity& agent, const GameEntity& other, float reachSqr, float& distanceSqr) const;
    void Sort();
    void Publish(GameEntity& agent);

    EntityGrid _teams;
    // Everyone with a team: no agent finds more enemies than that.
    Platform::Ecs::Group<GameEntity>& _teamed;
    CreatureSight _sight;
    // An enemy within reach, its squared distance and its rank in the team group's order.
    struct Enemy {
        float distanceSqr;
        std::uint64_t rank;
        GameEntity* entity;
    };

    std::vector<EntityGrid::Hit> _entities;
    std::vector<Enemy> _distances;
    std::vector<InstanceId> _ids;
};

} // namespace Ecs::Games
