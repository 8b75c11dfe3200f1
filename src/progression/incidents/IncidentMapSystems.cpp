/*
 * Connects incidents with what the player sees on the map and at the base. Loading the map plan
 * turns its event points into map entities with a fresh id, a name and a position. A tapped
 * incident marker leads back to a map entity through its owner id, which either opens the location
 * window or moves the camera to the stored position. Separately, creatures that gain a behaviour
 * are checked against the current incident, and Dider's action icons are hidden during a mutant
 * attack.
 */
#include "progression/incidents/IncidentMapSystems.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "world/map/camera/BuildingCameraModel.h"
#include "world/map/markers/MapBehaviours.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/ui/OpenMapLocationWindowController.h"

namespace Ecs::Incidents {

using Platform::Ecs::GroupEvent;

void CreateIncidentPointsSystem::OnMapLoaded(Maps::MapPlanBehaviour& plan) {
    for (const auto& slot : plan.EventPoints()) {
        auto* point = dynamic_cast<Maps::EventPointBehaviour*>(slot.Get());
        if (point == nullptr) continue; // destroyed since, or not an event point
        MapEntity& entity = *_scene.CreateEntity();
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddBehaviour(slot);
        entity.AddName(point->Id);
        // Taken once, at load. IncidentPointClickSystem centres the camera on this stored value
        // and does not ask the scene object again.
        entity.AddPosition(Platform::Engine::PoseOf(point->Owner()).position);
        entity.AddMapPointType(Maps::EMapPointType::Point);
        // Linked after the components are added, so the behaviours receive an entity that already
        // has its id, name and position.
        point->Link(entity);
        // The children share the point's entity and get none of their own; an empty slot is
        // skipped.
        for (const auto& child : point->Children())
            if (Maps::AMapChildBehaviour* behaviour = child.Get()) behaviour->Link(entity);
    }
}

IncidentPointClickSystem::IncidentPointClickSystem(WorldCanvasContext& worldCanvas, MapContext& scene,
                                                   ::Map::Ui::OpenMapLocationWindowController& open,
                                                   Building::Ui::BuildingCameraModel& camera)
    : AReactiveSystem(worldCanvas.CreateCollector(WorldCanvasMatcher::Clicked(), GroupEvent::Added)), _scene(scene),
      _open(open), _camera(camera) {}

// Markers of other types are turned away here with their clicked flag untouched.
bool IncidentPointClickSystem::Filter(WorldCanvasEntity* entity) {
    return entity->isClicked() && entity->hasElementType() &&
           entity->elementType().Value == WorldCanvas::EWorldCanvasUiType::IncidentPoint;
}

void IncidentPointClickSystem::React(std::vector<WorldCanvasEntity*>& entities) {
    for (WorldCanvasEntity* marker : entities) {
        // Cleared before the checks, so the error paths reset it too. The system reacts to the
        // flag being added, and a flag left set would swallow the next tap on this marker.
        marker->isClicked(false);
        if (!marker->hasOwner()) {
            D::Error("[IncidentPointClickSystem]", "The incident marker " + marker->ToString() + " has no owner");
            continue;
        }
        // The window needs just the owner's id, so this path works without looking up the map
        // point or its position.
        if (marker->isOnScreen()) {
            _open.Open(static_cast<std::int32_t>(marker->owner().Id));
            continue;
        }
        MapEntity* point = ::GetEntityWithId(_scene, marker->owner().Id);
        if (point == nullptr || !point->hasPosition()) {
            D::Error("[IncidentPointClickSystem]", "No map point [" +
                                                       std::to_string(static_cast<std::int32_t>(marker->owner().Id)) +
                                                       "] for the incident marker");
            continue;
        }
        _camera.SetPosition(point->position().Vector);
    }
}

// Listens for behaviours being added, so a creature is handled when its behaviour is added,
// whether or not it had its other components before.
HideDiderActionIconsMutantAttackSystem::HideDiderActionIconsMutantAttackSystem(
    GameContext& game, ActionsContext& actions, ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour(), GroupEvent::Added)), _actions(actions),
      _incidents(incidents.Context()) {}

bool HideDiderActionIconsMutantAttackSystem::Filter(GameEntity* entity) {
    return entity->hasNpc() && entity->hasBehaviour();
}

void HideDiderActionIconsMutantAttackSystem::React(std::vector<GameEntity*>& entities) {
    // The attack is judged once per batch, as it stands now. Without a current incident, or with
    // its type or state missing, no icons are touched.
    IncidentEntity* current = _incidents.currentIncidentEntity();
    if (current == nullptr || !current->hasIncidentType() || !current->hasIncidentState()) return;
    if (current->incidentType().Type != EIncidentType::MutantAttack ||
        current->incidentState().Current != EIncidentState::InProgress)
        return;
    for (GameEntity* creature : entities) {
        // The id is required because actions are found through their parent's id. The action
        // entities stay in place and lose just their icon's visibility.
        if (creature->npc().Id != Npc::NpcIdConstant::Dider() || !creature->hasId()) continue;
        for (ActionsEntity* action : ::GetEntitiesWithParent(_actions, creature->id().Value))
            action->isVisibleActionIcon(false);
    }
}

} // namespace Ecs::Incidents
