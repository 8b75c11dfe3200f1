// The creature states' nodes as blueprint files give them.

#include "ai/npc/states/NpcStateReaders.h"
#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace NpcStatesTests::NpcStateReadersTest {
namespace {

using namespace Ecs::Fsm;

// Each test writes a small blueprint as JSON text, parses it with the registered readers and
// checks the settings object that comes out. Node builds the text around one state, lets the
// database parse it and returns that state cast to the type the test expects. Refusal takes the
// same path for faulty settings and returns the parser's message, so a test can look for the field
// it names. The readers are registered once per fixture, before parsing, and the parsed databases
// stay in the fixture because the returned references point into them.
class NpcStateReadersTest : public testing::Test {
protected:
    // Both sets go into the one registry that Node hands to Parse. googletest builds a new fixture
    // for each test, so no registration or database carries over from one test to the next.
    NpcStateReadersTest() {
        RegisterFrameworkReaders(readers);
        RegisterNpcStateReaders(readers);
    }

    // The settings of a one-node blueprint of that kind.
    template <typename T>
    const T& Node(const std::string& kind, const std::string& settings = "") {
        // The first literal ends inside the open quote of the kind, and the closing brace is added
        // later. A bare "Scared" becomes {"Kind": "Scared", "Id": 1, "Name": "Only"}, whose Id
        // matches the blueprint's Root of 1.
        std::string node = R"({"Kind": ")" + kind + R"(", "Id": 1, "Name": "Only")";
        // Without settings the key is left out altogether rather than written as an empty object,
        // which is what the tests of the defaults rely on.
        if (!settings.empty()) node += R"(, "Settings": )" + settings;
        // If Parse throws, nothing is pushed, so a refused blueprint leaves no entry behind.
        databases.push_back(
            FsmBlueprintsDatabase::Parse({{"Test", R"({"Root": 1, "States": [)" + node + "}]}"}}, readers));
        const auto& state = databases.back()->Find("Test")->States.at(0);
        // The cast checks the type the reader made. FsmStateBlueprint as T accepts a state of
        // whatever kind, which suits tests that only need Type() or a refusal.
        const auto* settingsOfKind = dynamic_cast<const T*>(state.get());
        if (settingsOfKind == nullptr) throw Platform::Exception("not the kind's settings");
        return *settingsOfKind;
    }

    // An empty result means the settings were accepted. The callers search for a quoted field
    // name, which an empty text can't contain, so accepted faulty settings fail the test.
    std::string Refusal(const std::string& kind, const std::string& settings) {
        try {
            Node<FsmStateBlueprint>(kind, settings);
        } catch (const Platform::DataException& error) {
            return error.what();
        }
        return "";
    }

    FsmBlueprintReaders readers;
    // Owns every blueprint parsed during the test. The pointers keep each database at its address
    // while the vector grows, so a reference from an earlier Node call outlives later calls.
    std::vector<std::unique_ptr<FsmBlueprintsDatabase>> databases;
};

TEST_F(NpcStateReadersTest, NodesLeftBareTakeTheDefaults) {
    const auto& scared = Node<ScaredStateSettings>("Scared");
    EXPECT_FLOAT_EQ(scared.Pause, 0.5f);
    EXPECT_FLOAT_EQ(scared.Distance.Min, 2.0f);
    EXPECT_FLOAT_EQ(scared.Distance.Max, 6.0f);
    const auto& pursue = Node<PursueStateSettings>("Pursue");
    EXPECT_FLOAT_EQ(pursue.Pause, 0.0f);
    EXPECT_TRUE(pursue.ShouldPredictPath);
    const auto& ability = Node<UseAbilityStateSettings>("UseAbility");
    EXPECT_TRUE(ability.Tree.empty());
    EXPECT_FALSE(ability.IsRestorePushForce || ability.IsCleanUpCombatEntitiesOnInterruption ||
                 ability.IsStopMovement || ability.IsEnableNavigationAgent);
    EXPECT_TRUE(Node<SpawnMinionsStateSettings>("SpawnMinions").Spawned.empty());
    // These kinds are checked by type alone: the name in the blueprint has to equal the text of
    // the state's enum value.
    for (const char* kind :
         {"TurningToEnemy", "Attack", "AfterAttack", "Sleeping", "WakingUp", "Immobilized", "Dead"}) {
        EXPECT_EQ(ToString(Node<FsmStateBlueprint>(kind).Type()), kind);
    }
}

TEST_F(NpcStateReadersTest, EveryFieldIsRead) {
    // The values differ from the defaults checked above, such as a Pause of 1.5 against 0.5, so a
    // field the reader skipped would show.
    const auto& scared = Node<ScaredStateSettings>(
        "Scared", R"({"Pause": 1.5, "Distance": {"Min": 3, "Max": 9}, "CanReactToNoiseSources": true})");
    EXPECT_FLOAT_EQ(scared.Pause, 1.5f);
    EXPECT_FLOAT_EQ(scared.Distance.Min, 3.0f);
    EXPECT_FLOAT_EQ(scared.Distance.Max, 9.0f);
    EXPECT_TRUE(scared.CanReactToNoiseSources);
    const auto& pursue = Node<PursueStateSettings>("Pursue", R"({"Pause": 0.25, "ShouldPredictPath": false})");
    EXPECT_FLOAT_EQ(pursue.Pause, 0.25f);
    EXPECT_FALSE(pursue.ShouldPredictPath);
    const auto& ability =
        Node<UseAbilityStateSettings>("UseAbility", R"({"Tree": "Ability.Leap", "IsRestorePushForce": true,
                          "IsCleanUpCombatEntitiesOnInterruption": true, "IsStopMovement": true,
                          "IsEnableNavigationAgent": true})");
    EXPECT_EQ(ability.Tree, "Ability.Leap");
    EXPECT_TRUE(ability.IsRestorePushForce && ability.IsCleanUpCombatEntitiesOnInterruption && ability.IsStopMovement &&
                ability.IsEnableNavigationAgent);
    // The second entry leaves out Count and gets 0, while Id has no such fallback: the refusal
    // cases below demand it.
    const auto& minions = Node<SpawnMinionsStateSettings>(
        "SpawnMinions", R"({"Spawned": [{"Id": "Rat", "Count": 3}, {"Id": "Mutant"}]})");
    ASSERT_EQ(minions.Spawned.size(), 2u);
    EXPECT_EQ(minions.Spawned[0].Id, Ecs::Npc::NpcId("Rat"));
    EXPECT_EQ(minions.Spawned[0].Count, 3);
    EXPECT_EQ(minions.Spawned[1].Count, 0);
}

