/*
 * Writes a structure's alias onto a world-canvas element that is tied to the structure by its id.
 * React looks for an element made earlier and creates one only when there is none and the name is
 * not empty. New and reused elements then go through the same writes, so both end in the same
 * state. The system changes components only; the view linked to the element hears of them through
 * its listeners.
 */
#include "ui/hud/worldcanvas/StationNameCreateWorldCanvasSystem.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/hud/keys/WorldCanvas/EEcsContext.h"
#include "ui/hud/keys/WorldCanvas/ELayer.h"

#include <memory>

namespace Ecs::WorldCanvas {

StationNameCreateWorldCanvasSystem::StationNameCreateWorldCanvasSystem(
    const StationNameCreateWorldCanvasSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Alias())), Keeps(needs) {}

WorldCanvasEntity* StationNameCreateWorldCanvasSystem::Existing(const StructureEntity& structure) const {
    if (!structure.hasId()) return nullptr;
    // One owner can have several elements, so the prefab name picks out the label; the first match
    // is taken.
    for (WorldCanvasEntity* element : GetEntitiesWithOwner(_worldCanvas, structure.id().Value)) {
        if (element->hasPrefab() && element->prefab().Name == Prefab) return element;
    }
    return nullptr;
}

WorldCanvasEntity& StationNameCreateWorldCanvasSystem::Create(const StructureEntity& structure) {
    WorldCanvasEntity& element = *_worldCanvas.CreateEntity();
    element.AddPrefab(Prefab);
    element.AddOwner(structure.id().Value);
    element.AddContext(EEcsContext::Structure);
    element.AddElementType(EWorldCanvasUiType::Alias);
    element.AddPosition(Platform::Vector3());
    // The icon offset is read once, when the element is made. An offset of (0, 2, 0) puts the
    // label at (0, 3, 0), and a structure without one gets (0, 1, 0).
    const Platform::Vector3 icon =
        structure.hasActionIconOffset() ? structure.actionIconOffset().Vector : Platform::Vector3();
    element.AddOffset(icon + Platform::Vector3(0.0f, 1.0f, 0.0f));
    element.AddLayer(ELayer::First);
    element.AddIcon({});
    // Each element gets its own vector, so no two labels share bits. With every bit clear the
    // view's target opacity is 0.
    element.AddFlags(std::make_shared<std::vector<bool>>(FlagCount, false));
    return element;
}

void StationNameCreateWorldCanvasSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        WorldCanvasEntity* element = Existing(*structure);
        const std::string& name = structure->alias().Id;
        if (name.empty()) {
            if (element != nullptr) WorldCanvasExtensions::SetFlags(*element, EAliasVisibleFlag::NotNullAlias, false);
            continue;
        }
        // An element is owned by the structure's id: one without an id names no owner to follow.
        if (element == nullptr && !structure->hasId()) continue;
        // Past the check above, a missing element means the structure has an id, which Create
        // reads without testing.
        WorldCanvasEntity& label = element != nullptr ? *element : Create(*structure);
        label.ReplaceLabel(name);
        WorldCanvasExtensions::SetFlags(label, EAliasVisibleFlag::NotNullAlias, true);
        label.isVisible(true);
        // This runs on a rename too: the view's target opacity is 0 until the element is marked as
        // on screen again.
        label.isOnScreen(false);
    }
}

} // namespace Ecs::WorldCanvas
