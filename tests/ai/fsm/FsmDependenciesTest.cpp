// The shared dependencies of conditions and values under the providers' counter rule, the cached
// resolve, the number comparison and the blackboard variable values.

#include "ai/fsm/BlackboardValues.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ecs/Game/GameContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/Structure/StructureContext.h"
#include "support/core/ScriptedRandom.h"
#include "support/economy/AnsweringOfferController.h"
#include "support/economy/CountingInventory.h"
#include "support/persistence/CaseName.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FsmTests::FsmDependenciesTest {
namespace {

using namespace Ecs::Fsm;

// Counts how often the container made it.
struct Probe {
    // Shared by the whole test program and not reset by the fixture, so a test sets it to zero
    // before it counts.
    static inline int made = 0;
    Probe() { ++made; }
};

// A project container with the project providers, and scenes as its children.
class FsmDependenciesTest : public testing::Test {
protected:
    // BindInstance passes in objects the fixture owns, while Bind leaves the making to the
    // container. The three services are bound under their interfaces. Build comes last, before a
    // scene is opened as a child.
    FsmDependenciesTest() {
        project.BindInstance(projectContexts);
        project.Bind<Ecs::Npc::NpcContextProvider>();
        project.Bind<Shared::SoundContextProvider>();
        project.Bind<Ecs::Quests::QuestContextProvider>();
        project.BindInstance(sharedProvider);
        project.Bind<Shared::OffersContextProvider>();
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        project.BindInstance<Ecs::Offers::IOfferController>(offerController);
        project.BindInstance<Trade::IInventory>(inventory);
        project.BindInstance(dependencies);
        project.Build();
    }

    // Unloading a scene destroys its container before its contexts.
    struct Scene {
        explicit Scene(Platform::Di::Container& parent) : project(parent) {}
        // A destructor's body runs before the members go, which gives the order wanted: first the
        // container, then the contexts bound into it. The pointer is used unchecked, so it has to
        // be set by the time a Scene ends.
        ~Scene() { project.DestroyChild(*container); }
        Platform::Di::Container& project;
        ::Contexts contexts;
        // Not owned here: the parent makes the child and takes it down again in DestroyChild.
        Platform::Di::Container* container = nullptr;
    };

    // The Scene lives on the heap so that its contexts keep their address, as the container is
    // bound to that very object. Handing the scene to the caller moves only the pointer.
    std::unique_ptr<Scene> Open() {
        auto scene = std::make_unique<Scene>(project);
        scene->container = &project.CreateChild("Scene");
        scene->container->BindInstance(scene->contexts);
        scene->container->Bind<Probe>();
        scene->container->Bind<FsmDependenciesProvider>();
        scene->container->Bind<FsmContextsProvider>();
        scene->container->Build();
        // Resolving makes sure that both providers exist when Open returns; the shared
        // dependencies then point at this scene.
        scene->container->Resolve<FsmDependenciesProvider>();
        scene->container->Resolve<FsmContextsProvider>();
        return scene;
    }

