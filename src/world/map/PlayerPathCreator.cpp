/*
 * Turns a trip into a queued path point and schedules the notification that goes with it. Markers
 * and their positions come from the scene's context, while the queue of points lives in the
 * context of the project-wide provider. New trips reach SetPath directly with a ready path, and
 * saved ones come through the facade, which passes none and so has the route computed again.
 */
#include "world/map/PlayerPathCreator.h"

#include "core/time/Clock.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/notifications/LocalNotifications.h"
#include "world/map/MapKeys.h"
#include "world/map/MapTime.h"
#include "world/map/SimpleMapPathCalculator.h"

#include <vector>

namespace Ecs::Maps {

using Zelk::LocalNotification::ENotificationType;

MapEntity& PlayerPathCreator::Marker(const Plan::LocationId& location) const {
    MapEntity* marker = ::GetEntityWithName(_scene, location.Value());
    if (marker == nullptr) throw Platform::Exception("No map marker of [" + location.Value() + "] to travel by!");
    return *marker;
}

void PlayerPathCreator::SetPath(const Plan::LocationId& departure, const Plan::LocationId& destination, std::int32_t,
                                bool boost, const PathRef& path, double departureTimestamp, const std::string&) {
    const MapEntity& from = Marker(departure);
    const MapEntity& to = Marker(destination);
    // A path handed in by the caller is used as it is, which spares a second calculation.
    PathRef route = path != nullptr ? path : _calculator.GetPath(from.position().Vector, to.position().Vector);
    // On foot, a route of length 25 at 2 units per second gives 12.5, cut to 12 seconds; boosted,
    // the same route takes 4.
    const std::int32_t duration =
        boost ? RunTime : WholeSeconds(static_cast<double>(route->Length()) / static_cast<double>(WalkSpeed));

    MapPointPath point;
    point.Name = MapKeys::PlayerPoint;
    point.Type = EMapPointPathType::Player;
    // The move empties route, so the duration has to be worked out from it beforehand.
    point.Reference = std::move(route);
    point.Duration = duration;
    point.DepartureTimestamp = departureTimestamp < 0 ? _clock.RealtimeTimestamp() : departureTimestamp;
    point.Departure = departure;
    point.Destination = destination;
    point.IsCreated = false;
    point.IsBoosted = boost;

    MapContext& map = _map.Context();
    // The list is copied, extended and put back whole, so points already queued stay ahead of the
    // new one; without the component it starts empty.
    std::vector<MapPointPath> points =
        map.hasMapPathPoints() ? map.mapPathPoints().Points : std::vector<MapPointPath>{};
    points.push_back(std::move(point));
    map.ReplaceMapPathPoints(points);

    if (SharedEntity* player = _shared.playerEntity()) player->isSaveRequested(true);
    SendNotification(duration, boost, to);
}

void PlayerPathCreator::SendNotification(std::int32_t duration, bool boost, const MapEntity& destination) {
    if (!boost) {
        // Pending walking notifications go first, so a new walk replaces the earlier arrival
        // message. A walk of 12 seconds is announced after 22.
        _notifications.RemoveAll(ENotificationType::Walking);
        _notifications.SendFormattedBody("Push.Moving.Finished.Title", "Push.Moving.Finished.Body",
                                         {destination.name().Value},
                                         WholeSeconds(static_cast<double>(duration) + ArrivalNotificationDelay),
                                         ENotificationType::Walking, "Push.Moving.Finished.Title");
        return;
    }
    const std::int32_t energy = _inventory.Count(Trade::TradeItemIdKeys::Energy);
    // At 13 or more there is nothing to wait for, and the return leaves pending energy
    // notifications as they are. Below that the delay is positive: 9 energy gives (13 - 9) * 120 =
    // 480 seconds.
    if (energy >= FullEnergy) return;
    _notifications.RemoveAll(ENotificationType::EnergyFill);
    // A count far below 0 saturates instead of overflowing.
    const double delay = (static_cast<double>(FullEnergy) - energy) * EnergySecondsPerUnit;
    _notifications.Send("Push.Energy.Full.Title", "Push.Energy.Full.Body", WholeSeconds(delay),
                        ENotificationType::EnergyFill, "Push.Energy.Full.Title");
}

void RunPathControllerFacade::SetPath(const MovementSave& save) {
    for (IRunPathControllerListener* listener : _listeners) {
        if (!listener->Accepts(save.Type)) continue;
        // The null path makes the creator compute the route anew, and StartedAt keeps the trip's
        // original departure, so time already travelled still counts.
        listener->SetPath(save.Departure, save.Destination, save.Duration, save.Boosted, nullptr, save.StartedAt, {});
    }
}

} // namespace Ecs::Maps
