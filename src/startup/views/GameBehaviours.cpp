/*
 * Ties views to game entities and passes an unlink on to their child parts. AddChild collects the
 * parts, Link connects the entity, and Unlink walks the parts; the camera view also puts its
 * camera on the entity at Link and takes it back at Unlink.
 */
#include "startup/views/GameBehaviours.h"

#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

namespace Ecs {

Platform::Engine::Ref<Platform::Engine::ABehaviour> IGameBehaviour::Handle() {
    // An implementer that is not also an ABehaviour has no owner object to ask, so it yields an
    // empty reference.
    auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(this);
    if (behaviour == nullptr) return {};
    return behaviour->Owner().GetBehaviourRef(*behaviour);
}

} // namespace Ecs

namespace Ecs::Games::Behaviours {

namespace {

Platform::Engine::Ref<AGameChildBehaviour> ChildOf(Platform::Engine::SceneObject& object, const char* view) {
    auto child = object.GetBehaviourRef<AGameChildBehaviour>();
    if (!child) {
        throw Platform::Exception(std::string("[") + view + "] \"" + object.Name() + "\" has no child part",
                                  "Add the part to the object before adding it to the view.");
    }
    return child;
}

void UnlinkChildren(const IGameBehaviour::ChildList& children) {
    for (const auto& child : children) {
        if (AGameChildBehaviour* part = child.Get()) part->Unlink();
    }
}

} // namespace

void GameBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

void GameBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    _children.push_back(ChildOf(object, "GameBehaviour"));
}

void GameBehaviour::Unlink() { UnlinkChildren(_children); }

void CameraBehaviour::Link(GameEntity& entity) {
    AEcsBehaviour::Link(entity);
    // Hands on _camera as it stands, so SetCamera has to run before Link.
    entity.AddActualCamera(_camera);
}

void CameraBehaviour::SetCamera(Platform::Cameras::Camera& camera) {
    _camera = camera.Owner().GetBehaviourRefTo(camera);
}

void CameraBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    _children.push_back(ChildOf(object, "CameraBehaviour"));
}

void CameraBehaviour::Unlink() {
    // Needs an earlier Link, which supplies the entity used here.
    auto* entity = static_cast<GameEntity*>(LinkedEntity());
    // A destroyed entity has lost its components already.
    if (entity->isEnabled() && entity->hasActualCamera() && entity->actualCamera().Reference.Get() == _camera.Get()) {
        // Reached only while the entity still points to this view's camera, so a different one set
        // since is left alone.
        entity->RemoveActualCamera();
    }
    UnlinkChildren(_children);
}

} // namespace Ecs::Games::Behaviours
