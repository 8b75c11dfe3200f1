#pragma once

#include "combat/weapons/IWeaponState.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Platform::Ecs {
template <typename TEntity>
class Group;
}

namespace Ecs::Games::Weapons {

// What AgentChangeWeaponStateSystem keeps.
struct AgentChangeWeaponStateSystemNeeds {
    IWeaponFsm& _fsm;
};

// A requested weapon state is entered at once.
class AgentChangeWeaponStateSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                           private Platform::Di::Keeps<AgentChangeWeaponStateSystemNeeds> {
public:
    AgentChangeWeaponStateSystem(const AgentChangeWeaponStateSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What AgentApplyAnimationEventsSystem keeps.
struct AgentApplyAnimationEventsSystemNeeds {
    GameContext& _game;
    Platform::Engine::ITime& _time;
};

// Moves the scheduled clip events that are due into the agent's list of events to run. An event
// fires up to Tolerance of the clip early; the clock is real time, so pauses do not hold it back.
class AgentApplyAnimationEventsSystem final : public Ecs::AExecuteSystem,
                                              private Platform::Di::Keeps<AgentApplyAnimationEventsSystemNeeds> {
public:
    static constexpr float Tolerance = 0.02f;

    explicit AgentApplyAnimationEventsSystem(const AgentApplyAnimationEventsSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

// What AgentPassAnimationExecuteEventToStateSystem keeps.
struct AgentPassAnimationExecuteEventToStateSystemNeeds {
    std::vector<IAnimationExecuteEventProcessor*> _processors;
};

// Hands each agent's due events to every processor that takes the agent, in binding order, then
// empties the list in place.
class AgentPassAnimationExecuteEventToStateSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<AgentPassAnimationExecuteEventToStateSystemNeeds> {
public:
    AgentPassAnimationExecuteEventToStateSystem(const AgentPassAnimationExecuteEventToStateSystemNeeds& needs,
                                                GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasAnimationWeaponState(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What AgentWeaponFsmSystem keeps.
struct AgentWeaponFsmSystemNeeds {
    GameContext& _game;
    IWeaponFsm& _fsm;
};

// The per-frame check of every agent's weapon state.
class AgentWeaponFsmSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<AgentWeaponFsmSystemNeeds> {
public:
    explicit AgentWeaponFsmSystem(const AgentWeaponFsmSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Games::Weapons
