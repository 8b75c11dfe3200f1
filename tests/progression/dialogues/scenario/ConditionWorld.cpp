/*
 * Builds a two-level dependency container by hand, a project with a child scene, and uses it to
 * parse one scenario condition from JSON and check it. A test first fills the contexts through the
 * entity helpers, then calls Ask, which goes through Condition and the blueprint parser to Check
 * on the shared brain and state. Structures, containers, cells and items take their ids from
 * counters held by the world. RunTable ties this together and gives each question a fresh world.
 */
#include "ConditionWorld.h"

#include "items/storekeeper/CellModel.h"

namespace ScenarioConditionTests {

FixedVariable::FixedVariable(Ecs::Fsm::BlackboardObject value) : _value(std::move(value)) {}

Ecs::Fsm::EBlackboardType FixedVariable::Type() const { return Ecs::Fsm::EBlackboardType::Object; }

Ecs::Fsm::BlackboardObject FixedVariable::Get(ScenarioFsmEntity&, const std::string&) const { return _value; }

// Writes are dropped, so the variable keeps the value given at construction.
void FixedVariable::Set(ScenarioFsmEntity&, const std::string&, const Ecs::Fsm::BlackboardObject&) const {}

ConditionWorld::ConditionWorld() {
    project.BindInstance(projectContexts);
    project.Bind<Ecs::Npc::NpcContextProvider>();
    project.Bind<Shared::SoundContextProvider>();
    project.Bind<Ecs::Quests::QuestContextProvider>();
    project.BindInstance(sharedProvider);
    project.Bind<Shared::OffersContextProvider>();
    // The explicit type argument registers the fake under its interface, so that it can be
    // resolved by that interface.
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
    // The returned provider is dropped: the call is made for what resolving it does, before the
    // condition readers receive the dependencies bound in the project.
    scene->Resolve<Ecs::Fsm::FsmDependenciesProvider>();
    RegisterScenarioReaders(readers, nullptr);
    RegisterScenarioConditionReaders(readers, dependencies);
    brain.AddId(InstanceId(1));
    brain.AddScenarioType(EScenarioType::SituationalTutorial);
    state.AddId(InstanceId(2));
}

// The contexts, time and panels bound in the scene are declared after project and so die before
// it. Destroying the child here, while every member still lives, keeps the scene from outliving
// them.
ConditionWorld::~ConditionWorld() { project.DestroyChild(*scene); }

std::shared_ptr<const ScenarioFsmTransitionCondition> ConditionWorld::Condition(const std::string& json) {
    const std::string text = R"({"Root": 1, "Type": "Scenario", "States": [{"Kind": "Idle", "Id": 1, "Name": "A",
        "Transitions": [{"To": 2, "Conditions": [)" +
                             json + R"(]}]}, {"Kind": "ScenarioComplete", "Id": 2, "Name": "B"}]})";
    // The database is kept as long as the world, so the blueprint around a returned condition is
    // not freed when this call ends.
    databases.push_back(Ecs::Fsm::FsmBlueprintsDatabase::Parse({{"Test", text}}, readers));
    const auto& node = *databases.back()->Find("Test")->States.front();
    return std::dynamic_pointer_cast<const ScenarioFsmTransitionCondition>(node.Transitions.front().Conditions.front());
}

bool ConditionWorld::Ask(const std::string& json) { return Condition(json)->Check(brain, state, nullptr); }

// Each call makes another entity with the same PlayerId, the id that Container writes as owner.
GameEntity& ConditionWorld::Player() {
    GameEntity& player = *contexts.game().CreateEntity();
    player.AddId(InstanceId(PlayerId));
    player.AddPosition(Platform::Vector3{});
    player.isPlayer(true);
    return player;
}

GameEntity& ConditionWorld::Creature(int id) {
    GameEntity& creature = *contexts.game().CreateEntity();
    creature.AddId(InstanceId(id));
    return creature;
}

UmpireEntity& ConditionWorld::Sheet(std::int32_t level, float health, float maximum) {
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    sheet->Level = level;
    sheet->HealthMaximum = maximum;
    UmpireEntity& player = *contexts.umpire().CreateEntity();
    player.isPlayer(true);
    player.AddCharacter(sheet);
    player.AddHealth(health);
    return player;
}

StorekeeperEntity& ConditionWorld::Container(Ecs::Storekeeper::EContainerType type, int cells) {
    StorekeeperEntity& container = *contexts.storekeeper().CreateEntity();
    const Zelk::Storekeeper::ContainerId id(nextContainer++);
    container.AddContainer(id);
    container.AddOwner(InstanceId(PlayerId));
    container.AddContainerType(type);
    auto list = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
    // Cell ids run on across containers while the index restarts: with 3 cells, the first
    // container 100 gets cells 200 to 202, and container 101 starts at 203.
    for (int i = 0; i < cells; ++i)
        list->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextCell++), id, i));
    container.AddCells(list);
    return container;
}

ItemsEntity& ConditionWorld::Put(StorekeeperEntity& container, int index, const std::string& kind) {
    // The index is not checked, so it must be from 0 to one less than the cell count given to
    // Container.
    const Zelk::Storekeeper::CellPtr& cell = (*container.cells().Array)[static_cast<std::size_t>(index)];
    const Zelk::Storekeeper::ItemInstanceId instance(nextItem++, Zelk::Storekeeper::ItemId(kind));
    cell->Set(instance, 1);
    ItemsEntity& item = Item(instance);
    item.AddCellId(cell->Id());
    return item;
}

ItemsEntity& ConditionWorld::Item(const Zelk::Storekeeper::ItemInstanceId& instance) {
    ItemsEntity& item = *contexts.items().CreateEntity();
    item.AddItemInstanceId(instance.Id, instance.Target);
    item.AddItemId(instance.Target);
    return item;
}

SharedEntity& ConditionWorld::SharedPlayer() {
    SharedContext& shared = projectContexts.shared();
    // Only the first call creates the entity; later calls return the same one, found by its player
    // flag.
    if (shared.playerEntity() == nullptr) shared.CreateEntity()->isPlayer(true);
    return *shared.playerEntity();
}

StructureEntity& ConditionWorld::Structure(const std::string& name) {
    StructureEntity& structure = *contexts.structure().CreateEntity();
    structure.AddId(InstanceId(nextStructure++));
    structure.AddName(name);
    return structure;
}

void ConditionWorld::Variable(const std::string& name, Ecs::Fsm::BlackboardObject value) {
    auto variable = std::make_shared<Ecs::Fsm::BlackboardVariable>();
    variable->Name = name;
    variable->Value = std::make_shared<FixedVariable>(std::move(value));
    variables.Set(name, variable);
    // The map gathers variables over calls, and the brain's component is replaced with the whole
    // map each time. The check covers the first call, when there is nothing to remove.
    if (brain.hasFsmVariables()) brain.RemoveFsmVariables();
    brain.AddFsmVariables(variables);
}

void RunTable(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // This world ends with the block, so nothing changed by its arrange or Ask reaches the
            // inverted question.
            ConditionWorld world;
            if (row.arrange) row.arrange(world);
            EXPECT_EQ(world.Ask("{" + row.fields + "}"), row.expected);
        }
        if (!row.invertible) continue;
        ConditionWorld world;
        if (row.arrange) row.arrange(world);
        // The flag is appended after a comma, so an invertible row needs at least one field to
        // stay valid JSON.
        EXPECT_EQ(world.Ask("{" + row.fields + R"(, "_invert": true})"), !row.expected) << "with _invert";
    }
}

} // namespace ScenarioConditionTests