TEST_F(NpcStateReadersTest, FaultySettingsAreRefusedNamingTheField) {
    struct Case {
        const char* kind;
        const char* settings;
        const char* names;
    };
    // A reversed range, 7 to 2, is blamed on the whole Distance, while an unknown key inside it is
    // named by its path, Distance.Most. List entries carry their index, and a missing Id and an
    // empty one are reported alike.
    for (const Case& c : {Case{"Scared", R"({"Distance": {"Min": 7, "Max": 2}})", "Distance"},
                          Case{"Scared", R"({"Distance": {"Min": 1, "Most": 2}})", "Distance.Most"},
                          Case{"Pursue", R"({"Pause": "soon"})", "Pause"}, Case{"Attack", R"({"Target": 1})", "Target"},
                          Case{"SpawnMinions", R"({"Spawned": [{"Count": 2}]})", "Spawned[0].Id"},
                          Case{"SpawnMinions", R"({"Spawned": [{"Id": ""}]})", "Spawned[0].Id"}}) {
        const std::string refusal = Refusal(c.kind, c.settings);
        // The quotes make the match exact: "Distance" with its closing quote isn't found in a
        // message that names "Distance.Most".
        EXPECT_NE(refusal.find(std::string("\"") + c.names + "\""), std::string::npos) << c.settings << ": " << refusal;
    }
}

TEST_F(NpcStateReadersTest, CalmNodesReadTheirFieldsAndKeepTheDefaults) {
    const auto& bareSearch = Node<SearchStateSettings>("Search");
    EXPECT_TRUE(bareSearch.WaypointStructures.empty());
    EXPECT_FLOAT_EQ(bareSearch.PlayerChance, 0.1f);
    EXPECT_FLOAT_EQ(bareSearch.PlayerRange, 0.0f);
    EXPECT_FLOAT_EQ(bareSearch.Pause, 0.0f);
    const auto& search = Node<SearchStateSettings>(
        "Search", R"({"WaypointStructures": ["Yard", "Gate"], "PlayerChance": 0.3, "PlayerRange": 4, "Pause": 2})");
    EXPECT_EQ(search.WaypointStructures, (std::vector<std::string>{"Yard", "Gate"}));
    EXPECT_FLOAT_EQ(search.PlayerChance, 0.3f);
    EXPECT_FLOAT_EQ(search.PlayerRange, 4.0f);
    EXPECT_FLOAT_EQ(search.Pause, 2.0f);
    EXPECT_EQ(Node<InspectNoiseSourceStateSettings>("InspectNoiseSource").PauseId, 314);
    EXPECT_FLOAT_EQ(Node<InspectNoiseSourceStateSettings>("InspectNoiseSource").RandomDestinationOffset, 1.5f);
    // The written 0 has to survive as 0 and not be taken for a missing field, which would bring
    // back 1.5.
    const auto& inspect =
        Node<InspectNoiseSourceStateSettings>("InspectNoiseSource", R"({"PauseId": 40, "RandomDestinationOffset": 0})");
    EXPECT_EQ(inspect.PauseId, 40);
    EXPECT_FLOAT_EQ(inspect.RandomDestinationOffset, 0.0f);
    EXPECT_EQ(Node<VigilantStateSettings>("Vigilant").VigilantPauseId, 0);
    EXPECT_EQ(Node<VigilantStateSettings>("Vigilant", R"({"VigilantPauseId": 1000})").VigilantPauseId, 1000);
    EXPECT_EQ(Node<FsmStateBlueprint>("Patrol").Type(), EFsmState::Patrol);
    // A single text where a list belongs, a negative range, and a field on a kind that has none.
    for (const auto& [kind, settings, names] :
         {std::tuple{"Search", R"({"WaypointStructures": "Yard"})", "WaypointStructures"},
          std::tuple{"Search", R"({"PlayerRange": -1})", "PlayerRange"},
          std::tuple{"Patrol", R"({"Points": []})", "Points"}}) {
        const std::string refusal = Refusal(kind, settings);
        EXPECT_NE(refusal.find(std::string("\"") + names + "\""), std::string::npos) << settings << ": " << refusal;
    }
}

