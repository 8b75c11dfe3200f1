/*
 * Copies raid and station state from the entities into the presenter and carries out what the
 * panel's buttons ask for. The model holds no state of its own between calls: the station, the
 * selection, the tank size and the prices are all read back from the presenter, so StationId has
 * to be set before an opening. Opening picks a camp, selecting one copies its details and
 * recomputes the fuel figures, and entering marks the camp, takes its fuel and hands it to the
 * raid processor.
 */
#include "world/map/ui/raid/RaidPanelModel.h"

#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/IStackManipulators.h"
#include "progression/raids/RaidPanelPresenter.h"
#include "world/map/ui/raid/RaidProcessors.h"

#include <algorithm>
#include <cstddef>

namespace Ui::Raid {

using Zelk::Storekeeper::ItemId;

namespace {

// A day of the raid rotation, in seconds.
constexpr double Day = 86400.0;

} // namespace

// Yields an empty list when there is no queue, no current raid, or an index outside the queue's
// list, so callers test for empty and need no checks of their own.
std::vector<RaidEntity*> RaidPanelModel::CurrentCamps() const {
    std::vector<RaidEntity*> camps;
    RaidContext& context = _raids.Context();
    RaidEntity* queue = context.raidQueueEntity();
    if (queue == nullptr || !queue->hasCurrentRaid()) return camps;
    const auto& list = queue->raidQueue().List;
    const std::int32_t index = queue->currentRaid().Index;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return camps;
    for (RaidEntity* camp : GetEntitiesWithRaid(context, list[static_cast<std::size_t>(index)])) camps.push_back(camp);
    return camps;
}

std::int32_t RaidPanelModel::TankFuel() const {
    StructureEntity* station = GetEntityWithId(_structures, _presenter.StationId.Value());
    if (station == nullptr || !station->hasContainer()) return 0;
    return _stacks.Count(station->container().Id, ItemId(FuelItem));
}

void RaidPanelModel::OnOpen() {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr) return;
    _presenter.RaidsOffAnalyticsSended.Value(false);
    _presenter.Elements.Value({});
    _presenter.TimeRemain.Value(queue->hasTimestamp() ? queue->timestamp().Value : 0.0);

    std::vector<RaidEntity*> camps = CurrentCamps();
    // Starts at the last camp and lowers to the first open one. With three camps and only camp 0
    // done it goes 2, then 1, and stays 1. With no camps it is -1.
    std::int32_t selected = static_cast<std::int32_t>(camps.size()) - 1;
    for (std::size_t i = 0; i < camps.size(); ++i)
        if (!camps[i]->isComplete()) selected = std::min(selected, static_cast<std::int32_t>(i));

    // The tank's size before the fuel, so the refill price never reads a missing count from the
    // previous opening's size (or a negative one from none).
    _presenter.MaxFuel.Value(queue->hasCost() ? queue->cost().Value : 0);
    RefreshFuel();
    _presenter.Elements.Value(camps);

    // The start index survives on a completed camp only when no camp is open, so this one test
    // covers all done; the negative check comes first to keep an empty list from being indexed.
    if (selected < 0 || camps[static_cast<std::size_t>(selected)]->isComplete()) {
        _presenter.Selected.Value(nullptr);
        _presenter.SelectedIndex.Value(-1);
    } else {
        _presenter.Selected.Value(camps[static_cast<std::size_t>(selected)]);
        _presenter.SelectedIndex.Value(selected);
    }
}

void RaidPanelModel::RefreshFuel() {
    const std::int32_t fuel = TankFuel();
    _presenter.Fuel.Value(fuel);
    _presenter.CanAttack.Value(fuel >= _presenter.AttackPrice.Value());
    const std::int32_t carried = _inventory.Count(ItemId(FuelItem));
    // Limited both by the canisters carried and by the room left: 5 carried, a tank of 10 and 7 in
    // it gives min(5, 3) = 3. The outer max keeps a tank holding more than its size at 0.
    _presenter.RefillPrice.Value(std::max(0, std::min(carried, _presenter.MaxFuel.Value() - fuel)));
    _presenter.SearchPrice.Value(ProductPrice(_products, UpdateProduct));
}

void RaidPanelModel::OnSelected(RaidEntity* camp) {
    if (camp == nullptr) return;
    // A component the camp lacks is written as an empty or zero value, so nothing of the
    // previously selected camp stays on show.
    _presenter.Tools.Value(camp->hasTools() ? camp->tools().List : std::vector<ItemId>{});
    std::vector<Dudero::RewardItem> rewards;
    if (camp->hasRewards())
        for (const auto& ingredient : camp->rewards().List)
            rewards.push_back({Dudero::ERewardType::Item, ingredient.Item.Value(), ingredient.Quantity, 1.0f});
    _presenter.Rewards.Value(std::move(rewards));
    _presenter.Rewards.Fire();
    _presenter.Danger.Value(camp->hasDanger() ? camp->danger().Value : 0);
    _presenter.Difficult.Value(camp->hasDifficult() ? camp->difficult().Value : Ecs::Raids::ERaidDifficult{});
    _presenter.EnemyPower.Value(camp->hasEnemyPower() ? camp->enemyPower().Value : 0);
    _presenter.Monsters.Value(camp->hasMonsters() ? camp->monsters().Count : 0);
    _presenter.IsCompleted.Value(camp->isComplete());
    _presenter.AttackPrice.Value(camp->hasCost() ? camp->cost().Value : 0);
    _presenter.HostName.Value(camp->hasHostName() ? camp->hostName().Value.Value() : std::string());
    // Has to follow AttackPrice, because CanAttack compares the tank with the price just written.
    RefreshFuel();
}

void RaidPanelModel::OnEnter() {
    RaidEntity* camp = _presenter.Selected.Value();
    // With every camp done nothing is selected, and there is nothing to attack.
    if (camp == nullptr) return;
    camp->isComplete(true);
    camp->isCurrent(true);
    const std::int32_t cost = camp->hasCost() ? camp->cost().Value : 0;
    StructureEntity* station = GetEntityWithId(_structures, _presenter.StationId.Value());
    if (station != nullptr && station->hasContainer() && cost > 0)
        _stacks.Remove(station->container().Id, ItemId(FuelItem), cost);
    // Runs last, so the processor receives a camp already marked complete and current, with the
    // fuel taken.
    _processor.Enter(*camp);
}

void RaidPanelModel::OnRefill() {
    _refill.Refill(_presenter.StationId.Value(), _presenter.MaxFuel.Value() - _presenter.Fuel.Value());
}

void RaidPanelModel::OnUpdate() {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr) return;
    // Moves the stored time back one day: 100000 becomes 13600.
    queue->ReplaceTimestamp((queue->hasTimestamp() ? queue->timestamp().Value : 0.0) - Day);
    std::vector<RaidEntity*> camps = CurrentCamps();
    _presenter.Selected.Value(camps.empty() ? nullptr : camps.front());
    _presenter.SelectedIndex.Value(0);
}

} // namespace Ui::Raid
