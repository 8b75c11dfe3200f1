/*
 * Takes a crate from its timer to its loot. StartOpening sets the end time, which the purchaser
 * can bring nearer for a payment or an advertisement; once the slot is ReadyToOpen, Open starts
 * the slot machine, whose callback OnOpen reports the result and has the claimer move the loot.
 * The Virtual container is the shared table between crate and player: loot that doesn't fit the
 * pockets or backpack is moved from there into the slot's Ingredients, and GetItems tries those
 * again later. The slot is emptied once nothing is left.
 */
#include "economy/lootbox/open/LootboxOperations.h"

#include "core/time/Clock.h"
#include "economy/lootbox/ILootboxSelection.h"
#include "economy/lootbox/LootboxContextExtensions.h"
#include "economy/offers/spinner/SpinnerWindows.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/storekeeper/CellsManipulator.h"
#include "persistence/saves/ISaveBridge.h"
#include "services/analytics/reporters/trade/BurglarLootboxAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Lootbox {

using Ecs::Storekeeper::EContainerType;
using Ui::Styles::ELootCrateState;

namespace {

// The loot goes to the player's own pockets and backpack.
constexpr EContainerType Destinations[] = {EContainerType::Pockets, EContainerType::Backpack};

// The table the slot machine lays a crate's loot out on.
StorekeeperEntity* RewardTable(StorekeeperContext& storekeeper) {
    // Looked up on each call and null when there is none, so callers test it before use.
    StorekeeperEntity* table =
        Storekeeper::StorekeeperContextExtension::FindContainerByType(storekeeper, EContainerType::Virtual);
    if (table == nullptr) D::Error("[Lootbox]", "No Virtual container to lay the loot out on");
    return table;
}

} // namespace

// --- Claiming ---

void LootboxClaimer::CollectToIngredient(LootboxEntity& slot) {
    StorekeeperEntity* table = RewardTable(_storekeeper);
    GameEntity* player = _game.playerEntity();
    if (table == nullptr || player == nullptr || !player->hasId()) return;
    // Sets the player, the destinations and the source for the Take below; Clear drops them again
    // at the end.
    _takeAll.SetContainers(player->id().Value, Destinations, table->container().Id);
    // What does not fit stays on the table and goes into the slot below.
    (void)_takeAll.Take(Zelk::Storekeeper::ETossSide::Self);
    // RefreshIngredients appends to the slot's list, so it is emptied first: here the table holds
    // all that is left.
    slot.ReplaceIngredients({});
    RefreshIngredients(slot);
    _takeAll.Clear();
}

// Moves what lies on the table into the slot's list, behind what the list already holds, and
// empties the slot when both are bare.
void LootboxClaimer::RefreshIngredients(LootboxEntity& slot) {
    std::vector<Blueprints::Ingredient> list =
        slot.hasIngredients() ? slot.ingredients().List : std::vector<Blueprints::Ingredient>{};
    if (StorekeeperEntity* table = RewardTable(_storekeeper)) {
        for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*table)) {
            if (cell == nullptr || cell->IsEmpty()) continue;
            // Noted in the list before the cell is cleared; the clearing keeps the same items from
            // counting on the table as well as in the slot.
            list.push_back({cell->Item().Target, cell->Quantity()});
            _cells.ClearCell(cell->Id());
        }
    }
    // Tested before the list is moved away in the next line.
    const bool claimed = list.empty();
    slot.ReplaceIngredients(std::move(list));
    // Reset removes the product alias, which makes the slot free for the next crate.
    if (claimed) LootboxContextExtensions::Reset(slot);
    _selection.RefreshSelection();
}