    ::Contexts projectContexts;
    // Its initialiser reads projectContexts, which therefore has to be declared above it.
    Shared::SharedContextProvider sharedProvider{projectContexts.shared()};
    Support::Analytics::NullStatistics statistics;
    Support::Economy::AnsweringOfferController offerController;
    Support::Economy::CountingInventory inventory;
    FsmDependencies dependencies;
    // Declared last and so destroyed first, while everything bound into it is still alive.
    Platform::Di::Container project{"Project"};
};

// Scene a gets the number 100 and b, opened later, 101. Disposing a while b is the newest changes
// nothing, whereas disposing b clears the references. Without that rule, closing an old scene
// after the new one has opened would wipe the new scene's references.
TEST_F(FsmDependenciesTest, TheNewestSceneKeepsItsReferencesWhenAnOlderOneIsDisposed) {
    auto a = Open();
    EXPECT_EQ(dependencies.Game, &a->contexts.game());
    // The NPC, sound and offer contexts come from the project and not from the scene, which has
    // contexts of its own.
    EXPECT_EQ(dependencies.Npc, &projectContexts.npc());
    EXPECT_EQ(dependencies.Sound, &projectContexts.sound());
    EXPECT_EQ(dependencies.Offers, &projectContexts.offers());
    EXPECT_EQ(dependencies.Statistics, &statistics);
    EXPECT_EQ(dependencies.OfferController, &offerController);
    EXPECT_EQ(dependencies.Inventory, &inventory);
    // Nothing binds the Incident and Map providers yet.
    EXPECT_EQ(dependencies.Incident, nullptr);
    EXPECT_EQ(dependencies.MapShared, nullptr);
    EXPECT_EQ(a->container->Resolve<FsmDependenciesProvider>().Id(), 100);

    auto b = Open();
    EXPECT_EQ(dependencies.Game, &b->contexts.game());
    EXPECT_EQ(b->container->Resolve<FsmDependenciesProvider>().Id(), 101);

    a->container->Resolve<FsmDependenciesProvider>().Dispose();
    a->container->Resolve<FsmContextsProvider>().Dispose();
    EXPECT_EQ(dependencies.Game, &b->contexts.game());
    EXPECT_EQ(dependencies.Inventory, &inventory);
    EXPECT_EQ(dependencies.Contexts.Game, &b->contexts.game());

    b->container->Resolve<FsmDependenciesProvider>().Dispose();
    b->container->Resolve<FsmContextsProvider>().Dispose();
    EXPECT_EQ(dependencies.Game, nullptr);
    EXPECT_EQ(dependencies.FsmState, nullptr);
    // The inventory goes with the scene's other references; only the statistics stay.
    EXPECT_EQ(dependencies.OfferController, nullptr);
    EXPECT_EQ(dependencies.Inventory, nullptr);
    EXPECT_EQ(dependencies.Statistics, &statistics);
    EXPECT_EQ(dependencies.Contexts.Game, nullptr);
    // The second provider clears the four of the scene root only.
    EXPECT_EQ(dependencies.Contexts.Npc, &projectContexts.npc());
    // Both scene containers still exist at this point; it is the disposal that makes Resolve
    // throw.
    EXPECT_THROW(dependencies.Resolve<Probe>(), Platform::Exception);
}

// Two calls give one object and a single construction. A type that isn't bound throws the second
// time as well, so a failed resolve leaves no null behind that a later call could return.
TEST_F(FsmDependenciesTest, ResolveAsksTheContainerOnceAndKeepsNothingOnFailure) {
    auto scene = Open();
    // Reset after the scene is open, so that a Probe made during the opening would not be counted.
    Probe::made = 0;
    Probe& first = dependencies.Resolve<Probe>();
    Probe& second = dependencies.Resolve<Probe>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Probe::made, 1);

    struct Unbound {};
    EXPECT_THROW(dependencies.Resolve<Unbound>(), Platform::Exception);
    EXPECT_THROW(dependencies.Resolve<Unbound>(), Platform::Exception);
}

// Writes each call down as text, in order. The using line keeps the base class's other OpenWindow
// overloads visible, which the two overrides would otherwise hide.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        calls.push_back(type.Name() + (openType == Tarvesk::Windows::EOpenWindowType::Default ? " default" : " other"));
    }
    // Records the argument by its type name alone, so a test sees what kind of value was passed
    // but not its content.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back(type.Name() + " with " + argument.TypeName());
    }
    void RootWindow() override { calls.push_back("root"); }
    void BackWindow() override { calls.push_back("back"); }
    std::vector<std::string> calls;
};

// Has no content because only its type matters, as the key of the window.
struct DialogueWindow {};

