#pragma once

// The reactive systems around equipping: new items carried into the inventory are equipped once
// when their slot is free, and the can-upgrade flag follows the player's equipment.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Storekeeper {

// What AutoEquipSystem keeps.
struct AutoEquipSystemNeeds {
    Ecs::Storekeeper::IItemEquipProvider& _equip;
};

// Every item instance is considered once, when it first lies in a changed pocket or backpack of
// the player's: it is marked before the test, so one that arrives while its slot is taken stays
// where it is, also after the slot frees.
class AutoEquipSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                              private Platform::Di::Keeps<AutoEquipSystemNeeds> {
public:
    AutoEquipSystem(const AutoEquipSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Storekeeper

namespace Ecs::Storekeeper {

// What UpdateCanUpgradeEquippedSystem keeps.
struct UpdateCanUpgradeEquippedSystemNeeds {
    Ui::UpgradeItems::IUpgradeItemHelper& _helper;
};

// A change of the player's inventory or equipment containers: one refresh per batch.
class UpdateCanUpgradeEquippedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                             private Platform::Di::Keeps<UpdateCanUpgradeEquippedSystemNeeds> {
public:
    UpdateCanUpgradeEquippedSystem(const UpdateCanUpgradeEquippedSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What OwnerChangedUpdateCanUpgradeEquippedSystem keeps.
struct OwnerChangedUpdateCanUpgradeEquippedSystemNeeds {
    Ui::UpgradeItems::IUpgradeItemHelper& _helper;
};

// A garment or weapon put on or taken off: one refresh per batch.
class OwnerChangedUpdateCanUpgradeEquippedSystem final
    : public Ecs::AReactiveSystem<ItemsEntity>,
      private Platform::Di::Keeps<OwnerChangedUpdateCanUpgradeEquippedSystemNeeds> {
public:
    OwnerChangedUpdateCanUpgradeEquippedSystem(const OwnerChangedUpdateCanUpgradeEquippedSystemNeeds& needs,
                                               ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ecs::Storekeeper
