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

// A requested weapon state is entered at once.
class AgentChangeWeaponStateSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    AgentChangeWeaponStateSystem(GameContext& game, IWeaponFsm& fsm);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    IWeaponFsm& _fsm;
};

// Moves the scheduled clip events that are due into the agent's list of events to run. An event
// fires up to Tolerance of the clip early; the clock is real time, so pauses do not hold it back.
class AgentApplyAnimationEventsSystem final : public Ecs::AExecuteSystem {
public:
    static constexpr float Tolerance = 0.02f;

    AgentApplyAnimationEventsSystem(GameContext& game, Platform::Engine::ITime& time);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _group;
    Platform::Engine::ITime& _time;
    std::vector<GameEntity*> _buffer;
};

// Hands each agent's due events to every processor that takes the agent, in binding order, then
// empties the list in place.
class AgentPassAnimationExecuteEventToStateSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    AgentPassAnimationExecuteEventToStateSystem(GameContext& game,
                                                std::vector<IAnimationExecuteEventProcessor*> processors);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasAnimationWeaponState(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    std::vector<IAnimationExecuteEventProcessor*> _processors;
};

// The per-frame check of every agent's weapon state.
class AgentWeaponFsmSystem final : public Ecs::AExecuteSystem {
public:
    AgentWeaponFsmSystem(GameContext& game, IWeaponFsm& fsm);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _group;
    IWeaponFsm& _fsm;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Games::Weapons
