#pragma once

// The root views of creatures, structures and cameras: the behaviour a Game entity's scene object
// carries, linked to the entity before the child behaviours listed in it.

#include "creatures/keys/ViewReferences.h"
#include "creatures/sound/keys/Sound/EAgentSoundType.h"
#include "creatures/views/CharacterTriggerCollider.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/camera/Camera.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Ecs::Games::Behaviours {

using MeshList = std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>;

// Shows or hides the meshes by the entity's visibility. An always-visible creature that loses
// Visible keeps what it shows; hidden for ever wins over Visible.
void ApplyVisibility(const GameEntity& entity, const MeshList& meshes);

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

// The shared link of the player's, animals' and nests' views: a navigation agent standing where it
// is, with its operate flags, sound type and visibility.
class ACreatureBehaviour : public GameBehaviour, public IOnVisibleChangedListener {
public:
    void Link(GameEntity& entity) override;
    void OnVisibleChanged(GameEntity& entity) override;

    // Template set-up.
    void SetTrigger(::Behaviours::CharacterTriggerCollider& trigger) {
        _characterTrigger = trigger.Owner().GetBehaviourRefTo(trigger);
    }
    void AddMesh(Platform::Engine::SceneObject& mesh) { _meshes.push_back(mesh.GetRef()); }
    void SetAgentSoundType(Sound::EAgentSoundType type) { _agentSoundType = type; }

protected:
    ACreatureBehaviour(bool hasTriggerCallbacks, bool visibilityAtLink)
        : _hasTriggerCallbacks(hasTriggerCallbacks), _visibilityAtLink(visibilityAtLink) {}

    void Unlink() override;
    GameEntity* Agent() const { return _agent.Get(); }

private:
    Platform::Engine::Ref<::Behaviours::CharacterTriggerCollider> _characterTrigger;
    MeshList _meshes;
    Sound::EAgentSoundType _agentSoundType = Sound::EAgentSoundType::None;
    Platform::Ecs::EntityRef<GameEntity> _agent{"ACreatureBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    bool _hasTriggerCallbacks;
    bool _visibilityAtLink;
};

// The player's view: its trigger reports touches, and its visibility holds from the link on.
class PlayerBehaviour final : public ACreatureBehaviour {
public:
    PlayerBehaviour() : ACreatureBehaviour(true, true) {}
};

// An animal's view.
class AnimalBehaviour final : public ACreatureBehaviour {
public:
    AnimalBehaviour() : ACreatureBehaviour(false, false) {}
};

// A nest's view: its trigger reports touches.
class NestBehaviour final : public ACreatureBehaviour {
public:
    NestBehaviour() : ACreatureBehaviour(true, false) {}
};

// The view of an interactive structure. Its link outlives the entity's end: the structure's own
// teardown unlinks it.
class StructureGameBehaviour final : public Platform::Engine::ABehaviour,
                                     public IGameBehaviour,
                                     public IOnVisibleChangedListener {
public:
    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;
    void OnVisibleChanged(GameEntity& entity) override;

    // Template set-up. Without a trigger, the one on this object is taken, or one is added.
    void OnValidate();
    void AddChild(Platform::Engine::SceneObject& object);
    void SetTrigger(::Behaviours::CharacterTriggerCollider& trigger) {
        _characterTrigger = trigger.Owner().GetBehaviourRefTo(trigger);
    }
    void AddMesh(Platform::Engine::SceneObject& mesh) { _meshes.push_back(mesh.GetRef()); }
    void SetAgentSoundType(Sound::EAgentSoundType type) { _agentSoundType = type; }

protected:
    void OnDestroy() override;

private:
    ChildList _children;
    Platform::Engine::Ref<::Behaviours::CharacterTriggerCollider> _characterTrigger;
    MeshList _meshes;
    Sound::EAgentSoundType _agentSoundType = Sound::EAgentSoundType::None;
};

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

// The gameplay camera's view: the three virtual cameras other features make live by priority.
class CameraViewBehaviour final : public AEcsBehaviour, public IGameBehaviour {
public:
    using AEcsBehaviour::Link;

    const ChildList& Children() const override { return _children; }
    void Link(GameEntity& entity) override;
    void AddChild(Platform::Engine::SceneObject& object);

    VirtualCameraRef Far;
    VirtualCameraRef Near;
    VirtualCameraRef Building;

protected:
    void Unlink() override;

private:
    ChildList _children;
};

} // namespace Ecs::Games::Behaviours