TEST_F(FsmDependenciesTest, WindowsChangeThroughTheSceneOpenerAndFailWithoutOne) {
    auto bare = Open();
    EXPECT_THROW(dependencies.BackWindow(), Platform::Exception);

    // Declared before the scene, so it outlives the container that is bound to it.
    RecordingOpener opener;
    // Put together by hand because Open binds no window opener. The bare scene stays open
    // meanwhile, and the newer scene takes over.
    auto scene = std::make_unique<Scene>(project);
    scene->container = &project.CreateChild("Windows");
    scene->container->BindInstance(scene->contexts);
    scene->container->BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
    scene->container->Bind<FsmDependenciesProvider>();
    scene->container->Build();
    scene->container->Resolve<FsmDependenciesProvider>();

    dependencies.OpenWindow<DialogueWindow>();
    dependencies.OpenWindow<DialogueWindow>(std::pair<std::string, std::string>("Npc.Trader", "Hello"));
    dependencies.BackWindow();
    dependencies.RootWindow();
    ASSERT_EQ(opener.calls.size(), 4u);
    // Searched and not compared, as the type name may come with its namespace in front.
    EXPECT_NE(opener.calls[0].find("DialogueWindow default"), std::string::npos) << opener.calls[0];
    EXPECT_NE(opener.calls[1].find("DialogueWindow with std::pair"), std::string::npos) << opener.calls[1];
    EXPECT_EQ(opener.calls[2], "back");
    EXPECT_EQ(opener.calls[3], "root");

    scene->container->Resolve<FsmDependenciesProvider>().Dispose();
    // With the newest provider disposed there is no opener left, and the call throws instead of
    // being dropped silently.
    EXPECT_THROW(dependencies.RootWindow(), Platform::Exception);
}

// a is the left operand and b the right one: Greater with 2 and 1 is true.
struct Comparison {
    std::string name;
    ECondition condition;
    float a;
    float b;
    bool expected;
};

class FsmTestTable : public testing::TestWithParam<Comparison> {};

TEST_P(FsmTestTable, ComparesTwoNumbers) {
    EXPECT_EQ(FsmContextExtensions::Test(GetParam().condition, GetParam().a, GetParam().b), GetParam().expected);
}

// EqualNextFloat shows that Equal has no tolerance: 1.0000001f is stored as the next float above
// 1, about 1.00000012, and already counts as different. The rows with two equal numbers fix the
// border between Greater and GreaterOrEqual.
INSTANTIATE_TEST_SUITE_P(Conditions, FsmTestTable,
                         testing::Values(Comparison{"EqualSame", ECondition::Equal, 1.0f, 1.0f, true},
                                         Comparison{"EqualNextFloat", ECondition::Equal, 1.0f, 1.0000001f, false},
                                         Comparison{"NotEqualSame", ECondition::NotEqual, 1.0f, 1.0f, false},
                                         Comparison{"NotEqualApart", ECondition::NotEqual, 1.0f, 2.0f, true},
                                         Comparison{"Greater", ECondition::Greater, 2.0f, 1.0f, true},
                                         Comparison{"GreaterEqualValues", ECondition::Greater, 1.0f, 1.0f, false},
                                         Comparison{"Less", ECondition::Less, 1.0f, 2.0f, true},
                                         Comparison{"GreaterOrEqual", ECondition::GreaterOrEqual, 1.0f, 1.0f, true},
                                         Comparison{"LessOrEqual", ECondition::LessOrEqual, 2.0f, 1.0f, false}),
                         Tests::Persistence::CaseName{});

// The value 6 matches none of the comparisons, and it throws instead of quietly giving false.
TEST(FsmTestTableTest, AnUnknownComparisonIsOutOfRange) {
    EXPECT_THROW(FsmContextExtensions::Test(static_cast<ECondition>(6), 1, 1), Platform::Exception);
}

