#pragma once

#include "combat/keys/EWeaponType.h"
#include "combat/weapons/EWeaponState.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"

#include <string>

namespace Ecs::Games::Weapons {

// Turns one animation event of the weapon in hand into effects; item is the weapon's Items entity.
class IWeaponEventsProcessor {
public:
    virtual ~IWeaponEventsProcessor() = default;
    virtual void ProcessEvent(GameEntity& agent, ItemsEntity& item, const std::string& key) = 0;
};

// One state of the weapon state machine per weapon type. States are shared and keep nothing per
// agent: what belongs to a creature lives in its Game entity.
class IWeaponState {
public:
    virtual ~IWeaponState() = default;
    virtual Shared::EWeaponType Type() const = 0;
    virtual void ProcessEvent(GameEntity& agent, const std::string& key) = 0;
    virtual void Enter(GameEntity& agent) = 0;
    virtual void Exit(GameEntity& agent) = 0;
    virtual EWeaponState Refresh(GameEntity& agent) = 0;
};

// Takes the animation events due for an agent.
class IAnimationExecuteEventProcessor {
public:
    virtual ~IAnimationExecuteEventProcessor() = default;
    // Whether it handles this agent.
    virtual bool Apply(GameEntity& agent) = 0;
    virtual void Process(GameEntity& agent) = 0;
};

class IWeaponFsm : public IAnimationExecuteEventProcessor {
public:
    // Leaves the current state and enters that of the type at once.
    virtual void SetState(GameEntity& agent, Shared::EWeaponType type) = 0;
    // The per-frame check of the current state.
    virtual void Refresh(GameEntity& agent) = 0;
};

// Writes WeaponParameters from the active weapon's row.
class IWeaponParametersSetter {
public:
    virtual ~IWeaponParametersSetter() = default;
    virtual void SetParameters(GameEntity& agent) = 0;
};

} // namespace Ecs::Games::Weapons
