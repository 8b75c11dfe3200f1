/*
 * Creates and moves the map's points, which are entities of the WorldCanvas context. Some systems
 * run once from the map's loaded or initialised callback and read the contexts as they stand; the
 * reactive ones gather entities through a collector, sift them in Filter and act on the rest in
 * React. ConvoyPoint and NestPoint hold the rule and look of an incident's point, so the systems
 * started by a location and those started by an incident give the same result. Names tie separate
 * steps together: the player's home point is found again by its fixed name, and a quest's point by
 * the quest's id.
 */
#include "world/map/scene/MapPoints.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/icons/IIconDatabase.h"

#include <optional>
#include <string>

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;
using WorldCanvas::EBorderMarkType;
using WorldCanvas::WorldCanvasExtensions;

namespace {

constexpr const char* Base = "Location.Base";

using Incidents::EIncidentType;

// A location component with an empty name counts as no place, so such an incident is never looked
// up in the scene.
bool HasPlace(const IncidentEntity& incident) {
    return incident.hasLocation() && !incident.location().Name.Value().empty();
}

bool IsActive(const IncidentEntity& incident, EIncidentType type) {
    // The type is read only after its component is known to be there, so the order of these tests
    // matters.
    return incident.isActive() && incident.hasIncidentType() && incident.incidentType().Type == type;
}

bool IsLocationOrPoint(const MapEntity& entity) {
    return entity.hasMapPointType() && (entity.mapPointType().Type == EMapPointType::Location ||
                                        entity.mapPointType().Type == EMapPointType::Point);
}

// An incident's border mark over its location, with the Float value when one is given.
WorldCanvasEntity& CreateIncidentPoint(WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons,
                                       const MapEntity& location, const char* icon, std::optional<float> value) {
    WorldCanvasEntity& point = WorldCanvasExtensions::CreateMapHomePoint(worldCanvas, location);
    point.AddBorderMark(EBorderMarkType::Incident);
    point.AddIcon(icons.Find(std::string(icon)));
    // Convoys pass 2 and nests pass nothing, so a nest's point carries no Float component at all.
    if (value) point.AddFloat(*value);
    point.AddColorId(Ui::Styles::ETextType::GrayB7B7B7);
    return point;
}

} // namespace

// Goes from the current location entity to its name and then to the scene's entity of that name,
// which is the one the point is made for. Any missing link ends it quietly.
void CreatePlayerHomePointSystem::OnMapLoaded(MapPlanBehaviour&) {
    MapEntity* current = _scene.currentLocationEntity();
    if (current == nullptr || !current->hasName()) return;
    MapEntity* location = ::GetEntityWithName(_scene, current->name().Value);
    if (location == nullptr || !location->hasPosition() || !location->hasId() || !location->hasLocation()) return;
    WorldCanvasEntity& point = WorldCanvasExtensions::CreateMapHomePoint(_worldCanvas, *location);
    point.AddBorderMark(EBorderMarkType::Player);
    point.AddColorId(Ui::Styles::ETextType::Orange);
    // UpdatePlayerHomePointSystem finds the point by this name; without it the point would stay at
    // the starting location.
    point.AddName(MapKeys::PlayerPoint);
    point.AddIcon(_icons.Find(std::string(Icon)));
}

// Reads the position straight from the current location entity, without the lookup by name that
// the home point makes. The point gets no name, so UpdatePlayerHomePointSystem does not move it.
void CreatePlayerPointSystem::OnMapLoaded(MapPlanBehaviour&) {
    MapEntity* current = _scene.currentLocationEntity();
    if (current == nullptr || !current->hasPosition()) {
        D::Exception("[CreatePlayerPointSystem] Player in: " + (current != nullptr ? current->ToString() : "null"));
        return;
    }
    WorldCanvasEntity& point = *_worldCanvas.CreateEntity();
    point.AddLayer(WorldCanvas::ELayer::First);
    point.AddPrefab(Prefab);
    point.AddWorldPosition(current->position().Vector);
    point.AddContext(WorldCanvas::EEcsContext::Map);
    point.AddBoolean(false);
    point.isVisible(true);
}

// Both groups are fetched once and kept by reference. Their matchers guarantee the claimer, the
// quest id and the destination, which is why OnMapInitialized reads the claimer and the
// destination without testing for them.
QuestLocationSystem::QuestLocationSystem(const QuestLocationSystemNeeds& needs)
    : Keeps(needs), _ready(needs._quests.GetGroup(
                        QuestMatcher::AllOf({QuestComponentsLookup::QuestId, QuestComponentsLookup::QuestClaimer,
                                             QuestComponentsLookup::ReadyToComplete}))),
      _conditions(needs._quests.GetGroup(
          QuestMatcher::AllOf({QuestComponentsLookup::Condition, QuestComponentsLookup::DestinationAddress})
              .NoneOf({QuestComponentsLookup::Complete}))) {}

