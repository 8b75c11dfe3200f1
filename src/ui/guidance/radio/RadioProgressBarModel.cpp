/*
 * Decides which chests of the current entry can be claimed, opens their window and hands out their
 * rewards. Refresh() turns the card count into chest states for the bar, OnChest() opens the
 * window with the chest's index, and Claim() takes that index back, marks the chest and gives the
 * rewards. All of them work on the state list in the radio entity, matched to the entry's chests
 * by position, and do nothing without that entity.
 */
#include "ui/guidance/radio/RadioProgressBarModel.h"

#include "economy/store/keys/ETradeItemType.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "items/storekeeper/EGrade.h"
#include "progression/quests/radio/RadioChestDatabase.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/radio/RadioAnalytics.h"
#include "ui/guidance/radio/RadioRewardWindow.h"

#include <cstddef>
#include <utility>

namespace Ui::Radio {

using ::Ecs::Quests::ChestElement;
using ::Ecs::Quests::RadioChestId;
using ::Ecs::Quests::RadioQueueEntry;

namespace {

// One state per chest of today's entry: a list of another length (a record of an older chain) is
// brought to the entry's length, new chests Default.
std::vector<ERadioChestState>& ChestStates(QuestEntity& radio, const RadioQueueEntry& entry) {
    // This is the entity's own list, so writes through the returned reference change the entity
    // directly. Three states for five chests keep their values and gain two Default ones; a longer
    // list loses its tail.
    std::vector<ERadioChestState>& states = radio.radioChests().List;
    states.resize(entry.Chests.size(), ERadioChestState::Default);
    return states;
}

} // namespace

RadioProgressBarModel::RadioProgressBarModel(const RadioProgressBarModelNeeds& needs,
                                             ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()), _giveItem(GiveItemNeeds{_give, _inventory, _inventoryAnalytics}) {}

std::int32_t RadioProgressBarModel::Cards() const { return _inventory.Count(Trade::TradeItemIdKeys::RadioCard); }

const std::vector<RadioChestView>& RadioProgressBarModel::Refresh() {
    // The buffer is reused, so a list returned earlier changes with the next call. Without a radio
    // entity it is empty.
    _views.clear();
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return _views;
    const std::int32_t cards = Cards();
    const RadioQueueEntry& entry = radio->radioQueue().GetCurrent();
    std::vector<ERadioChestState>& states = ChestStates(*radio, entry);
    for (std::size_t i = 0; i < entry.Chests.size(); ++i) {
        const ChestElement& chest = entry.Chests[i];
        // Gathered is final, while the other two states follow the cards both ways. With 30 cards,
        // a chest priced 20 becomes Await and one priced 40 Default.
        if (states[i] != ERadioChestState::Gathered)
            states[i] = cards >= chest.Price ? ERadioChestState::Await : ERadioChestState::Default;
        _views.push_back({chest.Id, "RadioChest." + Zelk::Storekeeper::ToString(chest.Grade), states[i], chest.Price});
    }
    return _views;
}

// Compares cards and price itself instead of relying on Await, so it doesn't need a Refresh()
// first. An id that isn't in the current entry opens nothing.
void RadioProgressBarModel::OnChest(const RadioChestId& id) {
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return;
    const ::Ecs::Quests::RadioChest chest = _chests.Get(id);
    const RadioQueueEntry& entry = radio->radioQueue().GetCurrent();
    std::vector<ERadioChestState>& states = ChestStates(*radio, entry);
    const std::int32_t cards = Cards();
    for (std::size_t i = 0; i < entry.Chests.size(); ++i) {
        const ChestElement& element = entry.Chests[i];
        if (element.Id != id) continue;
        if (states[i] == ERadioChestState::Gathered) return;
        RadioChestOpen open;
        open.Chest = chest;
        open.Cards = cards;
        open.Price = element.Price;
        // The index stays -1 on this path, which Claim() refuses, so the not-ready form can't lead
        // to rewards.
        if (cards < element.Price) {
            _windows.OpenWindow<RadioRewardWindow, RadioChestOpen>(std::move(open),
                                                                   Tarvesk::Windows::EOpenWindowType::Default);
            return;
        }
        open.IsReady = true;
        open.Index = static_cast<std::int32_t>(i);
        _windows.OpenWindow<RadioRewardWindow, RadioChestOpen>(std::move(open),
                                                               Tarvesk::Windows::EOpenWindowType::Default);
        _analytics.OnChestOpen(entry.Id, id);
        return;
    }
}

void RadioProgressBarModel::OpenChestAfterGetReward() {
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return;
    const std::int32_t cards = Cards();
    const RadioQueueEntry& entry = radio->radioQueue().GetCurrent();
    const std::vector<ERadioChestState>& states = ChestStates(*radio, entry);
    // Goes in entry order and opens one window per call. With 25 cards, prices 10, 20 and 30 and
    // the first chest gathered, the second opens.
    for (std::size_t i = 0; i < entry.Chests.size(); ++i) {
        if (states[i] == ERadioChestState::Gathered || entry.Chests[i].Price > cards) continue;
        OnChest(entry.Chests[i].Id);
        return;
    }
}

bool RadioProgressBarModel::Claim(std::int32_t index, const ::Ecs::Quests::RadioChest& chest) {
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr || index < 0) return false;
    const RadioQueueEntry& entry = radio->radioQueue().GetCurrent();
    // A copy this time, not a reference: the entity's list changes only through ReplaceRadioChests
    // below.
    std::vector<ERadioChestState> states = ChestStates(*radio, entry);
    if (static_cast<std::size_t>(index) >= states.size()) return false;
    // Rewards go once per chest and day, however often a claim reaches here.
    if (states[static_cast<std::size_t>(index)] == ERadioChestState::Gathered) return false;
    // Marked before the rewards are given, so a second claim arriving while they are handed out
    // already finds the chest Gathered.
    states[static_cast<std::size_t>(index)] = ERadioChestState::Gathered;
    radio->ReplaceRadioChests(states);
    for (const Trade::ProductRecord& reward : chest.Rewards) {
        const std::string& id = reward.Item.Value();
        // The type is read from the id's text: "Currency.RadioCard" would be given as Currency,
        // and an id without that word as Item.
        const bool currency = id.find("Currency") != std::string::npos;
        _giveItem.Give(currency ? Trade::ETradeItemType::Currency : Trade::ETradeItemType::Item, id, reward.Quantity);
    }
    return true;
}

} // namespace Ui::Radio
