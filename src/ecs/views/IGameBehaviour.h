#pragma once

#include "platform/engine/SceneObject.h"

#include <memory>
#include <vector>

class GameEntity;

namespace Ecs::Games {

// A part of a view on an object under it (a weapon mount, an effect), tied to the view's entity
// together with the view.
class AGameChildBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void Link(GameEntity& entity) = 0;
    virtual void Unlink() {}
};

} // namespace Ecs::Games

namespace Ecs {

// A view that a Game entity can be given: its object's behaviour that the entity's Behaviour
// component holds. Views are made by their objects (AddBehaviour), which is what lets the binding
// hold one by a handle that reads as gone once the object is destroyed.
class IGameBehaviour {
public:
    using ChildList = std::vector<Platform::Engine::Ref<Games::AGameChildBehaviour>>;

    virtual ~IGameBehaviour() = default;

    // The child parts set up in the template, linked to the same entity after the view.
    virtual const ChildList& Children() const = 0;
    virtual void Link(GameEntity& entity) = 0;

    // The handle the entity's Behaviour component holds; empty when the view is on no object.
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Handle();

protected:
    IGameBehaviour() = default;
    IGameBehaviour(const IGameBehaviour&) = default;
    IGameBehaviour& operator=(const IGameBehaviour&) = default;
};

} // namespace Ecs
