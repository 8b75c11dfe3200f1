/*
 * Reacts to changes on item entities, with each system watching one component through its
 * collector, dropping entities in Filter and handling the rest as a batch in React. The two cell
 * systems cover both ways the player's backpack can fall out of step with the bag: a bag gains an
 * owner, or the worn bag's broken cells change. Both end in CloseLostCells. The other four watch
 * Broken, the flag BreakDamagedItemSystem writes on repairable items, and they share no state, so
 * none relies on another having run first.
 */
#include "items/entities/durability/BreakReactionSystems.h"

#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

namespace Storekeeper {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;

// The result points into the player's id component, so use it at once and don't store it. Null
// covers both no player entity and a player that has no id yet.
const InstanceId* PlayerId(GameContext& game) {
    GameEntity* player = game.playerEntity();
    return player != nullptr && player->hasId() ? &player->id().Value : nullptr;
}

// The backpack and the bag must both carry their lists; a missing one leaves the cells alone.
void CloseLostCells(StorekeeperEntity* backpack, const ItemsEntity& bag) {
    // Every link is tested before it is read, since a component can be present while the list it
    // points to is null. The order matters: each test relies on the ones before it.
    if (backpack == nullptr || !backpack->hasCellsPool() || !backpack->cellsPool().Array || !backpack->hasCells() ||
        !bag.hasBrokenCells() || !bag.brokenCells().List)
        return;
    StorekeeperContextExtension::UpdateBrokenCells(*backpack, bag);
}

} // namespace

// Watching Owner makes this run when a bag changes hands, even if its broken cells stay as they
// were; UpdateBrokenBackpackSystem covers the opposite case.
UpdateBrokenCellsSystem::UpdateBrokenCellsSystem(const UpdateBrokenCellsSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Owner())), Keeps(needs) {}

bool UpdateBrokenCellsSystem::Filter(ItemsEntity* entity) {
    return entity->hasContainerType() && entity->containerType().Value == EContainerType::Spine;
}

void UpdateBrokenCellsSystem::React(std::vector<ItemsEntity*>& entities) {
    const InstanceId* player = PlayerId(_game);
    if (player == nullptr) return;
    for (ItemsEntity* item : entities) {
        // Filter lets through spine items of any character, so the owner is compared here; another
        // character's bag must not touch the player's backpack.
        if (!item->hasOwner() || item->owner().Id != *player) continue;
        CloseLostCells(StorekeeperContextExtension::FindContainer(_storekeeper, *player, EContainerType::Backpack),
                       *item);
    }
}

UpdateBrokenBackpackSystem::UpdateBrokenBackpackSystem(const UpdateBrokenBackpackSystemNeeds& needs,
                                                       ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::BrokenCells())), Keeps(needs) {}

bool UpdateBrokenBackpackSystem::Filter(ItemsEntity* entity) { return entity->hasBrokenCells(); }

void UpdateBrokenBackpackSystem::React(std::vector<ItemsEntity*>& entities) {
    const InstanceId* player = PlayerId(_game);
    if (player == nullptr) return;
    const ItemsEntity* bag = _equipment.GetEquippedCloth(*player, Ecs::Shared::ECloth::Bag);
    if (bag == nullptr) return;
    for (ItemsEntity* item : entities) {
        // Bags lying elsewhere can change their broken cells too. Comparing entity pointers lets
        // only the bag in the player's spine cell through.
        if (item != bag) continue;
        CloseLostCells(StorekeeperContextExtension::FindContainer(_storekeeper, *player, EContainerType::Backpack),
                       *item);
    }
}

} // namespace Storekeeper

namespace Storekeeper::Tools {

UnEquipBrokenItemSystem::UnEquipBrokenItemSystem(const UnEquipBrokenItemSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Broken())), Keeps(needs) {}

// Items that cannot be repaired are left out: BreakDamagedItemSystem marks those destroyed instead
// of broken.
bool UnEquipBrokenItemSystem::Filter(ItemsEntity* entity) {
    return entity->hasDurability() && entity->isRepairable() && entity->hasOwner();
}

void UnEquipBrokenItemSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        if (_equip.IsEquippable(*item)) _equip.Unequip(*item);
    }
}

ChangeBrokenWeaponSystem::ChangeBrokenWeaponSystem(const ChangeBrokenWeaponSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Broken())), Keeps(needs) {}

// A tool counts only if it also carries a weapon type, so a tool that cannot serve as a weapon
// causes no weapon change when it breaks.
bool ChangeBrokenWeaponSystem::Filter(ItemsEntity* entity) {
    return entity->isBroken() && entity->hasOwner() &&
           (entity->hasWeapon() || (entity->hasTool() && entity->hasWeaponType()));
}

void ChangeBrokenWeaponSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        // The owner may have left the scene meanwhile.
        const GameEntity* agent = GetEntityWithId(_game, item->owner().Id);
        // Skips just this item; the owners of the other items in the batch still get their
        // command.
        if (agent == nullptr || !agent->hasId()) continue;
        const InstanceId agentId = agent->id().Value;
        CommandEntity& command = Ecs::Handlers::CommandContextExtensions::CreateCommand(
            _commands, agentId, ::Plan::EActionType::ChangeWeapon);
        // The command and its batch are keyed by the same agent id, so the change is queued for
        // the item's owner, who need not be the player.
        Ecs::Handlers::CommandContextExtensions::TryAddCommandToBatch(_commands, command, agentId);
    }
}

BrokenItemNotificationSystem::BrokenItemNotificationSystem(const BrokenItemNotificationSystemNeeds& needs,
                                                           ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Broken())), Keeps(needs) {}

bool BrokenItemNotificationSystem::Filter(ItemsEntity* entity) { return entity->isBroken() && entity->hasOwner(); }

void BrokenItemNotificationSystem::React(std::vector<ItemsEntity*>& entities) {
    // The player speaks for the pet's items too.
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    for (ItemsEntity* item : entities) {
        // The weapon test comes first, so an item with both components is announced as a weapon.
        // An item with neither, such as a plain tool, gives null and is passed over in silence.
        const char* message = item->hasWeapon()  ? "Message.WeaponIsBroken"
                              : item->hasCloth() ? "Message.ClothIsBroken"
                                                 : nullptr;
        if (message == nullptr) continue;
        Ecs::Games::GameContextExtensions::Speak(*player, Ecs::Games::EMessageType::Error, message, false, 2.0F);
    }
}

BreakItemAnalyticsSystem::BreakItemAnalyticsSystem(const BreakItemAnalyticsSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Broken())), Keeps(needs) {}

bool BreakItemAnalyticsSystem::Filter(ItemsEntity* entity) { return entity->isRepairable(); }

void BreakItemAnalyticsSystem::React(std::vector<ItemsEntity*>& entities) {
    for (ItemsEntity* item : entities) {
        // Each broken item is counted separately, so three in one batch make three calls; one
        // without an item id has nothing to report and is skipped.
        if (item->hasItemId()) _analytics.OnBroke(item->itemId().Id);
    }
}

} // namespace Storekeeper::Tools
