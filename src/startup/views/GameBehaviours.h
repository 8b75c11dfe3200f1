#pragma once

// Least stand-ins of the creature views: the plain view, the player's and the main camera's. The
// creature feature completes them.

#include "ecs/keys/Ecs/Games/ViewReferences.h"
#include "platform/camera/Camera.h"
#include "platform/engine/SceneObject.h"
#include "startup/pools/AEcsBehaviour.h"
#include "startup/views/IGameBehaviour.h"

namespace Ecs::Games::Behaviours {

// The plain view of a Game entity. Letting the entity go lets its child parts go too.
class GameBehaviour : public AEcsBehaviour, public IGameBehaviour {
public:
    using AEcsBehaviour::Link;

    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;

    // Template set-up: the first child part on that object.
    void AddChild(Platform::Engine::SceneObject& object);

protected:
    void Unlink() override;

private:
    ChildList _children;
};

// The player's view.
class PlayerBehaviour final : public GameBehaviour {};

// The main camera's view: linked, its entity holds the engine camera in use (ActualCamera).
class CameraBehaviour final : public AEcsBehaviour, public IGameBehaviour {
public:
    using AEcsBehaviour::Link;

    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;

    // Template set-up: the camera is held by its handle, which reads as gone with its object.
    void SetCamera(Platform::Cameras::Camera& camera);
    void AddChild(Platform::Engine::SceneObject& object);

protected:
    // The entity keeps ActualCamera only while it still is this view's camera: a pooled camera
    // view linked to a later entity adds it there again.
    void Unlink() override;

private:
    CameraRef _camera;
    ChildList _children;
};

} // namespace Ecs::Games::Behaviours
