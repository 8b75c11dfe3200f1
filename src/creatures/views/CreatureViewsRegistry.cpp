// The creature view classes the installers bind: animation requests and databases, the creatures'
// event handlers, hand inverse kinematics, ragdolls and the replays to newly made scene objects. The composition

#include "creatures/views/FootstepsBehaviour.h"
#include "creatures/views/HandInverseKinematics.h"
#include "creatures/views/RagdollBehaviour.h"
#include "creatures/views/SceneObjectRefresh.h"
#include "creatures/views/animation/AnimationEventSystems.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "creatures/views/animation/CharacterAnimationStates.h"
#include "creatures/views/skins/SkinSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each call pairs a class, given as the template argument, with a text key spelled like the
// class's own name without its namespaces. Nothing here derives one from the other: renaming a
// class stops its line from compiling, but the string stays as it was and has to be changed by
// hand. The registry comes in by reference, so the additions stay with the caller's object, and
// the function keeps no state of its own.
void RegisterCreatureViews(Composition::Registry& registry) {
    registry.Add<Ecs::Games::ShortAnimationsDatabase>("ShortAnimationsDatabase");
    registry.Add<Ecs::Games::LongAnimationsDatabase>("LongAnimationsDatabase");
    registry.Add<Ecs::Games::AnimationsDatabase>("AnimationsDatabase");
    registry.Add<Ecs::Games::SetLongAnimationEventSystem>("SetLongAnimationEventSystem");
    registry.Add<Ecs::Games::SetAnimationEventSystem>("SetAnimationEventSystem");
    registry.Add<Ecs::Games::PlayAnimationWhenAgentIsDeadSystem>("PlayAnimationWhenAgentIsDeadSystem");
    registry.Add<Ecs::Games::PlayAgentDeadTweenAnimationIsContainerEmptySystem>(
        "PlayAgentDeadTweenAnimationIsContainerEmptySystem");
    registry.Add<Ecs::Games::NpcSpawnPointAddedSetStartAnimationSystem>("NpcSpawnPointAddedSetStartAnimationSystem");
    registry.Add<Ecs::Games::CharacterAnimationStateProvider>("CharacterAnimationStateProvider");
    registry.Add<Ecs::Games::ChangeCharacterAnimationExecuteEventSystem>("ChangeCharacterAnimationExecuteEventSystem");
    registry.Add<Ecs::Games::NestCharacterState>("NestCharacterState");
    registry.Add<Ecs::Games::PlayAnimationWhenAgentIsReviveSystem>("PlayAnimationWhenAgentIsReviveSystem");
    registry.Add<Ecs::Games::IkActivateSystem>("IkActivateSystem");
    registry.Add<Ecs::Games::ActivateRagdollWhenAgentIsDeadSystem>("ActivateRagdollWhenAgentIsDeadSystem");
    registry.Add<Ecs::Games::UpdateGameComponentsAfterInitializePrefabSystem>(
        "UpdateGameComponentsAfterInitializePrefabSystem");
    registry.Add<Ecs::Games::UpdateGameComponentsStrategy>("UpdateGameComponentsStrategy");
    // The keys from here on differ by a word or two, and a key copied from a neighbouring line
    // still compiles, because the string is not checked against the type.
    registry.Add<Ecs::Games::UpdateGameEntitiesCommand>("UpdateGameEntitiesCommand");
    registry.Add<Ecs::Games::UpdateGameEntitiesInGameCommand>("UpdateGameEntitiesInGameCommand");
    registry.Add<Ecs::Games::UpdateDeadGameEntitiesInGameCommand>("UpdateDeadGameEntitiesInGameCommand");
    registry.Add<Ecs::Games::GameReparentSystem>("GameReparentSystem");
    registry.Add<Ecs::Games::SynchronizeInventoryPlayerSkinSystem>("SynchronizeInventoryPlayerSkinSystem");
    registry.Add<Ecs::Games::SynchronizeInventoryPlayerClothesSystem>("SynchronizeInventoryPlayerClothesSystem");
    registry.Add<Ecs::Games::InventoryPlayerShowClothesChangedSystem>("InventoryPlayerShowClothesChangedSystem");
    registry.Add<Ecs::Games::ApplyPlayerSharedSkinChangesToGameSystem>("ApplyPlayerSharedSkinChangesToGameSystem");
    // This class sits one namespace deeper than the others, yet its key is just as bare. It
    // receives the footprint behaviour and the signal bus as references inside
    // FootstepsControllerNeeds, so both must outlive it.
    registry.Add<Ecs::Games::Behaviours::FootstepsController>("FootstepsController");
}

} // namespace Registries
