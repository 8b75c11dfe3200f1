/*
 * Runs a scout's searches from request to reward. ScoutCraft::Craft appends an element to the
 * station's queue, starting where GetTimestamp says the queue is free, and OnClaim hands a stored
 * item to the player; both report to analytics and statistics. ScoutActionUpdateSystem derives the
 * operate flags from the queue's last element each frame and then replaces the queue, which wakes
 * the systems that listen to it, among them ScoutNotificationSystem. That one passes the scout
 * that ends last to the shared StationLastCraftKeeper.
 */
#include "world/stations/scout/ScoutStation.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/stations/keys/EStationType.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <algorithm>
#include <string>

namespace Stations {

using ::Blueprints::ECanProduce;
using ::Ecs::Structures::EStructureOperate;
using ::Ecs::Structures::StructureContextExtension;

namespace {

std::vector<BlueprintQueueElement>& QueueOf(StructureEntity& station) { return *station.blueprintQueue().Queue; }

// The events are named after the station's type; ScoutCraft serves scouts only.
const std::string EventName = "Scout";

} // namespace

ECanProduce ScoutCraft::Craft(StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    // Complete elements still take up room: with a Current of 2, two finished searches that have
    // not left the queue refuse a third.
    if (static_cast<std::int64_t>(QueueOf(station).size()) >= station.blueprintQueueCapacity().Current)
        return ECanProduce::FailedDueQueue;
    const ::Blueprints::BlueprintEntry& entry = station.blueprints().GetById(id)->GetEntryForStation();
    // Read before the push below, since GetTimestamp looks at the queue's last element, which
    // would then be the new one.
    const double start = GetTimestamp(station);
    UmpireEntity* player = _umpire.playerEntity();
    // The bonus is a fraction of the duration: 0.25 on a search of 600 books 150 as already
    // boosted. Without a player or the component nothing is taken off.
    const double speed = player != nullptr && player->hasAdditionalStationCraftSpeed()
                             ? player->additionalStationCraftSpeed().Value
                             : 0.0;
    QueueOf(station).push_back({id, start, entry.Duration * speed, false});
    for (const auto& result : entry.Result) {
        _analytics.Create(EventName)
            .SubEvent(station.station().Id.Value())
            .SetParameter(ListParameter, result.Item.Value())
            .Flush();
        _statistics.IncrementValue("ScoutLooking." + result.Item.Value(), 1);
    }
    return ECanProduce::Success;
}

double ScoutCraft::GetTimestamp(StructureEntity& station) const {
    const auto& queue = QueueOf(station);
    const double now = static_cast<double>(_clock.Timestamp());
    if (queue.empty()) return now;
    const BlueprintQueueElement& last = queue.back();
    if (last.IsComplete) return now;
    const ::Blueprints::BlueprintRef blueprint = station.blueprints().FindById(last.Blueprint);
    if (!blueprint) throw Platform::Exception("Blueprint with ID \"" + last.Blueprint.Value() + "\" was not found!");
    // A last search started at 1000 with a Duration of 600 gives 1600 when now is 1200, and 1700
    // when now is 1700, so the new start does not lie in the past.
    return std::max(now, last.Timestamp + blueprint->GetEntryForStation().Duration);
}

void ScoutCraft::OnClaim(StructureEntity& station, std::size_t index) {
    const auto& stored = station.storedItems().Items;
    if (!stored || index >= stored->size())
        throw Platform::ArgumentOutOfRangeException("index", "The scout " + station.station().Id.Value() +
                                                                 " stores no item " + std::to_string(index));
    // A copy, so the item reported below is the one given even if giving changes the list.
    const ::Blueprints::Ingredient item = (*stored)[index];
    UmpireEntity* player = _umpire.playerEntity();
    const InstanceId receiver = player != nullptr && player->hasId() ? player->id().Value : InstanceId::None();
    // The result is not used: what does not fit goes where the give strategy puts it.
    static_cast<void>(_give.TryGive(receiver, item.Item, item.Quantity));
    _analytics.Create(EventName)
        .SubEvent(station.station().Id.Value())
        .SetParameter(GetParameter, item.Item.Value())
        .Flush();
    _statistics.IncrementValue("ScoutClaim." + item.Item.Value(), item.Quantity);
}

ScoutActionUpdateSystem::ScoutActionUpdateSystem(const ScoutActionUpdateSystemNeeds& needs)
    : Keeps(needs), _stations(needs._structures.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {StructureComponentsLookup::Station, StructureComponentsLookup::StationType}))) {}

void ScoutActionUpdateSystem::Execute() {
    // Replacing runs reactive systems that may change the group; walk a copy.
    for (StructureEntity* station : _stations.GetEntities(_buffer)) {
        if (station->stationType().Type != EStationType::Scout || !station->hasBlueprintQueue()) continue;
        const auto& queue = station->blueprintQueue().Queue;
        const bool any = queue && !queue->empty();
        // The last element alone decides: one complete and one running search make the scout
        // Locked, two complete ones make it Used, and an empty queue makes it neither.
        const bool complete = any && queue->back().IsComplete;
        StructureContextExtension::SetOperate(*station, any && !complete, EStructureOperate::Locked);
        StructureContextExtension::SetOperate(*station, complete, EStructureOperate::Used);
        // Comes after the flags, so a search that this replace finds complete shows as Used on the
        // next Execute.
        station->ReplaceBlueprintQueue(queue);
    }
}

ScoutNotificationSystem::ScoutNotificationSystem(const ScoutNotificationSystemNeeds& needs)
    : AReactiveSystem(needs._context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))),
      Keeps(needs) {}

bool ScoutNotificationSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && !entity->isUpgradeCraft();
}

void ScoutNotificationSystem::React(std::vector<StructureEntity*>&) {
    // The keeper files a scout under its own notification type, so this notice neither replaces
    // nor holds back the production one.
    _keeper.SendNotify(StructureContextExtension::FindLongestStationBlueprint(_context, EStationType::Scout));
}

} // namespace Stations
