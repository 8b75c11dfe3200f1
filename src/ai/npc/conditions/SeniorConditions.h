#pragma once

// Conditions of followers on their senior. A Senior that names no creature counts as no senior
// for the tests that need one: they answer false before their flag.

#include "ai/npc/conditions/ConditionBase.h"

namespace Ecs::Fsm {

class HasSeniorCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// No senior, or the senior's body is dead.
class SeniorDeadCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// A senior whose character sheet is dead; without a senior, false.
class DeadSeniorCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The follower stands at least its fight distance from its senior.
class OutOfSubordinateFightRadiusCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The follower has a fight for its senior: its vigilant target and the senior are enemies, or
// someone the follower could fight is attacking the senior.
class SubordinateHasTargetToAttackCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

} // namespace Ecs::Fsm
