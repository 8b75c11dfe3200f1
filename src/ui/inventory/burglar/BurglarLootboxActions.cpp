/*
 * Forwards the burglar panel's taps to the purchaser, opener or claimer that the caller passes in,
 * keeping no state and checking nothing itself.
 */
#include "ui/inventory/burglar/BurglarLootboxActions.h"

#include "economy/lootbox/open/LootboxOperations.h"
#include "ecs/Lootbox/LootboxEntity.h"

namespace Ui::Inventory {

void BurglarLootboxActions::BuyOpen(::Ecs::Lootbox::LootboxPurchaser& purchaser, LootboxEntity& slot) {
    purchaser.BuyOpen(slot);
}

void BurglarLootboxActions::BuyFree(LootboxEntity&) {}

void BurglarLootboxActions::DecreaseTimer(::Ecs::Lootbox::LootboxPurchaser& purchaser, LootboxEntity& slot) {
    purchaser.DecreaseTimer(slot);
}

void BurglarLootboxActions::StartOpening(::Ecs::Lootbox::LootboxOpener& opener, LootboxEntity& slot) {
    opener.StartOpening(slot);
}

// The selected crate is not passed on here, although BurglarPanel::OnTap still needs one selected
// before it runs the action.
void BurglarLootboxActions::OpenQueued(::Ecs::Lootbox::LootboxOpener& opener) { opener.OpenQueued(); }

void BurglarLootboxActions::Open(::Ecs::Lootbox::LootboxOpener& opener, LootboxEntity& slot) { opener.Open(slot); }

void BurglarLootboxActions::GetItems(::Ecs::Lootbox::LootboxClaimer& claimer, LootboxEntity& slot) {
    claimer.GetItems(slot);
}

} // namespace Ui::Inventory
