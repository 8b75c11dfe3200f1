/*
 * Gives a loaded plan its entities: one for the outdoor, then one for each building, floor, room
 * and trigger, each created under the entity of the area around it. OnPlanLoaded sets the presets
 * first because the templates are looked up in them, and builds actions only after the whole tree
 * of entities exists. Its listeners are told last, when entities and actions are ready. The signal
 * handler at the end subscribes to the plan's announcement and passes the plan to its own
 * listeners.
 */
#include "world/structures/plan/PlanInitializer.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/physics/Collider.h"
#include "services/logging/D.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

// The "Triggers" object is made once, at construction, and collects the trigger objects of the
// plans loaded later. It is held by reference, so its use checks that it still exists.
PlanInitializer::PlanInitializer(const PlanInitializerNeeds& needs)
    : Keeps(needs), _triggers(needs._host.CreateObject("Triggers").GetRef()) {}

void PlanInitializer::OnPlanLoaded(PlanBehaviour& plan) {
    D::Log("[PlanInitializer.Loaded]");
    _presets.SetDatabase(plan.Plan);
    OutdoorBehaviour* outdoor = plan.Outdoor.Get();
    // The outdoor is required because its entity is the parent of the buildings' entities. A
    // missing building, floor or room is merely skipped.
    if (outdoor == nullptr)
        throw Platform::Exception("[PlanInitializer] The plan \"" + plan.Owner().Name() + "\" has no outdoor");
    StructureEntity& outdoorEntity = StructureContextExtension::CreateOutdoor(_context, *outdoor);
    CreateTriggers(outdoor->Triggers, outdoorEntity);
    _objects.Initialize(*outdoor, outdoorEntity);
    PlaceTemplate(outdoor->Owner(), outdoorEntity);
    for (const auto& slot : plan.Buildings) {
        BuildingBehaviour* building = slot.Get();
        if (building == nullptr) continue; // a building the engine destroyed since
        StructureEntity& entity = StructureContextExtension::Create(_context, *building, building->Owner().Name(),
                                                                    outdoorEntity, EStructureType::Building);
        _objects.Initialize(*building, entity);
        CreateFloors(*building, entity);
    }
    // Waits until the outdoor, the buildings and all their floors and rooms have entities.
    StructureContextExtension::Reparent(_context);
    _actions.Initialize();
    // Goes through every entity of the context, not just the ones created above.
    for (StructureEntity* entity : _context.GetEntities()) _actions.Build(*entity);
    for (IOnPlanInitializedListener* listener : _listeners) listener->OnPlanInitialized();
}

// Creates an entity per trigger, moves the trigger objects under the shared root and places the
// area at the mean of their centres. Two triggers centred at (0, 0, 0) and (4, 0, 2) put the area
// at (2, 0, 1).
void PlanInitializer::CreateTriggers(const SceneObjectRefs& triggers, StructureEntity& area) {
    Platform::Vector3 sum;
    std::size_t count = 0;
    for (const auto& slot : triggers) {
        Platform::Engine::SceneObject* object = slot.Get();
        if (object == nullptr) continue;
        auto* collider = object->GetBehaviour<Platform::Physics::ACollider>();
        if (collider == nullptr) {
            throw Platform::Exception("[PlanInitializer] The trigger \"" + object->Name() + "\" of \"" +
                                      area.name().Value + "\" has no collider");
        }
        // The area's name is a prefix, which tells apart equally named triggers once they share
        // one parent: "Door" in "House.Ground.Hall" becomes "House.Ground.Hall.Door.Trigger".
        const std::string name = area.name().Value + "." + object->Name() + ".Trigger";
        StructureContextExtension::Create(_context, *collider, name, area, EStructureType::Trigger);
        object->Name(name);
        if (Platform::Engine::SceneObject* root = _triggers.Get()) {
            // The world pose is read before the parent changes and applied again afterwards;
            // otherwise the local position would be taken relative to the new root and the trigger
            // would shift.
            const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*object);
            object->SetParent(root);
            Platform::Engine::PlaceInWorld(*object, pose);
        }
        sum = sum + collider->WorldBounds().center;
        ++count;
    }
    // With no live trigger the area keeps whatever position it had, and the division below never
    // sees zero. Destroyed triggers are not counted, so they do not pull the mean.
    if (count == 0) return;
    const Platform::Vector3 mean = sum * (1.0f / static_cast<float>(count));
    if (area.hasPosition()) {
        area.ReplacePosition(mean);
    } else {
        area.AddPosition(mean);
    }
}

