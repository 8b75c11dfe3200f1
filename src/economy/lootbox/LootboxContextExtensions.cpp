#include "economy/lootbox/LootboxContextExtensions.h"

#include "economy/store/assets/RewardTables.h"
#include "ecs/Lootbox/LootboxEntity.h"

#include <memory>
#include <vector>

namespace Ecs::Lootbox::LootboxContextExtensions {

LootboxEntity& Reset(LootboxEntity& slot) {
    // A slot that never had these is as empty as one that had.
    (void)slot.TryRemoveLootCrateId();
    (void)slot.TryRemoveProductAlias();
    (void)slot.TryRemoveLootboxContent();
    slot.ReplaceLootCrateState(Ui::Styles::ELootCrateState::Empty);
    slot.ReplaceDuration(-1.0f);
    slot.ReplaceGrade(Zelk::Storekeeper::EGrade::None);
    return slot;
}

LootboxEntity& Fill(LootboxEntity& slot, const Trade::LootCrateEntry& row) {
    slot.ReplaceLootCrateId(row.Id);
    slot.ReplaceDuration(static_cast<float>(row.Duration));
    slot.ReplaceGrade(row.Grade);
    // The slot keeps its own list: the rows are the table's and stay as they are.
    slot.ReplaceLootboxContent(std::make_shared<std::vector<LootBoxId>>(row.Content));
    slot.ReplaceProductAlias(row.ProductAliasId);
    slot.ReplaceLootCrateState(Ui::Styles::ELootCrateState::New);
    return slot;
}

} // namespace Ecs::Lootbox::LootboxContextExtensions
