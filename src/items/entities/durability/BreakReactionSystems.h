#pragma once

// What follows a break: a bag's lost cells close on the player's backpack, a broken item comes
// off, a broken weapon makes its owner change weapons, the player says so and the break is
// counted.

#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Storekeeper {

// A bag put on the player's spine closes the backpack cells it no longer opens.
class UpdateBrokenCellsSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    UpdateBrokenCellsSystem(ItemsContext& items, StorekeeperContext& storekeeper, GameContext& game);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

// The worn bag lost cells: the player's backpack follows.
class UpdateBrokenBackpackSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    UpdateBrokenBackpackSystem(ItemsContext& items, StorekeeperContext& storekeeper, GameContext& game,
                               Trade::IEquipmentProvider& equipment);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Trade::IEquipmentProvider& _equipment;
};

} // namespace Storekeeper

namespace Storekeeper::Tools {

class UnEquipBrokenItemSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    UnEquipBrokenItemSystem(ItemsContext& items, Ecs::Storekeeper::IItemEquipProvider& equip);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    Ecs::Storekeeper::IItemEquipProvider& _equip;
};

class ChangeBrokenWeaponSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    ChangeBrokenWeaponSystem(ItemsContext& items, GameContext& game, CommandContext& commands);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    GameContext& _game;
    CommandContext& _commands;
};

class BrokenItemNotificationSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    BrokenItemNotificationSystem(ItemsContext& items, GameContext& game);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    GameContext& _game;
};

class BreakItemAnalyticsSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    BreakItemAnalyticsSystem(ItemsContext& items, Ecs::Analytics::RepairAnalytics& analytics);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    Ecs::Analytics::RepairAnalytics& _analytics;
};

} // namespace Storekeeper::Tools
