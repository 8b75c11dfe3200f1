/*
 * Turns craft and upgrade ends into local notifications. StationCraftNotificationSystem wakes on a
 * queue or booster change, finds the production station that ends last and hands it to
 * StationLastCraftKeeper, which compares the end with the one it last scheduled for that type and
 * swaps the pending notice only when they differ. StationUpdateNotificationSystem works apart from
 * the keeper: it drops the upgrade notice and schedules a new one while the push flag is set.
 * Delays are counted from the clock's Timestamp and pass through WholeSeconds.
 */
#include "world/stations/queue/StationNotifications.h"

#include "ecs/Structure/StructureComponentsLookup.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace Stations {

namespace {

using ::Zelk::LocalNotification::ENotificationType;

// Whole seconds, the fraction dropped; a delay beyond what a count can say is held at its ends.
std::int32_t WholeSeconds(double delay) {
    constexpr double Most = std::numeric_limits<std::int32_t>::max();
    constexpr double Least = std::numeric_limits<std::int32_t>::min();
    // Casting a double outside the target's range is undefined, so both ends are cut off first:
    // 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483647. The negated test also catches
    // NaN, for which the comparison is false, and sends it to the upper limit.
    if (!(delay < Most)) return std::numeric_limits<std::int32_t>::max();
    if (!(delay > Least)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(delay));
}

// The result points into the station's own list, so use it before that list changes. Null means no
// list or no entry with that id.
const ::Blueprints::BlueprintRef* FindBlueprint(const StructureEntity& station, const ::Blueprints::BlueprintId& id) {
    if (!station.hasBlueprints() || !station.blueprints().List) return nullptr;
    for (const ::Blueprints::BlueprintRef& blueprint : *station.blueprints().List)
        if (blueprint && blueprint->Id == id) return &blueprint;
    return nullptr;
}

} // namespace

StationLastCraftKeeper::StationLastCraftKeeper(const StationLastCraftKeeperNeeds& needs) : Keeps(needs) {}

void StationLastCraftKeeper::SendNotify(const StructureEntity* station) {
    if (station == nullptr) return;
    const EStationType kind = station->stationType().Type;
    ENotificationType type = ENotificationType::None;
    if (kind == EStationType::Manufacture || kind == EStationType::Vehicle) type = ENotificationType::CraftSuccess;
    if (kind == EStationType::Scout) type = ENotificationType::ScoutSearchComplete;
    // The queue is told about every frame while a craft runs: an end already scheduled returns here,
    // before a text is made, so those frames allocate nothing.
    const double end = ::Ecs::Structures::StructureContextExtension::GetEndCraftTime(*station);
    const double delay = end - static_cast<double>(_clock.Timestamp());
    if (delay < 0) return;
    // Ends are kept per type, not per station: when the last place passes to another station with
    // the same end, the pending notice stays as it is.
    if (const double* last = _ends.Find(type); last != nullptr && *last == end) return;
    std::string title;
    std::string body;
    std::vector<std::string> arguments;
    if (type == ENotificationType::CraftSuccess) {
        title = "Push.Production.Completed.Title";
        body = "Push.Production.Completed.Body";
        const auto& queue = *station->blueprintQueue().Queue;
        // If the station has no such blueprint, the notice still goes out, with no argument for
        // its body.
        const ::Blueprints::BlueprintRef* lastCraft = FindBlueprint(*station, queue.back().Blueprint);
        if (lastCraft != nullptr) arguments.push_back((*lastCraft)->DefaultResult().Item.Value());
    } else if (type == ENotificationType::ScoutSearchComplete) {
        title = "Push.Scout.Search.Complete.Title";
        body = "Push.Scout.Search.Complete.Body";
        arguments.push_back(station->station().Id.Value());
    }
    _ends.Set(type, end);
    // Removed before the send below, so the new notice takes the older one's place instead of
    // joining it.
    _notifications.RemoveAll(type);
    _notifications.SendFormattedBody(title, body, arguments, WholeSeconds(delay), type, title);
}

StationCraftNotificationSystem::StationCraftNotificationSystem(const StationCraftNotificationSystemNeeds& needs)
    : AReactiveSystem(needs._context.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {StructureComponentsLookup::BlueprintQueue, StructureComponentsLookup::Booster}))),
      Keeps(needs) {}

bool StationCraftNotificationSystem::Filter(StructureEntity* entity) {
    return entity->hasStation() && entity->hasBlueprintQueue() && !entity->isUpgradeCraft();
}

void StationCraftNotificationSystem::React(std::vector<StructureEntity*>&) {
    static constexpr std::array<EStationType, 2> Production{EStationType::Manufacture, EStationType::Vehicle};
    // The changed entities serve only as the trigger: one station's change can move the last place
    // to a station that did not change, so the whole context is searched.
    _keeper.SendNotify(::Ecs::Structures::StructureContextExtension::FindLongestStationBlueprint(_context, Production));
}

StationUpdateNotificationSystem::StationUpdateNotificationSystem(const StationUpdateNotificationSystemNeeds& needs,
                                                                 StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::PushNotification())), Keeps(needs) {}

// Stations that lost the flag must pass too, since React then cancels the notice before it looks
// at the flag.
bool StationUpdateNotificationSystem::Filter(StructureEntity*) { return true; }

void StationUpdateNotificationSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* station : entities) {
        _notifications.RemoveAll(ENotificationType::StationUpgradeComplete);
        if (!station->isPushNotification()) continue;
        if (!station->hasBlueprintQueue() || !station->blueprintQueue().Queue ||
            station->blueprintQueue().Queue->empty())
            continue;
        const BlueprintQueueElement& first = station->blueprintQueue().Queue->front();
        const ::Blueprints::BlueprintRef& blueprint = station->blueprints().GetById(first.Blueprint);
        // A craft started at 1000 with a Duration of 300 is 200 seconds away when the clock says
        // 1100.
        const double delay =
            first.Timestamp + blueprint->GetEntryForStation().Duration - static_cast<double>(_clock.Timestamp());
        const bool vehicle = station->hasStationType() && station->stationType().Type == EStationType::Vehicle;
        const std::string title = vehicle ? "Push.Repair.Complete.Title" : "Push.Station.Upgrade.Complete.Title";
        const std::string body = vehicle ? "Push.Repair.Complete.Body" : "Push.Station.Upgrade.Complete.Body";
        _notifications.SendFormattedBody(title, body, {station->station().Id.Value()}, WholeSeconds(delay),
                                         ENotificationType::StationUpgradeComplete, title);
    }
}

} // namespace Stations
