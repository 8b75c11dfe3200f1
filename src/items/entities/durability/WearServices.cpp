/*
 * Answers what a character wears or holds, and reports breaks, repairs, dismantling and healing.
 * The equipment lookups go from a character to a container and on to a cell, except the current
 * weapon, which comes from the agent's active weapon id; IsEquipped walks the other way, from item
 * to container to owner. The analytics classes send events, and those for repairs and dismantling
 * also raise statistics counters. Nothing is cached here, so each answer reflects the entities at
 * the time of the call.
 */
#include "items/entities/durability/WearServices.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/EntityCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstddef>
#include <cstdint>

namespace Trade {

namespace {

// The item in the container's cell of that index, or null when the cell is missing or empty.
ItemsEntity* ItemInCell(const StorekeeperEntity* container, std::size_t index) {
    // The size test must come before the cell is read: an index equal to the size is already
    // outside, so a container with 4 cells accepts 0 to 3.
    if (container == nullptr || !container->hasCells() || !container->cells().Array ||
        container->cells().Array->size() <= index)
        return nullptr;
    const Zelk::Storekeeper::ICell& cell = *(*container->cells().Array)[index];
    return cell.IsEmpty() ? nullptr : Ecs::Storekeeper::Cells::ItemOf(cell);
}

} // namespace

ItemsEntity* EquipmentProvider::GetEquippedCloth(InstanceId character, Ecs::Shared::ECloth slot) {
    using Ecs::Storekeeper::EContainerType;
    using Ecs::Storekeeper::StorekeeperContextExtension;
    StorekeeperEntity* spine =
        StorekeeperContextExtension::FindContainer(_storekeeper, character, EContainerType::Spine);
    if (spine == nullptr) return nullptr;
    // The bag has no place among the clothes; it lies in the first cell of the spine container.
    if (slot == Ecs::Shared::ECloth::Bag) return ItemInCell(spine, 0);
    const auto index = static_cast<std::int32_t>(slot);
    // Every other slot's enum value is its cell index in the cloth container. A negative one is
    // turned away first, as the cast to an unsigned size would make it a huge index.
    if (index < 0) return nullptr;
    return ItemInCell(StorekeeperContextExtension::FindContainer(_storekeeper, character, EContainerType::Cloth),
                      static_cast<std::size_t>(index));
}

ItemsEntity* EquipmentProvider::GetEquippedWeapon(InstanceId character, Ecs::Shared::EWeaponType kind) {
    using Ecs::Storekeeper::StorekeeperContextExtension;
    // The weapon kind selects the container, whose first cell holds the weapon. This lookup gives
    // a reference where FindContainer gives a pointer, so only an empty or missing cell is
    // answered with null here.
    const StorekeeperEntity& container = StorekeeperContextExtension::GetContainer(
        _storekeeper, character, StorekeeperContextExtension::GetContainerType(kind));
    return ItemInCell(&container, 0);
}

// Finds the weapon in use, which can differ from what GetEquippedWeapon finds in a weapon
// container. Null if the agent is gone or has no active weapon.
ItemsEntity* EquipmentProvider::GetCurrentWeapon(InstanceId character) {
    const GameEntity* agent = GetEntityWithId(_game, character);
    if (agent == nullptr || !agent->hasWeaponActive()) return nullptr;
    return GetEntityWithItemInstanceId(_items, agent->weaponActive().Id);
}

ItemsEntity* EquipmentProvider::GetEquippedQuickSlot(InstanceId character) {
    using Ecs::Storekeeper::StorekeeperContextExtension;
    const StorekeeperEntity& belt =
        StorekeeperContextExtension::GetContainer(_storekeeper, character, Ecs::Storekeeper::EContainerType::Belt);
    return ItemInCell(&belt, 0);
}

// An item is equipped by where it lies, not by a flag of its own. Only the four types below count,
// so an item in the backpack or on the spine gives false.
bool EquipmentProvider::IsEquipped(InstanceId character, const Zelk::Storekeeper::ItemInstanceId& item) {
    using Ecs::Storekeeper::EContainerType;
    const ItemsEntity* entity = GetEntityWithItemInstanceId(_items, item);
    if (entity == nullptr || !entity->hasContainerId()) return false;
    const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, entity->containerId().Id);
    if (container == nullptr || !container->hasContainerType() || !container->hasOwner()) return false;
    const EContainerType type = container->containerType().Value;
    const bool equipment = type == EContainerType::Belt || type == EContainerType::Cloth ||
                           type == EContainerType::MeleeWeapon || type == EContainerType::RangedWeapon;
    // The owner test keeps an item on someone else's belt from counting as this character's.
    return equipment && container->owner().Id == character;
}

} // namespace Trade

namespace Ecs::Analytics {

// Keeps a running total in the statistics and sends a separate event naming the item.
void RepairAnalytics::OnBroke(const Zelk::Storekeeper::ItemId& item) {
    _statistics.IncrementValue("ItemsBroken", 1);
    _analytics.Create("Progress").SubEvent("ItemsRepairs").SetParameter("BrokenItem", item.Value()).Flush();
}

void RepairAnalytics::OnRepair(const Zelk::Storekeeper::ItemId& item, const Zelk::Storekeeper::ItemId& kit) {
    _statistics.IncrementValue("Repaired", 1);
    // One counter per kit besides the overall one: a kit with the id Basic raises both Repaired
    // and Repaired.ByBasic.
    _statistics.IncrementValue("Repaired.By" + kit.Value(), 1);
    _analytics.Create("Progress")
        .SubEvent("ItemsRepairs")
        .SetParameter("KitId", kit.Value())
        .SetParameter("Item", item.Value())
        .Flush();
}

// The counter is a total over all items; only the event tells which item it was.
void DismantleAnalytics::OnDismantle(const Zelk::Storekeeper::ItemId& item) {
    _statistics.IncrementValue("Dismantle", 1);
    _analytics.Create("Progress").SubEvent("ItemsRepairs").SetParameter("Disassemble", item.Value()).Flush();
}

// Reports medicine only; any other consumable, or a character without a loaded sheet, ends here
// quietly. hasConsumable is tested before the consumable is read, so items of other kinds can be
// passed in.
void UseItemsAnalytics::Send(InstanceId character, const ItemsEntity& item) {
    const UmpireEntity* entity = GetEntityWithId(_umpire, character);
    if (entity == nullptr || !entity->hasCharacter() || !entity->character().Reference || !item.hasConsumable() ||
        item.consumable().Item->Type != ::Storekeeper::EConsumable::Medicine)
        return;
    Zelk::Analytics::IAnalytics& event = _analytics.Create("Progress").SubEvent("Heal");
    // Before any scene has stored its name there is no scene to report, which is no reason to fail the use.
    if (_analytics.HasValue("SceneName")) event.SubEvent(_analytics.GetValue("SceneName"));
    event.SetParameter("Level", entity->character().Reference->Level).Flush();
}

} // namespace Ecs::Analytics
