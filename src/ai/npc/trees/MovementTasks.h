/*
 * Declares the nodes with which a creature's tree walks, flees, turns, leaps and picks a target.
 * Entities are reached through blackboard keys, so nodes can be chained: one writes an entity or a
 * position under its Variable, and another reads it through Target, PositionId or TargetPosition.
 * Progress kept in private fields is left out by the copy constructors, so a copy starts idle. The
 * three go-to classes inherit the walk from AGoToTask and supply its destination;
 * GotoStructureTask also checks its structure before setting off.
 */
#pragma once

// The tree nodes that move a creature and pick and track its target.

#include "ai/arbolet/ConditionalAbort.h"
#include "ai/npc/trees/Interfaces/AGoToTask.h"
#include "ai/npc/trees/TreeTaskSupport.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tween/AnimationCurve.h"

#include <limits>
#include <memory>
#include <string>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Arbolet::Core::BehaviourNode;
using Arbolet::Core::BlackboardId;

// The commands whose Offspring is the request's id (its planned states) all get the state status
// Failure, which ends them in the command executor.
void FailOffspring(CommandContext& commands, ::InstanceId request);

// Chases the target until it is within the agent's attack range, aiming where the target will be.
class PursueToAttackRangeTask final : public Arbolet::Core::Task, public SceneNode {
public:
    // The share of the way to the predicted meeting point that one walk covers: 0.8 of an offset
    // of 10 is 8.
    static constexpr float LeadShare = 0.8f;
    // Compared with the agent's highest wariness on each tick of a running pursuit, but not on the
    // tick that starts it.
    static constexpr float GiveUpWariness = 0.1f;

    PursueToAttackRangeTask() = default;
    // Copies the keys but neither _isRunning nor _commandId. With the id copied, two nodes would
    // watch one request, and either could fail the other's walk.
    PursueToAttackRangeTask(const PursueToAttackRangeTask& other)
        : Task(other), SceneNode(other), Owner(other.Owner), Target(other.Target) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<PursueToAttackRangeTask>(*this); }
    Status Run() override;
    void OnExit() override;
    void Description(std::string& builder) const override { builder += "GotoSomewhere"; }

    BlackboardId Owner{OwnerKey};
    BlackboardId Target;

    bool IsRunning() const { return _isRunning; }
    ::InstanceId CommandId() const { return _commandId; }

private:
    // The part of Run for a walk already under way. It is entered only after Run has found the
    // agent, the target and the Command context, hence the references.
    Status RunningStep(GameEntity& agent, const GameEntity& target, CommandContext& commands);
    // Fails the planned commands of the current request and returns the node to idle; each path
    // that gives up a walk goes through it.
    void Abort();
    Platform::Vector3 LeadPoint(const GameEntity& agent, const GameEntity& target) const;

    // True from the tick that creates the request until Abort. OnExit relies on it to tell an
    // interruption from a normal end.
    bool _isRunning = false;
    ::InstanceId _commandId = ::InstanceId::None();
};

// Flees from the target to a walkable point 4 to 7 metres away.
class RunAwayFromTargetTask final : public Arbolet::Core::Task, public SceneNode {
public:
    static constexpr float MinDistance = 4.0f;
    static constexpr float MaxDistance = 7.0f;

    RunAwayFromTargetTask() = default;
    // Leaves out the request and the agent reference, so a copy cannot cancel the original's
    // flight.
    RunAwayFromTargetTask(const RunAwayFromTargetTask& other)
        : Task(other), SceneNode(other), Owner(other.Owner), Target(other.Target) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<RunAwayFromTargetTask>(*this); }
    Status Run() override;
    void OnExit() override;

    BlackboardId Owner{OwnerKey};
    BlackboardId Target;

    bool IsRunning() const { return _isRunning; }
    ::InstanceId CommandId() const { return _commandId; }

