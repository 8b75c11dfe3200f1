#pragma once

// The rain that follows the player: a factory that copies the rain template under a parent, and the
// pool of rains handed out and taken back over it.

#include "core/pools/APrefabPool.h"
#include "platform/core/Exception.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/scene/SceneElementBehaviours.h"

namespace Ecs::Duderos {

// A new copy of the rain template under the parent, raining there.
class RainFactory final : public Dudero::ABehaviourFactory<RainBehaviour>, public Zelk::IPrefabFactory<RainBehaviour> {
public:
    using ABehaviourFactory::ABehaviourFactory;

    using ABehaviourFactory::Create;
    RainBehaviour& Create(Platform::Engine::SceneObject* parent) override {
        if (parent == nullptr) throw Platform::Exception("a rain is made under a parent");
        RainBehaviour& made = ABehaviourFactory::Create(*parent);
        made.SetParent(parent);
        return made;
    }
};

// A rain handed out again is put under its new parent before it starts there: the rain itself only
// starts and stops.
class RainPool final : public Zelk::APrefabPool<RainBehaviour> {
public:
    explicit RainPool(RainFactory& factory) : APrefabPool(factory) {}

    RainBehaviour& Get(Platform::Engine::SceneObject* parent) {
        RainBehaviour& rain = APrefabPool::Get(parent);
        if (rain.Owner().Parent() != parent) {
            rain.Owner().SetParent(parent);
            rain.SetParent(parent);
        }
        return rain;
    }
};

} // namespace Ecs::Duderos
