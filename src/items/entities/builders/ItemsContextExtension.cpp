/*
 * Works on item entities that are already built: it restores saved state, applies wear, and
 * answers questions about durability, magazines and bag cells. It also keeps two context-wide id
 * lists, blocked-use and unbreakable, whose public methods all go through one template, so a
 * change to IdListFamily affects both. State lives in the entities and the context, never in this
 * class. Several queries read components without testing for them, so callers must pass an item of
 * the fitting kind.
 */
#include "items/entities/builders/ItemsContextExtension.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Ecs::Storekeeper {

namespace Store = ::Zelk::Storekeeper;
using IdList = std::vector<Store::ItemId>;

namespace {

// Only a negative value means nothing was saved. With a current value of 40, a saved -1 gives 40,
// while a saved 0 stays 0.
float SavedOr(float saved, float current) { return saved < 0 ? current : saved; }

// A damaged entry may carry no list at all; the item then gets an empty one rather than none.
template <class T>
std::shared_ptr<std::vector<T>> ListOf(const std::shared_ptr<std::vector<T>>& saved) {
    // The saved list is handed on by pointer, not copied, so the entry and the receiver refer to
    // the same vector.
    return saved ? saved : std::make_shared<std::vector<T>>();
}

bool Holds(const IdList& list, const Store::ItemId& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void AddMissing(IdList& list, const Store::ItemId& id) {
    if (!Holds(list, id)) list.push_back(id);
}

// Erasing the first match is enough because AddMissing keeps each id once. An absent id changes
// nothing.
void RemovePresent(IdList& list, const Store::ItemId& id) {
    if (auto found = std::find(list.begin(), list.end(), id); found != list.end()) list.erase(found);
}

// The two context-wide lists differ only in their component.
template <auto Has, auto Entity, auto Set, auto Get, auto Replace>
struct IdListFamily {
    static const std::shared_ptr<IdList>& Holder(ItemsContext& items) {
        if (!(items.*Has)()) (items.*Set)(std::make_shared<IdList>());
        return ((items.*Entity)()->*Get)().Items;
    }
    static void Add(ItemsContext& items, std::span<const Store::ItemId> ids) {
        // The pointer is copied, not bound by reference, so the list stays alive and the argument
        // valid while Replace changes the component it came from.
        const std::shared_ptr<IdList> list = Holder(items);
        for (const Store::ItemId& id : ids) AddMissing(*list, id);
        (items.*Replace)(list);
    }
    static void Remove(ItemsContext& items, std::span<const Store::ItemId> ids) {
        // With no holder there is nothing to remove, so none is made and no Replace is issued.
        if (!(items.*Has)()) return;
        const std::shared_ptr<IdList> list = ((items.*Entity)()->*Get)().Items;
        for (const Store::ItemId& id : ids) RemovePresent(*list, id);
        (items.*Replace)(list);
    }
    static bool Contains(ItemsContext& items, const Store::ItemId& id) {
        // A missing holder reads as an empty list, so asking never creates one.
        return (items.*Has)() && Holds(*((items.*Entity)()->*Get)().Items, id);
    }
};

using BlockedUse = IdListFamily<&ItemsContext::hasBlockedUseItems, &ItemsContext::blockedUseItemsEntity,
                                &ItemsContext::SetBlockedUseItems, &ItemsEntity::blockedUseItems,
                                &ItemsContext::ReplaceBlockedUseItems>;
using Unbreakable = IdListFamily<&ItemsContext::hasUnbreakableItems, &ItemsContext::unbreakableItemsEntity,
                                 &ItemsContext::SetUnbreakableItems, &ItemsEntity::unbreakableItems,
                                 &ItemsContext::ReplaceUnbreakableItems>;

} // namespace

void ItemsContextExtension::Load(ItemsEntity& item, const ::Saves::ItemSaveEntry& entry) {
    // The builders decide which of these components an item has; the entry only fills in those
    // present. The two flags further down are written for every item.
    if (item.hasDurability()) {
        const auto& durability = item.durability();
        item.ReplaceDurability(SavedOr(entry.Durability, durability.Value), durability.Max);
    }
    if (item.hasAdditionalDurability()) {
        item.ReplaceAdditionalDurability(SavedOr(entry.AdditionalDurability, item.additionalDurability().Value),
                                         entry.AdditionalDurabilityMax);
    }
    // The larger size wins, so a save never shrinks a bag: saved 12 against built 10 gives 12,
    // saved 0 gives 10.
    if (item.hasBackpackSize()) item.ReplaceBackpackSize(std::max(entry.BackpackSize, item.backpackSize().Value));
    if (item.hasCellSettings()) item.ReplaceCellSettings(ListOf(entry.CellSettings));
    if (item.hasBrokenCells()) item.ReplaceBrokenCells(ListOf(entry.BrokenCells));
    item.isAutoEquipProcessed(entry.IsAutoEquipProcessed);
    item.isBroken(entry.IsBroken);
    if (item.hasWeaponMagazine()) {
        // The capacity stays as built, but the additional magazine takes both its numbers from the
        // entry. Here a negative value has no special meaning, unlike with durability.
        item.ReplaceWeaponMagazine(entry.Magazine, item.weaponMagazine().Max);
        item.ReplaceAdditionalWeaponMagazine(entry.AdditionalMagazine, entry.AdditionalMagazineMax);
    }
}

void ItemsContextExtension::AddInBlockedUseItems(ItemsContext& items, const Store::ItemId& id) {
    BlockedUse::Add(items, std::span(&id, 1));
}
void ItemsContextExtension::AddInBlockedUseItems(ItemsContext& items, std::span<const Store::ItemId> ids) {
    // An empty span stops here, so it neither creates the holder nor triggers a Replace.
    if (!ids.empty()) BlockedUse::Add(items, ids);
}
void ItemsContextExtension::RemoveFromBlockedUseItems(ItemsContext& items, const Store::ItemId& id) {
    BlockedUse::Remove(items, std::span(&id, 1));
}
void ItemsContextExtension::RemoveFromBlockedUseItems(ItemsContext& items, std::span<const Store::ItemId> ids) {
    if (!ids.empty()) BlockedUse::Remove(items, ids);
}
bool ItemsContextExtension::HasInBlockedUseItems(ItemsContext& items, const Store::ItemId& id) {
    return BlockedUse::Contains(items, id);
}
void ItemsContextExtension::AddInUnbreakableItems(ItemsContext& items, const Store::ItemId& id) {
    Unbreakable::Add(items, std::span(&id, 1));
}
void ItemsContextExtension::AddInUnbreakableItems(ItemsContext& items, std::span<const Store::ItemId> ids) {
    if (!ids.empty()) Unbreakable::Add(items, ids);
}
void ItemsContextExtension::RemoveFromUnbreakableItems(ItemsContext& items, const Store::ItemId& id) {
    Unbreakable::Remove(items, std::span(&id, 1));
}
void ItemsContextExtension::RemoveFromUnbreakableItems(ItemsContext& items, std::span<const Store::ItemId> ids) {
    if (!ids.empty()) Unbreakable::Remove(items, ids);
}
bool ItemsContextExtension::HasInUnbreakableItems(ItemsContext& items, const Store::ItemId& id) {
    // This reads only the id list. DamageItem looks at the entity's own unbreakable flag instead.
    return Unbreakable::Contains(items, id);
}

bool ItemsContextExtension::DamageItem(ItemsEntity& item, float damage) {
    // False also covers an item that was broken before, so a caller is not told of the same break
    // twice.
    if (item.isUnbreakable() || item.isBroken() || item.isInfiniteDurability()) return false;
    // This comes before the damage is checked, so an item without durability is marked destroyed
    // even by zero damage.
    if (!item.hasDurability()) {
        item.isDestroyed(true);
        return true;
    }
    // A NaN would be saved with the item and a negative amount would repair past Max.
    if (!(damage > 0)) damage = 0;
    const float durability = item.durability().Value;
    const float max = item.durability().Max;
    float value = 0;
    if (item.isActiveItemBuff() && item.hasAdditionalDurability()) {
        const float additional = item.additionalDurability().Value;
        const float additionalMax = item.additionalDurability().Max;
        // Only the damage beyond the additional durability reaches the item. With durability 10,
        // additional 3 and damage 4, additional drops to 0 and durability to 9; with damage 2 they
        // end at 1 and 10.
        value = std::max(durability - std::max(damage - additional, 0.0F), 0.0F);
        item.ReplaceAdditionalDurability(std::max(additional - damage, 0.0F), additionalMax);
    } else {
        // Here the item takes the full damage, and any additional durability is left untouched.
        value = std::max(durability - damage, 0.0F);
    }
    item.ReplaceDurability(value, max);
    return value < BrokenThreshold;
}

std::pair<float, float> ItemsContextExtension::GetFullDurability(const ItemsEntity& item) {
    if (!item.hasDurability()) return {-1.0F, -1.0F};
    float value = item.durability().Value;
    float max = item.durability().Max;
    // An item at 40 of 50 with 10 of 20 additional gives 50 of 70.
    if (item.hasAdditionalDurability()) {
        value += item.additionalDurability().Value;
        max += item.additionalDurability().Max;
    }
    return {value, max};
}

float ItemsContextExtension::GetFullDurabilityPercent(const ItemsEntity& item) {
    // Without this test the pair (-1, -1) would divide to 1 and read as full durability.
    if (!item.hasDurability()) return -1.0F;
    const auto [value, max] = GetFullDurability(item);
    // The result is a fraction, not a number out of a hundred: 50 of 70 gives about 0.71.
    return value / max;
}

::Storekeeper::Weapons::EWeaponErrorState ItemsContextExtension::CheckWeaponError(const ItemsEntity& weapon) {
    // Broken is tested first, so a broken weapon with an empty magazine reports Broken.
    if (weapon.isBroken()) return ::Storekeeper::Weapons::EWeaponErrorState::Broken;
    // A weapon with ammunition always has a magazine; one without either reads as loaded.
    if (weapon.hasWeaponAmmo() && weapon.hasWeaponMagazine() && weapon.weaponMagazine().Value == 0 &&
        (!weapon.hasAdditionalWeaponMagazine() || weapon.additionalWeaponMagazine().Value == 0)) {
        return ::Storekeeper::Weapons::EWeaponErrorState::NotEnoughBullets;
    }
    return ::Storekeeper::Weapons::EWeaponErrorState::None;
}

// The bag must have its broken-cell, cell-settings and backpack-size components, as none is tested
// for; null lists inside them count as empty.
std::pair<bool, bool> ItemsContextExtension::HasIntactCell(const ItemsEntity& bag) {
    const auto broken = static_cast<std::int64_t>(bag.brokenCells().List ? bag.brokenCells().List->size() : 0);
    const bool special = bag.cellSettings().List && !bag.cellSettings().List->empty();
    // Signed arithmetic keeps the difference meaningful when more cells are broken than the bag
    // has: 4 minus 5 is -1, so no intact cell is reported.
    return {static_cast<std::int64_t>(bag.backpackSize().Value) - broken > 0, special};
}

// Needs both magazine components, which the weapon builder adds only for a capacity above zero. A
// magazine of 30 with 5 additional gives 35.
std::int32_t ItemsContextExtension::GetMagazineValue(const ItemsEntity& weapon) {
    return weapon.weaponMagazine().Value + weapon.additionalWeaponMagazine().Value;
}

bool ItemsContextExtension::IsEquipment(Store::EItemType type) {
    return type == Store::EItemType::Cloth || type == Store::EItemType::Weapon || type == Store::EItemType::Tool;
}

std::int32_t ItemsContextExtension::GetQuantity(::Ui::Organizers::EContainerCellType type) {
    using ::Ui::Organizers::EContainerCellType;
    switch (type) {
    case EContainerCellType::Ads5:
    case EContainerCellType::Coins5:
    case EContainerCellType::LockedCell5:
    case EContainerCellType::ChestLockedCell5:
        return 5;
    // A type not listed above counts as one cell, so a new type standing for several needs its own
    // case.
    default:
        return 1;
    }
}

std::string ItemsContextExtension::ToAnalytics(const Platform::InsertionOrderedMap<Store::ItemId, std::int32_t>& loot) {
    std::string text;
    text.reserve(100);
    for (const auto& [id, count] : loot.Entries()) {
        if (count < 1) continue;
        // The separator depends on text already written, not on position, so skipped entries leave
        // no stray comma: a 3, b 0, c 2 gives "a_3, c_2".
        if (!text.empty()) text += ", ";
        text += id.Value();
        text += '_';
        text += std::to_string(count);
    }
    return text;
}

} // namespace Ecs::Storekeeper
