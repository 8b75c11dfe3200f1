/*
 * Turns configuration rows into components, flags and buffs on item entities, and takes part of
 * them off again when an item ends. Accepts reads the item type, and most Build methods look up a
 * row by item id, so both must be on the entity before a builder runs. The tool and weapon
 * builders can both handle one entity: the first leaves a weapon type that the second tests for,
 * and both append to a single buff list. Destroying an owned weapon also reaches into the owner's
 * character to withdraw those buffs.
 */
#include "items/entities/builders/ItemEntityBuilders.h"

#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace Ecs::Storekeeper {

namespace Store = ::Zelk::Storekeeper;
using BuffList = std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>;

namespace {

// An entity without an item type matches no kind; the first test keeps the missing component from
// being read.
bool IsOfType(const ItemsEntity& entity, Store::EItemType type) {
    return entity.hasItemType() && entity.itemType().Value == type;
}

// The list the item already has, so a tool that is also a weapon keeps one list of both rows' buffs.
std::shared_ptr<BuffList> BuffsOf(const ItemsEntity& entity) {
    // A new list is not yet attached to the entity, so callers must finish with ReplaceBuffs. An
    // existing list is shared, so appending to it already changes what the entity holds.
    return entity.hasBuffs() && entity.buffs().List ? entity.buffs().List : std::make_shared<BuffList>();
}

void AppendParameterBuffs(BuffList& list, const std::vector<::Storekeeper::Clothes::ClothParameter>& parameters,
                          const ::Storekeeper::Clothes::IClothParameterBuffProvider& provider) {
    for (const auto& parameter : parameters) list.push_back(provider.Get(parameter));
}

// Multipliers too small to matter make no buff.
constexpr float MinimumCritical = 0.01F;

} // namespace

bool ConsumableEntityBuilder::Accepts(const ItemsEntity& entity) const {
    return IsOfType(entity, Store::EItemType::Consumable);
}

void ConsumableEntityBuilder::Build(ItemsEntity& entity) {
    const auto& row = _database.Get(entity.itemId().Id);
    entity.AddConsumable(row);
    entity.AddConsumeParameters(row->Parameters);
    entity.isUsable(true);
    // A row durability of 3 starts the item at 3 of 3, while 1 or 0 adds no component at all.
    if (row->Durability >= 2) {
        const auto durability = static_cast<float>(row->Durability);
        entity.AddDurability(durability, durability);
    }
    if (row->IsReplaceable()) entity.AddReplaceable(row->Replacement);
}

void ConsumableEntityBuilder::Destroy(ItemsEntity& entity) {
    entity.RemoveConsumable();
    entity.RemoveConsumeParameters();
    // Not every item has these; one without has nothing to lose.
    (void)entity.TryRemoveDurability();
    // An entity that was never replaceable is as wanted.
    (void)entity.TryRemoveReplaceable();
}

bool ModificationKitEntityBuilder::Accepts(const ItemsEntity& entity) const {
    return IsOfType(entity, Store::EItemType::Modification);
}

// Both components are added whatever the row holds, which is why Destroy can remove them without
// testing.
void ModificationKitEntityBuilder::Build(ItemsEntity& entity) {
    const auto& row = _database.Get(entity.itemId().Id);
    entity.AddModificationKit(row);
    entity.isUsable(true);
    entity.AddModificationParameters(row->Parameters);
}

void ModificationKitEntityBuilder::Destroy(ItemsEntity& entity) {
    entity.RemoveModificationKit();
    entity.RemoveModificationParameters();
}

bool WeaponAmmoEntityBuilder::Accepts(const ItemsEntity& entity) const {
    return IsOfType(entity, Store::EItemType::Ammo);
}

void WeaponAmmoEntityBuilder::Build(ItemsEntity& entity) { entity.isEquippable(false); }

bool ToolEntityBuilder::Accepts(const ItemsEntity& entity) const { return IsOfType(entity, Store::EItemType::Tool); }

void ToolEntityBuilder::Build(ItemsEntity& entity) {
    const auto& row = _database.Get(entity.itemId().Id);
    entity.AddTool(row);
    if (row->IsWeapon) {
        // This type is provisional: the weapon builder replaces it with the weapon row's TypeId.
        entity.AddWeaponType(::Ecs::Shared::EWeaponType::Melee);
    } else {
        const auto durability = static_cast<float>(row->Durability);
        entity.AddDurability(durability, durability);
        entity.AddAdditionalDurability(0, 0);
    }
    std::shared_ptr<BuffList> buffs = BuffsOf(entity);
    AppendParameterBuffs(*buffs, row->Parameters, _buffProvider);
    entity.ReplaceBuffs(buffs);
}

