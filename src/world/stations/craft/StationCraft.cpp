/*
 * Runs a station's craft queue from check to hand-out. Craft goes through CanCraft, takes the
 * ingredients and calls StartCraft, which appends an element whose start time comes from
 * GetTimestamp, so elements run one after another. A tap enters at OnTake and ends either in
 * TakeQueueElement, which gives the result and erases the element, or in the boost offer. The
 * queue lives on the station entity, so a change to it is followed by RaiseEvents to make it
 * known.
 */
#include "world/stations/craft/StationCraft.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <algorithm>
#include <string>

namespace Stations {

namespace {

using ::Blueprints::BlueprintEntry;
using ::Blueprints::EBlueprintType;

// Gives the station's own queue, not a copy: edits through the reference are edits to the station.
// The station must already have a queue component whose Queue is set, as neither is tested here.
std::vector<BlueprintQueueElement>& QueueOf(StructureEntity& station) { return *station.blueprintQueue().Queue; }

} // namespace

StationCraft::StationCraft(const StationCraftNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// The order of the checks decides which reason the player sees. An unfinished tutorial comes
// before everything, while a lack of tools or resources is reported only once queue, levels and
// quest have passed.
ECanProduce StationCraft::CanCraft(StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    const ::Blueprints::BlueprintRef& blueprint = station.blueprints().GetById(id);
    const ECanProduce rule = _craft.CanProduceEntry(blueprint->GetEntryForStation(), 1);
    if (rule == ECanProduce::FailedTutorialNotComplete) return rule;
    const auto& queue = QueueOf(station);
    // Finished elements not yet taken still hold their slot: with a capacity of 2, one running and
    // one finished element refuse a third craft.
    if (static_cast<std::int64_t>(queue.size()) >= station.blueprintQueueCapacity().Current)
        return ECanProduce::FailedDueQueue;
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return ECanProduce::FailedDuePlayerLevel;
    if (player->character().Reference->Level < blueprint->RequiredLevel()) return ECanProduce::FailedDuePlayerLevel;
    // An upgrade needs a wholly empty queue, so even a finished result must be taken before it can
    // start.
    if (blueprint->BlueprintType == EBlueprintType::Upgrade && !queue.empty())
        return ECanProduce::FailedDueQueueNotEmpty;
    if (HasIncompleteQuestDependency(station)) return ECanProduce::FailedQuestNotComplete;
    if (station.stationLevel().Value < blueprint->StationLevel) return ECanProduce::FailedDueStationLevel;
    // The result's room is checked when it is taken.
    return rule == ECanProduce::FailedDueTheSpace ? ECanProduce::Success : rule;
}

ECanProduce StationCraft::Craft(StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    const ECanProduce result = CanCraft(station, id);
    if (result != ECanProduce::Success && result != ECanProduce::CanBuyForCoins) return result;
    // Ingredients go only after the check has passed, and before the element is queued. StartCraft
    // itself checks nothing, so a caller that skips CanCraft has to do its own checks.
    _craft.Consume(station.blueprints().GetById(id)->GetEntryForStation(), 1);
    StartCraft(station, id);
    return ECanProduce::Success;
}

ECanProduce StationCraft::CraftWithoutConsume(StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    if (static_cast<std::int64_t>(QueueOf(station).size()) >= station.blueprintQueueCapacity().Current)
        return ECanProduce::FailedDueQueue;
    StartCraft(station, id);
    return ECanProduce::Success;
}

// The start time is read before the push, since GetTimestamp looks at the last element and would
// otherwise find the new one.
void StationCraft::StartCraft(StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    const BlueprintEntry& level = station.blueprints().GetById(id)->GetEntryForStation();
    const double start = GetTimestamp(station);
    UmpireEntity* player = _umpire.playerEntity();
    const double speed = player != nullptr && player->hasAdditionalStationCraftSpeed()
                             ? player->additionalStationCraftSpeed().Value
                             : 0.0;
    // The third value is the time saved, not the time left to craft: a Duration of 200 with a
    // speed of 0.25 stores 50. It is worked out once, from the player's speed at the moment of
    // queueing; with no player or no bonus it is 0.
    QueueOf(station).push_back({id, start, level.Duration * speed, false});
    RaiseEvents(station);
    _statistics.IncrementValue(station.station().Id.Value() + ".Craft.Start." + id.Value(), 1);
}

// The start for the next element: now if the queue is empty or its last element is complete,
// otherwise the end of that last element. Only the last one matters, because each start already
// builds on the one before it.
double StationCraft::GetTimestamp(StructureEntity& station) {
    const auto& queue = QueueOf(station);
    const double now = static_cast<double>(_clock.Timestamp());
    if (queue.empty()) return now;
    const BlueprintQueueElement& last = queue.back();
    const ::Blueprints::BlueprintRef blueprint = station.blueprints().FindById(last.Blueprint);
    if (!blueprint) throw Platform::Exception("Blueprint with ID \"" + last.Blueprint.Value() + "\" was not found!");
    if (last.IsComplete) return now;
    // With now at 1000, a last start of 950 and a Duration of 120 give 1070. A last start of 800
    // would give 920, which is past, so max keeps the new start at 1000.
    return std::max(now, last.Timestamp + blueprint->GetEntryForStation().Duration);
}

void StationCraft::OnTake(StructureEntity& station, std::size_t index) {
    const auto& queue = QueueOf(station);
    if (index >= queue.size()) return;
    if (queue[index].IsComplete)
        TakeQueueElement(station, index);
    else
        BoostQueueElement(station, index);
}

void StationCraft::BoostQueueElement(StructureEntity& station, std::size_t index) {
    const auto& queue = QueueOf(station);
    if (index >= queue.size()) return;
    // An element that has not started yet can't be boosted.
    if (queue[index].Timestamp <= static_cast<double>(_clock.Timestamp()))
        _boost.OpenBoost(station, queue[index], nullptr);
}

// Whether the element is complete is not tested here; OnTake does that before calling.
void StationCraft::TakeQueueElement(StructureEntity& station, std::size_t index) {
    auto& queue = QueueOf(station);
    if (index >= queue.size()) return;
    // The id is copied because it is used again after the hand-out, when a reference into the
    // queue might no longer point at the same element.
    const ::Blueprints::BlueprintId id = queue[index].Blueprint;
    const BlueprintEntry& level = station.blueprints().GetById(id)->GetEntryForStation();
    // Without room the element stays in the queue untouched, and the player can take it later.
    if (!_craft.IsEnoughSpace(level, 1)) return;
    _craft.ProduceWithoutConsume(level, 1);

    const ::Blueprints::RangeIngredient& result = level.MainResult();
    const std::string& item = result.Item.Value();
    ::Ui::InventoryUi::TemporaryMessageEntry toast(item + ".Name", std::string(),
                                                   "+" + std::to_string(result.Quantity));
    toast.IconId = item;
    toast.Style = ::Ui::Styles::ETextType::Orange;
    _messages.Entry(toast);

    _statistics.IncrementValue(station.station().Id.Value() + ".Crafted", 1);
    _statistics.IncrementValue("Station.Crafted", 1);
    _statistics.IncrementValue("Station.Crafted." + item, 1);
    _statistics.IncrementValue("Crafted." + id.Value(), 1);
    // Read after the increment above, so the very first result taken gives 1 and sends FirstCraft
    // once.
    const std::int32_t count = _statistics.GetEntry("Station.Crafted").Count;
    if (count == 1) Send("FirstCraft", item);
    Send("CraftDoneList", item);
    Send("Amount", count);

    // The element may have moved while the result was handed out; it is found again by place.
    if (index < queue.size()) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    RaiseEvents(station);
}

// The queue is changed in place, so the same pointer is set again to mark the component as
// replaced. Both player containers are then flagged as changed.
void StationCraft::RaiseEvents(StructureEntity& station) {
    station.ReplaceBlueprintQueue(station.blueprintQueue().Queue);
    RefreshContainer(::Ecs::Storekeeper::EContainerType::Backpack);
    RefreshContainer(::Ecs::Storekeeper::EContainerType::Pockets);
}

void StationCraft::RefreshContainer(::Ecs::Storekeeper::EContainerType type) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    StorekeeperEntity* container =
        ::Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(_storekeeper, player->id().Value, type);
    if (container != nullptr) container->isChanged(true);
}

// A quest counts as complete once the statistic under its key is above 0. A station without a
// quest dependency is never held back.
bool StationCraft::HasIncompleteQuestDependency(const StructureEntity& station) {
    if (!station.hasQuestCompleteDependency()) return false;
    return _statistics.GetEntry(::Blueprints::QuestCompleteKey(station.questCompleteDependency().Id.Value())).Count ==
           0;
}

void StationCraft::Send(const std::string& parameter, const std::string& value) {
    _analytics.Create("Progress").SubEvent("StationCraft").SetParameter(parameter, value).Flush();
}

void StationCraft::Send(const std::string& parameter, std::int32_t value) {
    _analytics.Create("Progress").SubEvent("StationCraft").SetParameter(parameter, value).Flush();
}

} // namespace Stations
