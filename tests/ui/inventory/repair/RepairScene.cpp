/*
 * Fills in the repair scene: kit rows and held counts for the repair processor to read, and
 * containers and worn-out items for it to work on.
 */
#include "RepairScene.h"

namespace RepairTests {

const KitRow& KitRows::Get(const ItemId& id) const {
    for (const KitRow& row : rows)
        if (row->Parent() == id) return row;
    throw std::out_of_range(id.Value());
}

bool KitRows::Has(const ItemId& id) const {
    return std::ranges::any_of(rows, [&](const KitRow& row) { return row->Parent() == id; });
}

void KitRows::Add(const std::string& id, float power) {
    auto row = std::make_shared<::Storekeeper::ModificationKits::ModificationKitItem>();
    row->ParentId = ItemId(id);
    row->Parameters->push_back({::Storekeeper::ModificationKits::EModificationParameter::Durability, power});
    rows.push_back(row);
}

std::int32_t HeldKits::Count(const ItemId& item) {
    const auto found = held.find(item.Value());
    // A kit that was not set counts as 0, and asking for it adds no entry to the map.
    return found == held.end() ? 0 : found->second;
}

RepairScene::RepairScene() = default;
RepairScene::~RepairScene() = default;

StorekeeperEntity& RepairScene::Container(Ecs::Storekeeper::EContainerType type) {
    return Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(*world.factory.Create(4, type), InstanceId(1));
}

ItemsEntity& RepairScene::Broken(StorekeeperEntity& container, std::int32_t cell, const std::string& kind) {
    ItemsEntity& item = world.Put(container, cell, kind, 1);
    item.isRepairable(true);
    item.isBroken(true);
    // Fully worn, 0 of 100, so the result of a repair is easy to read: a kit of power 60 leaves it
    // at 60.
    item.ReplaceDurability(0, 100);
    item.ReplaceAdditionalDurability(0, 0);
    item.ReplaceIconId(kind);
    item.ReplaceLocalization(kind);
    item.ReplaceLevel(1);
    return item;
}

} // namespace RepairTests
