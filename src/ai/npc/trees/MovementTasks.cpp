/*
 * Runs the movement nodes tick by tick. A walk creates a Goto request in the Command context and
 * keeps its id; later ticks look for planned commands that refer to that id, and once none is left
 * the agent's destination-reached flag decides between Success and Failure. Pursuit and flight
 * also fail those planned commands when they give up, whereas the go-to family only forgets its
 * request. Turning, leaping and target picking create no commands and write rotation, position or
 * blackboard values directly.
 */
#include "ai/npc/trees/MovementTasks.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/perception/WarinessExtensions.h"
#include "commands/CommandContextExtensions.h"
#include "core/math/ProjectileUtilities.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/nav/ActiveNavigation.h"
#include "services/logging/D.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Games::GameContextExtensions;
using Handlers::CommandContextExtensions;
using Platform::Vector3;

namespace {

// The scene and the node are separate parameters because they are separate bases of one object, so
// callers pass *this twice. A node without a scene ends in the same null result as a scene without
// the context.
CommandContext* Commands(const SceneNode& scene, const BehaviourNode& node, std::string_view kind) {
    return Need(scene.Scene() != nullptr ? scene.Scene()->Command : nullptr, node, kind, "Command context");
}

// Tells whether a request is still being carried out. The request itself does not count, only
// commands that refer to it, so planning has to happen between the tick that calls Walk and the
// next check; otherwise the walk reads as finished.
bool HasOffspring(CommandContext& commands, ::InstanceId request) {
    return !GetEntitiesWithOffspring(commands, request).Empty();
}

::InstanceId Walk(CommandContext& commands, const GameEntity& agent, const Vector3& destination) {
    // The caller gets only the id back, not the entity, so a command that is later removed leaves
    // no dangling pointer in the node.
    CommandEntity& walk =
        CommandContextExtensions::CreateCommand(commands, agent.id().Value, ::Plan::EActionType::Goto);
    walk.AddPosition(destination);
    return walk.id().Value;
}

float SquaredDistance(const GameEntity& a, const GameEntity& b) {
    return (a.position().Vector - b.position().Vector).SqrMagnitude();
}

// Without weapon parameters the range is 0. No squared distance is below 0, so a pursuit by such
// an agent starts a walk even when it stands on its target.
float AttackRange(const GameEntity& agent) {
    return agent.hasWeaponParameters() ? agent.weaponParameters().AttackRange : 0.0f;
}

float AngleOf(const GameEntity& agent) { return agent.hasRotation() ? agent.rotation().Angle : 0.0f; }

// The signed turn from one yaw to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod leaves a value strictly between -360 and 360, so one correction by a full turn is
    // enough. From 350 to 10 it gives -340, which becomes 20; from 10 to 350 it gives 340, which
    // becomes -20. Half a turn comes out as 180 in either direction, because -180 is moved up.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

// Turns towards the goal yaw: Success once within the stop angle (or equal), else a step of the
// spherical interpolation and Running.
BehaviourNode::Status Turn(const BehaviourNode& node, GameEntity& agent, float goal, float speed) {
    const float current = AngleOf(agent);
    // Half the turn in radians; its cosine is the dot product of the two yaw quaternions. For a
    // turn of 90 degrees half is pi/4, dot is about 0.707, and the angle below comes back as 90.
    const float half = DeltaAngle(current, goal) * std::numbers::pi_v<float> / 360.0f;
    const float dot = std::abs(std::cos(half));
    const bool equal = dot > 1.0f - 0.000001f;
    // The min keeps the argument inside the domain of acos, which yields NaN above 1.
    const float angle = 2.0f * std::acos(std::min(dot, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    // Success writes nothing, so the agent may stay almost three degrees off the goal.
    if (equal || angle < LookAtTargetTask::StopAngle) return BehaviourNode::Status::Success;
    // The step is a share of the turn that remains, so the turn slows near the goal: at speed 1
    // and a tick of 0.1 seconds, 90 degrees left gives a step of 9, and the 81 then left gives
    // 8.1. This approach alone would hardly ever arrive, hence the stop angle. The upper clamp
    // keeps a long tick from overshooting.
    const float t = std::clamp(DeltaTime(node) * speed, 0.0f, 1.0f);
    // Adding the signed difference takes the short way across 0. The yaw is not wrapped: 350
    // towards 10 with t at 0.75 gives 365, which DeltaAngle handles on the next tick.
    const float yaw = current + DeltaAngle(current, goal) * t;
    agent.ReplaceRotation(yaw);
    agent.ReplaceMovementDesireLerp(Front(yaw));
    return BehaviourNode::Status::Running;
}

std::string VectorText(const Vector3& v) {
    // snprintf cuts the text at the buffer's size, so huge coordinates shorten the description
    // instead of overrunning it.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

const char* const TurnLines = "\nЕсли IsInstant - моментальный,\nлибо со скоростью в 'RotationSpeed'";

} // namespace

void FailOffspring(CommandContext& commands, ::InstanceId request) {
    // The commands are gathered first, so the lookup's result is no longer being iterated when the
    // statuses are replaced.
    std::vector<CommandEntity*> planned;
    for (CommandEntity* command : GetEntitiesWithOffspring(commands, request)) planned.push_back(command);
    for (CommandEntity* command : planned) command->ReplaceStateStatus(Humans::Enums::EStateStatus::Failure);
}

// Go-to family --------------------------------------------------------------------------------------

namespace Interfaces {

AGoToTask::Status AGoToTask::Run() {
    GameEntity* agent = RequireEntity(*this, Kind(), Owner);
    CommandContext* commands = Commands(*this, *this, Kind());
    // Reset makes the node forget its request, so a later run does not wait on an old id. The
    // planned commands are not failed here.
    if (agent == nullptr || commands == nullptr || agent->isDead()) {
        Reset();
        return Status::Failure;
    }
    if (_isRunning) {
        if (HasOffspring(*commands, _commandId)) return Status::Running;
        // Cleared before answering, so the next entry starts a new walk instead of checking the
        // finished one again.
        Reset();
        return agent->isDestinationReached() ? Status::Success : Status::Failure;
    }
    // The destination is asked for once per walk; a goal that moves afterwards does not change the
    // course. This tick returns Running even if the agent already stands there.
    _commandId = Walk(*commands, *agent, GetPosition(*agent));
    _isRunning = true;
    return Status::Running;
}

} // namespace Interfaces

void GoToPositionTask::Description(std::string& builder) const {
    builder += "Идти в точку: '" + VectorText(Position) + "'";
}

GotoStructureTask::Status GotoStructureTask::Run() {
    // Checked only when a walk is about to start, so a structure that disappears on the way does
    // not stop the walk. The check also guards GetPosition, which the base Run calls in this same
    // state and which uses the scene's Structure context without testing it.
    if (!IsRunning()) {
        StructureContext* structures =
            Need(_scene != nullptr ? _scene->Structure : nullptr, *this, Kind(), "Structure context");
        if (structures == nullptr) return Status::Failure;
        if (GetEntityWithName(*structures, StructureName) == nullptr) {
            D::Error("[BehaviourTree]", NodeName(*this, Kind()) + ": no structure \"" + StructureName + "\"");
            return Status::Failure;
        }
    }
    return AGoToTask::Run();
}

Vector3 GotoStructureTask::GetPosition(GameEntity&) {
    const StructureEntity* structure = GetEntityWithName(*_scene->Structure, StructureName);
    return structure != nullptr && structure->hasPosition() ? structure->position().Vector : Vector3{};
}

Vector3 GoToExitTask::GetPosition(GameEntity& agent) {
    auto* finder = TryResolve<Structures::OptimalExitFinder>(_scene);
    return finder != nullptr ? finder->FindOptimalExit(agent) : Vector3{};
}

// Pursuit ---------------------------------------------------------------------------------------------

PursueToAttackRangeTask::Status PursueToAttackRangeTask::Run() {
    GameEntity* agent = RequireEntity(*this, "PursueToAttackRangeTask", Owner);
    GameEntity* target = ReadEntity(*this, Target);
    CommandContext* commands = Commands(*this, *this, "PursueToAttackRangeTask");
    // A lost target ends the pursuit like a dead agent does: Abort fails the planned walk, so the
    // creature does not go on to a point that no longer matters.
    if (agent == nullptr || commands == nullptr || agent->isDead() || target == nullptr) {
        Abort();
        return Status::Failure;
    }
    if (_isRunning) return RunningStep(*agent, *target, *commands);
    // When the target is already close enough, the node succeeds without creating a command.
    if (SquaredDistance(*agent, *target) < AttackRange(*agent)) return Status::Success;
    // The lead point is computed once per walk. A target that changes course is followed only by a
    // later entry, which computes a new one.
    _commandId = Walk(*commands, *agent, LeadPoint(*agent, *target));
    _isRunning = true;
    return Status::Running;
}

PursueToAttackRangeTask::Status PursueToAttackRangeTask::RunningStep(GameEntity& agent, const GameEntity& target,
                                                                     CommandContext& commands) {
    // Tested before arrival and range, so a creature whose wariness has fallen below the limit
    // fails the pursuit even on the tick it gets there. It drops from hostile to vigilant, and the
    // walk is cancelled with it.
    if (WarinessExtensions::GetWarinessMaximum(agent) < GiveUpWariness) {
        agent.isHostile(false);
        agent.isVigilant(true);
        Abort();
        return Status::Failure;
    }
    // The walk ended by itself. Abort then finds no planned command to fail and just clears the id
    // and the running flag.
    if (!HasOffspring(commands, _commandId)) {
        Abort();
        return agent.isDestinationReached() ? Status::Success : Status::Failure;
    }
    if (SquaredDistance(agent, target) > AttackRange(agent)) return Status::Running;
    // In range before the lead point was reached: the agent is stopped and the rest of the planned
    // walk is failed, so that the walk does not carry on after Success.
    GameContextExtensions::StopMovement(agent, false);
    Abort();
    return Status::Success;
}

void PursueToAttackRangeTask::Abort() {
    // Also called when nothing was started: without a request or a Command context only the fields
    // are cleared.
    if (_commandId != ::InstanceId::None() && _scene != nullptr && _scene->Command != nullptr)
        FailOffspring(*_scene->Command, _commandId);
    _commandId = ::InstanceId::None();
    _isRunning = false;
}

void PursueToAttackRangeTask::OnExit() {
    // The ending paths of Run clear _isRunning, so it is still true here only if the node was
    // interrupted. Without this call the planned walk would outlive the node.
    if (_isRunning) Abort();
    Task::OnExit();
}

Vector3 PursueToAttackRangeTask::LeadPoint(const GameEntity& agent, const GameEntity& target) const {
    Vector3 velocity;
    // Both components are needed, one for the direction and one for the speed; lacking either, the
    // target's movement is not taken into account.
    if (target.hasMovementDesire() && target.hasMovementTangentSpeed()) {
        // The wish is flat, and its y becomes the world's z. Normalizing drops its length, so the
        // speed comes from Forward alone: a wish of (0, 2) with Forward 3 gives (0, 0, 3).
        const Platform::Vector2 wish = target.movementDesire().Direction;
        velocity = Vector3{wish.x, 0.0f, wish.y}.Normalized() * target.movementTangentSpeed().Forward;
    }
    const float speed = agent.hasMovementParameters() ? agent.movementParameters().Forward : 0.0f;
    Vector3 intercept;
    // A creature that cannot walk has no course to lead along.
    if (speed > 0.0f)
        Zelk::Extensions::ProjectileUtilities::PredictiveAim(agent.position().Vector, speed, target.position().Vector,
                                                             velocity, 0.0f, intercept, Tree()->Random());
    // The intercept is applied as an offset from the agent and shortened by LeadShare: an offset
    // 10 long puts the goal 8 away from the agent.
    return agent.position().Vector + intercept * LeadShare;
}

// Flight ------------------------------------------------------------------------------------------------

RunAwayFromTargetTask::Status RunAwayFromTargetTask::Run() {
    _agent = RequireEntity(*this, "RunAwayFromTargetTask", Owner);
    GameEntity* target = ReadEntity(*this, Target);
    CommandContext* commands = Commands(*this, *this, "RunAwayFromTargetTask");
    if (_agent == nullptr || commands == nullptr || _agent->isDead() || target == nullptr) {
        Abort();
        return Status::Failure;
    }
    // A plain reference is taken because Abort empties _agent, and the branch below still asks the
    // agent whether it arrived after calling Abort.
    GameEntity& agent = *_agent;
    if (_isRunning) {
        if (HasOffspring(*commands, _commandId)) return Status::Running;
        Abort();
        return agent.isDestinationReached() ? Status::Success : Status::Failure;
    }
    agent.ReplaceVigilantTarget(target->id().Value);
    // Drawn anew for each flight, then laid off along the line from the target through the agent.
    // An agent at (10, 0, 0) with its target at (7, 0, 0) and a distance of 5 is sent to (15, 0,
    // 0).
    const float distance = Tree()->Random().Range(MinDistance, MaxDistance);
    const Vector3 direction = (agent.position().Vector - target->position().Vector).Normalized();
    Vector3 destination = agent.position().Vector + direction * distance;
    auto* navigation = TryResolve<::Extensions::NavGraphPathExtensions>(_scene);
    auto* active = TryResolve<Platform::Nav::ActiveNavigation>(_scene);
    // Moving the point onto the navmesh needs both services; without them the raw point is used.
    // The moved point can lie nearer or farther than the drawn distance.
    if (navigation != nullptr && active != nullptr)
        destination = navigation->ClosestPointOnNavmesh(active->Service(), destination);
    _commandId = Walk(*commands, agent, destination);
    _isRunning = true;
    D::Log("[RunAwayFromTargetTask]", "Create run away!");
    return Status::Running;
}

void RunAwayFromTargetTask::Abort() {
    D::Log("[RunAwayFromTargetTask]", "Aborting?");
    if (_commandId != ::InstanceId::None() && _scene != nullptr && _scene->Command != nullptr)
        FailOffspring(*_scene->Command, _commandId);
    _commandId = ::InstanceId::None();
    _isRunning = false;
    _agent.Reset();
}

void RunAwayFromTargetTask::OnExit() {
    if (_isRunning) Abort();
}

// Turning -----------------------------------------------------------------------------------------------

LookAtTargetTask::Status LookAtTargetTask::Run() {
    GameEntity* agent = RequireEntity(*this, "LookAtTargetTask", Owner);
    GameEntity* target = RequireEntity(*this, "LookAtTargetTask", Target);
    if (agent == nullptr || target == nullptr) return Status::Failure;
    const Vector3 from = agent->position().Vector;
    const Vector3 to = target->position().Vector;
    // Height is left out, so a target above or below changes nothing but the yaw.
    Vector3 offset{to.x - from.x, 0.0f, to.z - from.z};
    // Closer than 0.1 (0.01 squared) on the ground, the direction is too unsteady to use, so the
    // agent keeps its facing.
    if (offset.SqrMagnitude() < 0.01f) offset = Front(AngleOf(*agent));
    const float goal = YawOf(offset);
    if (IsInstant) {
        agent->ReplaceRotation(goal);
        agent->ReplaceMovementDesireLerp(offset.Normalized());
        return Status::Success;
    }
    return Turn(*this, *agent, goal, RotationSpeed);
}

void LookAtTargetTask::Description(std::string& builder) const {
    builder += "Поворот агента к цели";
    builder += TurnLines;
}

LookAtPositionTask::Status LookAtPositionTask::Run() {
    GameEntity* agent = RequireEntity(*this, "LookAtPositionTask", OwnerKey);
    if (agent == nullptr) return Status::Failure;
    const Vector3 from = agent->position().Vector;
    const Vector3 to = ReadVector(*this, PositionId);
    Vector3 offset{to.x - from.x, 0.0f, to.z - from.z};
    // A goal on the agent's own spot has no direction: the agent keeps its facing.
    if (offset.Normalized() == Vector3::Zero()) offset = Front(AngleOf(*agent));
    const float goal = YawOf(offset.Normalized());
    if (IsInstant) {
        agent->ReplaceRotation(goal);
        agent->ReplaceMovementDesireLerp(offset);
        return Status::Success;
    }
    return Turn(*this, *agent, goal, RotationSpeed);
}

void LookAtPositionTask::Description(std::string& builder) const {
    builder += "Поворот агента к указанной позиции";
    builder += TurnLines;
}

// Targets ------------------------------------------------------------------------------------------------

SetTargetPositionTask::Status SetTargetPositionTask::Run() {
    GameEntity* owner = RequireEntity(*this, "SetTargetPositionTask", OwnerKey);
    if (owner == nullptr || owner->isDead()) return Status::Failure;
    GameEntity* target = RequireEntity(*this, "SetTargetPositionTask", Target);
    if (target == nullptr) return Status::Failure;
    // Stores the position of this tick. The node does not follow the target, so it has to run
    // again for a fresh point.
    Write(*this, Variable, target->position().Vector);
    return Status::Success;
}

FindTargetWithMostWeightTask::Status FindTargetWithMostWeightTask::Run() {
    GameEntity* agent = RequireEntity(*this, "FindTargetWithMostWeightTask", Owner);
    GameContext* game =
        Need(_scene != nullptr ? _scene->Game : nullptr, *this, "FindTargetWithMostWeightTask", "Game context");
    if (agent == nullptr || game == nullptr || agent->isDead()) return Status::Failure;
    // A creature without senses perceives no one.
    GameEntity* found = agent->hasVisionList() && agent->hasHearingList()
                            ? GameContextExtensions::FindTargetWithMostWeight(*game, *agent)
                            : nullptr;
    // When no one is found, the variable is emptied, so that later nodes do not act on the target
    // of an earlier search. The early return above, for a missing or dead agent, leaves the
    // variable as it was.
    if (found != nullptr)
        Write(*this, Variable, Arbolet::Core::RetainedGameEntity(found));
    else
        Write(*this, Variable, Arbolet::Core::BlackboardValue{});
    return found != nullptr ? Status::Success : Status::Failure;
}

// Distance gate ---------------------------------------------------------------------------------------------

void DistanceToAgentCondition::OnEnter() {
    GameEntity* owner = RequireEntity(*this, "DistanceToAgentCondition", Owner);
    GameEntity* other = ReadEntity(*this, Variable);
    // A missing entity counts as infinitely far: the GreaterThan form then passes for ordinary
    // distances and the other form does not.
    _distance = owner != nullptr && other != nullptr ? (owner->position().Vector - other->position().Vector).Magnitude()
                                                     : std::numeric_limits<float>::max();
    // Called after the measurement, so that if the base evaluates Condition on entry it sees this
    // entry's distance.
    ConditionalAbort::OnEnter();
}

void DistanceToAgentCondition::Description(std::string& builder) const {
    ConditionalAbort::Description(builder);
    builder += "Distance: " + Fixed2(_distance) + "s";
}

// Leap ----------------------------------------------------------------------------------------------------------

void HookToTargetPositionState::OnEnter() {
    Task::OnEnter();
    _currentDuration = Duration;
    _agent = RequireEntity(*this, "HookToTargetPositionState", OwnerKey);
    _initialPosition = _agent != nullptr ? _agent->position().Vector : Vector3{};
}

HookToTargetPositionState::Status HookToTargetPositionState::Run() {
    // Read again on each tick, because the entity may have gone since the last one.
    _agent = ReadEntity(*this, OwnerKey);
    if (_agent == nullptr) return Status::Failure;
    // The goal is also read again, so changing the variable during the leap bends its path.
    const Vector3 goal = ReadVector(*this, TargetPosition);
    // A leap of no length lands at once, rather than dividing by zero.
    if (Duration <= 0.0f) {
        _agent->ReplacePosition(goal);
        return Status::Success;
    }
    // Runs from 0 at the start towards 1. With Duration 1 and ticks of 0.25 it takes the values 0,
    // 0.25, 0.5, 0.75 and 1.
    const float t = 1.0f - _currentDuration / Duration;
    const float height = HeightCurve.Keys().empty() ? 0.0f : HeightCurve.Evaluate(t);
    const float share = std::clamp(t, 0.0f, 1.0f);
    // Computed from the fixed start position, not from the current one, so the height of one tick
    // does not add to that of the next.
    _agent->ReplacePosition(_initialPosition + (goal - _initialPosition) * share + Vector3::Up() * height);
    // Reduced after the move, so the first tick places the agent at the start of the leap.
    _currentDuration -= DeltaTime(*this);
    return _currentDuration < 0.0f ? Status::Success : Status::Running;
}

void HookToTargetPositionState::OnExit() {
    Task::OnExit();
    _agent = ReadEntity(*this, OwnerKey);
    // The last tick can stop short: with Duration 1 and ticks of 0.4 the leap places the agent at
    // 0, 0.4 and 0.8, then reports Success. Setting the goal here closes the gap and removes any
    // height left over.
    if (_agent != nullptr) _agent->ReplacePosition(ReadVector(*this, TargetPosition));
    _agent.Reset();
}

void HookToTargetPositionState::Description(std::string& builder) const {
    builder += "Перемещение в позицию цели\nHeightCurve - высота прыжка, Duration[" +
               Arbolet::Core::ValueText(Arbolet::Core::BlackboardValue(Duration)).value_or("") + "] - длительность";
}

RemovePathTask::Status RemovePathTask::Run() {
    GameEntity* agent = RequireEntity(*this, "RemovePathTask", Owner);
    if (agent == nullptr) return Status::Failure;
    GameContextExtensions::StopMovement(*agent, true);
    return Status::Success;
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
