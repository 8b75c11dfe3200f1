#pragma once

// A scene for the scenario conditions: the project's and the scene's contexts behind the state
// machines' shared dependencies, the panels the conditions read, a brain in its state, and the
// condition readers, so that every condition is read from a blueprint as content gives it.
// Wired by hand rather than from a manifest: the conditions read panels and fakes the tests set, in
// contexts of the scene's own.

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionReaders.h"
#include "services/settings/GameSettings.h"
#include "support/anim/AnimFakes.h"
#include "support/core/ManualTime.h"
#include "support/economy/AnsweringOfferController.h"
#include "support/economy/CountingInventory.h"
#include "support/physics/PhysicsWorlds.h"
#include "support/services/analytics/EntryStatistics.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/stations/BuildStationPanelModel.h"
#include "ui/stations/UpgradeItemPanelModel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ScenarioConditionTests {

using namespace Ecs::Scenario;

// A variable kind that always reads the one object it was given.
class FixedVariable final : public Ecs::Fsm::ABlackboardVariableValue {
public:
    explicit FixedVariable(Ecs::Fsm::BlackboardObject value);
    Ecs::Fsm::EBlackboardType Type() const override;
    Ecs::Fsm::BlackboardObject Get(ScenarioFsmEntity&, const std::string&) const override;
    void Set(ScenarioFsmEntity&, const std::string&, const Ecs::Fsm::BlackboardObject&) const override;

private:
    Ecs::Fsm::BlackboardObject _value;
};

class ConditionWorld {
public:
    static constexpr int PlayerId = 7;

    ConditionWorld();
    ~ConditionWorld();

    // The condition as a blueprint file holds it: the object of one transition's list.
    std::shared_ptr<const ScenarioFsmTransitionCondition> Condition(const std::string& json);
    // Asked as a trigger transition asks: with no destination.
    bool Ask(const std::string& json);

    GameEntity& Player();
    GameEntity& Creature(int id);
    UmpireEntity& Sheet(std::int32_t level, float health, float maximum);
    // The player's container of the type with that many empty cells.
    StorekeeperEntity& Container(Ecs::Storekeeper::EContainerType type, int cells);
    // An item of the kind in the container's cell at that index, as the cell and an Items entity.
    ItemsEntity& Put(StorekeeperEntity& container, int index, const std::string& kind);
    ItemsEntity& Item(const Zelk::Storekeeper::ItemInstanceId& instance);
    // The Shared context's player, where the offers' lists and the location live.
    SharedEntity& SharedPlayer();
    StructureEntity& Structure(const std::string& name);
    void Variable(const std::string& name, Ecs::Fsm::BlackboardObject value);

    ::Contexts projectContexts;
    Shared::SharedContextProvider sharedProvider{projectContexts.shared()};
    Support::Analytics::EntryStatistics statistics;
    Support::Economy::AnsweringOfferController offers;
    Support::Economy::CountingInventory inventory;
    Ecs::Fsm::FsmDependencies dependencies;
    GameSettings::MiscellaneousSettings miscellaneous{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    Platform::Di::Container project{"Project"};
    ::Contexts contexts;
    CoreTests::ManualTime time;
    Stations::Ui::BuildStationPanelPresenter buildPanel;
    Stations::Ui::UpgradeStationPanelPresenter upgradeStationPanel;
    Stations::Ui::UpgradeItemPanelPresenter upgradeItemPanel;
    Ui::Repair::RepairPanelPresenter repairPanel;
    Platform::Di::Container* scene = nullptr;
    Ecs::Fsm::FsmBlueprintReaders readers;
    std::vector<std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase>> databases;
    ScenarioFsmEntity& brain = *contexts.scenarioFsm().CreateEntity();
    ScenarioFsmStateEntity& state = *contexts.scenarioFsmState().CreateEntity();
    Platform::InsertionOrderedMap<std::string, Ecs::Fsm::BlackboardVariableRef> variables;
    Support::Physics::TestWorld physics;
    Support::Anim::AnimWorld anim;
    std::int32_t nextStructure = 50;
    std::int32_t nextContainer = 100;
    std::int32_t nextCell = 200;
    std::int32_t nextItem = 300;
};

// One row of a family's table: the condition's fields (without braces and without _invert), what
// the scene holds, and the answer. An invertible row is also asked with _invert set, for the
// opposite answer.
struct Row {
    std::string name;
    std::string fields;
    std::function<void(ConditionWorld&)> arrange;
    bool expected;
    bool invertible = true;
};

void RunTable(const std::vector<Row>& rows);

} // namespace ScenarioConditionTests
