#pragma once

// A scene for the scenario conditions: the project's and the scene's contexts behind the state
// machines' shared dependencies, the panels the conditions read, a brain in its state, and the
// condition readers, so that every condition is read from a blueprint as content gives it.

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
#include "items/storekeeper/CellModel.h"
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
    explicit FixedVariable(Ecs::Fsm::BlackboardObject value) : _value(std::move(value)) {}
    Ecs::Fsm::EBlackboardType Type() const override { return Ecs::Fsm::EBlackboardType::Object; }
    Ecs::Fsm::BlackboardObject Get(ScenarioFsmEntity&, const std::string&) const override { return _value; }
    void Set(ScenarioFsmEntity&, const std::string&, const Ecs::Fsm::BlackboardObject&) const override {}

private:
    Ecs::Fsm::BlackboardObject _value;
};

class ConditionWorld {
public:
    static constexpr int PlayerId = 7;

    ConditionWorld() {
        project.BindInstance(projectContexts);
        project.Bind<Ecs::Npc::NpcContextProvider>();
        project.Bind<Shared::SoundContextProvider>();
        project.Bind<Ecs::Quests::QuestContextProvider>();
        project.BindInstance(sharedProvider);
        project.Bind<Shared::OffersContextProvider>();
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        project.BindInstance<Ecs::Offers::IOfferController>(offers);
        project.BindInstance<Trade::IInventory>(inventory);
        project.BindInstance(dependencies);
        project.BindInstance(miscellaneous);
        project.Build();
        scene = &project.CreateChild("Scene");
        scene->BindInstance(contexts);
        scene->BindInstance<Platform::Engine::ITime>(time);
        scene->BindInstance(buildPanel);
        scene->BindInstance(upgradeStationPanel);
        scene->BindInstance(upgradeItemPanel);
        scene->BindInstance(repairPanel);
        scene->Bind<Ecs::Fsm::FsmDependenciesProvider>();
        scene->Build();
        scene->Resolve<Ecs::Fsm::FsmDependenciesProvider>();
        RegisterScenarioReaders(readers, nullptr);
        RegisterScenarioConditionReaders(readers, dependencies);
        brain.AddId(InstanceId(1));
        brain.AddScenarioType(EScenarioType::SituationalTutorial);
        state.AddId(InstanceId(2));
    }
    ~ConditionWorld() { project.DestroyChild(*scene); }

    // The condition as a blueprint file holds it: the object of one transition's list.
    std::shared_ptr<const ScenarioFsmTransitionCondition> Condition(const std::string& json) {
        const std::string text = R"({"Root": 1, "Type": "Scenario", "States": [{"Kind": "Idle", "Id": 1, "Name": "A",
            "Transitions": [{"To": 2, "Conditions": [)" +
                                 json + R"(]}]}, {"Kind": "ScenarioComplete", "Id": 2, "Name": "B"}]})";
        databases.push_back(Ecs::Fsm::FsmBlueprintsDatabase::Parse({{"Test", text}}, readers));
        const auto& node = *databases.back()->Find("Test")->States.front();
        return std::dynamic_pointer_cast<const ScenarioFsmTransitionCondition>(
            node.Transitions.front().Conditions.front());
    }
    // Asked as a trigger transition asks: with no destination.
    bool Ask(const std::string& json) { return Condition(json)->Check(brain, state, nullptr); }

    GameEntity& Player() {
        GameEntity& player = *contexts.game().CreateEntity();
        player.AddId(InstanceId(PlayerId));
        player.AddPosition(Platform::Vector3{});
        player.isPlayer(true);
        return player;
    }
    GameEntity& Creature(int id) {
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddId(InstanceId(id));
        return creature;
    }
    UmpireEntity& Sheet(std::int32_t level, float health, float maximum) {
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Level = level;
        sheet->HealthMaximum = maximum;
        UmpireEntity& player = *contexts.umpire().CreateEntity();
        player.isPlayer(true);
        player.AddCharacter(sheet);
        player.AddHealth(health);
        return player;
    }
    // The player's container of the type with that many empty cells.
    StorekeeperEntity& Container(Ecs::Storekeeper::EContainerType type, int cells) {
        StorekeeperEntity& container = *contexts.storekeeper().CreateEntity();
        const Zelk::Storekeeper::ContainerId id(nextContainer++);
        container.AddContainer(id);
        container.AddOwner(InstanceId(PlayerId));
        container.AddContainerType(type);
        auto list = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        for (int i = 0; i < cells; ++i)
            list->push_back(
                std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextCell++), id, i));
        container.AddCells(list);
        return container;
    }
    // An item of the kind in the container's cell at that index, as the cell and an Items entity.
    ItemsEntity& Put(StorekeeperEntity& container, int index, const std::string& kind) {
        const Zelk::Storekeeper::CellPtr& cell = (*container.cells().Array)[static_cast<std::size_t>(index)];
        const Zelk::Storekeeper::ItemInstanceId instance(nextItem++, Zelk::Storekeeper::ItemId(kind));
        cell->Set(instance, 1);
        ItemsEntity& item = Item(instance);
        item.AddCellId(cell->Id());
        return item;
    }
    ItemsEntity& Item(const Zelk::Storekeeper::ItemInstanceId& instance) {
        ItemsEntity& item = *contexts.items().CreateEntity();
        item.AddItemInstanceId(instance.Id, instance.Target);
        item.AddItemId(instance.Target);
        return item;
    }
    // The Shared context's player, where the offers' lists and the location live.
    SharedEntity& SharedPlayer() {
        SharedContext& shared = projectContexts.shared();
        if (shared.playerEntity() == nullptr) shared.CreateEntity()->isPlayer(true);
        return *shared.playerEntity();
    }
    StructureEntity& Structure(const std::string& name) {
        StructureEntity& structure = *contexts.structure().CreateEntity();
        structure.AddId(InstanceId(nextStructure++));
        structure.AddName(name);
        return structure;
    }
    void Variable(const std::string& name, Ecs::Fsm::BlackboardObject value) {
        auto variable = std::make_shared<Ecs::Fsm::BlackboardVariable>();
        variable->Name = name;
        variable->Value = std::make_shared<FixedVariable>(std::move(value));
        variables.Set(name, variable);
        if (brain.hasFsmVariables()) brain.RemoveFsmVariables();
        brain.AddFsmVariables(variables);
    }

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

inline void RunTable(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            ConditionWorld world;
            if (row.arrange) row.arrange(world);
            EXPECT_EQ(world.Ask("{" + row.fields + "}"), row.expected);
        }
        if (!row.invertible) continue;
        ConditionWorld world;
        if (row.arrange) row.arrange(world);
        EXPECT_EQ(world.Ask("{" + row.fields + R"(, "_invert": true})"), !row.expected) << "with _invert";
    }
}

} // namespace ScenarioConditionTests
