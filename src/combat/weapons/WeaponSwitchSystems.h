#pragma once

#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponSystems.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Systems.h"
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

// What AgentSwitchWeaponFsmSystem keeps.
struct AgentSwitchWeaponFsmSystemNeeds {
    ItemsContext& _items;
    IWeaponAnimations& _animations;
};

// The weapon taken up next brings its animation set and asks the state machine for its state.
class AgentSwitchWeaponFsmSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                         private Platform::Di::Keeps<AgentSwitchWeaponFsmSystemNeeds> {
public:
    AgentSwitchWeaponFsmSystem(const AgentSwitchWeaponFsmSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeaponNext(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// The inventory double asks for its state again once its own next weapon is in.
class InventoryPlayerAnimationStateWeaponSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit InventoryPlayerAnimationStateWeaponSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasWeaponNext() && entity->isInventoryPlayer() && entity->hasNextAnimationWeaponState();
    }
    void React(std::vector<GameEntity*>& entities) override;
};

// What InventoryPlayerSynchronizeWeaponSystem keeps.
struct InventoryPlayerSynchronizeWeaponSystemNeeds {
    GameContext& _game;
};

// The player's next weapon is requested for the inventory double too, which loads and takes it up
// the same way.
class InventoryPlayerSynchronizeWeaponSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<InventoryPlayerSynchronizeWeaponSystemNeeds> {
public:
    explicit InventoryPlayerSynchronizeWeaponSystem(const InventoryPlayerSynchronizeWeaponSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeaponNext() && entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What AgentAfterWeaponChangeSystem keeps.
struct AgentAfterWeaponChangeSystemNeeds {
    ::Zelk::Storekeeper::IItemsDatabase& _items;
};

// Once a change is over, every model of the agent is put away and the one of the weapon in hand is
// shown; a model under several names is put away once per other name and shown last.
class AgentAfterWeaponChangeSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                           private Platform::Di::Keeps<AgentAfterWeaponChangeSystemNeeds> {
public:
    AgentAfterWeaponChangeSystem(const AgentAfterWeaponChangeSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeapons(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What AgentChangeStanceSystem keeps.
struct AgentChangeStanceSystemNeeds {
    IWeaponAnimations& _animations;
};

// Once the action clip is over, the weapon set's stance while enemies are near, its idle mixer
// otherwise; an unchanged stance is not given again.
class AgentChangeStanceSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                      private Platform::Di::Keeps<AgentChangeStanceSystemNeeds> {
public:
    AgentChangeStanceSystem(const AgentChangeStanceSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasAnimationWeaponState() && entity->hasAnimationState();
    }
    void React(std::vector<GameEntity*>& entities) override;
};

// The hands' targets on the weapon reach the body's hand inverse kinematics; none once they go.
class AgentSetHandIkSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit AgentSetHandIkSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasIkHands(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// The fist the weapon wants clenched reaches the body.
class AgentSetFistsIkSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit AgentSetFistsIkSystem(GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasIkActiveFists() && entity->hasIkFists(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What PlayerChangeWeaponSystem keeps.
struct PlayerChangeWeaponSystemNeeds {
    ItemsContext& _items;
    std::vector<IWeaponChangeListener*> _listeners;
};

// The player's new weapon in hand reaches the listeners, in binding order.
class PlayerChangeWeaponSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<PlayerChangeWeaponSystemNeeds> {
public:
    PlayerChangeWeaponSystem(const PlayerChangeWeaponSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isPlayer() && entity->hasWeaponActive(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Games::Weapons
