#pragma once

// The scene behaviours the map's plan places: what a location's or an event point's behaviour and
// its children are linked to, and the marker behaviour that stops a click from going further.

#include "platform/engine/SceneObject.h"

#include <string>
#include <vector>

class MapEntity;

namespace Ecs::Maps {

// A child behaviour of a map point, linked to the point's Map entity after its parent.
class AMapChildBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void Link(MapEntity& entity) = 0;
};

// A behaviour of the plan that stands for one Map entity, with the children linked after it.
class IMapBehaviour {
public:
    virtual const std::vector<Platform::Engine::Ref<AMapChildBehaviour>>& Children() const = 0;
    virtual void Link(MapEntity& entity) = 0;

protected:
    ~IMapBehaviour() = default;
};

// An event point of the plan; the incidents make a Map entity of each, by its Id.
class EventPointBehaviour final : public Platform::Engine::ABehaviour, public IMapBehaviour {
public:
    std::vector<Platform::Engine::Ref<AMapChildBehaviour>> _children;
    // The point's name.
    std::string Id;

    const std::vector<Platform::Engine::Ref<AMapChildBehaviour>>& Children() const override { return _children; }
    void Link(MapEntity&) override {}
};

// Marks the clickable object after which a click handed on to every object under the pointer stops.
class BlockClickBubbleBehaviour final : public Platform::Engine::ABehaviour {};

} // namespace Ecs::Maps
