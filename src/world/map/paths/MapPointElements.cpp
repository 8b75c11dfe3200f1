/*
 * Keeps up to four optional values for a world-space element in one table keyed by the element's
 * creation index. Writers create the entry on first use and set a single field, leaving the others
 * as they were. Readers go through Find, which never adds an entry, so asking about an unknown
 * element leaves the table unchanged.
 */
#include "world/map/paths/MapPointElements.h"

#include "ecs/WorldCanvas/WorldCanvasEntity.h"

namespace Ecs::Maps {

void MapPointElements::ReplaceWorldPosition(WorldCanvasEntity& element, const Platform::Vector3& position) {
    // The index operator inserts an entry of empty optionals when the element is new, so after
    // this write alone Float, Boolean and IsVisible still answer none.
    _values[element.creationIndex()].WorldPosition = position;
}

void MapPointElements::ReplaceFloat(WorldCanvasEntity& element, float value) {
    _values[element.creationIndex()].Float = value;
}

void MapPointElements::ReplaceBoolean(WorldCanvasEntity& element, bool value) {
    _values[element.creationIndex()].Boolean = value;
}

void MapPointElements::IsVisible(WorldCanvasEntity& element, bool visible) {
    _values[element.creationIndex()].Visible = visible;
}

const MapPointElements::Values* MapPointElements::Find(const WorldCanvasEntity& element) const {
    const auto found = _values.find(element.creationIndex());
    // The pointer leads into the map's own node, so later insertions do not invalidate it.
    return found != _values.end() ? &found->second : nullptr;
}

std::optional<Platform::Vector3> MapPointElements::WorldPosition(const WorldCanvasEntity& element) const {
    const Values* values = Find(element);
    return values != nullptr ? values->WorldPosition : std::nullopt;
}

std::optional<float> MapPointElements::Float(const WorldCanvasEntity& element) const {
    const Values* values = Find(element);
    return values != nullptr ? values->Float : std::nullopt;
}

std::optional<bool> MapPointElements::Boolean(const WorldCanvasEntity& element) const {
    const Values* values = Find(element);
    return values != nullptr ? values->Boolean : std::nullopt;
}

std::optional<bool> MapPointElements::IsVisible(const WorldCanvasEntity& element) const {
    const Values* values = Find(element);
    return values != nullptr ? values->Visible : std::nullopt;
}

} // namespace Ecs::Maps
