/*
 * Carries a path from a queued request to the end of its trip. Queued points become a drawn line
 * and a Map entity under the same name; the update system then places the path by the clock and
 * marks it complete at full progress. The Complete flag in turn triggers hiding the line and
 * another visibility call. The systems share no direct calls: they hand over through components on
 * the Map entities, and the common name leads from an entity back to its line.
 */
#include "world/map/paths/MapPathSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "ecs/Map/MapMatcher.h"
#include "platform/core/Exception.h"
#include "world/map/paths/MapPathRendererBehaviour.h"
#include "world/map/paths/MapPointPositionUpdateHandlers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

void MapPathPointsInitializer::Initialize() {
    MapContext& map = _map.Context();
    // An existing queue is left alone, so points already waiting in it are not lost.
    if (!map.hasMapPathPoints()) map.SetMapPathPoints({});
}

CreateMapPathSystem::CreateMapPathSystem(const CreateMapPathSystemNeeds& needs, ::Shared::MapContextProvider& map)
    : AReactiveSystem(map.Context().CreateCollector(MapMatcher::MapPathPoints(), GroupEvent::Added)), Keeps(needs) {}

void CreateMapPathSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        // This is the component's own list, not a copy, so clearing it below empties the queue
        // itself.
        std::vector<MapPointPath>& points = entity->mapPathPoints().Points;
        if (points.empty()) continue;
        // Without the renderer nothing is taken from the queue, so the points wait for it.
        MapPathRendererBehaviour& renderer = MapPathRendererBehaviour::Find(_scene);
        std::string refused;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const MapPointPath& point = points[i];
            std::string refusal;
            // These checks cover the cases in which AddPath throws for a path, so one bad point
            // does not cut the loop short and keep the others from being shown.
            if (point.Reference == nullptr || point.Reference->Points().empty()) {
                // The name must also be free among the scene's entities, since Create gives it to
                // a new one and later lookups go by name.
                refusal = "[CreateMapPathSystem] The path '" + point.Name + "' has no points to show!";
            } else if (renderer.Shown(point.Name) != nullptr || ::GetEntityWithName(_scene, point.Name) != nullptr) {
                refusal = "[CreateMapPathSystem] The path '" + point.Name + "' is shown already!";
            }
            if (!refusal.empty()) {
                if (refused.empty()) refused = std::move(refusal);
                continue;
            }
            renderer.AddPath(point.Reference, point.Name, point.Type);
            Create(point);
        }
        points.clear();
        // The error waits until the queue is empty, so a refused point is not tried again. With
        // the second of three points refused, the first and third are shown, the queue is cleared
        // and then this throws, naming only the first refusal.
        if (!refused.empty()) throw Platform::Exception(refused);
    }
}

void CreateMapPathSystem::Create(const MapPointPath& point) {
    MapEntity* path = _scene.CreateEntity();
    path->AddId(Gaming::InstanceIdGenerator::GetNext());
    path->AddName(point.Name);
    path->AddMapPathType(point.Type);
    path->AddMapPath(point.Reference);
    path->AddDeparture(point.Departure);
    path->AddDestination(point.Destination);
    path->AddDepartureTimestamp(point.DepartureTimestamp);
    path->AddMapPathDuration(point.Duration);
    path->isBoosted(point.IsBoosted);
}

UpdateMapPathSystem::UpdateMapPathSystem(const UpdateMapPathSystemNeeds& needs)
    : Keeps(needs), _paths(needs._scene.GetGroup(MapMatcher::MapPath())) {}

