#pragma once

// Hearing: who and what each creature hears this frame. Every listener asks the grid of loud
// entities (creatures, the player and noise sources) for those near enough to be heard; distances
// are compared squared, and the buffers are kept from frame to frame so a pass allocates nothing
// once warm.

#include "ai/npc/IAgentSensorSystem.h"
#include "core/strategies/AGenericStrategy.h"
#include "creatures/EntityGrid.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Nav {
class ActiveNavigation;
}
namespace Extensions {
class NavGraphPathExtensions;
}

namespace Ecs::Npc {

// One way a creature hears: asked whether it takes the creature, then applied to it.
class INpcHearingCommand : public Incidents::IGenericListener<GameEntity> {};

// What HearingGameCommand keeps.
struct HearingGameCommandNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
    Platform::Engine::ITime& _time;
};

// Rebuilds a creature's hearing list, nearest first: hostile creatures on its floor and noise
// sources it can walk to, within its hearing distance widened by their loudness radius (the squares
// add: a listener of distance 10 hears a source of radius 2 up to about 10.2 m). Walls do not stop
// sound. An entity heard carries its loudness as the significance.
class HearingGameCommand final : public INpcHearingCommand, private Platform::Di::Keeps<HearingGameCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcHearingCommand>;

    // Above this height difference a creature is on another floor and not heard.
    static constexpr float FloorHeight = 2.0f;

    explicit HearingGameCommand(const HearingGameCommandNeeds& needs);
    // `walk`: how the loud entities near a listener are found; the walk over all of them gives
    // the same lists and is kept to check the grid against.
    HearingGameCommand(Platform::Di::ByHand, const HearingGameCommandNeeds& needs, Games::EntityGrid::EWalk walk);

    bool Accept(GameEntity&) override { return true; }
    void Apply(GameEntity& agent) override;

private:
    struct InRadius {
        float squaredDistance;
        std::uint64_t rank; // rank among the loud ones in group order: equal distances keep it
        GameEntity* entity;
    };

    void FindAllLoudInRadius(GameEntity& agent);
    bool TryAddNpcToList(const GameEntity& agent, GameEntity& candidate, float squaredDistance, float squaredRadius,
                         float squaredHearing) const;
    bool TryAddNoiseSourceToList(const GameEntity& agent, GameEntity& candidate, float squaredDistance,
                                 float squaredRadius, float squaredHearing) const;
    // Whether the agent is hostile to a creature of that kind: all its members alike.
    bool IsHostileTeam(const GameEntity& agent, const Games::EntityGrid::Kind& candidate) const;
    bool IsAlive(const GameEntity& candidate) const;

    Games::EntityGrid _loud;
    // Everything loud: nobody hears more than that.
    Platform::Ecs::Group<GameEntity>& _loudGroup;
    std::vector<Games::EntityGrid::Hit> _near;
    std::vector<InRadius> _inRadius;
};

// Hands a creature to every hearing command that accepts it, in binding order.
class NpcHearingStrategy final : public AGenericStrategy<GameEntity, INpcHearingCommand> {
public:
    using AGenericStrategy::AGenericStrategy;
};

// What NpcHearingSystem keeps.
struct NpcHearingSystemNeeds {
    GameContext& _game;
    NpcHearingStrategy& _strategy;
};

// The hearing sense: every creature that has hearing, once a frame, through the strategy.
class NpcHearingSystem final : public IAgentSensorSystem, private Platform::Di::Keeps<NpcHearingSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAgentSensorSystem>;

    explicit NpcHearingSystem(const NpcHearingSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _listeners;
};

} // namespace Ecs::Npc
