/*
 * Runs the fighting side of a creature: pursuit picks a target, stores it as VigilantTarget and
 * walks towards it, and the attack state then strikes whatever that component names. Attack and
 * ability states report their end through triggers on the FSM entity, the first when its command
 * is gone, the second from the status of a behaviour tree. The command id and the tree copy are
 * kept on the state entity, so Update finds what Enter made. Spawning minions happens wholly in
 * Enter, and the Angry component it puts on them is what pursuit looks at first.
 */
#include "ai/npc/states/CombatStates.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/states/NpcStateHelpers.h"
#include "ai/npc/trees/BehaviourTreeSystems.h"
#include "ai/npc/trees/TreeTable.h"
#include "commands/CommandContextExtensions.h"
#include "commands/listeners/CommandListeners.h"
#include "core/math/ProjectileUtilities.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Ecs::Fsm {

using Games::GameContextExtensions;
using Handlers::CommandContextExtensions;
using Platform::Vector2;
using Platform::Vector3;

// Pursuit -----------------------------------------------------------------------------------------

void PursueTargetState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    agent.isHostile(true);
    Pursue(SettingsOf<PursueStateSettings>(state, "PursueTargetState"), agent);
}

void PursueTargetState::Update(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const PursueStateSettings& settings = SettingsOf<PursueStateSettings>(state, "PursueTargetState");
    // Arrival re-plans at once; the short circuit then leaves the pause untouched on that pass.
    if (agent.isDestinationReached() ||
        GameContextExtensions::Pause(agent, PauseId, settings.Pause, false, NpcStateHelpers::Now(_time))) {
        Pursue(settings, agent);
    }
}

// The re-plan pause stays: the followers' pursuit counts on the same deadline.
void PursueTargetState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    GameContextExtensions::StopMovement(agent, false);
}

void PursueTargetState::Pursue(const PursueStateSettings& settings, GameEntity& agent) {
    GameEntity* target = FindTarget(agent);
    if (target == nullptr) return;
    // Stored before the range test below, because AttackState::Enter reads its target from here
    // even when no walk is needed.
    agent.ReplaceVigilantTarget(target->id().Value);
    const Vector3 destination = GetDestination(settings, agent, *target);
    // Measured to where the target stands now, not to the predicted destination. An agent already
    // in range gets no walk command; one without weapon parameters walks regardless.
    if (agent.hasWeaponParameters() && GameContextExtensions::IsInWeaponAttackRange(agent, target->position().Vector))
        return;
    CommandEntity& walk =
        CommandContextExtensions::CreateCommand(_commands, agent.id().Value, ::Plan::EActionType::Goto);
    walk.AddPosition(destination);
}

// A creature without a sheet, or with a sheet that has no health, answers false and so remains a
// possible target.
bool PursueTargetState::HasNoHealth(const GameEntity& creature) const {
    const UmpireEntity* sheet = GetEntityWithId(_umpire, creature.id().Value);
    return sheet != nullptr && sheet->hasHealth() && std::abs(sheet->health().Value) < NoHealth;
}

// Compares squares to spare the root: offsets of 3 and 4 give 25, which is in range for a Squared
// of 25. An agent without the component has nothing in range.
bool PursueTargetState::IsInRange(const GameEntity& agent, const GameEntity& other) {
    if (!agent.hasAttackSeniorRange()) return false;
    return (agent.position().Vector - other.position().Vector).SqrMagnitude() <= agent.attackSeniorRange().Squared;
}