// Looks for a template under the entity's full name, which for a room is the dotted building,
// floor and room name. Having none is normal and changes nothing. A copy's objects are initialised
// into the area's own entity, so they belong to it like the planned ones.
void PlanInitializer::PlaceTemplate(Platform::Engine::SceneObject& area, StructureEntity& entity) {
    const PlanTemplate* found = _presets.GetPrefab(entity.name().Value);
    if (found == nullptr) return;
    Platform::Engine::SceneObject& copy = _prefabs.Instantiate(*found, area);
    if (auto* container = copy.GetBehaviour<IActiveObjectsContainer>()) _objects.Initialize(*container, entity);
}

// Builds names level by level, "House", "House.Ground", "House.Ground.Hall", and the template
// lookup depends on this form. Only rooms get triggers and a template here; a floor gets its level
// and starts visible.
void PlanInitializer::CreateFloors(const BuildingBehaviour& building, StructureEntity& entity) {
    for (const auto& floorSlot : building.Floors) {
        FloorBehaviour* floor = floorSlot.Get();
        if (floor == nullptr) continue;
        StructureEntity& floorEntity = StructureContextExtension::Create(
            _context, *floor, entity.name().Value + "." + floor->Owner().Name(), entity, EStructureType::Floor);
        floorEntity.AddLevel(floor->Index);
        floorEntity.isVisible(true);
        _objects.Initialize(*floor, floorEntity);
        for (const auto& roomSlot : floor->Rooms) {
            RoomBehaviour* room = roomSlot.Get();
            if (room == nullptr) continue;
            StructureEntity& roomEntity = StructureContextExtension::Create(
                _context, *room, floorEntity.name().Value + "." + room->Owner().Name(), floorEntity,
                EStructureType::Room);
            CreateTriggers(room->Triggers, roomEntity);
            _objects.Initialize(*room, roomEntity);
            PlaceTemplate(room->Owner(), roomEntity);
        }
    }
}

void OnPlanLoadedSignalHandler::Initialize() {
    // The signal is declared on the parent bus when there is one, and the check lets several
    // scenes share that declaration.
    Platform::Di::SignalBus& project = _bus.Parent() != nullptr ? *_bus.Parent() : _bus;
    if (!project.IsDeclared<OnPlanLoadedSignal>()) project.DeclareSignal<OnPlanLoadedSignal>();
    // Through the scene's bus, so the subscription goes with the scene even without a disposal.
    _token = _bus.Subscribe<OnPlanLoadedSignal>([this](const OnPlanLoadedSignal& signal) { ProcessLoaded(signal); });
}

void OnPlanLoadedSignalHandler::Dispose() {
    // A zero token means there is no subscription, so calling this twice, or without Initialize,
    // does nothing.
    if (_token == 0) return;
    [[maybe_unused]] const bool subscribed = _bus.Unsubscribe<OnPlanLoadedSignal>(_token);
    _token = 0;
}

void OnPlanLoadedSignalHandler::ProcessLoaded(const OnPlanLoadedSignal& signal) {
    // Checked once here, so listeners can take the plan by reference.
    if (signal.Plan == nullptr) throw Platform::Exception("[OnPlanLoadedSignalHandler] The signal carries no plan");
    for (IOnPlanLoadedListener* listener : _listeners) listener->OnPlanLoaded(*signal.Plan);
}

} // namespace Ecs::Structures
