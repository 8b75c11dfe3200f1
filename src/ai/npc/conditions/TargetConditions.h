#pragma once

// Conditions on what the creature perceives and pursues. "The target" is the heaviest creature it
// sees or hears, as the pursuit picks it, unless a condition names the vigilant target; each
// answers false when its target is missing, before its flag.

#include "ai/npc/conditions/ConditionBase.h"

namespace Ecs::Fsm {

class FoundTargetCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The most significant seen entry, else heard one, names someone.
class HasFoundTargetIdCondition final : public AInvertibleCondition {
public:
    using AInvertibleCondition::AInvertibleCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent hears a noise source.
class FoundNoiseSourceCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The loudest noise source heard has been inspected already; false when none is heard.
class InspectedNoiseSourceCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The agent has a vigilant target, or any creature of the scene is hostile.
class HasHostileOrVigilantTargetCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The target chosen by the vigilant flag: the vigilant target, or the heaviest perceived creature.
class ATargetCondition : public ASceneCondition {
public:
    ATargetCondition(FsmDependencies& dependencies, bool invert, bool useVigilantTarget)
        : ASceneCondition(dependencies, invert), _useVigilantTarget(useVigilantTarget) {}

protected:
    GameEntity* TargetOf(const GameEntity& agent) const;

private:
    bool _useVigilantTarget;
};

// A path joins the walkable nodes nearest to the agent and to the target.
class PathToTargetReachableCondition final : public ATargetCondition {
public:
    using ATargetCondition::ATargetCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// Nothing blocks the line between the two creatures' eyes.
class ReachableByRaycastCondition final : public ATargetCondition {
public:
    using ATargetCondition::ATargetCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The same with both ends of the line raised by the given height.
class ReachableByRaycastAtProvidedHeightCondition final : public ATargetCondition {
public:
    ReachableByRaycastAtProvidedHeightCondition(FsmDependencies& dependencies, bool invert, bool useVigilantTarget,
                                                float raycastHeight)
        : ATargetCondition(dependencies, invert, useVigilantTarget), _raycastHeight(raycastHeight) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    float _raycastHeight;
};

// The vigilant target may be struck now: each check that is on must pass.
class IsAttackPossibleCondition final : public ASceneCondition {
public:
    struct Checks {
        bool TargetAlive = true;
        bool WeaponAttackRange = true;
        bool VisibleByRaycast = true;
        bool Cooldown = true;
    };

    IsAttackPossibleCondition(FsmDependencies& dependencies, bool invert, Checks checks)
        : ASceneCondition(dependencies, invert), _checks(checks) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    Checks _checks;
};

// The vigilant target stands within the weapon's attack range.
class IsInWeaponAttackRangeCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The target stands beyond the attack range scaled by the multiplier (squared distance above
// range x range x multiplier).
class IsInFirearmAttackRangeCondition final : public ASceneCondition {
public:
    IsInFirearmAttackRangeCondition(FsmDependencies& dependencies, bool invert, float rangeMultiplier)
        : ASceneCondition(dependencies, invert), _rangeMultiplier(rangeMultiplier) {}

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;

private:
    float _rangeMultiplier;
};

class IsTargetAliveCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

// The target is the player, or the player's pet (its senior is the player).
class IsTargetPlayerOrPetCondition final : public ASceneCondition {
public:
    using ASceneCondition::ASceneCondition;

protected:
    bool Test(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const override;
};

} // namespace Ecs::Fsm