void LootboxClaimer::GetItems(LootboxEntity& slot) {
    StorekeeperEntity* table = RewardTable(_storekeeper);
    GameEntity* player = _game.playerEntity();
    if (table == nullptr || player == nullptr || !player->hasId() || !slot.hasIngredients()) return;
    // A copy, because the slot's own list is replaced before the work is done.
    const std::vector<Blueprints::Ingredient> waiting = slot.ingredients().List;
    // Ingredient after ingredient into the table's free cells; what the table has no cell for
    // stays in the slot.
    std::vector<Blueprints::Ingredient> left;
    // Counts the ingredients laid out so far. With three waiting and two free cells it ends at 2,
    // and the third goes back into the slot.
    std::size_t next = 0;
    for (const auto& cell : Zelk::Storekeeper::ContainerCells::Visible(*table)) {
        if (next == waiting.size()) break;
        if (cell == nullptr || !cell->IsEmpty()) continue;
        _cells.Put(cell->Id(), waiting[next].Item, waiting[next].Quantity);
        ++next;
    }
    left.assign(waiting.begin() + static_cast<std::ptrdiff_t>(next), waiting.end());
    // Replaced before the refresh, which appends the table's leftovers; the old list would bring
    // back the ingredients already laid out.
    slot.ReplaceIngredients(std::move(left));
    _takeAll.SetContainers(player->id().Value, Destinations, table->container().Id);
    // What finds no room stays on the table, which the ingredients' refresh shows.
    (void)_takeAll.Take(Zelk::Storekeeper::ETossSide::Self);
    RefreshIngredients(slot);
    _takeAll.Clear();
}

// --- Opening ---

void LootboxOpener::StartOpening(LootboxEntity& slot) {
    // A slot that is empty, running or opened is left alone, so a running timer can't be started
    // again.
    if (!slot.hasLootCrateState() || slot.lootCrateState().Value != ELootCrateState::New || !slot.hasDuration()) return;
    slot.ReplaceTimestamp(static_cast<double>(_clock.GetTimestampWithOffset(slot.duration().Value)));
    slot.ReplaceLootCrateState(ELootCrateState::InProgress);
}

void LootboxOpener::Open(LootboxEntity& slot) {
    // A second tap before the panel moved on would roll the crate twice.
    if (!slot.hasLootCrateState() || slot.lootCrateState().Value != ELootCrateState::ReadyToOpen) return;
    // Both are checked before the state changes, so a failure here leaves the crate ReadyToOpen
    // for another try.
    StorekeeperEntity* table = RewardTable(_storekeeper);
    if (table == nullptr || !slot.hasLootCrateId()) return;
    // Set before the window opens, so a second call fails the state test above.
    slot.ReplaceLootCrateState(ELootCrateState::Opened);
    Ui::Offers::FullscreenSlotMachineArguments arguments;
    arguments.ContainerId = table->container().Id;
    arguments.CrateId = slot.lootCrateId().Value;
    // The callback keeps the slot's address and this opener, so both must still exist when the
    // slot machine reports back.
    LootboxEntity* opened = &slot;
    arguments.Callback = [this, opened](const std::vector<Trade::LootBoxItem>& items, Ui::Offers::ESpinResult result) {
        OnOpen(*opened, items, static_cast<std::int32_t>(result));
    };
    _windows.OpenWindow<Ui::Offers::FullscreenSlotMachineWindow>(std::move(arguments),
                                                                 Tarvesk::Windows::EOpenWindowType::Default);
}

// The reports come first because claiming may reset the slot and take away the crate id, grade and
// product they could read. The save comes last, so it records the slot after the claim.
void LootboxOpener::OnOpen(LootboxEntity& slot, const std::vector<Trade::LootBoxItem>& items, std::int32_t result) {
    _analytics.SendOpen(slot);
    std::vector<Trade::ItemRecord> records;
    records.reserve(items.size());
    // These records serve the report; the loot itself is taken from the table.
    for (const Trade::LootBoxItem& item : items) {
        Trade::ItemRecord record;
        record.Id = item.Item;
        record.Type = Trade::ETradeItemType::Item;
        record.Quantity = item.Quantity;
        records.push_back(std::move(record));
    }
    _analytics.SendRewardGet(slot, records, result);
    _claimer.CollectToIngredient(slot);
    _saveBridge.Save(false);
}