// Tries the grudge, then the kept target, then the heaviest one, and last may hand the choice over
// to the player. It can return null, also when there is no player to hand over to, and Pursue then
// does nothing.
GameEntity* PursueTargetState::FindTarget(GameEntity& agent) {
    if (agent.hasAngry()) {
        // A valid grudge wins outright: it skips the health test and the senior rule further down.
        GameEntity* forced = NpcStateHelpers::Find(_game, agent.angry().Target);
        if (forced != nullptr && GameContextExtensions::IsValidTarget(*forced)) return forced;
        // A grudge whose target is gone or no longer valid is dropped, so later passes go straight
        // to the ordinary choice.
        agent.RemoveAngry();
    }
    GameEntity* candidate = nullptr;
    if (agent.hasVigilantTarget()) {
        GameEntity* kept = NpcStateHelpers::Find(_game, agent.vigilantTarget().Id);
        // A kept target with subordinates must also stay within AttackSeniorRange. With a Squared
        // of 100, one 12 units away gives 144 and is let go, and the heaviest target is taken
        // instead.
        if (kept != nullptr && GameContextExtensions::IsValidTarget(*kept) && !HasNoHealth(*kept) &&
            (!kept->hasSubordinates() || IsInRange(agent, *kept)))
            candidate = kept;
    }
    if (candidate == nullptr) candidate = NpcStateHelpers::HeaviestTarget(_game, agent);
    if (candidate == nullptr) return nullptr;
    // Only the player has followers: a follower near its senior, or down, hands the fight to the player.
    if (candidate->hasSenior()) {
        const GameEntity* senior = NpcStateHelpers::Find(_game, candidate->senior().Id);
        // The range runs from the agent to the senior, not from the follower to its senior. A
        // retreating follower is not exchanged here and stays the target unless its health is
        // gone.
        if (senior != nullptr && !senior->isDead() && !candidate->isRetreat() && IsInRange(agent, *senior))
            return _game.playerEntity();
    }
    // The kept target has passed this test already; it matters for one chosen by weight.
    if (HasNoHealth(*candidate)) return _game.playerEntity();
    return candidate;
}

Vector3 PursueTargetState::GetDestination(const PursueStateSettings& settings, const GameEntity& agent,
                                          const GameEntity& target) {
    const Vector3 from = agent.position().Vector;
    const Vector3 at = target.position().Vector;
    // Prediction needs both the target's wish to move and its speed; if either is missing, the
    // agent heads for where the target stands.
    if (settings.ShouldPredictPath && target.hasMovementDesire() && target.hasMovementTangentSpeed()) {
        // The desire is a ground direction whose y becomes world z. A desire of (3, 4) normalizes
        // to (0.6, 0.8), and at a forward speed of 5 the velocity is (3, 0, 4).
        const Vector2 direction = target.movementDesire().Direction.Normalized();
        const Vector3 velocity = Vector3{direction.x, 0.0f, direction.y} * target.movementTangentSpeed().Forward;
        const float speed = agent.hasMovementParameters() ? agent.movementParameters().Forward : 0.0f;
        // An agent that can't move has no intercept course; it walks to the target as to a still one.
        if (velocity.SqrMagnitude() >= MovingSquared && speed > 0.0f) {
            Vector3 course;
            // The course goes out through a reference and is scaled by Lead from the agent's own
            // position, so this is a short leg and not the meeting point; arrival makes Update
            // plan the next one.
            Zelk::Extensions::ProjectileUtilities::PredictiveAim(from, speed, at, velocity, 0.0f, course, _random);
            return from + course * Lead;
        }
    }
    // Stops short of the target by Lead, on the agent's side: for a target at x = 0 and an agent
    // at x = 10, the destination is x = Lead.
    return at + (from - at).Normalized() * Lead;
}

// Attack ------------------------------------------------------------------------------------------

void AttackState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    // The target is the one pursuit stored; its entity may be gone by now, in which case Find
    // gives null.
    const GameEntity* target =
        agent.hasVigilantTarget() ? NpcStateHelpers::Find(_game, agent.vigilantTarget().Id) : nullptr;
    if (target == nullptr) {
        // No one to strike: no command, so the next update answers "Success".
        if (state.hasCommandId()) state.RemoveCommandId();
        return;
    }
    CommandEntity& attack = CommandContextExtensions::CreateCommand(_commands, _batches, agent.id().Value,
                                                                    Humans::Enums::EHumanState::Attack, false, -1);
    // The listener pointer below is built on an empty shared_ptr, so it counts no references and
    // never deletes the listener.
    attack.AddTarget(target->id().Value);
    // The scene's container owns the listener and outlives the scene's commands.
    attack.AddStateListener(std::shared_ptr<Humans::IStateListener>(std::shared_ptr<void>(), &_listener));
    // Keeps the id and not a pointer, so Update can ask whether the command still exists after it
    // has been destroyed. It also replaces the id of an earlier attack.
    state.ReplaceCommandId(attack.id().Value);
}

