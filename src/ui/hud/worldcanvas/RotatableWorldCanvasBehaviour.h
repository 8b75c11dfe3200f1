#pragma once

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Ecs::WorldCanvas {

// The part of an element's template that lets it turn into a border arrow when it leaves the
// screen. Its rotation handler keeps the given parts (labels) upright while the arrow turns; no
// element registers it, so the whole mark turns.
class RotatableWorldCanvasBehaviour final : public Platform::Engine::ABehaviour,
                                            public IWorldCanvasChildBehaviour,
                                            public IOnRotationChangedListener {
public:
    void Link(WorldCanvasEntity& entity) override;
    void OnRotationChanged(WorldCanvasEntity& entity) override;

    // The object that turns, and those that keep upright.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _root;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _nonRotatable;
};

} // namespace Ecs::WorldCanvas
