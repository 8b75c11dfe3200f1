#pragma once

// How sure a creature grows of what it sees and hears: one value per perceived entity and sense,
// rising while the entity is perceived and falling when it is not; and the player's stealth, which
// wipes that certainty once per cooldown.

#include "ai/npc/IAgentSensorSystem.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

namespace Platform::Engine {
class ITime;
}
namespace Storekeeper {
class Timers;
}

namespace Ecs::Npc {

using SensorInterfaces = Platform::Di::Interfaces<IAgentSensorSystem>;

// The time a perceiving creature takes to be sure of a creature: its own reaction time plus that
// reaction time through the perceived creature's buffed detection modifier; of a noise source,
// which has no sheet, the reaction time alone.
float DetectionTime(UmpireContext& umpire, ::InstanceId perceived, float reactionTime);

// Room in each sensing creature's wariness map for everyone with a team, made when either number
// changes (creatures joining), so a creature that perceives more of them at once than before
// grows nothing.
class WarinessRoom {
public:
    explicit WarinessRoom(GameContext& game);

    template <typename TMap>
    void Make(Platform::Ecs::Group<GameEntity>& agents, TMap map) {
        if (agents.count() == _agents && _teamed.count() == _teams) return;
        _agents = agents.count();
        _teams = _teamed.count();
        for (GameEntity* agent : agents) {
            if (auto* list = map(*agent)) list->Reserve(static_cast<std::size_t>(_teams));
        }
    }

private:
    Platform::Ecs::Group<GameEntity>& _teamed;
    int _agents = 0;
    int _teams = 0;
};

// What NpcVisionWarinessSystem keeps.
struct NpcVisionWarinessSystemNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Engine::ITime& _time;
};

class NpcVisionWarinessSystem final : public IAgentSensorSystem,
                                      private Platform::Di::Keeps<NpcVisionWarinessSystemNeeds> {
public:
    using Injection = SensorInterfaces;

    explicit NpcVisionWarinessSystem(const NpcVisionWarinessSystemNeeds& needs);

    void Execute() override;
    // The change of the agent's wariness of id over deltaTime.
    float GetReactionTime(const GameEntity& agent, float deltaTime, ::InstanceId id) const;

private:
    Platform::Ecs::Group<GameEntity>& _seers;
    WarinessRoom _room;
};

// What NpcHearingWarinessSystem keeps.
struct NpcHearingWarinessSystemNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Engine::ITime& _time;
};

class NpcHearingWarinessSystem final : public IAgentSensorSystem,
                                       private Platform::Di::Keeps<NpcHearingWarinessSystemNeeds> {
public:
    using Injection = SensorInterfaces;

    explicit NpcHearingWarinessSystem(const NpcHearingWarinessSystemNeeds& needs);

    void Execute() override;
    float GetReactionTime(const GameEntity& agent, float deltaTime, ::InstanceId id) const;

private:
    Platform::Ecs::Group<GameEntity>& _listeners;
    WarinessRoom _room;
};

// What ResetWarinessStealthBuffSystem keeps.
struct ResetWarinessStealthBuffSystemNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    ::Storekeeper::Timers& _timers;
};

// A creature sure of a stealthy creature forgets it at once; the stealthy one then has a cooldown of
// its Stealth seconds before any creature can be made to forget it again.
class ResetWarinessStealthBuffSystem final : public IAgentSensorSystem,
                                             private Platform::Di::Keeps<ResetWarinessStealthBuffSystemNeeds> {
public:
    using Injection = SensorInterfaces;

    static constexpr const char* Message = "Buff.Stealth";
    static constexpr float MessageDuration = 2.0f;

    explicit ResetWarinessStealthBuffSystem(const ResetWarinessStealthBuffSystemNeeds& needs);

    void Execute() override;

private:
    UmpireEntity* FindTarget(const GameEntity& agent) const;

    Platform::Ecs::Group<GameEntity>& _agents;
};

} // namespace Ecs::Npc
