/*
 * Turns entity changes into animation requests: an action, a death or a revival is looked up in a
 * clip database and written back onto the creature. Each system's constructor picks the component
 * change that wakes it, Filter drops the entities it cannot use, and React does the writing. The
 * short systems share RequestAnimationClip and the clock behind Now, while a long action writes an
 * enter and loop pair. A spawn point's start goes through a new command entity. An emptied corpse
 * requests no clip at all and sets a flag on the creature instead.
 */
#include "creatures/views/animation/AnimationEventSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/Time.h"

namespace Ecs::Games {

namespace {

using Humans::Enums::EHumanAnimatorAction;
using Humans::Enums::EStateStatus;
using Platform::Ecs::GroupEvent;

} // namespace

void RequestAnimationClip(GameEntity& agent, const std::string& name, const AnimationClipRef& clip, float now) {
    if (clip) {
        GameContextExtensions::SetAnimationClip(agent, name, clip, now);
    } else {
        // This path goes around SetAnimationClip, so the time passed in now plays no part for the
        // none clip.
        agent.ReplaceAnimationClip(name, nullptr);
    }
}

// Each call makes a new entity, so two starts for one creature give two commands. The command
// comes back without its payload: the caller must add the clips or the action to the returned
// reference.
CommandEntity& CreateCommand(CommandContext& commands, InstanceId owner, Plan::EActionType action) {
    CommandEntity& command = *commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(owner);
    command.AddInteractAction(action);
    return command;
}

// Short actions ------------------------------------------------------------------------------------

AShortAnimationRequestSystem::AShortAnimationRequestSystem(const AShortAnimationRequestSystemNeeds& needs,
                                                           GameContext& game, const Platform::Ecs::Matcher& trigger,
                                                           GroupEvent groupEvent)
    : AReactiveSystem(game.CreateCollector(trigger, groupEvent)), Keeps(needs) {}

// Read for each entity rather than once per batch, and narrowed to the float that
// RequestAnimationClip takes.
float AShortAnimationRequestSystem::Now() const { return static_cast<float>(_time.ScaledTimeSinceStart()); }

SetAnimationEventSystem::SetAnimationEventSystem(GameContext& game, IAnimationsDatabase& animations,
                                                 Platform::Engine::ITime& time)
    : AShortAnimationRequestSystem({animations, time}, game, GameMatcher::Animation(), GroupEvent::Added) {}

// The action is checked along with the player because React reads animation().Action, and the
// component may be gone again by the time a collected creature is handled.
bool SetAnimationEventSystem::Filter(GameEntity* entity) {
    return entity->hasAnimationPlayer() && entity->hasAnimation();
}

void SetAnimationEventSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        agent->isActiveIK(false);
        RequestAnimationClip(*agent, "", _animations.Get(agent->animation().Action), Now());
        // Running is set for the none clip too, so a request without a clip goes through the same
        // states as one with a clip.
        agent->ReplaceAnimationState(EStateStatus::Running);
    }
}

// Long actions -------------------------------------------------------------------------------------

SetLongAnimationEventSystem::SetLongAnimationEventSystem(const SetLongAnimationEventSystemNeeds& needs,
                                                         GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::AnimationLong(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// The long action itself is not asked for here: its absence is what React takes as the signal to
// stop, so testing for it would lose every removal.
bool SetLongAnimationEventSystem::Filter(GameEntity* entity) { return entity->hasAnimationPlayer(); }

void SetLongAnimationEventSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        if (agent->hasAnimationLong()) {
            const LongAnimationEntry entry = _animations.Get(agent->animationLong().Action);
            // Both clips must be there: an entry with Enter but no Loop also takes the none clip
            // below.
            if (entry.Enter && entry.Loop) {
                agent->ReplaceAnimationClipLoop(entry.Enter, entry.Loop);
            } else {
                // A loop without clips would never end: the none clip ends the request at once.
                RequestAnimationClip(*agent, "", nullptr, static_cast<float>(_time.ScaledTimeSinceStart()));
            }
            agent->ReplaceAnimationState(EStateStatus::Running);
        } else {
            // The none clip under this name replaces the clip request only. The loop is a
            // component of its own and has to be taken off separately.
            agent->ReplaceAnimationClip("Stop", nullptr);
            // An action that started without clips never got a loop component, so there may be
            // nothing to remove.
            if (agent->hasAnimationClipLoop()) agent->RemoveAnimationClipLoop();
            agent->ReplaceAnimationState(EStateStatus::Success);
        }
    }
}

// Death and revival --------------------------------------------------------------------------------

