#pragma once

// Keeping transforms in step: scene objects follow their structure's rotation and parent, a moved
// structure gets its matrix anew, a damageable structure follows its Game entity and a moved NPC
// place sends its NPC there.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/actions/ActionsContextExtensions.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Ecs::Structures {

// The structure's scene object turns about the up axis by the structure's Rotation.
class SynchronizeRotationStructureBehaviour final : public AStructureChildBehaviour, public IOnRotationChangedListener {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
    void OnRotationChanged(StructureEntity& entity) override;
};

// The structure's scene object moves under its new parent's transform, keeping its world position.
class ParentChangedBehaviour final : public AStructureChildBehaviour, public IOnParentChangedListener {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
    void OnParentChanged(StructureEntity& entity, Platform::Engine::SceneObject& parentTransform) override;
};

// The positions of the actions on a structure follow the structure; a door's or stair's side
// actions keep their sides.
void RecalculateActionPositions(ActionsContext& actions, const StructureEntity& structure, const NavmeshSnap& snap);

// What OnSynchronizationStructureSystem keeps.
struct OnSynchronizationStructureSystemNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

class OnSynchronizationStructureSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                               private Platform::Di::Keeps<OnSynchronizationStructureSystemNeeds> {
public:
    OnSynchronizationStructureSystem(const OnSynchronizationStructureSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    NavmeshSnap _snap;
};

// What OnTransformChangedSystem keeps.
struct OnTransformChangedSystemNeeds {
    ActionsContext& _actions;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

// The object's own matrix when it has a scene object, else translation × yaw × unit scale.
// Passages keep the matrix they were made with.
class OnTransformChangedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                       private Platform::Di::Keeps<OnTransformChangedSystemNeeds> {
public:
    OnTransformChangedSystem(const OnTransformChangedSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    NavmeshSnap _snap;
};

// What SynchronizeGameTransformSystem keeps.
struct SynchronizeGameTransformSystemNeeds {
    GameContext& _game;
    CommandContext& _commands;
};

// A moved NPC place gives its NPC (the creature of the same name) a command to walk there.
class SynchronizeGameTransformSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<SynchronizeGameTransformSystemNeeds> {
public:
    SynchronizeGameTransformSystem(const SynchronizeGameTransformSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
