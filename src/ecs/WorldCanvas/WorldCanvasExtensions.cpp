/*
 * Finds, edits and creates canvas elements, mostly by the id of their owner. Both health bar calls
 * look the bar up through FindWithOwner; one then goes through SetFlags, which publishes the flag
 * array again, and the other sets visibility directly on the element. The two factories differ: a
 * speak message is reused once it is marked recycled, while a map home point is a new entity on
 * each call.
 */
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"

#include "ecs/Map/MapEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Ecs::WorldCanvas {

WorldCanvasEntity* WorldCanvasExtensions::FindWithOwner(WorldCanvasContext& context, const InstanceId& owner,
                                                        EWorldCanvasUiType type) {
    for (WorldCanvasEntity* element : GetEntitiesWithOwner(context, owner)) {
        if (element->hasElementType() && element->elementType().Value == type) return element;
    }
    return nullptr;
}

void WorldCanvasExtensions::SetFlags(WorldCanvasEntity& element, int flag, bool value) {
    // Must hold before the cast below: -1 would become the largest size_t, and index + 1 would
    // wrap to 0.
    VARNHOLT_ASSERT(flag >= 0, "a flag number is never negative");
    // Copies the pointer, not the array, so other holders of this array see the write below even
    // before ReplaceFlags runs.
    std::shared_ptr<std::vector<bool>> values = element.hasFlags() ? element.flags().Values : nullptr;
    if (!values) values = std::make_shared<std::vector<bool>>();
    const auto index = static_cast<std::size_t>(flag);
    // Only ever grows: flag 5 on an array of 3 gives 6 entries, with 3 and 4 clear and the first
    // three kept.
    if (values->size() <= index) values->resize(index + 1, false);
    (*values)[index] = value;
    element.ReplaceFlags(values);
}

void WorldCanvasExtensions::SetHealthBar(WorldCanvasContext& context, const InstanceId& owner, EHealthBarFlag flag,
                                         bool value) {
    if (WorldCanvasEntity* bar = FindWithOwner(context, owner, EWorldCanvasUiType::HealthBar)) {
        SetFlags(*bar, flag, value);
    }
}

void WorldCanvasExtensions::ChangeHealthBarVisibility(WorldCanvasContext& context, const InstanceId& owner,
                                                      bool visible) {
    if (WorldCanvasEntity* bar = FindWithOwner(context, owner, EWorldCanvasUiType::HealthBar)) bar->isVisible(visible);
}

WorldCanvasEntity& WorldCanvasExtensions::GetSpeakMessage(WorldCanvasContext& context) {
    std::vector<WorldCanvasEntity*> elements;
    for (WorldCanvasEntity* element : context.GetGroup(WorldCanvasMatcher::Prefab()).GetEntities(elements)) {
        if (element->isRecycle() && element->hasElementType() &&
            element->elementType().Value == EWorldCanvasUiType::SpeakMessage) {
            // Claims the element, so a later call cannot hand it out again until it is marked
            // recycled once more. Its old label is left in place, unlike the empty one of a new
            // element.
            element->isRecycle(false);
            return *element;
        }
    }
    WorldCanvasEntity& created = *context.CreateEntity();
    created.AddContext(EEcsContext::Game);
    created.AddLayer(ELayer::First);
    created.AddPrefab(SpeakMessage);
    created.AddElementType(EWorldCanvasUiType::SpeakMessage);
    created.AddLabel(std::string());
    return created;
}

WorldCanvasEntity& WorldCanvasExtensions::CreateMapHomePoint(WorldCanvasContext& worldCanvas, const MapEntity& owner) {
    // Checked before CreateEntity, so a refused owner leaves no half-built element in the context.
    if (!owner.hasId() || !owner.hasPosition() || !owner.hasLocation()) {
        throw Platform::Exception("[WorldCanvasExtensions] A map home point needs an owner with Id, Position and "
                                  "Location, not " +
                                  owner.ToString());
    }
    WorldCanvasEntity& point = *worldCanvas.CreateEntity();
    point.AddLayer(ELayer::First);
    point.AddPrefab(MapHomePoint);
    point.AddContext(EEcsContext::Map);
    point.AddWorldPosition(owner.position().Vector);
    point.AddOwner(owner.id().Value);
    point.AddLabel(owner.location().Name.ToString());
    point.isVisible(true);
    return point;
}

} // namespace Ecs::WorldCanvas
