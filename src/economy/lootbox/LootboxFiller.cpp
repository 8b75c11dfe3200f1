#include "economy/lootbox/LootboxFiller.h"

#include "economy/store/assets/LootCrateDatabase.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/logging/D.h"

#include <memory>

namespace Ecs::Lootbox {

namespace {

void Fill(LootboxEntity& slot, const Trade::LootCrateEntry& row) {
    slot.ReplaceLootCrateId(row.Id);
    slot.ReplaceDuration(static_cast<float>(row.Duration));
    slot.ReplaceGrade(row.Grade);
    slot.ReplaceLootboxContent(std::make_shared<std::vector<LootBoxId>>(row.Content));
    slot.ReplaceProductAlias(row.ProductAliasId);
    slot.ReplaceLootCrateState(Ui::Styles::ELootCrateState::New);
}

} // namespace

void LootboxFiller::FillLootbox(LootboxEntity& slot) {
    for (const Trade::LootCrateEntry& row : _crates.Entries()) {
        const Zelk::Storekeeper::ItemId crate(row.Id.Value());
        if (!_inventory.Has(crate)) continue;
        Fill(slot, row);
        _inventory.Remove(crate, 1);
        return;
    }
}

void LootboxFiller::CreateLootbox(const LootCrateId& id, LootboxEntity& slot) {
    const Trade::LootCrateEntry* row = _crates.Get(id);
    if (row == nullptr) {
        D::Error("[LootboxFiller]", "No crate row [" + id.Value() + "]");
        return;
    }
    Fill(slot, *row);
}

} // namespace Ecs::Lootbox
