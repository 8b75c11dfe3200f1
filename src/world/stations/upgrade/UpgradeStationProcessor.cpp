/*
 * Starts a station's upgrade and handles boosts of the one in its queue. Upgrade checks the
 * station, its blueprint and the room in its queue, takes the ingredients, and lets StartUpgrade
 * queue the blueprint and raise the flags that the station upgrade systems react to. The level
 * itself does not change here; it rises when the upgrade completes. The boost calls go through
 * FindQueued, which gives them a station with something in its queue or logs why not.
 */
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include "economy/store/PlaceKeys.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"
#include "services/logging/D.h"
#include "world/stations/craft/StationCraft.h"

#include <string>

namespace Stations {

namespace {

// Wrapped in std::string where it is used, because two C strings cannot be joined with +.
constexpr const char* Owner = "[UpgradeStationProcessor] ";

// Names the station by its instance id, which is at hand even when no entity was found.
std::string Describe(InstanceId station) { return "station " + station.ToString(); }

} // namespace

// Keeps references to all six services, so they have to outlive the processor.
UpgradeStationProcessor::UpgradeStationProcessor(StructureContext& context,
                                                 ::Ecs::Storekeeper::IPlayerInventoryAndChest& inventory,
                                                 ::Zelk::Analytics::IAnalytics& analytics,
                                                 IBoostStationBlueprint& boost, StationCraft& craft,
                                                 ::Ecs::Analytics::IAttribution& attribution)
    : _context(context), _inventory(inventory), _analytics(analytics), _boost(boost), _craft(craft),
      _attribution(attribution) {}

void UpgradeStationProcessor::Upgrade(InstanceId id, const std::function<void()>& callback) {
    StructureEntity* station = GetEntityWithId(_context, id);
    // Checks together the components that the rest of Upgrade and StartUpgrade read, so nothing
    // has changed if one is missing.
    if (station == nullptr || !station->hasStation() || !station->hasBlueprints() || !station->hasStationLevel() ||
        !station->hasBlueprintQueue() || !station->hasBlueprintQueueCapacity()) {
        D::Error(std::string(Owner) + "No station to upgrade: " + Describe(id));
        return;
    }
    // An upgrade is listed under the level it starts from: a station at level 2 looks up the
    // blueprint for 2 and reaches 3 on completion.
    const std::int32_t level = station->stationLevel().Value;
    const ::Blueprints::BlueprintRef blueprint =
        station->blueprints().FindFirstElement(::Blueprints::EBlueprintType::Upgrade, level, false);
    if (!blueprint) {
        D::Error(std::string(Owner) + "The station \"" + station->station().Id.Value() + "\" has no upgrade at level " +
                 std::to_string(level));
        return;
    }
    // Checked before anything is taken: a full queue would keep the ingredients and queue nothing.
    const auto& queue = *station->blueprintQueue().Queue;
    // With a capacity of 1, an empty queue passes (0 < 1) and one element is refused (1 >= 1). The
    // cast keeps the comparison signed.
    if (static_cast<std::int64_t>(queue.size()) >= station->blueprintQueueCapacity().Current) {
        D::Error(std::string(Owner) + "The queue of \"" + station->station().Id.Value() +
                 "\" has no room for its upgrade \"" + blueprint->Id.Value() + "\"");
        return;
    }
    // The price is paid here, ahead of the queueing, which goes through CraftWithoutConsume.
    for (const ::Blueprints::Ingredient& ingredient : blueprint->GetEntryForStation().Ingredients)
        _inventory.Remove(ingredient.Item, ingredient.Quantity);
    StartUpgrade(*station, blueprint->Id);
    // Calling an empty std::function would throw, and the default argument is an empty one.
    if (callback) callback();
}

void UpgradeStationProcessor::StartUpgrade(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint) {
    const StationId id = station.station().Id;
    if (station.stationLevel().Value == 0) {
        _analytics.Create("Progress").SubEvent("StationRepairs").SetParameter("StationName", id.Value()).Flush();
        // Sent as the boat's repair starts, not when it ends.
        if (id == ::Trade::StationIdKeys::Boat) _attribution.Create("boat_completed").Flush();
    }
    // The room was checked before, so this only fails if the queue's rules change.
    if (_craft.CraftWithoutConsume(station, blueprint) != ECanProduce::Success)
        D::Error(std::string(Owner) + "The upgrade \"" + blueprint.Value() + "\" of \"" + id.Value() +
                 "\" was not queued");
    // These two flags steer the completion: isUpgradeCraft lets the queue system time this
    // station, and isPushNotification lets the end of its clock count.
    // StationUpgradeCompleteSystem::MakeComplete lowers both.
    station.isPushNotification(true);
    station.isUpgradeCraft(true);
}

// A returned station has a queue with at least one element, so callers may use front() without
// checking. The operation name goes into the log alone.
StructureEntity* UpgradeStationProcessor::FindQueued(InstanceId id, const char* operation) {
    StructureEntity* station = GetEntityWithId(_context, id);
    if (station == nullptr || !station->hasBlueprintQueue() || !station->blueprintQueue().Queue ||
        station->blueprintQueue().Queue->empty()) {
        D::Error(std::string(Owner) + operation + " needs a running upgrade: " + Describe(id) + " has none");
        return nullptr;
    }
    return station;
}

void UpgradeStationProcessor::OnBoost(InstanceId id) {
    StructureEntity* station = FindQueued(id, "OnBoost");
    if (station == nullptr) return;
    // The callback captures nothing and works on the entity it is handed, so it does not depend on
    // this call's locals if the purchase ends later.
    _boost.OpenBoost(*station, station->blueprintQueue().Queue->front(),
                     [](::Trade::EPurchaseResult result, StructureEntity* boosted, const BlueprintQueueElement&) {
                         if (result == ::Trade::EPurchaseResult::Success && boosted != nullptr)
                             boosted->isUpdateNotification(true);
                     });
}

bool UpgradeStationProcessor::IsBoostAvailable(InstanceId id) {
    // An idle station is logged as an error here too, so asking this repeatedly without a queued
    // element fills the log.
    StructureEntity* station = FindQueued(id, "IsBoostAvailable");
    return station != nullptr && _boost.IsAvailable(*station, station->blueprintQueue().Queue->front());
}

void UpgradeStationProcessor::OnShowed(::Trade::EPurchaseResult result, StructureEntity& station) {
    // The same rule as the callback in OnBoost, for a caller that already holds the station; a
    // change to one belongs in both.
    if (result == ::Trade::EPurchaseResult::Success) station.isUpdateNotification(true);
}

} // namespace Stations
