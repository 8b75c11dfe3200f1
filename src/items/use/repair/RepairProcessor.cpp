/*
 * Finds broken repairable items, picks a kit for one of them and spends that kit to restore its
 * durability. Control usually runs from the item list to the kit choice, then to the repair, and
 * last to the notice popup. Items are passed between these steps as instance ids and looked up
 * again in each, so an item that disappears in between ends in a warning instead of a dangling
 * pointer. Kit strength is read from two places: owned kits are ranked by their entity's
 * Durability parameter, while the repair itself uses the kit table.
 */
#include "items/use/repair/RepairProcessor.h"

#include "economy/store/keys/ProductId.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/logging/D.h"
#include "ui/framework/popups/PopupPresets.h"

#include <algorithm>

namespace Ecs::Storekeeper {

using ::Storekeeper::ModificationKits::EModificationParameter;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

namespace {

constexpr const char* Tag = "[RepairProcessor]";

// Both conditions are needed: a worn item that is not yet broken is left out, and so is a broken
// one that cannot be repaired.
bool IsToRepair(const ItemsEntity& item) { return item.isRepairable() && item.isBroken(); }

} // namespace

// The list is built on the first call and then reused, so its storage survives between searches.
// Its raw entity pointers are meaningful only during the FindKit call that filled it.
std::vector<ItemsEntity*>& RepairProcessor::Kits() {
    static std::vector<ItemsEntity*> kits = [] {
        std::vector<ItemsEntity*> list;
        list.reserve(5);
        return list;
    }();
    return kits;
}

std::vector<ItemInstanceId> RepairProcessor::GetItemsToRepair() {
    std::vector<ItemInstanceId> result;
    for (StorekeeperEntity* container : StorekeeperContextExtension::FindContainersByTypes(_storekeeper, RepairTypes)) {
        for (const ItemsEntity* item : GetEntitiesWithContainerId(_items, container->container().Id)) {
            if (IsToRepair(*item)) result.push_back(item->itemInstanceId().Value);
        }
    }
    return result;
}

// Walks the same containers with the same test as GetItemsToRepair but stops at the first hit. A
// change to the rule for one has to reach the other, or this answer and that list will disagree.
bool RepairProcessor::HasAnyToRepair() {
    for (StorekeeperEntity* container : StorekeeperContextExtension::FindContainersByTypes(_storekeeper, RepairTypes)) {
        for (const ItemsEntity* item : GetEntitiesWithContainerId(_items, container->container().Id)) {
            if (IsToRepair(*item)) return true;
        }
    }
    return false;
}

ItemId RepairProcessor::FindKit(const ItemInstanceId& item) {
    std::vector<ItemsEntity*>& kits = Kits();
    kits.clear();
    // Kits are gathered in table order, and that order decides which sufficient kit
    // SelectRepairKitFromInventory returns first.
    for (const auto& row : _kits.All()) {
        const ItemInstanceId owned = _inventory.Find(row->Parent());
        if (owned == ItemInstanceId::None()) continue;
        if (ItemsEntity* entity = GetEntityWithItemInstanceId(_items, owned)) kits.push_back(entity);
    }
    const ItemsEntity* target = GetEntityWithItemInstanceId(_items, item);
    if (target == nullptr || !target->hasDurability()) {
        D::Warning(Tag, "No kit for " + item.ToString() + ": it is gone or wears no durability");
        return ItemId();
    }
    return SelectRepairKit(target->durability().Max, kits);
}

ItemId RepairProcessor::SelectRepairKit(float durabilityMax, std::span<ItemsEntity* const> kits) {
    if (!kits.empty()) {
        ItemId owned = SelectRepairKitFromInventory(durabilityMax, kits);
        // Owned kits may all lack a Durability parameter; the empty id then falls through to the
        // table, which can name a kit the player does not hold.
        if (owned.HasValue()) return owned;
    }
    return SelectRepairKitFromDatabase(durabilityMax);
}

float RepairProcessor::Power(const ItemsEntity& kit) {
    if (!kit.hasModificationParameters()) return -1.0f;
    const auto* durability = kit.modificationParameters().FindByType(EModificationParameter::Durability);
    return durability != nullptr ? durability->Amount : -1.0f;
}

ItemId RepairProcessor::SelectRepairKitFromInventory(float durabilityMax, std::span<ItemsEntity* const> kits) {
    const ItemsEntity* best = nullptr;
    float bestPower = 0.0f;
    for (const ItemsEntity* kit : kits) {
        const float power = Power(*kit);
        if (power < 0.0f) continue;
        if (best == nullptr || power > bestPower) {
            best = kit;
            bestPower = power;
        }
        // The comparison is strict. For a maximum of 100, powers 30, 50, 60 and 80 in that order
        // give the 60 kit, since 50 * 2 is not above 100. With just 30 and 40 the loop runs out
        // and the 40 kit is returned as the strongest.
        if (durabilityMax < power * 2.0f) return kit->itemId().Id;
    }
    return best != nullptr ? best->itemId().Id : ItemId();
}

ItemId RepairProcessor::SelectRepairKitFromDatabase(float durabilityMax) {
    ItemId last;
    for (const auto& row : _kits.All()) {
        const float power = row->GetRepairPower();
        if (power < 0.0f) continue;
        // Remembered before the test, so when no row is strong enough the fallback is the last
        // usable row in table order, not the strongest.
        last = row->Parent();
        if (durabilityMax < power * 2.0f) return last;
    }
    return last;
}

float RepairProcessor::KitPower(const ItemId& kit) const {
    float power = -1.0f;
    for (const auto& row : _kits.All()) {
        // There is no early exit, so with several rows for one kit the last match decides.
        if (row->Parent() == kit) power = row->GetRepairPower();
    }
    return power;
}

float RepairProcessor::TryRepair(const ItemInstanceId& target, const ItemId& kit) {
    // Checked before the target is looked up, so a kit that is not held leads to the buy popup
    // even if the item is already gone.
    if (!_inventory.Has(kit)) {
        _presets.CreateBuy(Trade::ProductId("Product." + kit.Value()));
        return -1.0f;
    }
    ItemsEntity* item = GetEntityWithItemInstanceId(_items, target);
    if (item == nullptr || !item->hasDurability()) {
        D::Warning(Tag, "Nothing to repair: " + target.ToString() + " is gone or wears no durability");
        return -1.0f;
    }
    const float power = KitPower(kit);
    // The refusals all come before the analytics call and the first change, so a result of -1
    // means that nothing was altered.
    if (power < 0.0f) {
        D::Warning(Tag, "The kit " + kit.Value() + " repairs nothing; " + target.ToString() + " stays as it is");
        return -1.0f;
    }
    _analytics.OnRepair(item->itemId().Id, kit);

    const float old = item->durability().Value;
    const float max = item->durability().Max;
    // Capped at the maximum: with 20 of 100 left, a kit of power 50 gives 70, and one of power 90
    // gives 100 rather than 110.
    const float repaired = std::min(power + old, max);
    item->ReplaceDurability(repaired, max);

    // What the kit has left over beyond the maximum goes into the additional durability, which it
    // replaces; a kit that didn't fill the item leaves none.
    float extra = 0.0f;
    if (item->hasAdditionalDurability()) {
        const float extraMax = item->additionalDurability().Max;
        extra = std::min(std::max(power - repaired, 0.0f), extraMax);
        item->ReplaceAdditionalDurability(extra, extraMax);
    }
    _inventory.Remove(kit, 1);
    return (repaired - old) + extra;
}

void RepairProcessor::OnRepairComplete(const ItemInstanceId& item, float repaired) {
    const ItemsEntity* entity = GetEntityWithItemInstanceId(_items, item);
    if (entity == nullptr) {
        D::Warning(Tag, "No repair notice: " + item.ToString() + " is gone");
        return;
    }
    _presets.RepairComplete(*entity, repaired);
}

} // namespace Ecs::Storekeeper