private:
    void Abort();

    bool _isRunning = false;
    ::InstanceId _commandId = ::InstanceId::None();
    // Assigned at the start of each Run and emptied by Abort. It is a reference held by the node,
    // not ownership of the entity.
    Platform::Ecs::EntityRef<GameEntity> _agent{"RunAwayFromTargetTask", Platform::Ecs::EOnDestroyed::LetGo};
};

class GoToPositionTask final : public Interfaces::AGoToTask {
public:
    GoToPositionTask() = default;
    GoToPositionTask(const GoToPositionTask& other) : AGoToTask(other), Position(other.Position) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<GoToPositionTask>(*this); }
    // The agent is ignored: the point is fixed in the tree, the same for each creature that runs
    // it.
    Platform::Vector3 GetPosition(GameEntity&) override { return Position; }
    void Description(std::string& builder) const override;

    Platform::Vector3 Position;

protected:
    const char* Kind() const override { return "GoToPositionTask"; }
};

class GotoStructureTask final : public Interfaces::AGoToTask {
public:
    GotoStructureTask() = default;
    // The base copy constructor takes over Owner but no running walk, so only the name has to be
    // added.
    GotoStructureTask(const GotoStructureTask& other) : AGoToTask(other), StructureName(other.StructureName) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<GotoStructureTask>(*this); }
    // Overridden to look the structure up before the walk begins; an unknown name fails with an
    // error instead of sending the creature somewhere.
    Status Run() override;
    Platform::Vector3 GetPosition(GameEntity& agent) override;
    void Description(std::string& builder) const override { builder += "Идти к структуре: '" + StructureName + "'"; }

    std::string StructureName;

protected:
    const char* Kind() const override { return "GotoStructureTask"; }
};

class GoToExitTask final : public Interfaces::AGoToTask {
public:
    GoToExitTask() = default;
    // The default is enough because the class adds no fields, and the base copy constructor
    // already drops the walk in progress.
    GoToExitTask(const GoToExitTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<GoToExitTask>(*this); }
    Platform::Vector3 GetPosition(GameEntity& agent) override;
    void Description(std::string& builder) const override { builder += "Идти к ближайшему выходу"; }

protected:
    const char* Kind() const override { return "GoToExitTask"; }
};

// Turns the agent towards the target; IsInstant at once, otherwise at RotationSpeed until within
// three degrees.
class LookAtTargetTask final : public Arbolet::Core::Task, public SceneNode {
public:
    // In degrees. The gradual turn shared with LookAtPositionTask uses this limit too, so changing
    // it affects both nodes.
    static constexpr float StopAngle = 3.0f;

