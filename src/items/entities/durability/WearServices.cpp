#include "items/entities/durability/WearServices.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/EntityCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Trade {

ItemsEntity* EquipmentProvider::GetEquippedCloth(InstanceId agent, Ecs::Shared::ECloth cloth) {
    using Ecs::Shared::ECloth;
    // Until the equipment service comes: the four worn slots are the Cloth container's cells in slot
    // order (head, body, legs, feet); pet gear is not known here.
    if (cloth == ECloth::Head || cloth == ECloth::Body || cloth == ECloth::Legs || cloth == ECloth::Foot) {
        StorekeeperEntity* clothes = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
            _storekeeper, agent, Ecs::Storekeeper::EContainerType::Cloth);
        const auto index = static_cast<std::size_t>(cloth);
        if (clothes == nullptr || !clothes->hasCells() || !clothes->cells().Array ||
            clothes->cells().Array->size() <= index)
            return nullptr;
        const Zelk::Storekeeper::ICell& cell = *(*clothes->cells().Array)[index];
        return cell.IsEmpty() ? nullptr : Ecs::Storekeeper::Cells::ItemOf(cell);
    }
    if (cloth != ECloth::Bag) return nullptr;
    StorekeeperEntity* spine = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
        _storekeeper, agent, Ecs::Storekeeper::EContainerType::Spine);
    if (spine == nullptr || !spine->hasCells() || !spine->cells().Array || spine->cells().Array->empty())
        return nullptr;
    const Zelk::Storekeeper::ICell& cell = *spine->cells().Array->front();
    return cell.IsEmpty() ? nullptr : Ecs::Storekeeper::Cells::ItemOf(cell);
}

bool EquipmentProvider::IsEquipped(InstanceId character, const Zelk::Storekeeper::ItemInstanceId& item) {
    using Ecs::Storekeeper::EContainerType;
    const ItemsEntity* entity = GetEntityWithItemInstanceId(_items, item);
    if (entity == nullptr || !entity->hasContainerId()) return false;
    const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, entity->containerId().Id);
    if (container == nullptr || !container->hasContainerType() || !container->hasOwner()) return false;
    const EContainerType type = container->containerType().Value;
    const bool equipment = type == EContainerType::Belt || type == EContainerType::Cloth ||
                           type == EContainerType::MeleeWeapon || type == EContainerType::RangedWeapon;
    return equipment && container->owner().Id == character;
}

ItemsEntity* EquipmentProvider::GetEquippedWeapon(InstanceId creature, Ecs::Shared::EWeaponType type) {
    using Ecs::Storekeeper::StorekeeperContextExtension;
    const StorekeeperEntity& container = StorekeeperContextExtension::GetContainer(
        _storekeeper, creature, StorekeeperContextExtension::GetContainerType(type));
    if (!container.hasCells() || !container.cells().Array || container.cells().Array->empty()) return nullptr;
    const Zelk::Storekeeper::ICell& cell = *container.cells().Array->front();
    return cell.IsEmpty() ? nullptr : Ecs::Storekeeper::Cells::ItemOf(cell);
}

ItemsEntity* EquipmentProvider::GetQuickSlotItem(InstanceId character) {
    StorekeeperEntity* belt = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
        _storekeeper, character, Ecs::Storekeeper::EContainerType::Belt);
    if (belt == nullptr || !belt->hasCells() || !belt->cells().Array || belt->cells().Array->empty()) return nullptr;
    const Zelk::Storekeeper::ICell& cell = *belt->cells().Array->front();
    return cell.IsEmpty() ? nullptr : Ecs::Storekeeper::Cells::ItemOf(cell);
}

} // namespace Trade

namespace Ecs::Analytics {

void RepairAnalytics::OnBroke(const Zelk::Storekeeper::ItemId& item) {
    _statistics.IncrementValue("ItemsBroken", 1);
    _analytics.Create("Progress").SubEvent("ItemsRepairs").SetParameter("BrokenItem", item.Value()).Flush();
}

void RepairAnalytics::OnRepair(const Zelk::Storekeeper::ItemId& item, const Zelk::Storekeeper::ItemId& kit) {
    _statistics.IncrementValue("Repaired", 1);
    _statistics.IncrementValue("Repaired.By" + kit.Value(), 1);
    _analytics.Create("Progress")
        .SubEvent("ItemsRepairs")
        .SetParameter("KitId", kit.Value())
        .SetParameter("Item", item.Value())
        .Flush();
}

void DismantleAnalytics::OnDismantle(const Zelk::Storekeeper::ItemId& item) {
    _statistics.IncrementValue("Dismantle", 1);
    _analytics.Create("Progress").SubEvent("ItemsRepairs").SetParameter("Disassemble", item.Value()).Flush();
}

void UseItemsAnalytics::Send(InstanceId character, const ItemsEntity& item) {
    const UmpireEntity* entity = GetEntityWithId(_umpire, character);
    if (entity == nullptr || !item.hasConsumable() ||
        item.consumable().Item->Type != ::Storekeeper::EConsumable::Medicine)
        return;
    Zelk::Analytics::IAnalytics& event = _analytics.Create("Progress").SubEvent("Heal");
    // Before any scene has stored its name there is no scene to report, which is no reason to fail the use.
    if (_analytics.HasValue("SceneName")) event.SubEvent(_analytics.GetValue("SceneName"));
    event.SetParameter("Level", entity->character().Reference->Level).Flush();
}

} // namespace Ecs::Analytics
