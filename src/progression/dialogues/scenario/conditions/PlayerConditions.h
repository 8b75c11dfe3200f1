#pragma once

// The scenario conditions on the player and the player's character.

#include "ai/fsm/keys/EFsmState.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionBase.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>
#include <string>

namespace Ecs::Scenario {

class HasPlayerCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The creature a brain variable holds is alive; a variable that holds none fails.
class CheckIsAliveCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string Target;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class CheckPlayerLevelCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    std::int32_t Level = 0;
};

// The player's health over the character's maximum, not clamped; a maximum of 0 or less reads 0.
class PlayerHealthCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    float HealthClamped01Threshold = 0.0f;
};

// The player's energy, a trade item.
class CheckEnergyCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    std::int32_t Energy = 0;
};

// No living creature has the player as its vigilant target.
class IsNotInCombatCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;
};

// The creature whose id the blackboard keeps under the key is hidden for good; a missing key
// throws, an id of no creature fails.
class IsHiddenForeverCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string TargetIdKey;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class HasMotorcycleCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The notice that the player gave up and revives at the base is up.
class HasReviveNoticeCondition final : public AInvertibleScenarioCondition {
public:
    static constexpr const char* NoticeName = "ReviveOnBaseNotice";
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

namespace Scene {

class CheckCurrentLocationCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    Plan::LocationId LocationId;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// Whether the player stands inside a structure's collider (OnIn) or outside it. No player: false
// either way; no structure of the name throws.
class PlayerInColliderCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    std::string StructureName;
    bool OnIn = false;
};

} // namespace Scene

} // namespace Ecs::Scenario