void QuestLocationSystem::OnMapInitialized() {
    // Copied first: making a point may change the groups.
    for (QuestEntity* quest : _ready) _readyBuffer.push_back(quest);
    for (QuestEntity* condition : _conditions) _conditionsBuffer.push_back(condition);
    // Ready quests go first, and this decides where a quest's single point lands. If a quest is
    // ready with its claimer at A and also has an open condition at B, both locations are flagged,
    // but the point is made at A and the second CreatePoint returns early.
    for (QuestEntity* quest : _readyBuffer) {
        NpcEntity* npc = ::GetEntityWithName(_npcs, quest->questClaimer().Value);
        // The chain runs from claimer to NPC to whereabouts to location; a quest whose chain
        // breaks gets neither flag nor point.
        if (npc == nullptr || !npc->hasWhereabouts()) continue;
        MapEntity* location = ::GetEntityWithName(_scene, npc->whereabouts().Name.ToString());
        if (location == nullptr) continue;
        location->isQuestLocation(true);
        CreatePoint(*location, *quest);
    }
    for (QuestEntity* condition : _conditionsBuffer) {
        const Plan::LocationId& destination = condition->destinationAddress().Location;
        // None marks a condition without a real destination, so there is nothing to look up.
        if (destination == Plan::LocationId::None()) continue;
        MapEntity* location = ::GetEntityWithName(_scene, destination.ToString());
        if (location == nullptr) continue;
        // Flagged before the quest is looked up, so a condition without a quest still marks its
        // location and only the point is left out.
        location->isQuestLocation(true);
        QuestEntity* quest = condition->hasConditionOwner()
                                 ? ::GetEntityWithQuestId(_quests, condition->conditionOwner().Quest)
                                 : nullptr;
        if (quest == nullptr) {
            D::Error("[QuestLocationSystem] The condition " + condition->ToString() + " has no quest");
            continue;
        }
        CreatePoint(*location, *quest);
    }
    // The buffers are members and outlive the call. Left filled, they would make the next call go
    // through the old entities again, along with any that have since gone.
    _readyBuffer.clear();
    _conditionsBuffer.clear();
}

void QuestLocationSystem::CreatePoint(MapEntity& location, QuestEntity& quest) {
    const std::string name = quest.questId().Value.ToString();
    // Any WorldCanvas entity with this name blocks a new point. A quest with open conditions at A
    // and B therefore gets one point, at whichever comes first.
    if (::GetEntityWithName(_worldCanvas, name) != nullptr) return;
    WorldCanvasEntity& point = WorldCanvasExtensions::CreateMapHomePoint(_worldCanvas, location);
    point.AddBorderMark(EBorderMarkType::Quest);
    // This name is what the test above finds on the next call, so it must stay the quest id in the
    // same text form.
    point.AddName(name);
    point.AddFloat(1.5f);
    point.AddIcon(_icons.Find(quest.hasImage() ? quest.image().Value : std::string()));
    point.AddColorId(Ui::Styles::ETextType::Lightblue);
}

// The scene is passed beside the needs because it serves only to make the collector and is not
// kept.
CreateHomePointSystem::CreateHomePointSystem(const CreateHomePointSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Location(), GroupEvent::Added)), Keeps(needs) {}

// The location is tested again because a collected entity may have lost it by the time it is
// filtered. Other kinds of map point with the base's name are turned away.
bool CreateHomePointSystem::Filter(MapEntity* entity) {
    return entity->hasLocation() && entity->location().Name.ToString() == Base && IsLocationOrPoint(*entity);
}

void CreateHomePointSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        WorldCanvasEntity& point = WorldCanvasExtensions::CreateMapHomePoint(_worldCanvas, *entity);
        point.AddBorderMark(EBorderMarkType::Base);
        point.AddIcon(_icons.Find(std::string(Icon)));
        point.AddColorId(Ui::Styles::ETextType::Orange);
    }
}

CreateConvoyPointSystem::CreateConvoyPointSystem(const CreateConvoyPointSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Location(), GroupEvent::Added)), Keeps(needs) {}

// Visibility is read here but not watched: the collector listens to Location only, so a location
// that merely turns visible later does not come through this system.
bool CreateConvoyPointSystem::Filter(MapEntity* entity) {
    return entity->hasLocation() && entity->location().Name.ToString() == Convoy && entity->isVisible();
}

void CreateConvoyPointSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) ConvoyPoint::Create(_worldCanvas, _icons, *entity);
}

// Looks only at state and kind. Whether the incident has a place is left to the caller, as
// AIncidentPointByActiveSystem does with HasPlace.
bool ConvoyPoint::Shows(const IncidentEntity& incident) { return IsActive(incident, EIncidentType::Escort); }

WorldCanvasEntity& ConvoyPoint::Create(WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons,
                                       const MapEntity& location) {
    return CreateIncidentPoint(worldCanvas, icons, location, Icon, 2.0f);
}

// The cooldown is tested by presence alone: while the component is there, the nest shows nothing,
// whatever its value.
bool NestPoint::Shows(const IncidentEntity& incident) {
    return IsActive(incident, EIncidentType::Nest) && !incident.hasCooldown();
}

WorldCanvasEntity& NestPoint::Create(WorldCanvasContext& worldCanvas, const Ui::IIconDatabase& icons,
                                     const MapEntity& location) {
    return CreateIncidentPoint(worldCanvas, icons, location, Icon, std::nullopt);
}