void LootboxOpener::OpenQueued() {
    LootboxEntity* queued = nullptr;
    for (LootboxEntity* slot : _lootbox.Context()) {
        // The loop doesn't stop at a match, so of several running slots the last in context order
        // is selected.
        if (slot->hasLootCrateState() && slot->lootCrateState().Value == ELootCrateState::InProgress) queued = slot;
    }
    if (queued == nullptr || !queued->hasIndex()) return;
    _selection.SelectIndex(queued->index().Value);
}

// --- Paying ---

std::int32_t LootboxPurchaser::MinutesLeft(const LootboxEntity& slot) const {
    if (!slot.hasTimestamp()) return 0;
    // An end already passed counts as 0 seconds, not as a negative time.
    const double left = std::max(std::ceil(slot.timestamp().Value - static_cast<double>(_clock.Timestamp())), 0.0);
    // A started minute counts in full: 60 seconds give 1, 61 give 2.
    return static_cast<std::int32_t>(std::ceil(left / 60.0));
}

void LootboxPurchaser::Boost(LootboxEntity& slot, std::int32_t seconds) {
    if (!slot.hasTimestamp()) return;
    const double end = slot.timestamp().Value;
    const double left = std::max(end - static_cast<double>(_clock.Timestamp()), 0.0);
    // Below 1 means all the time left, and more than is left is cut to it. With an end of 1000 at
    // time 700, 120 seconds move the end to 880, while 0 or 900 move it to 700. The timestamp
    // check then makes the slot ready.
    const double shift = seconds < 1 ? left : std::min(left, static_cast<double>(seconds));
    slot.ReplaceTimestamp(end - shift);
}

void LootboxPurchaser::BuyOpen(LootboxEntity& slot) { Buy(slot, Trade::EPurchaseMethod::Currency, true); }

void LootboxPurchaser::DecreaseTimer(LootboxEntity& slot) { Buy(slot, Trade::EPurchaseMethod::Advertise, false); }

void LootboxPurchaser::Buy(LootboxEntity& slot, Trade::EPurchaseMethod method, bool perMinute) {
    // Without a running timer there is nothing to shorten, so no purchase starts.
    if (!slot.hasProductAlias() || !slot.hasTimestamp()) return;
    const Trade::IProduct* product = _aliases.GetProductByType(slot.productAlias().Id, method);
    if (product == nullptr) {
        D::Error("[LootboxPurchaser]", "No product of that kind behind [" + slot.productAlias().Id.Value() + "]");
        return;
    }
    // Both callbacks use this address, so the slot must outlive the purchase.
    LootboxEntity* boosted = &slot;
    TradeImplementation::PurchaseResultEvent reported = [this, boosted](const Trade::IProduct& bought,
                                                                        Trade::EPurchaseResult result) {
        _analytics.SendBoost(bought, result, *boosted);
    };
    // The removed quantity is passed on as seconds, so a quantity below 1 ends the timer at once.
    TradeImplementation::RemoveItemEvent onRemove = [this, boosted](const Trade::TradeItemId&, std::int32_t quantity) {
        Boost(*boosted, quantity);
    };
    // The advertisement is bought as a single product, without an amount.
    if (!perMinute) {
        _purchaser.Buy(product->Id(), std::move(reported), std::move(onRemove));
        return;
    }
    // Nothing is left to pay for once the timer is through.
    const std::int32_t minutes = MinutesLeft(slot);
    if (minutes <= 0) return;
    // The minutes left are the amount bought, so 61 seconds are bought as 2.
    _purchaser.Buy(product->Id(), minutes, std::move(reported), std::move(onRemove));
}

} // namespace Ecs::Lootbox