void AttackState::Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity&) {
    // "Success" means that the command is over, not that the blow landed: a missing id and a
    // vanished command answer alike.
    if (!state.hasCommandId() || GetEntityWithId(_commands, state.commandId().Value) == nullptr)
        FsmContextExtensions::AddTrigger(fsm, Success);
}

void AttackState::Exit(FsmEntity&, FsmStateEntity&, GameEntity& agent) {
    if (agent.hasAttackTarget()) agent.RemoveAttackTarget();
}

// Ability -----------------------------------------------------------------------------------------

namespace {

using Arbolet::Core::BehaviourTree;

// Runs at every step: a hold on the agent is made only when the key does not hold it already.
void SetOwner(BehaviourTree& tree, GameEntity& agent) {
    Arbolet::Core::Blackboard* board = tree.GetBlackboard();
    // A tree without a blackboard is left alone, and an unchanged owner costs only this
    // comparison.
    if (board == nullptr || board->Get<GameEntity*>(UseAbilityState::OwnerKey) == &agent) return;
    board->Set(UseAbilityState::OwnerKey, Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&agent)));
}

BehaviourTree* TreeOf(const FsmStateEntity& state) {
    return state.hasBehaviourTree() ? state.behaviourTree().Reference.get() : nullptr;
}

} // namespace

// Builds the tree on the first entry and keeps it on the state entity; later entries find it there
// and only begin a new traversal. Cloning, preparing and starting thus happen once per copy.
void UseAbilityState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    BehaviourTree* tree = TreeOf(state);
    if (tree == nullptr) {
        const UseAbilityStateSettings& settings = SettingsOf<UseAbilityStateSettings>(state, "UseAbilityState");
        const BehaviourTree* asset = _trees.Find(settings.Tree);
        if (asset == nullptr) {
            // A blueprint naming a tree content lacks: the update answers "Ability.Failure", so the
            // blueprint leaves the state instead of holding the creature in it.
            D::Error("[UseAbilityState]", GameContextExtensions::GetAgentId(&agent),
                     "no behaviour tree \"" + settings.Tree + "\"");
            return;
        }
        // The asset in the table stays untouched; what runs is a copy belonging to this state.
        Arbolet::Core::BehaviourTreeHandle copy = BehaviourTree::Clone(*asset);
        // The values object lives for the whole run, so the nodes are handed it once, with the copy.
        Npc::Ai::BehaviourTrees::PrepareTree(*copy, agent, _dependencies);
        // Comes after PrepareTree, so the nodes already have their dependencies when the tree
        // starts.
        copy->Start();
        state.ReplaceBehaviourTree(copy);
        // The raw pointer outlives the local handle because the component now holds the tree too.
        tree = copy.get();
    }
    SetOwner(*tree, agent);
    tree->BeginTraversal();
}

void UseAbilityState::Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) {
    BehaviourTree* tree = TreeOf(state);
    // Reached when Enter found no tree; the failure is then answered on each update until the
    // state is left.
    if (tree == nullptr) {
        FsmContextExtensions::AddTrigger(fsm, std::string(TriggerPrefix) + "Failure");
        return;
    }
    SetOwner(*tree, agent);
    tree->Update();
    // Read after the step, so a tree that finishes in this update answers in the same update.
    if (tree->IsRunning()) return;
    switch (tree->LastStatus()) {
    case BehaviourTree::Status::Success:
        FsmContextExtensions::AddTrigger(fsm, std::string(TriggerPrefix) + "Success");
        break;
    case BehaviourTree::Status::Failure:
        FsmContextExtensions::AddTrigger(fsm, std::string(TriggerPrefix) + "Failure");
        break;
    // A tree that stopped with another status adds no trigger, and the state waits on.
    default:
        break;
    }
}