class BlackboardValuesTest : public testing::Test {
protected:
    // The brain was already created by its member initialiser when this body runs, and here it
    // gets an empty blackboard. Creatures and structures are added by the tests, after the indices
    // exist. The dependencies are filled by hand, without a container or providers.
    BlackboardValuesTest() {
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        scenarios.InitializeEntityIndices();
        dependencies.Game = &game;
        dependencies.Structure = &structures;
        brain.AddScenarioBlackboard({});
    }

    // The creature gets no name; a test that searches by name adds one itself.
    GameEntity& Creature(const std::string& npc, const std::string& group, const std::string& point) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddNpc(Ecs::Npc::NpcId(npc));
        creature.AddSpawnGroup(group);
        creature.AddSpawnPoint(point);
        return creature;
    }

    GameContext game;
    StructureContext structures;
    ScenarioFsmContext scenarios;
    FsmDependencies dependencies;
    // Created from scenarios, which has to stay declared above it.
    ScenarioFsmEntity& brain = *scenarios.CreateEntity();
};

// The start value 2.5 is what Get returns while the brain has no entry of that name. Set writes
// into the brain's dictionary and not into the value object, so later reads come from the brain.
TEST_F(BlackboardValuesTest, AStoredKindReadsItsStartValueUntilSomethingIsSet) {
    FloatBlackboardVariableValue value(2.5);
    EXPECT_EQ(std::get<double>(value.Get(brain, "speed")), 2.5);
    value.Set(brain, "speed", 4.0);
    EXPECT_EQ(std::get<double>(value.Get(brain, "speed")), 4.0);
    EXPECT_EQ(std::get<double>(*brain.scenarioBlackboard().Dictionary.Find("speed")), 4.0);
    // A float is accepted too and read back as a double.
    value.Set(brain, "speed", 1.5f);
    EXPECT_EQ(std::get<double>(value.Get(brain, "speed")), 1.5);
}

// The kind is checked on both ways. Reading a stored text as a bool throws with the variable's
// name, and writing a number to a bool throws as well.
TEST_F(BlackboardValuesTest, AValueOfAnotherKindIsRefusedNamingTheVariable) {
    BooleanBlackboardVariableValue flag(false);
    StringBlackboardVariableValue text("idle");
    text.Set(brain, "mode", std::string("run"));
    try {
        flag.Get(brain, "mode");
        FAIL() << "read a text as a bool";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'mode' holds a text, not a bool"), std::string::npos) << error.what();
    }
    EXPECT_THROW(flag.Set(brain, "alarm", 3.0), Platform::Exception);
    // The refusal comes before anything is stored, so a failed Set leaves no entry behind.
    EXPECT_FALSE(brain.scenarioBlackboard().Dictionary.Contains("alarm"));
}

// The second number is a span and not an upper limit: the result is 1 + r * 2. The scripted draws
// 0, 1 and 0.25 give 1.0, 3.0 and 1.5. Each Get draws again, so reading the same variable twice
// may give two values.
TEST_F(BlackboardValuesTest, ARandomValueStaysWithinMinimumAndMinimumPlusMaximum) {
    Support::Core::ScriptedRandom random({}, {0.0f, 1.0f, 0.25f});
    dependencies.Random = &random;
    RandomDoubleBlackboardVariableValue value(1, 2, dependencies);
    EXPECT_DOUBLE_EQ(std::get<double>(value.Get(brain, "roll")), 1.0);
    EXPECT_DOUBLE_EQ(std::get<double>(value.Get(brain, "roll")), 3.0);
    EXPECT_DOUBLE_EQ(std::get<double>(value.Get(brain, "roll")), 1.5);
    try {
        value.Set(brain, "roll", 2.0);
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "It's not possible, to set random value.");
    }
}

