#pragma once

// Conditions on the brain, its states and the time spent in them.

#include "ai/npc/conditions/ConditionBase.h"

#include <cstdint>

namespace Ecs::Fsm {

class AlwaysCondition final : public FsmTransitionCondition {
public:
    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override { return true; }
};

// The destination state has been current before. A trigger transition has no destination: false.
class WasStateEnteredCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity* destination, GameEntity&) const override;
};

// The current state (or the destination) still counts its cooldown down. Asked of the destination
// on a trigger transition, which has none: false.
class HasStateCooldownCondition final : public AInvertibleCondition {
public:
    HasStateCooldownCondition(bool inverted, bool destination)
        : AInvertibleCondition(inverted), _destination(destination) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity& current, FsmStateEntity* destination, GameEntity&) const override;

private:
    bool _destination;
};

// The creature's senior has just struck someone (a mark that lasts one brain update).
class HasSeniorAttackedCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity& fsm, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override;
};

// More than the duration of real time since the current state was entered, paused time included.
class TimeoutCondition final : public FsmTransitionCondition {
public:
    // A negative duration counts as 0.
    TimeoutCondition(FsmDependencies& dependencies, float duration);

    bool Check(FsmEntity&, FsmStateEntity& current, FsmStateEntity*, GameEntity&) const override;

    float Duration() const { return _duration; }

private:
    ConditionScene _scene;
    float _duration;
};

// At least that much real time since the brain started. A nested brain keeps no start time: false.
class FsmDurationCondition final : public ASceneCondition {
public:
    FsmDurationCondition(FsmDependencies& dependencies, bool invert, float timePassed)
        : ASceneCondition(dependencies, invert), _timePassed(timePassed) {}

protected:
    bool Test(FsmEntity& fsm, FsmStateEntity&, FsmStateEntity*, GameEntity&) const override;

private:
    float _timePassed;
};

// The creature's named pause: the first ask starts it and fails; once run out it passes and starts
// again, or, with the reset, is dropped so that the next ask starts a fresh one.
class PauseCondition final : public FsmTransitionCondition {
public:
    PauseCondition(FsmDependencies& dependencies, std::int32_t pauseId, float pauseDuration, bool resetAfterComplete)
        : _scene(dependencies), _pauseId(pauseId), _pauseDuration(pauseDuration),
          _resetAfterComplete(resetAfterComplete) {}

    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    ConditionScene _scene;
    std::int32_t _pauseId;
    float _pauseDuration;
    bool _resetAfterComplete;
};

} // namespace Ecs::Fsm