TEST_F(NpcStateReadersTest, FollowerAndPetNodesReadTheirFieldsAndKeepTheDefaults) {
    const auto& idle = Node<SubordinateIdleStateSettings>("SubordinateIdle");
    EXPECT_EQ(idle.IdlePauseId, 130);
    EXPECT_EQ(idle.ForceRandomPauseId, 131);
    EXPECT_EQ(idle.SeniorPositionId, 150);
    EXPECT_FLOAT_EQ(idle.ChangePositionCooldown, 0.0f);
    EXPECT_EQ(idle.RandomOffsetRange, (Platform::Vector2{0.0f, 0.0f}));
    // x and y are the lower and upper end of a range, which is why x 2 with y 1 is refused further
    // down.
    const auto& offset = Node<SubordinateIdleStateSettings>(
        "SubordinateIdle", R"({"ChangePositionCooldown": 5, "RandomOffsetRange": {"x": 0.5, "y": 1.5}})");
    EXPECT_FLOAT_EQ(offset.ChangePositionCooldown, 5.0f);
    EXPECT_EQ(offset.RandomOffsetRange, (Platform::Vector2{0.5f, 1.5f}));
    EXPECT_FLOAT_EQ(Node<SubordinatePursueStateSettings>("SubordinatePursue").Pause, 1.0f);
    const auto& retreat = Node<SubordinateRetreatStateSettings>("SubordinateRetreat");
    EXPECT_FALSE(retreat.ShouldUpdateRetreatPath);
    EXPECT_EQ(retreat.PauseForWalkId, 300);
    EXPECT_FLOAT_EQ(retreat.UpdateRetreatPathCooldown, 3.0f);
    EXPECT_TRUE(retreat.Operates.empty());
    // The names become enum values in the order they are written.
    const auto& home = Node<SubordinateInactiveStateSettings>(
        "SubordinateInactive", R"({"ShouldSendAnalytics": true, "Operates": ["Idle", "Injured"]})");
    EXPECT_TRUE(home.ShouldSendAnalytics);
    EXPECT_EQ(home.Operates, (std::vector<Ecs::Games::EGameOperate>{Ecs::Games::EGameOperate::Idle,
                                                                    Ecs::Games::EGameOperate::Injured}));
    const auto& kennel = Node<PetInKennelStateSettings>("PetInKennel");
    EXPECT_EQ(kennel.PauseForWalkId, 200);
    EXPECT_EQ(kennel.PauseForSitId, 201);
    EXPECT_FLOAT_EQ(Node<PetSearchForItemStateSettings>("PetSearchForItem").StateCooldown, 180.0f);
    // The same kind is read here through PetErrandStateSettings and above through
    // PetSearchForItemStateSettings, so its settings object has to pass both casts.
    EXPECT_FLOAT_EQ(Node<PetErrandStateSettings>("PetSearchForItem", R"({"StateCooldown": 30})").StateCooldown, 30.0f);
    for (const char* kind : {"SubordinateAggressive", "SubordinateInactiveInMutantAttack", "PetInjured"})
        EXPECT_EQ(ToString(Node<FsmStateBlueprint>(kind).Type()), kind);
    // The unknown name "Flying" is blamed on the list as a whole, Operates without an index,
    // unlike the entries of Spawned.
    for (const auto& [kind, settings, names] :
         {std::tuple{"SubordinateIdle", R"({"RandomOffsetRange": {"x": 2, "y": 1}})", "RandomOffsetRange"},
          std::tuple{"SubordinateRetreat", R"({"Operates": ["Flying"]})", "Operates"},
          std::tuple{"PetSearchForItem", R"({"StateCooldown": -1})", "StateCooldown"}}) {
        const std::string refusal = Refusal(kind, settings);
        EXPECT_NE(refusal.find(std::string("\"") + names + "\""), std::string::npos) << settings << ": " << refusal;
    }
}

} // namespace
} // namespace NpcStatesTests::NpcStateReadersTest
