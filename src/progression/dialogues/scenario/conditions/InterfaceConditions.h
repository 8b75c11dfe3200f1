#pragma once

// The scenario conditions on interface elements, the station, repair and item-upgrade panels, and
// the structures of the scene. A missing element, structure, item or sequence player is a failed
// test (flipped by Invert where the condition has it); a panel the scene does not bind is the
// container's error.

#include "ai/fsm/keys/EFsmState.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionBase.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/keys/StationId.h"

#include <cstdint>
#include <string>

namespace Ecs::Scenario {

// The base of the three that find an interface element by its dotted name.
class ANamedElementCondition : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string TargetName;
};

class PanelCreatedCondition final : public ANamedElementCondition {
public:
    using ANamedElementCondition::ANamedElementCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class AtDuderoCondition final : public ANamedElementCondition {
public:
    using ANamedElementCondition::ANamedElementCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class PointAtCondition final : public ANamedElementCondition {
public:
    using ANamedElementCondition::ANamedElementCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The element the current state points at is selected.
class PointedDuderoElementSelectedCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The cell the current state points at holds the brain's selected inventory item.
class PointAtHasItemCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The repair panel's selected item is a broken weapon.
class WeaponSelectedInRepairCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class NoResourcesBuildStationPanelCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class NoResourcesUpgradePanelCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class StationInBuildStationPanelCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    ::Stations::StationId StationId;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// The stars of the item on the item-upgrade panel.
class UpgradePanelItemStarsCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    std::int32_t Stars = 0;
};

// The level, as the player counts it (stored + 1), of the station on the station-upgrade panel.
class UpgradeStationPanelLevelCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    std::int32_t Level = 0;
};

class StationUpgradePanelCanProduceCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    ::Blueprints::ECanProduce CanProduce = ::Blueprints::ECanProduce::FailedDueTheResources;
};

// The level (stored + 1) of the station of that name.
class StationUpgradeLevelCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    std::string StationName;
    Fsm::ECondition Condition = Fsm::ECondition::Equal;
    std::int32_t Level = 0;
};

// The structure of that name was picked up or used.
class StructureUsedCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string StructureName;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

namespace Scene {

// The sequence player on the named structure's object has played to its end.
class SequenceDirectorAreCompleteTransitionCondition final : public AInvertibleScenarioCondition {
public:
    static constexpr float Epsilon = 0.1f;

    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::string StructureWithDirector;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

} // namespace Scene

} // namespace Ecs::Scenario
