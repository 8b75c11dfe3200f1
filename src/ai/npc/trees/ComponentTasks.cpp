/*
 * Carries out the nodes that change components, from a single flag up to taking a dead creature
 * out of play. Apart from PickUpStructureTask, which finds a structure by name, they look up a
 * game entity through a blackboard key and fail if there is none. The flag nodes share one Run and
 * supply just their text and setter. Death is spread over several nodes: SetDeadTask clears away
 * behaviour without touching the dead flag, which other nodes set on the Game entity and on its
 * Umpire counterpart separately.
 */
#include "ai/npc/trees/ComponentTasks.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/CommandContextExtensions.h"
#include "core/strategies/OperateFlags.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "services/logging/D.h"
#include "world/structures/containers/Shelves.h"

namespace Ecs::Npc::Ai::BehaviourTrees {

using Games::GameContextExtensions;

namespace {

// Fills in the first "{0}" only, whose length is the 3 passed to replace. "Set 'Scared' to {0}"
// with "x" becomes "Set 'Scared' to x", and a text without the mark comes back unchanged.
std::string Replace(std::string text, std::string_view value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

} // namespace

// The frame for all flag nodes: Kind() names the node for messages, and the derived Set does the
// writing. A false from Set becomes Failure; among the setters below, only the Umpire one can
// return it.
AFlagComponentTask::Status AFlagComponentTask::Run() {
    GameEntity* entity = RequireEntity(*this, Kind(), Target);
    if (entity == nullptr) return Status::Failure;
    return Set(*entity, Value) ? Status::Success : Status::Failure;
}

void AFlagComponentTask::Description(std::string& builder) const { builder += "\n" + Replace(Text(), BoolText(Value)); }

// In English: "Set the NPC's death flag to '{0}'".
const char* SetDeadComponentTask::Text() const { return "Выставляем НПЦ флаг смерти '{0}'"; }
// Marks the Game entity alone. The Umpire entity has a dead flag of its own, so a tree that wants
// both set needs SetUmpireDeadComponentTask too.
bool SetDeadComponentTask::Set(GameEntity& entity, bool value) {
    entity.isDead(value);
    return true;
}
const char* SetHostileComponentTask::Text() const { return "Set 'Hostile' to {0}"; }
bool SetHostileComponentTask::Set(GameEntity& entity, bool value) {
    entity.isHostile(value);
    return true;
}
const char* SetNavigationAgentComponentTask::Text() const { return "Set 'NavigationAgent' to {0}"; }
bool SetNavigationAgentComponentTask::Set(GameEntity& entity, bool value) {
    entity.isNavigationAgent(value);
    return true;
}
const char* SetScaredComponentTask::Text() const { return "Set 'Scared' to {0}"; }
bool SetScaredComponentTask::Set(GameEntity& entity, bool value) {
    entity.isScared(value);
    return true;
}
const char* SetVigilantComponentTask::Text() const { return "Set 'Vigilant' to {0}"; }
bool SetVigilantComponentTask::Set(GameEntity& entity, bool value) {
    entity.isVigilant(value);
    return true;
}

const char* SetUmpireDeadComponentTask::Text() const { return "Выставляем Umpire агента флаг смерти '{0}'"; }
// Writes to the Umpire entity with the same id value as the given Game entity, which itself stays
// as it is. It returns false, and so fails the node, when either the context or that entity is
// absent.
bool SetUmpireDeadComponentTask::Set(GameEntity& entity, bool value) {
    UmpireContext* umpire = _values.Get([](const BehaviourTreeDependencies& values) { return values.Umpire; },
                                        NodeName(*this, Kind()), "Umpire");
    if (umpire == nullptr) return false;
    UmpireEntity* sheet = GetEntityWithId(*umpire, entity.id().Value);
    if (sheet == nullptr) {
        D::Error("[BehaviourTree]",
                 NodeName(*this, Kind()) + ": no Umpire entity for " + GameContextExtensions::GetAgentId(&entity));
        return false;
    }
    sheet->isDead(value);
    return true;
}

SetPushForceComponentTask::Status SetPushForceComponentTask::Run() {
    GameEntity* entity = RequireEntity(*this, "SetPushForceComponentTask", Target);
    if (entity == nullptr) return Status::Failure;
    // Zero and Remove are different states: Zero keeps the component with a force of 0, while
    // Remove takes the component away. By the description below, others cannot shift an agent in
    // the first state, and in the second it passes through them.
    switch (Value) {
    case EPushForceChange::Zero:
        entity->ReplacePushForce(0.0f);
        break;
    case EPushForceChange::Remove:
        // An agent that has no push force is left alone, and the node still succeeds.
        if (entity->hasPushForce()) entity->RemovePushForce();
        break;
    case EPushForceChange::Default:
        entity->ReplacePushForce(DefaultPushForce);
        break;
    }
    return Status::Success;
}

void SetPushForceComponentTask::Description(std::string& builder) const {
    // Indexed by the enum's number, so Zero, Remove and Default must stay 0, 1 and 2. A new enum
    // value needs a name here, or Description would read past the end of the array.
    static constexpr const char* Names[] = {"Zero", "Remove", "Default"};
    builder += "\nЗадаем 'PushForce' - ";
    builder += Names[static_cast<int>(Value)];
    builder += "\nZero - нулевой пуш форс, другие агенты не могут сдвинуть агента с места";
    builder += "\nRemove - агент проходит сквозь других, не сталкиваясь с ними";
    builder += "\nDefault - выставляем дефолтное значение из БД";
}

SetTeamTask::Status SetTeamTask::Run() {
    GameEntity* entity = RequireEntity(*this, "SetTeamTask", Owner);
    if (entity == nullptr) return Status::Failure;
    entity->ReplaceTeam(Team);
    return Status::Success;
}

void SetTeamTask::Description(std::string& builder) const {
    builder += "\nМеняем команду '" + Owner.ToString() + "' на '" + Umpire::ToString(Team) + "'";
}

RemoveComponentTask::Status RemoveComponentTask::Run() {
    GameEntity* entity = RequireEntity(*this, "RemoveComponentTask", Target);
    // A negative index means that no component was found for the name. It has to be ruled out
    // before HasComponent and RemoveComponent use it as an index.
    if (entity == nullptr || ComponentIndex < 0) return Status::Failure;
    // The tree decides what an already absent component means: with Success set here, running the
    // node twice does no harm to a sequence.
    if (!entity->HasComponent(ComponentIndex)) return ReturnStatusIfDoesNotHaveComponent;
    entity->RemoveComponent(ComponentIndex);
    return Status::Success;
}

void RemoveComponentTask::Description(std::string& builder) const {
    builder += ComponentName.empty() ? "\nNo ComponentName is set to check" : "\nRemove '" + ComponentName + "'";
}

SetDeadTask::Status SetDeadTask::Run() {
    GameEntity* agent = RequireEntity(*this, "SetDeadTask", OwnerKey);
    // Both the agent and the command context are fetched before anything is changed, so a failure
    // leaves the agent as it was and not half dismantled.
    CommandContext* commands =
        Need(_scene != nullptr ? _scene->Command : nullptr, *this, "SetDeadTask", "Command context");
    if (agent == nullptr || commands == nullptr) return Status::Failure;
    // An agent of the Player team, or one with no team, skips this block and keeps its team,
    // senses, targets and path; for it only the steps after the block apply.
    if (agent->hasTeam() && agent->team().Value != Umpire::ETeam::Player) {
        // _scene can be used without a check here, because a command context was found above and
        // it comes from the scene.
        StructureContext* structures = _scene->Structure;
        if (agent->hasSpawnPoint() && structures != nullptr) {
            // Frees the creature's spawn point, looked up by name. If no structure has that name,
            // the rest of the clean-up goes on all the same.
            if (StructureEntity* spawn = GetEntityWithName(*structures, agent->spawnPoint().Value))
                spawn->isOccupied(false);
        }
        agent->ReplaceTeam(Umpire::ETeam::Unselectable);
        // Each removal is guarded since creatures differ in which components they have. The guards
        // also let the task run again on the same agent: Unselectable is not Player, so the block
        // is entered a second time and finds little left to remove.
        if (agent->hasHearingWariness()) agent->RemoveHearingWariness();
        if (agent->hasVisionWariness()) agent->RemoveVisionWariness();
        if (agent->hasHearing()) agent->RemoveHearing();
        if (agent->hasVision()) agent->RemoveVision();
        if (agent->hasHearingList()) agent->RemoveHearingList();
        if (agent->hasVisionList()) agent->RemoveVisionList();
        if (agent->hasDestination()) agent->RemoveDestination();
        if (agent->hasVigilantTarget()) agent->RemoveVigilantTarget();
        if (agent->hasAttackTarget()) agent->RemoveAttackTarget();
        if (agent->hasAngry()) agent->RemoveAngry();
        // The speed component stays and is set to zero, unlike the ones removed above.
        if (agent->hasMovementTangentSpeed()) agent->ReplaceMovementTangentSpeed(0.0f, 0.0f);
        agent->isHostile(false);
        agent->isVigilant(false);
        agent->isFoundPlayer(false);
        agent->isNavigationAgent(false);
        if (agent->hasPath()) GameContextExtensions::ReleasePath(*agent, true);
        agent->ReplaceMovementDesireLerp(Platform::Vector3{});
        agent->ReplaceMovementDesire(Platform::Vector2{});
        agent->isDestinationReached(true);
        agent->isMovementInterrupted(true);
    }
    // From here on the steps apply to every team, so a dead companion of the player also stops
    // attacking, leaves its state machine and loses its commands.
    agent->isAttacks(false);
    agent->isFsm(false);
    Handlers::CommandContextExtensions::RemoveCommands(*commands, *agent);
    // An agent that owned no command keeps these; they go in any case.
    if (agent->hasCurrentCommand()) agent->RemoveCurrentCommand();
    if (agent->hasPause()) agent->RemovePause();
    if (agent->hasFaceAt()) agent->RemoveFaceAt();
    return Status::Success;
}

SetHiddenForeverTask::Status SetHiddenForeverTask::Run() {
    GameEntity* agent = RequireEntity(*this, "SetHiddenForeverTask", Owner);
    if (agent == nullptr) return Status::Failure;
    // Changes visibility only. Loot and the dead flag stay, which is what sets this node apart
    // from SetAgentHiddenForeverTask.
    agent->isHiddenForever(true);
    agent->isVisible(false);
    return Status::Success;
}

SetAgentHiddenForeverTask::Status SetAgentHiddenForeverTask::Run() {
    GameEntity* agent = RequireEntity(*this, "SetAgentHiddenForeverTask", Owner);
    if (agent == nullptr) return Status::Failure;
    agent->isHiddenForever(true);
    agent->isVisible(false);
    // Takes the loot away and then marks the agent dead, so a creature removed in this way leaves
    // nothing to collect on itself.
    if (agent->hasLoot()) agent->RemoveLoot();
    agent->isDead(true);
    return Status::Success;
}

PickUpStructureTask::Status PickUpStructureTask::Run() {
    StructureContext* structures =
        Need(_scene != nullptr ? _scene->Structure : nullptr, *this, "PickUpStructureTask", "Structure context");
    if (structures == nullptr) return Status::Failure;
    StructureEntity* structure = GetEntityWithName(*structures, StructureName);
    if (structure == nullptr) {
        D::Error("[BehaviourTree]",
                 NodeName(*this, "PickUpStructureTask") + ": no structure \"" + StructureName + "\"");
        return Status::Failure;
    }
    using Structures::EStructureOperate;
    // Starts from the flags already present so that adding Used keeps them. Without an operate
    // component bits is 0 and the result is exactly Used; if Used is already set, the value does
    // not change.
    const auto bits = structure->hasOperate() ? static_cast<std::int32_t>(structure->operate().Type) : 0;
    structure->ReplaceOperate(
        static_cast<EStructureOperate>(bits | static_cast<std::int32_t>(EStructureOperate::Used)));
    if (structure->hasBehaviour()) {
        Platform::Engine::ABehaviour* behaviour = structure->behaviour().Component.Get();
        // The cast gives null both for a null behaviour and for one that cannot be picked up, so
        // either case skips the block, and *behaviour below is reached only with a real object.
        if (auto* pickUp = dynamic_cast<Structures::IPickUpBehaviour*>(behaviour)) {
            pickUp->OnPickUp();
            // The navigation service is optional: without it the pick-up still counts, but the
            // colliders and the navmesh are not updated from here.
            if (auto* navigation = TryResolve<::Extensions::NavGraphPathExtensions>(_scene))
                navigation->DisableCollidersAndRecalculateNavmesh(*behaviour);
        }
    }
    // Sent whether or not the structure had a behaviour to notify, so anything that reads the
    // signal also learns of plain structures being used.
    structure->ReplaceSignal(1.0);
    return Status::Success;
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
