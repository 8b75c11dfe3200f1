/*
 * Passes component changes on Map entities to the listener registered on the same entity. Each
 * system collects the entities whose component changed, and React calls their listeners one after
 * another. The five differ only in the component watched, the listener called and whether a
 * removal counts.
 */
#include "world/map/markers/MapListenerSystems.h"

#include "ecs/Map/MapListeners.h"
#include "ecs/Map/MapMatcher.h"

namespace Ecs::Maps {

using Platform::Ecs::GroupEvent;

// A listener may change what it listens to: each entity's listener is read when its turn comes,
// and one taken away meanwhile is not called.

OnColorMapChangedSystem::OnColorMapChangedSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::Color(), GroupEvent::Added)) {}

void OnColorMapChangedSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        // Filter has asked this already, but a listener called earlier in this loop may have
        // removed the component since.
        if (!entity->hasOnColorMapChangedListener()) continue;
        if (auto* listener = entity->onColorMapChangedListener().Reference) listener->OnColorChanged(*entity);
    }
}

OnQuestLocationMapChangedSystem::OnQuestLocationMapChangedSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::QuestLocation(), GroupEvent::Added)) {}

void OnQuestLocationMapChangedSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        if (!entity->hasOnQuestLocationMapChangedListener()) continue;
        // The component can be present with a null Reference; such an entity is skipped.
        if (auto* listener = entity->onQuestLocationMapChangedListener().Reference) {
            listener->OnQuestLocationChanged(*entity);
        }
    }
}

OnSelectedMapChangedSystem::OnSelectedMapChangedSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::Selected(), GroupEvent::AddedOrRemoved)) {}

void OnSelectedMapChangedSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        if (!entity->hasOnSelectedMapChangedListener()) continue;
        if (auto* listener = entity->onSelectedMapChangedListener().Reference) listener->OnSelectedChanged(*entity);
    }
}

OnVisibleChangedMapSystem::OnVisibleChangedMapSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::Visible(), GroupEvent::AddedOrRemoved)) {}

void OnVisibleChangedMapSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        if (!entity->hasOnVisibleChangedListener()) continue;
        if (auto* listener = entity->onVisibleChangedListener().Reference) listener->OnVisibleChanged(*entity);
    }
}

OnPositionChangedMapSystem::OnPositionChangedMapSystem(MapContext& map)
    : AReactiveSystem(map.CreateCollector(MapMatcher::Position(), GroupEvent::AddedOrRemoved)) {}

void OnPositionChangedMapSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        if (!entity->hasOnPositionChangedListener()) continue;
        if (auto* listener = entity->onPositionChangedListener().Reference) listener->OnPositionChanged(*entity);
    }
}

} // namespace Ecs::Maps