void UseAbilityState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const UseAbilityStateSettings& settings = SettingsOf<UseAbilityStateSettings>(state, "UseAbilityState");
    BehaviourTree* tree = TreeOf(state);
    // Only a tree cut off in mid-run is interrupted and has its combat entities cleaned up; those
    // of a finished tree stay. The steps after this block depend on the settings alone and also
    // run after a normal end.
    if (tree != nullptr && tree->IsRunning()) {
        tree->Interrupt();
        if (settings.IsCleanUpCombatEntitiesOnInterruption) {
            // Collected first: the flag wakes the clean-up's groups while the index is walked.
            std::vector<CombatEntity*> owned;
            for (CombatEntity* entity : GetEntitiesWithOwner(_combat, agent.id().Value)) owned.push_back(entity);
            for (CombatEntity* entity : owned) entity->isDestroyed(true);
        }
    }
    // The value comes from the creature's database entry, so whatever push force it had during the
    // ability is overwritten. An agent without an npc component has no entry to read and keeps its
    // own.
    if (settings.IsRestorePushForce && agent.hasNpc())
        agent.ReplacePushForce(_database.GetNpc(agent.npc().Id).PushForce);
    if (settings.IsStopMovement) GameContextExtensions::StopMovement(agent, false);
    if (settings.IsEnableNavigationAgent) agent.isNavigationAgent(true);
}

// Minions -----------------------------------------------------------------------------------------

Vector3 SpawnMinionsState::CalculatePosition(const GameEntity& agent) {
    // Places a minion between ignore and ignore + radius from the spawner, at the spawner's
    // height. With radius 4, ignore 1, a share of 0.5 and a reach of 0.5, the offset is 1 long and
    // the push adds 1, giving 2.
    const float share = _random.Value();
    // A point inside the unit circle.
    const float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The root alone would spread points evenly over the disc; the extra share factor draws them
    // in towards the inner edge.
    const float reach = std::sqrt(_random.Value());
    const Vector2 inside{reach * std::cos(angle), reach * std::sin(angle)};
    const float radius = agent.hasSpawnRadius() ? agent.spawnRadius().Radius : DefaultRadius;
    const float ignore = agent.hasSpawnRadius() ? agent.spawnRadius().IgnoreRadius : DefaultIgnoreRadius;
    const Vector3 origin = agent.position().Vector;
    const Vector3 offset{share * radius * inside.x, 0.0f, share * radius * inside.y};
    // A draw at the very centre has no direction; it is pushed out along x, so the room around
    // the spawner stays free.
    Vector3 outwards = offset.Normalized();
    if (outwards == Vector3::Zero()) outwards = Vector3{1.0f, 0.0f, 0.0f};
    return origin + offset + outwards * ignore;
}

void SpawnMinionsState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const SpawnMinionsStateSettings& settings = SettingsOf<SpawnMinionsStateSettings>(state, "SpawnMinionsState");
    // Starts from the minions already listed, so entering the state again adds to them.
    std::vector<::InstanceId> minions = agent.hasMinions() ? agent.minions().List : std::vector<::InstanceId>{};
    const Umpire::ETeam team = agent.hasTeam() ? agent.team().Value : Umpire::ETeam::Any;
    for (const SpawnNpcEntry& entry : settings.Spawned) {
        // A count of zero or less spawns nothing for the entry.
        for (std::int32_t i = 0; i < entry.Count; ++i) {
            // Asked before each single minion, so a refusal that comes after some were made is
            // respected. It skips one minion, not the remaining entries.
            if (!_builder.CanCreate(entry.Id)) continue;
            const Vector3 position = CalculatePosition(agent);
            const float rotation = _random.Value() * 360.0f;
            GameEntity* minion = _builder.Create(position, rotation, entry.Id, team).first;
            if (minion->hasCharacterEffectsBehaviour()) {
                if (auto* effects = minion->characterEffectsBehaviour().Component.Get()) effects->OnSpawn();
            }
            // FindTarget takes a valid grudge before all else, so in pursuit the minion goes for
            // the player without having to sense them first.
            if (const GameEntity* player = _game.playerEntity()) minion->ReplaceAngry(player->id().Value);
            minions.push_back(minion->id().Value);
        }
    }
    // Written once after the loops, also when nothing was spawned, so the agent has a minion list
    // afterwards, possibly an empty one.
    agent.ReplaceMinions(minions);
}

} // namespace Ecs::Fsm