    LookAtTargetTask() = default;
    LookAtTargetTask(const LookAtTargetTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<LookAtTargetTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    bool IsInstant = false;
    // Not degrees per second: multiplied by the tick's length it gives the share of the remaining
    // turn made in that tick. At 1 and 0.1 seconds that is a tenth.
    float RotationSpeed = 1.0f;
    BlackboardId Owner{OwnerKey};
    BlackboardId Target;
};

// Differs from LookAtTargetTask in reading a stored point instead of an entity, and in having no
// Owner field: it turns the entity under OwnerKey.
class LookAtPositionTask final : public Arbolet::Core::Task, public SceneNode {
public:
    LookAtPositionTask() = default;
    LookAtPositionTask(const LookAtPositionTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<LookAtPositionTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    bool IsInstant = false;
    float RotationSpeed = 1.0f;
    // Has to name a variable that holds a position, such as one written by SetTargetPositionTask.
    BlackboardId PositionId;
};

class SetTargetPositionTask final : public Arbolet::Core::Task, public SceneNode {
public:
    SetTargetPositionTask() = default;
    SetTargetPositionTask(const SetTargetPositionTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetTargetPositionTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override {
        builder += "Сохраняем позицию цели\nв переменную '" + Variable.ToString() + "'";
    }

    BlackboardId Target;
    // The key written to, whereas Target is the key read from; on failure it keeps its earlier
    // value.
    BlackboardId Variable;
};

class FindTargetWithMostWeightTask final : public Arbolet::Core::Task, public SceneNode {
public:
    FindTargetWithMostWeightTask() = default;
    FindTargetWithMostWeightTask(const FindTargetWithMostWeightTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override {
        return std::make_unique<FindTargetWithMostWeightTask>(*this);
    }
    Status Run() override;
    void Description(std::string& builder) const override {
        builder += "Сохраняем цель для преследования в '" + Variable.ToString() + "'";
    }

    BlackboardId Owner{OwnerKey};
    // Receives the found entity, or an empty value when the search finds no one.
    BlackboardId Variable;
};

// Measures the distance to another entity once, on entry, and lets its child run when it is
// beyond (GreaterThan) or within Distance.
class DistanceToAgentCondition final : public Arbolet::Core::ConditionalAbort, public SceneNode {
public:
    DistanceToAgentCondition() = default;
    // Leaves _distance at its maximum, so the copy measures for itself on entry.
    DistanceToAgentCondition(const DistanceToAgentCondition& other)
        : ConditionalAbort(other), SceneNode(other), Owner(other.Owner), Variable(other.Variable),
          GreaterThan(other.GreaterThan), Distance(other.Distance) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<DistanceToAgentCondition>(*this); }
    void OnEnter() override;
    // Equality counts as within: with Distance 5, a measured 5 passes when GreaterThan is false
    // and fails when it is true. Later movement of either entity does not change the answer until
    // the next OnEnter.
    bool Condition() override { return GreaterThan ? _distance > Distance : _distance <= Distance; }
    void Description(std::string& builder) const override;

    BlackboardId Owner{OwnerKey};
    std::string Variable;
    bool GreaterThan = false;
    float Distance = 0.0f;

    float MeasuredDistance() const { return _distance; }

private:
    // The maximum stands for "not measured", the same value OnEnter stores when an entity is
    // missing.
    float _distance = std::numeric_limits<float>::max();
};

// Leaps the agent from where it stood to the point under TargetPosition over Duration seconds,
// raised by the height curve; it ends exactly at the point, also when interrupted.
class HookToTargetPositionState final : public Arbolet::Core::Task, public SceneNode {
public:
    HookToTargetPositionState() = default;
    // Carries the settings only. The remaining time, the start point and the agent are filled in
    // by OnEnter, which must run before Run.
    HookToTargetPositionState(const HookToTargetPositionState& other)
        : Task(other), SceneNode(other), TargetPosition(other.TargetPosition), Duration(other.Duration),
          HeightCurve(other.HeightCurve) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<HookToTargetPositionState>(*this); }
    void OnEnter() override;
    Status Run() override;
    void OnExit() override;
    void Description(std::string& builder) const override;

    BlackboardId TargetPosition;
    // In seconds; zero or less puts the agent on the goal in the first tick.
    float Duration = 1.0f;
    // Read over the leap's progress from 0 to 1, not over seconds, so changing Duration stretches
    // the same arc. A curve without keys gives a flat leap.
    Platform::Tween::AnimationCurve HeightCurve;

private:
    // The time left, counted down from Duration; the leap is over once it falls below zero.
    float _currentDuration = 0.0f;
    Platform::Vector3 _initialPosition;
    Platform::Ecs::EntityRef<GameEntity> _agent{"HookToTargetPositionState", Platform::Ecs::EOnDestroyed::LetGo};
};

// Succeeds whenever the agent is found, with or without a path to remove, so it can stand in a
// sequence as a precaution.
class RemovePathTask final : public Arbolet::Core::Task, public SceneNode {
public:
    RemovePathTask() = default;
    RemovePathTask(const RemovePathTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<RemovePathTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override {
        builder += "Удаляем путь агента, если он есть,\nво избежание лишнего движения";
    }

    BlackboardId Owner{OwnerKey};
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
