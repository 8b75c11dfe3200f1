#include "economy/lootbox/LootboxContextExtensions.h"

#include "ecs/Lootbox/LootboxEntity.h"

namespace Ecs::Lootbox::LootboxContextExtensions {

LootboxEntity& Reset(LootboxEntity& slot) {
    (void)slot.TryRemoveLootCrateId();
    (void)slot.TryRemoveProductAlias();
    (void)slot.TryRemoveLootboxContent();
    slot.ReplaceLootCrateState(Ui::Styles::ELootCrateState::Empty);
    slot.ReplaceDuration(-1.0f);
    slot.ReplaceGrade(Zelk::Storekeeper::EGrade::None);
    return slot;
}

} // namespace Ecs::Lootbox::LootboxContextExtensions
