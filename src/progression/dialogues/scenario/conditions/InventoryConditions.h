#pragma once

// The scenario conditions on the player's containers and items. Without a player every test fails;
// a player without a listed container throws the containers' "not found" error.

#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionBase.h"

#include <vector>

namespace Ecs::Scenario {

// The first cell of the spine holds something; a spine without cells holds no backpack.
class HasBackpackCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// Every backpack cell is broken; a backpack without cells counts as all broken.
class BackpackCellsBrokenCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// No item lies in the first belt cell; a belt without cells has an empty slot.
class QuickSlotEmptyCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// A container of one of the types, in their order, holds any of the items.
class HasItemsInInventoryCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::vector<Zelk::Storekeeper::ItemId> Items;
    std::vector<Storekeeper::EContainerType> InventoryContainers;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

// A cell of the listed containers holds one of the brain's required items (none without the list).
class HasRequiredItemsInContainerCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;
    std::vector<Storekeeper::EContainerType> ContainerTypes;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

class HasBrokenWeaponInInventoryCondition final : public AScenarioCondition {
public:
    using AScenarioCondition::AScenarioCondition;
    bool Check(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
               ScenarioFsmStateEntity* destination) const override;

    std::vector<Storekeeper::EContainerType> InventoryContainers;
};

// The first selected item lies in a cell and is one of the brain's required items.
class CellWithRequiredItemSelectedCondition final : public AInvertibleScenarioCondition {
public:
    using AInvertibleScenarioCondition::AInvertibleScenarioCondition;

protected:
    bool Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const override;
};

} // namespace Ecs::Scenario
