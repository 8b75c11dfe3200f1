#pragma once

#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponSystems.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Storekeeper {
class IItemsDatabase;
}

// The steps of a weapon change after the weapon's model is in: the animation set and the state
// request, the inventory window's double, which models show, and what the body and the HUD hear.

namespace Ecs::Games::Weapons {

// Told of the player's new weapon in hand; item is its Items entity.
class IWeaponChangeListener {
public:
    virtual ~IWeaponChangeListener() = default;
    virtual void OnWeaponChange(ItemsEntity& item) = 0;
};

// The weapon taken up next brings its animation set and asks the state machine for its state.
class AgentSwitchWeaponFsmSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    AgentSwitchWeaponFsmSystem(GameContext& game, ItemsContext& items, IWeaponAnimations& animations);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeaponNext(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    ItemsContext& _items;
    IWeaponAnimations& _animations;
};

// The inventory double asks for its state again once its own next weapon is in.
class InventoryPlayerAnimationStateWeaponSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    explicit InventoryPlayerAnimationStateWeaponSystem(GameContext& game);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasWeaponNext() && entity->isInventoryPlayer() && entity->hasNextAnimationWeaponState();
    }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// The player's next weapon is requested for the inventory double too, which loads and takes it up
// the same way.
class InventoryPlayerSynchronizeWeaponSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    explicit InventoryPlayerSynchronizeWeaponSystem(GameContext& game);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeaponNext() && entity->isPlayer(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
};

// Once a change is over, every model of the agent is put away and the one of the weapon in hand is
// shown; a model under several names is put away once per other name and shown last.
class AgentAfterWeaponChangeSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    AgentAfterWeaponChangeSystem(GameContext& game, ::Zelk::Storekeeper::IItemsDatabase& items);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeapons(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    ::Zelk::Storekeeper::IItemsDatabase& _items;
};

// Once the action clip is over, the weapon set's stance while enemies are near, its idle mixer
// otherwise; an unchanged stance is not given again.
class AgentChangeStanceSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    AgentChangeStanceSystem(GameContext& game, IWeaponAnimations& animations);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasAnimationWeaponState() && entity->hasAnimationState();
    }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    IWeaponAnimations& _animations;
};

// The hands' targets on the weapon reach the body's hand inverse kinematics; none once they go.
class AgentSetHandIkSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    explicit AgentSetHandIkSystem(GameContext& game);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasIkHands(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// The fist the weapon wants clenched reaches the body.
class AgentSetFistsIkSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    explicit AgentSetFistsIkSystem(GameContext& game);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasIkActiveFists() && entity->hasIkFists(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// The player's new weapon in hand reaches the listeners, in binding order.
class PlayerChangeWeaponSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = WeaponReactiveInterfaces;

    PlayerChangeWeaponSystem(GameContext& game, ItemsContext& items, std::vector<IWeaponChangeListener*> listeners);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->isPlayer() && entity->hasWeaponActive(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    ItemsContext& _items;
    std::vector<IWeaponChangeListener*> _listeners;
};

} // namespace Ecs::Games::Weapons
