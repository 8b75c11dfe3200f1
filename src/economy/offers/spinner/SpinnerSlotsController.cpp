/*
 * Turns a loot box's keys into a spin and a drawn item into a prize. Open takes the keys and opens
 * the window with the items; the spinner panel later calls GiveRandomItem, which draws, gives
 * through AddItem and returns the index the row must stop on.
 */
#include "economy/offers/spinner/SpinnerSlotsController.h"

#include "economy/offers/analytics/ISpinnerSlotsAnalytics.h"
#include "economy/offers/spinner/HolderSlotsController.h"
#include "economy/offers/spinner/ILootBoxController.h"
#include "economy/offers/spinner/ISpinnerSlotsItemGiver.h"
#include "economy/offers/spinner/SpinnerWindows.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <cstddef>

namespace Ui::Offers {

void SpinnerSlotsController::Open(const Ecs::Lootbox::LootBoxId& id) {
    // Checked before anything changes, so a refused opening costs no keys and is not counted.
    if (!_lootBoxController.CanBeOpened(id)) return;
    _analytics.Next();
    _lootBoxController.RemoveKeys(id);
    // CanBeOpened found the row.
    const Trade::LootBoxEntry* entry = _lootBoxes.Get(id);
    _windowOpener.OpenWindow<SpinnerWindow, std::vector<Trade::LootBoxItem>>(
        entry->Items, Tarvesk::Windows::EOpenWindowType::Default);
}

std::int32_t SpinnerSlotsController::GiveRandomItem(const std::vector<Trade::LootBoxItem>& items) {
    const std::int32_t index = HolderSlotsController::GetRandomItem(items, _random);
    AddItem(items[static_cast<std::size_t>(index)]);
    return index;
}

void SpinnerSlotsController::AddItem(const Trade::LootBoxItem& item) {
    // Looked up first, so that an item without a table entry is neither reported nor given.
    const TradeImplementation::Assets::TradeItemEntry* entry = _tradeItems.Get(item.Item);
    if (entry == nullptr) return;
    _analytics.GetItem(item.Item.Value());
    _giver.GiveItem(item, *entry);
}

} // namespace Ui::Offers
