#pragma once

#include "progression/dialogues/scenario/states/ScenarioStateSupport.h"

#include <string>

class DuderoContext;
class ItemsContext;

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Ui::Repair {
class RepairPanelPresenter;
}

namespace Ecs::Scenario {

// The guidance path of the interface: a state points at an element by making the path that one name
// and by keeping the name in its PointAt; resetting removes the path.
struct ScenarioPointing {
    static void PointAt(DuderoContext& dudero, ScenarioFsmStateEntity& state, const std::string& name);
    static void Reset(DuderoContext& dudero);
};

// What ArrowPointAtState keeps.
struct ArrowPointAtStateNeeds {
    DuderoContext& _dudero;
};

// Points at the settings' element, again whenever the path is gone, and resets the path on exit.
class ArrowPointAtState final : public AScenarioState<EScenarioFsmState::ArrowPointAt>,
                                private Platform::Di::Keeps<ArrowPointAtStateNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// What ArrowPointAtRequiredInventoryItemState keeps.
struct ArrowPointAtRequiredInventoryItemStateNeeds {
    DuderoContext& _dudero;
    ItemsContext& _items;
    Storekeeper::IPlayerInventory& _inventory;
};

// Points at the cell of the first required item the player holds; holding none, it points nowhere
// and looks again every frame while the path is gone. The brain must have its required items.
class ArrowPointAtRequiredInventoryItemState final
    : public AScenarioState<EScenarioFsmState::ArrowPointAtRequiredInventoryItem>,
      private Platform::Di::Keeps<ArrowPointAtRequiredInventoryItemStateNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;

private:
    void Point(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state);
};

// What ArrowPointAtBrokenWeaponState keeps.
struct ArrowPointAtBrokenWeaponStateNeeds {
    DuderoContext& _dudero;
    ItemsContext& _items;
    ::Ui::Repair::RepairPanelPresenter& _repairPanel;
};

// Points at a weapon beside the item selected in the repair panel: among the elements that share a
// parent with the last element showing the selected item, the first whose item is a weapon. Without
// such an element it points at nothing.
class ArrowPointAtBrokenWeaponState final : public AScenarioState<EScenarioFsmState::ArrowPointAtBrokenWeapon>,
                                            private Platform::Di::Keeps<ArrowPointAtBrokenWeaponStateNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Exit(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;

private:
    void Point(ScenarioFsmStateEntity& state);
};

} // namespace Ecs::Scenario