// The incident context is taken from its provider once, here, and kept by reference for the
// lookups in React.
CreateNestPointByLoadSystem::CreateNestPointByLoadSystem(const CreateNestPointByLoadSystemNeeds& needs,
                                                         MapContext& scene,
                                                         ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Location(), GroupEvent::Added)), Keeps(needs),
      _incidents(incidents.Context()) {}

bool CreateNestPointByLoadSystem::Filter(MapEntity* entity) {
    return entity->hasLocation() && IsLocationOrPoint(*entity);
}

// Works from the location to its incidents, the opposite way to CreateNestPointByActiveSystem, and
// so covers nests that were already placed when their location appeared.
void CreateNestPointByLoadSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        const auto& incidents = ::GetEntitiesWithLocation(_incidents, entity->location().Name);
        // The first incident is dereferenced below, which an empty result would not allow.
        if (incidents.Count() == 0) continue;
        // Only the first incident counts: with an escort first and an active nest second, no nest
        // point is made.
        if (NestPoint::Shows(**incidents.begin())) NestPoint::Create(_worldCanvas, _icons, *entity);
    }
}

// Collects on changes of the incident's Location, not of its active state, so an incident that
// becomes active without a change of location is not picked up here. Removals are collected too,
// and Filter drops the incidents left without a place.
template <typename TPoint>
AIncidentPointByActiveSystem<TPoint>::AIncidentPointByActiveSystem(::Shared::IncidentContextProvider& incidents,
                                                                   MapContext& scene, WorldCanvasContext& worldCanvas,
                                                                   const Ui::IIconDatabase& icons)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::Location(), GroupEvent::AddedOrRemoved)),
      _scene(scene), _worldCanvas(worldCanvas), _icons(icons) {}

// Passing HasPlace is what lets React read the location's name without a test of its own.
template <typename TPoint>
bool AIncidentPointByActiveSystem<TPoint>::Filter(IncidentEntity* entity) {
    return TPoint::Shows(*entity) && HasPlace(*entity);
}

template <typename TPoint>
void AIncidentPointByActiveSystem<TPoint>::React(std::vector<IncidentEntity*>& entities) {
    for (IncidentEntity* incident : entities) {
        if (MapEntity* location = ::GetEntityWithName(_scene, incident->location().Name.ToString())) {
            TPoint::Create(_worldCanvas, _icons, *location);
        }
    }
}

// The template's bodies exist only in this source file and the header declares these
// instantiations extern, so other users link against the ones made here. A new kind of point needs
// a line in both places.
template class AIncidentPointByActiveSystem<ConvoyPoint>;
template class AIncidentPointByActiveSystem<NestPoint>;

CreateConvoyPointByActiveSystem::CreateConvoyPointByActiveSystem(::Shared::IncidentContextProvider& incidents,
                                                                 MapContext& scene, WorldCanvasContext& worldCanvas,
                                                                 const Ui::IIconDatabase& icons)
    : AIncidentPointByActiveSystem(incidents, scene, worldCanvas, icons) {}

// Out of line, so the system's table of virtual calls is made here, where the incident is complete.
CreateConvoyPointByActiveSystem::~CreateConvoyPointByActiveSystem() = default;

CreateNestPointByActiveSystem::CreateNestPointByActiveSystem(::Shared::IncidentContextProvider& incidents,
                                                             MapContext& scene, WorldCanvasContext& worldCanvas,
                                                             const Ui::IIconDatabase& icons)
    : AIncidentPointByActiveSystem(incidents, scene, worldCanvas, icons) {}

// Out of line for the same reason as the convoy system's destructor.
CreateNestPointByActiveSystem::~CreateNestPointByActiveSystem() = default;

UpdatePlayerHomePointSystem::UpdatePlayerHomePointSystem(const UpdatePlayerHomePointSystemNeeds& needs,
                                                         ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::CurrentLocation(), GroupEvent::Added)),
      Keeps(needs) {}

// The shared entity must carry a scene as well as the current location; a location set without one
// moves nothing.
bool UpdatePlayerHomePointSystem::Filter(SharedEntity* entity) {
    return entity->hasCurrentLocation() && entity->hasScene();
}

// Looks up the point and the location afresh for each entity, so nothing is held between runs and
// a point made later is still found.
void UpdatePlayerHomePointSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        WorldCanvasEntity* point = ::GetEntityWithName(_worldCanvas, MapKeys::PlayerPoint);
        const Plan::LocationId& id = entity->currentLocation().Name;
        MapEntity* location = ::GetEntityWithName(_scene, id.ToString());
        // Everything the three replacements read is tested before the first of them, so the point
        // never ends up with the place of one location and the owner of another.
        if (point == nullptr || location == nullptr || !location->hasPosition() || !location->hasId()) continue;
        // Place, owner and label change together: going from A to B leaves B's position, B's id
        // and the label "B", while the mark, icon, colour and name stay as created.
        point->ReplaceWorldPosition(location->position().Vector);
        point->ReplaceOwner(location->id().Value);
        point->ReplaceLabel(id.ToString());
    }
}

} // namespace Ecs::Maps
