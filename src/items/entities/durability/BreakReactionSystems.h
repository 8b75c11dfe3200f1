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

// What UpdateBrokenCellsSystem keeps.
struct UpdateBrokenCellsSystemNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

// A bag put on the player's spine closes the backpack cells it no longer opens.
class UpdateBrokenCellsSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                      private Platform::Di::Keeps<UpdateBrokenCellsSystemNeeds> {
public:
    UpdateBrokenCellsSystem(const UpdateBrokenCellsSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What UpdateBrokenBackpackSystem keeps.
struct UpdateBrokenBackpackSystemNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Trade::IEquipmentProvider& _equipment;
};

// The worn bag lost cells: the player's backpack follows.
class UpdateBrokenBackpackSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                         private Platform::Di::Keeps<UpdateBrokenBackpackSystemNeeds> {
public:
    UpdateBrokenBackpackSystem(const UpdateBrokenBackpackSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Storekeeper

namespace Storekeeper::Tools {

// What UnEquipBrokenItemSystem keeps.
struct UnEquipBrokenItemSystemNeeds {
    Ecs::Storekeeper::IItemEquipProvider& _equip;
};

class UnEquipBrokenItemSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                      private Platform::Di::Keeps<UnEquipBrokenItemSystemNeeds> {
public:
    UnEquipBrokenItemSystem(const UnEquipBrokenItemSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What ChangeBrokenWeaponSystem keeps.
struct ChangeBrokenWeaponSystemNeeds {
    GameContext& _game;
    CommandContext& _commands;
};

class ChangeBrokenWeaponSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                       private Platform::Di::Keeps<ChangeBrokenWeaponSystemNeeds> {
public:
    ChangeBrokenWeaponSystem(const ChangeBrokenWeaponSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What BrokenItemNotificationSystem keeps.
struct BrokenItemNotificationSystemNeeds {
    GameContext& _game;
};

class BrokenItemNotificationSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                           private Platform::Di::Keeps<BrokenItemNotificationSystemNeeds> {
public:
    BrokenItemNotificationSystem(const BrokenItemNotificationSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What BreakItemAnalyticsSystem keeps.
struct BreakItemAnalyticsSystemNeeds {
    Ecs::Analytics::RepairAnalytics& _analytics;
};

class BreakItemAnalyticsSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                       private Platform::Di::Keeps<BreakItemAnalyticsSystemNeeds> {
public:
    BreakItemAnalyticsSystem(const BreakItemAnalyticsSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Storekeeper::Tools