// The weapon type and the buffs stay on purpose of order: WeaponEntityBuilder::Accepts needs the
// type to claim a tool that is also a weapon, and its Destroy reads the buffs.
void ToolEntityBuilder::Destroy(ItemsEntity& entity) { entity.RemoveTool(); }

bool WeaponEntityBuilder::Accepts(const ItemsEntity& entity) const {
    return IsOfType(entity, Store::EItemType::Weapon) ||
           (IsOfType(entity, Store::EItemType::Tool) && entity.hasWeaponType());
}

void WeaponEntityBuilder::Build(ItemsEntity& entity) {
    using namespace ::Ecs::Umpire;
    const auto& row = _database.Get(entity.itemId().Id);
    entity.isEquippable(true);
    entity.AddWeapon(row);
    const auto durability = static_cast<float>(row->Durability);
    entity.ReplaceDurability(durability, durability);
    entity.ReplaceAdditionalDurability(0, 0);
    entity.isUnbreakable(row->IsUnbreakable);
    // Replace rather than Add, because a tool that is also a weapon arrives here with Melee
    // already set.
    entity.ReplaceWeaponType(row->TypeId);
    entity.isCanExecute(row->CanExecute);
    entity.ReplaceItemSoundType(row->SoundType);
    // A capacity of 30 starts the magazine full at 30 of 30, with 0 of 0 additional. The two
    // components are added together, and Load relies on that when it tests only for the first.
    if (row->CapacityMagazine > 0) {
        entity.AddWeaponMagazine(row->CapacityMagazine, row->CapacityMagazine);
        entity.AddAdditionalWeaponMagazine(0, 0);
    }
    if (!row->Ammo.Value().empty()) entity.AddWeaponAmmo(row->Ammo);
    entity.AddReloadTime(row->ReloadTime);
    entity.isRepairable(row->IsRepairable);
    entity.isInfiniteAmmo(row->IsInfiniteAmmo);
    entity.isInfiniteDurability(row->IsInfiniteDurability);

    std::shared_ptr<BuffList> buffs = BuffsOf(entity);
    // These three buffs are made whatever their values, unlike the critical ones below.
    buffs->push_back(std::make_shared<AttackBuff>(static_cast<float>(row->Attack), 0.0F));
    buffs->push_back(std::make_shared<StealthDamageMultiplierBuff>(row->StealthMultiplier, 0.0F));
    buffs->push_back(std::make_shared<AttackCooldownBuff>(row->AttackCooldown, 0.0F));
    // The absolute value lets penalties through: -0.2 makes a buff, 0.005 does not.
    if (std::fabs(row->CriticalChance) >= MinimumCritical) {
        buffs->push_back(std::make_shared<CriticalChanceMultiplierBuff>(row->CriticalChance, 0.0F));
    }
    if (std::fabs(row->CriticalDamage) >= MinimumCritical) {
        buffs->push_back(std::make_shared<CriticalDamageMultiplierBuff>(row->CriticalDamage, 0.0F));
    }
    AppendParameterBuffs(*buffs, row->Parameters, _buffProvider);
    entity.ReplaceBuffs(buffs);
}

void WeaponEntityBuilder::Destroy(ItemsEntity& entity) {
    using namespace ::Ecs::Umpire;
    entity.RemoveWeapon();
    // Without an owner there is no character to withdraw buffs from and no Owner component to
    // remove.
    if (!entity.hasOwner()) return;
    const InstanceId ownerId = entity.owner().Id;
    if (UmpireEntity* owner = GetEntityWithId(_umpire, ownerId); owner != nullptr && entity.hasBuffs()) {
        const auto& queue = owner->buffModifications().List;
        // One removal is queued for each entry, using the same buff object the item holds. For a
        // tool that is also a weapon this covers the tool row's buffs too, since they share the
        // list.
        for (const std::shared_ptr<IBuff>& buff : *entity.buffs().List) {
            queue->push_back(BuffModification(ownerId, buff, EModification::Remove, std::nullopt));
        }
        owner->ReplaceBuffModifications(queue);
    }
    entity.RemoveOwner();
}

} // namespace Ecs::Storekeeper