// A name without a structure reads as a null pointer and doesn't throw, so whoever reads the
// variable has to check it. The found structure itself cannot be replaced through Set, but its
// position can.
TEST_F(BlackboardValuesTest, StructuresByName) {
    StructureEntity& gate = *structures.CreateEntity();
    gate.AddName("Gate");
    gate.AddPosition(Platform::Vector3{1, 2, 3});
    StructureByNameBlackboardVariableValue byName({"Gate"}, dependencies);
    StructureByNameBlackboardVariableValue missing({"Wall"}, dependencies);
    EXPECT_EQ(std::get<StructureEntity*>(byName.Get(brain, "gate")), &gate);
    EXPECT_EQ(std::get<StructureEntity*>(missing.Get(brain, "wall")), nullptr);
    try {
        byName.Set(brain, "gate", 1.0);
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "It's not possible, to set structure by name.");
    }

    StructurePositionByNameBlackboardVariableValue position("Gate", dependencies);
    EXPECT_EQ(std::get<Platform::Vector3>(position.Get(brain, "at")), (Platform::Vector3{1, 2, 3}));
    // Writes through to the structure: the gate itself moves, as the next line shows.
    position.Set(brain, "at", Platform::Vector3{4, 5, 6});
    EXPECT_EQ(gate.position().Vector, (Platform::Vector3{4, 5, 6}));
}

// Both creatures share the NPC id and the group but differ in spawn point, and only the first has
// a name. So "South" finds the second alone, while the group "Camp" finds both.
TEST_F(BlackboardValuesTest, EachFinderAndItsEmptySet) {
    GameEntity& first = Creature("Npc.Raider", "Camp", "North");
    GameEntity& second = Creature("Npc.Raider", "Camp", "South");
    first.AddName("Boss");
    using Game = FindGameEntityBlackboardVariableValue;
    using Npcs = FindNpcsBlackboardVariableValue;
    EXPECT_EQ(std::get<GameEntity*>(Game(false, Game::ESearchType::Name, "Boss", dependencies).Get(brain, "v")),
              &first);
    EXPECT_EQ(std::get<GameEntity*>(Game(false, Game::ESearchType::Name, "Nobody", dependencies).Get(brain, "v")),
              nullptr);
    EXPECT_EQ(std::get<GameEntity*>(Game(false, Game::ESearchType::SpawnPoint, "South", dependencies).Get(brain, "v")),
              &second);
    auto all =
        std::get<std::vector<GameEntity*>>(Npcs(Npcs::ESearchType::SpawnGroup, "Camp", dependencies).Get(brain, "v"));
    EXPECT_EQ(all.size(), 2u);

    // Name is missing from this list because a name that isn't found gives null, as checked above.
    // The other three searches throw when their set is empty.
    for (auto search : {Game::ESearchType::NpcId, Game::ESearchType::SpawnGroup, Game::ESearchType::SpawnPoint}) {
        try {
            Game(false, search, "Nowhere", dependencies).Get(brain, "v");
            FAIL();
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "IEnumerable is Empty!");
        }
    }
    // The finder of many throws on an empty set as well; a caller doesn't get an empty list.
    for (auto search : {Npcs::ESearchType::NpcId, Npcs::ESearchType::SpawnGroup, Npcs::ESearchType::SpawnPoint})
        EXPECT_THROW(Npcs(search, "Nowhere", dependencies).Get(brain, "v"), Platform::Exception);
    // "Boss" does exist, so what is refused here is the unknown kind of search and not a missing
    // creature.
    EXPECT_THROW(Game(false, static_cast<Game::ESearchType>(7), "Boss", dependencies).Get(brain, "v"),
                 Platform::Exception);

    // Created late, after the other searches. With the flag set to true the search is ignored:
    // "Boss" names the first creature, yet the player is returned.
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    EXPECT_EQ(std::get<GameEntity*>(Game(true, Game::ESearchType::Name, "Boss", dependencies).Get(brain, "v")),
              &player);
    try {
        Npcs(Npcs::ESearchType::NpcId, "Npc.Raider", dependencies).Set(brain, "v", 1.0);
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "It's not possible, to set.");
    }
}

} // namespace
} // namespace FsmTests::FsmDependenciesTest