PlayAnimationWhenAgentIsDeadSystem::PlayAnimationWhenAgentIsDeadSystem(GameContext& game,
                                                                       IAnimationsDatabase& animations,
                                                                       Platform::Engine::ITime& time)
    : AShortAnimationRequestSystem({animations, time}, game, GameMatcher::Dead(), GroupEvent::Added) {}

bool PlayAnimationWhenAgentIsDeadSystem::Filter(GameEntity* entity) {
    // A state machine requests the same clip on entering its dead state.
    return entity->isDead() && entity->hasAnimationPlayer() && !entity->isFsmBrain();
}

void PlayAnimationWhenAgentIsDeadSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        // For Die, ShortAnimationsDatabase draws one clip from a list, so creatures that die in
        // the same batch can fall differently.
        RequestAnimationClip(*agent, "Death", _animations.Get(EHumanAnimatorAction::Die), Now());
    }
}

PlayAnimationWhenAgentIsReviveSystem::PlayAnimationWhenAgentIsReviveSystem(GameContext& game,
                                                                           IAnimationsDatabase& animations,
                                                                           Platform::Engine::ITime& time)
    : AShortAnimationRequestSystem({animations, time}, game, GameMatcher::Dead(), GroupEvent::Removed) {}

// Dead is tested again because a creature may have died anew since the removal was collected, and
// it must not get up then.
bool PlayAnimationWhenAgentIsReviveSystem::Filter(GameEntity* entity) {
    return !entity->isDead() && entity->hasAnimationPlayer();
}

void PlayAnimationWhenAgentIsReviveSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        RequestAnimationClip(*agent, "Revive", _animations.Get(EHumanAnimatorAction::Revive), Now());
    }
}

// Spawn points -------------------------------------------------------------------------------------

NpcSpawnPointAddedSetStartAnimationSystem::NpcSpawnPointAddedSetStartAnimationSystem(
    const NpcSpawnPointAddedSetStartAnimationSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::SpawnPoint())), Keeps(needs) {}

bool NpcSpawnPointAddedSetStartAnimationSystem::Filter(GameEntity* entity) { return entity->hasSpawnPoint(); }

void NpcSpawnPointAddedSetStartAnimationSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        const StructureEntity* point = GetEntityWithName(_structures, agent->spawnPoint().Value);
        // An unknown point name, a point that asks for no animation and a sleeping point all leave
        // the creature as it is. It is not tried again when the point wakes, since only a change
        // of the creature's own spawn point collects it.
        if (point == nullptr || !point->hasStartLongAnimationOnSpawn() || point->isSleeping()) continue;
        // The command is the creature's own: without an id there is no owner to give it.
        if (!agent->hasId()) continue;
        const auto& start = point->startLongAnimationOnSpawn();
        // A looped start has its clips looked up here and carried by the command; the other kind
        // carries just the action's value.
        if (start.IsLooped) {
            const LongAnimationEntry entry = _animations.Get(start.Value);
            CommandEntity& command =
                CreateCommand(_commands, agent->id().Value, Plan::EActionType::PlayLoopedAnimation);
            command.AddAnimationClipLoop(entry.Enter, entry.Loop);
        } else {
            CommandEntity& command = CreateCommand(_commands, agent->id().Value, Plan::EActionType::PlayLongAnimation);
            command.AddAnimationLong(start.Value);
        }
    }
}

// Emptied corpses ----------------------------------------------------------------------------------

PlayAgentDeadTweenAnimationIsContainerEmptySystem::PlayAgentDeadTweenAnimationIsContainerEmptySystem(
    const PlayAgentDeadTweenAnimationIsContainerEmptySystemNeeds& needs, StorekeeperContext& containers)
    : AReactiveSystem(containers.CreateCollector(StorekeeperMatcher::Empty())), Keeps(needs) {}

// Containers of other types run empty too and are dropped here. The component is tested first
// because its value is read right after.
bool PlayAgentDeadTweenAnimationIsContainerEmptySystem::Filter(StorekeeperEntity* entity) {
    return entity->hasContainerType() && entity->containerType().Value == Storekeeper::EContainerType::Corpse;
}

void PlayAgentDeadTweenAnimationIsContainerEmptySystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        if (!container->hasOwner()) continue;
        // Two steps by id lead to the creature: the container's owner is a structure, and that
        // structure's owner is the creature. A missing link at either step skips the container
        // quietly.
        const StructureEntity* structure = GetEntityWithId(_structures, container->owner().Id);
        if (structure == nullptr || !structure->hasOwner()) continue;
        GameEntity* creature = GetEntityWithId(_game, structure->owner().Id);
        // Death is judged at this moment, so a creature revived before its container ran empty
        // stays visible.
        if (creature != nullptr && creature->isDead()) creature->isHiddenForever(true);
    }
}

} // namespace Ecs::Games
