/*
 * Loads the map plans of location scenes and makes the functions that build them into loaded
 * scenes. LoadMapPlans fills a map keyed by scene address, and MapPlanPopulator takes that map
 * over and looks up each loaded scene in it. The parts from GameMapPlanParts attach the behaviours
 * a plan needs and hand each back as a reference. BothPopulators joins two populators into one.
 */
#include "composition/MapScenePlans.h"

#include "platform/engine/Files.h"
#include "platform/engine/SceneHost.h"
#include "platform/render/Renderers.h"
#include "ui/elements/scene/MovableLineRenderer.h"
#include "world/map/markers/MapBehaviours.h"
#include "world/map/markers/MapLocationBehaviour.h"
#include "world/map/paths/MapPathRendererBehaviour.h"

#include <memory>
#include <utility>

namespace Ecs::Scenes {

namespace {

using Platform::Engine::ABehaviour;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

// Puts the renderer and its colours on the object itself and the line template on a child, then
// returns the renderer once its references to both are set.
Ref<ABehaviour> PathRenderer(SceneObject& object, Platform::Engine::FrameLoop* loop) {
    auto& renderer = object.AddBehaviour<Maps::MapPathRendererBehaviour>();
    auto& colors = object.AddBehaviour<Maps::MapPathRendererColoredBehaviour>();
    renderer._coloredBehaviour = object.GetBehaviourRefTo(colors);
    // The template every shown line is copied from; it stays hidden itself.
    SceneObject& line = object.CreateChild("Line");
    auto& drawn = line.AddBehaviour<Platform::Render::LineRenderer>();
    drawn.SharedMaterial(std::make_shared<Platform::Render::Material>("MapPath"));
    auto& movable = line.AddBehaviour<Duderos::MovableLineRenderer>(loop);
    movable._line = line.GetBehaviourRefTo(drawn);
    line.SetActive(false);
    renderer._lineRenderer = line.GetBehaviourRefTo(movable);
    return Ref<ABehaviour>(object.GetBehaviourRefTo(renderer));
}

} // namespace

Maps::MapPlanParts GameMapPlanParts(Platform::Engine::FrameLoop* loop) {
    Maps::MapPlanParts parts;
    parts.Marker = [](SceneObject& object, const Plan::LocationId& id) {
        auto& marker = object.AddBehaviour<Maps::MapLocationBehaviour>();
        // The id is set before the reference is handed back, so the caller receives a marker that
        // already has its location.
        marker._locationId = id;
        return Ref<ABehaviour>(object.GetBehaviourRefTo(marker));
    };
    parts.EventPoint = [](SceneObject& object, const std::string& id) {
        auto& point = object.AddBehaviour<Maps::EventPointBehaviour>();
        point.Id = id;
        return Ref<ABehaviour>(object.GetBehaviourRefTo(point));
    };
    // Copies only the pointer, so a loop that is given must still exist whenever the part is used.
    parts.PathRenderer = [loop](SceneObject& object) { return PathRenderer(object, loop); };
    return parts;
}

MapPlans LoadMapPlans(const std::filesystem::path& folder, const std::vector<SceneDescription>& scenes) {
    MapPlans plans;
    for (const SceneDescription& scene : scenes) {
        if (scene.Kind != "Location") continue;
        // Only a plain folder name is looked up: an address never leads out of the content folder.
        if (scene.Address.empty() || scene.Address.find_first_of("/\\:") != std::string::npos || scene.Address == "." ||
            scene.Address == "..") {
            continue;
        }
        const std::filesystem::path path = Maps::MapPlanContent::Path(folder, scene.Address);
        // A location without a map plan is normal: it gets no entry, and the populator later
        // returns without building anything for it.
        if (!Platform::Engine::Files::Exists(path)) continue;
        // The first entry for an address stays. If two scenes share one, the second plan is still
        // loaded and then dropped.
        plans.emplace(scene.Address, Maps::MapPlanContent::Load(path));
    }
    return plans;
}

LocationPopulator MapPlanPopulator(MapPlans plans, Platform::Tasks::MainThreadScheduler& scheduler,
                                   Maps::MapPlanBehaviour::BusSource projectBus, Maps::MapPlanParts parts) {
    // The returned function shares ownership of the plans but refers to the scheduler, which must
    // therefore outlive it.
    auto shared = std::make_shared<const MapPlans>(std::move(plans));
    return [shared, &scheduler, projectBus = std::move(projectBus),
            parts = std::move(parts)](const SceneDescription& scene, Platform::Engine::Scene& loaded) {
        const auto found = shared->find(scene.Address);
        if (found == shared->end()) return;
        SceneObject* root = nullptr;
        // Takes the first root with the scene's name. When another populator has already made that
        // root, it is found here and both fill the same object.
        for (SceneObject* object : loaded.RootObjects()) {
            if (object->Name() == scene.Address) {
                root = object;
                break;
            }
        }
        if (root == nullptr) root = &loaded.CreateObject(scene.Address);
        // The plan is constant here, so each load of the scene builds from the same content.
        found->second.Build(*root, scheduler, projectBus, parts);
    };
}

LocationPopulator BothPopulators(LocationPopulator first, LocationPopulator second) {
    return [first = std::move(first), second = std::move(second)](const SceneDescription& scene,
                                                                  Platform::Engine::Scene& loaded) {
        // An empty populator is skipped instead of called. The second runs after the first has
        // returned, so it sees the objects the first one made.
        if (first) first(scene, loaded);
        if (second) second(scene, loaded);
    };
}

} // namespace Ecs::Scenes
