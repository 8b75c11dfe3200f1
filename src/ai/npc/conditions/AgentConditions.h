#pragma once

// Conditions on the creature's own body and character sheet.

#include "ai/fsm/keys/EFsmState.h"
#include "ai/npc/conditions/ConditionBase.h"
#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "core/strategies/OperateFlags.h"
#include "creatures/keys/EImmobilizedReasonType.h"

namespace Ecs::Fsm {

// The agent has the Attacks flag: it is striking.
class AttackingCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class HostileCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class VigilantCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class SleepingCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class HasStealthCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class ReachedDestinationCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class AngryOrHostileCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent runs a scene behaviour of its own.
class HasBehaviourCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class HasCapturerCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class HasStartLongAnimationOnSpawnCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class HasVigilantTargetCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class HasWaypointCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class WokeUpCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

class IsHiddenForeverCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent is held for that reason.
class ImmobilizedCondition final : public AInvertibleCondition {
public:
    ImmobilizedCondition(bool invert, Games::EImmobilizedReasonType reason)
        : AInvertibleCondition(invert), _immobilizedReason(reason) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    Games::EImmobilizedReasonType _immobilizedReason;
};

// The agent's requested animation has that status; an agent with none fails.
class AnimationStatusCondition final : public AInvertibleCondition {
public:
    AnimationStatusCondition(bool invert, Humans::Enums::EStateStatus status)
        : AInvertibleCondition(invert), _status(status) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    Humans::Enums::EStateStatus _status;
};

// A weapon in hand: an animation set other than none and fists.
class HasAnimationWeaponCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// Every bit of the set is on in the agent's operate flags; an empty set always holds.
class HasOperateCondition final : public AInvertibleCondition {
public:
    HasOperateCondition(bool invert, Games::EGameOperate operate) : AInvertibleCondition(invert), _operate(operate) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    Games::EGameOperate _operate;
};

// The agent owns a command that is not finished.
class HasCommandsCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent waits on no timed pause, or its pause is over.
class AgentPauseCompleteCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent's character sheet is dead; false while the scene has no character sheets.
class DeadCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// Dead by an execution blow: the last damage the dead sheet took was one.
class ExecutedCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// Angry at a creature that still lives.
class AngryCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent's share of its maximum health against the threshold. A sheet whose maximum is 0 or less
// counts as a share of 0 rather than dividing by it.
class HealthCondition final : public FsmTransitionCondition {
public:
    HealthCondition(FsmDependencies& dependencies, ECondition condition, float threshold)
        : _scene(dependencies), _condition(condition), _healthClamped01Threshold(threshold) {}

    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    ConditionScene _scene;
    ECondition _condition;
    float _healthClamped01Threshold;
};

// How sure the agent is of what it perceives (the larger sense) against the threshold.
class WarinessCondition final : public FsmTransitionCondition {
public:
    WarinessCondition(ECondition condition, float threshold) : _condition(condition), _threshold(threshold) {}

    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    ECondition _condition;
    float _threshold;
};

} // namespace Ecs::Fsm