// The three values must share one unit. With departure 100 and duration 50, a now of 110 gives
// 0.2, while 160 gives 1.2, which is clamped to 1; a time before the departure gives 0.
float UpdateMapPathSystem::Progress(double now, double departure, std::int32_t duration) {
    const double elapsed = now - departure;
    // No duration would give 0 / 0 at the departure itself; that instant counts as the start.
    if (duration == 0) return elapsed > 0.0 ? 1.0f : 0.0f;
    const double share = elapsed / static_cast<double>(duration);
    // The clamp would let NaN through, because every comparison with it is false.
    if (std::isnan(share)) return 0.0f;
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void UpdateMapPathSystem::Execute() {
    const double now = _clock.RealtimeTimestamp();
    // The loop walks the buffer rather than the group, so handlers may change path entities while
    // it runs.
    for (MapEntity* path : _paths.GetEntities(_buffer)) {
        // Kept while the handlers run, whatever they change.
        const PathRef route = path->mapPath().Reference;
        if (route == nullptr) continue; // nothing to move along
        const std::int32_t duration = path->mapPathDuration().Value;
        const float progress = Progress(now, path->departureTimestamp().Value, duration);
        // Progress becomes a distance along the route: 0.25 on a route of length 40 asks for the
        // position at 10.
        const Platform::Vector3 position = route->GetPosition(static_cast<double>(progress) * route->Length());
        const EMapPointPathType type = path->mapPathType().Type;

        for (IMapPointPositionUpdateHandler* handler : _handlers) {
            if (handler->Accept(type)) handler->UpdatePointPosition(*path, position, duration, progress);
        }
        if (now > _timeStamp) {
            for (IMapPointPositionUpdateHandler* handler : _handlers) {
                if (handler->Accept(type)) handler->UpdatePathRenderer(*path, position, *route);
            }
            _timeStamp = now + 1.0;
        }
        // Progress is at most 1, and the closest float below it leaves about 6e-8, far more than
        // this bound, so only a progress of exactly 1 completes the path.
        if (1.0f - progress <= std::numeric_limits<float>::denorm_min()) path->isComplete(true);
    }
    // No entity pointers are kept from one run to the next.
    _buffer.clear();
}

VisiblePathSystem::VisiblePathSystem(const VisiblePathSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::MapPath(), GroupEvent::Added)), Keeps(needs) {}

void VisiblePathSystem::React(std::vector<MapEntity*>& paths) {
    for (MapEntity* path : paths) _setter.ChangeVisible(*path);
}

SetInvisiblePathSystem::SetInvisiblePathSystem(const SetInvisiblePathSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Complete(), GroupEvent::Added)), Keeps(needs) {}

void SetInvisiblePathSystem::React(std::vector<MapEntity*>& paths) {
    // This is the same call as when the path appeared; it passes only the entity, with no word on
    // whether to show or hide.
    for (MapEntity* path : paths) _setter.ChangeVisible(*path);
}

HidePathSystem::HidePathSystem(const HidePathSystemNeeds& needs)
    : AReactiveSystem(needs._scene.CreateCollector(MapMatcher::Complete(), GroupEvent::Added)), Keeps(needs) {}

void HidePathSystem::React(std::vector<MapEntity*>& paths) {
    MapPathRendererBehaviour& renderer = MapPathRendererBehaviour::Find(_scene);
    // HidePath throws for a name without an entry, so a path must still have its line when
    // Complete is set on it.
    for (MapEntity* path : paths) renderer.HidePath(path->name().Value);
}

namespace {

// Groups and events pair up by position: a path being added, and Destroyed being added. The second
// group is not limited to paths, so it can bring in other Map entities too.
std::unique_ptr<Platform::Ecs::Collector<MapEntity>> PathEndsCollector(MapContext& scene) {
    return std::make_unique<Platform::Ecs::Collector<MapEntity>>(
        std::vector<Platform::Ecs::GroupBase*>{&scene.GetGroup(MapMatcher::MapPath()),
                                               &scene.GetGroup(MapMatcher::Destroyed())},
        std::vector<GroupEvent>{GroupEvent::Added, GroupEvent::Added});
}

void Refresh(MapContext& scene, const Plan::LocationId& location) {
    // A location's marker is the entity named by the location's value; if the scene has none,
    // nothing is refreshed.
    if (MapEntity* marker = ::GetEntityWithName(scene, location.Value())) marker->isNeedRefresh(true);
}

} // namespace

ButtonPathAddedSystem::ButtonPathAddedSystem(const ButtonPathAddedSystemNeeds& needs)
    : AReactiveSystem(PathEndsCollector(needs._scene)), Keeps(needs) {}

void ButtonPathAddedSystem::React(std::vector<MapEntity*>& paths) {
    for (const MapEntity* path : paths) {
        // Each end is tested separately, so an entity with only one of them still refreshes that
        // marker.
        if (path->hasDeparture()) Refresh(_scene, path->departure().Location);
        if (path->hasDestination()) Refresh(_scene, path->destination().Location);
    }
}

} // namespace Ecs::Maps
