/*
 * Ties root views to their Game entities: linking puts the view's components, listeners and touch
 * callbacks on the entity, and unlinking takes back what would still point at the view. Child
 * parts are collected at template set-up through ChildOf and let go through UnlinkChildren.
 * Creature and structure views share ApplyVisibility, which their visibility listener calls on
 * each change. The camera view instead lends the entity its camera and removes it on unlinking
 * only if it is still the same one.
 */
#include "creatures/views/GameBehaviours.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ecs::Games::Behaviours {

namespace {

// Finds the part at set-up, so an object without one fails here with the view's name in the
// message, not later at a link. The throw comes before the caller's push_back, which leaves its
// list as it was.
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
        // A part destroyed before its view reads as null and is passed over.
        if (AGameChildBehaviour* part = child.Get()) part->Unlink();
    }
}

// The trigger's touches become the entity's last collisions.
void ReportTouches(::Behaviours::CharacterTriggerCollider& trigger, GameEntity& entity) {
    // The callbacks hold the entity by plain reference, so they must not fire after it is gone.
    // They are assigned, so linking again sends touches to the new entity alone.
    trigger.OnTriggerEnterCallback = [&entity](Platform::Physics::ACollider& other) {
        entity.ReplaceLastCollisionEnter(other.GetRef());
    };
    trigger.OnTriggerExitCallback = [&entity](Platform::Physics::ACollider& other) {
        entity.ReplaceLastCollisionExit(other.GetRef());
    };
}

template <class TView>
ListenerRef<IOnVisibleChangedListener> VisibilityListener(TView& view) {
    return BehaviourListener<IOnVisibleChangedListener>(view);
}

void RemoveVisibilityListener(GameEntity& entity, const IOnVisibleChangedListener* listener) {
    // Another view may have replaced the listener since, and that one must stay. The order
    // matters: the component is read only on an enabled entity that has it.
    if (entity.isEnabled() && entity.hasOnVisibleChangedListener() &&
        entity.onVisibleChangedListener().Reference.Is(listener)) {
        entity.RemoveOnVisibleChangedListener();
    }
}

} // namespace

void ApplyVisibility(const GameEntity& entity, const MeshList& meshes) {
    // This comes before the hidden-for-ever test, so an always-visible entity without Visible
    // keeps its meshes as they are even when it is hidden for ever.
    if (entity.isAlwaysVisible() && !entity.isVisible()) return;
    const bool shown = entity.isVisible() && !entity.isHiddenForever();
    for (const auto& mesh : meshes) {
        if (Platform::Engine::SceneObject* object = mesh.Get()) object->SetActive(shown);
    }
}

// Plain view ----------------------------------------------------------------------------------

void GameBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

void GameBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    _children.push_back(ChildOf(object, "GameBehaviour"));
}

// The list itself stays filled, so a view linked again still has its parts.
void GameBehaviour::Unlink() { UnlinkChildren(_children); }

// Creatures -----------------------------------------------------------------------------------

void ACreatureBehaviour::Link(GameEntity& entity) {
    GameBehaviour::Link(entity);
    // Kept for Unlink, which needs the entity to take the listener off.
    _agent = &entity;
    entity.isNavigationAgent(true);
    entity.isDestinationReached(true);
    if (_hasTriggerCallbacks) {
        if (::Behaviours::CharacterTriggerCollider* trigger = _characterTrigger.Get()) ReportTouches(*trigger, entity);
    }
    GameContextExtensions::SetOperate(entity, EGameOperate::None, true);
    entity.ReplaceAgentSoundType(_agentSoundType);
    entity.ReplaceOnVisibleChangedListener(VisibilityListener(*this));
    // The listener hears only later changes, so the present state is applied by hand. Views built
    // without this flag keep their meshes as they are until the first change.
    if (_visibilityAtLink) ApplyVisibility(entity, _meshes);
}

void ACreatureBehaviour::Unlink() {
    GameBehaviour::Unlink();
    // Must come before the reset below, which drops the entity. With no agent held there is no
    // listener to remove.
    if (_agent != nullptr) RemoveVisibilityListener(*_agent, this);
    _agent.Reset();
    if (::Behaviours::CharacterTriggerCollider* trigger = _characterTrigger.Get()) trigger->Clear();
}

void ACreatureBehaviour::OnVisibleChanged(GameEntity& entity) { ApplyVisibility(entity, _meshes); }

// Structures ----------------------------------------------------------------------------------

void StructureGameBehaviour::Link(GameEntity& entity) {
    entity.isDestinationReached(true);
    if (::Behaviours::CharacterTriggerCollider* trigger = _characterTrigger.Get()) ReportTouches(*trigger, entity);
    entity.AddAgentSoundType(_agentSoundType);
    entity.ReplaceOnVisibleChangedListener(VisibilityListener(*this));
    entity.AddAnimationExecuteEvent({});
}

void StructureGameBehaviour::OnVisibleChanged(GameEntity& entity) { ApplyVisibility(entity, _meshes); }

void StructureGameBehaviour::OnValidate() {
    // A trigger set by hand wins, and calling this again changes nothing while that trigger lives.
    if (_characterTrigger) return;
    ::Behaviours::CharacterTriggerCollider* trigger = Owner().GetBehaviour<::Behaviours::CharacterTriggerCollider>();
    if (trigger == nullptr) trigger = &Owner().AddBehaviour<::Behaviours::CharacterTriggerCollider>();
    SetTrigger(*trigger);
}

void StructureGameBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    _children.push_back(ChildOf(object, "StructureGameBehaviour"));
}

void StructureGameBehaviour::OnDestroy() {
    if (::Behaviours::CharacterTriggerCollider* trigger = _characterTrigger.Get()) trigger->Clear();
}

// Cameras -------------------------------------------------------------------------------------

void CameraBehaviour::Link(GameEntity& entity) {
    // SetCamera has to run before the link: the entity is given the handle as it stands now.
    AEcsBehaviour::Link(entity);
    entity.AddActualCamera(_camera);
}

void CameraBehaviour::SetCamera(Platform::Cameras::Camera& camera) {
    _camera = camera.Owner().GetBehaviourRefTo(camera);
}

void CameraBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    _children.push_back(ChildOf(object, "CameraBehaviour"));
}

void CameraBehaviour::Unlink() {
    // Needs a linked entity, which is used at once, and a GameEntity, since the cast does not
    // check.
    auto* entity = static_cast<GameEntity*>(LinkedEntity());
    // A destroyed entity has lost its components already.
    if (entity->isEnabled() && entity->hasActualCamera() && entity->actualCamera().Reference.Get() == _camera.Get()) {
        entity->RemoveActualCamera();
    }
    // Done in every case, also when the entity is gone or holds another camera.
    UnlinkChildren(_children);
}

void CameraViewBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

void CameraViewBehaviour::AddChild(Platform::Engine::SceneObject& object) {
    _children.push_back(ChildOf(object, "CameraViewBehaviour"));
}

// Link adds no component of its own here, so only the parts are left to let go.
void CameraViewBehaviour::Unlink() { UnlinkChildren(_children); }

} // namespace Ecs::Games::Behaviours
