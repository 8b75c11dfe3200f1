// Exits: the count of exit zones a character stands in, the strategies that run when the player
// is in exactly one, the default strategy at the base and elsewhere, the go-to-map button, the
// nearest exit by path length and the player's trigger polling.

#include "TriggerFixture.h"

#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "world/structures/signals/location/ExitCommands.h"
#include "world/structures/signals/location/OptimalExitFinder.h"
#include "world/structures/signals/location/PlayerUpdateTriggerEnteredSystem.h"

#include <map>

namespace StructuresTest {
namespace {

// A strategy with a fixed answer. It writes to the shared list in Apply alone, so a command that
// was asked and declined leaves no entry. An entry reads like "accepts Location.City".
class RecordingExitCommand final : public IShowExitCommand {
public:
    // Keeps a reference to the list, which must outlive the command.
    RecordingExitCommand(std::string name, bool accepts, std::vector<std::string>& calls)
        : _name(std::move(name)), _accepts(accepts), _calls(calls) {}
    bool Accept(MapEntity&) override { return _accepts; }
    // Reads the map's name, so a map handed to this command needs one; MapOf adds it.
    void Apply(MapEntity& map) override { _calls.push_back(_name + " " + map.name().Value); }

private:
    std::string _name;
    bool _accepts;
    std::vector<std::string>& _calls;
};

// The result screen as the exit sees it: opened by its own class.
class ResultWindow final : public Ui::LocationResult::ILocationResultWindow {};

// Keeps the type of each window opened, in call order. Both overloads feed the same list and drop
// the argument and the open mode. Going to the root or back leaves no trace.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void RootWindow() override {}
    void BackWindow() override {}
    std::vector<Ui::WindowTypeKey> opened;
};

// Joins the trigger handling of the base fixture with the project contexts that the exit window
// system reads. A zone's destination and the map given to the strategies are different things: the
// strategies get the map entity of the current location, here the city, wherever the exit leads.
struct Exits : TriggerFixture {
    Exits() {
        // Marks the city as the current location. A test whose strategies are to run must also
        // create the map entity for it.
        SceneEntity& city = *project.scene().CreateEntity();
        city.AddLocation(Plan::LocationId(std::string("Location.City")));
        city.isCurrent(true);
    }

    // The same string serves twice: the location is what the map is looked up by, the name is what
    // the recording commands print.
    MapEntity& MapOf(const std::string& location) {
        MapEntity& map = *project.map().CreateEntity();
        map.AddName(location);
        map.AddLocation(Plan::LocationId(location));
        return map;
    }

    // Links the zone under the outdoor, which puts the parent's name in front: an object "Far"
    // becomes "Outdoor.Far", the key used for path distances below.
    StructureEntity& ExitZone(const std::string& name, const std::string& destination) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        auto& box = object.AddBehaviour<Platform::Physics::BoxCollider>(world, Platform::Vector3{0, 1, 0},
                                                                        Platform::Vector3{2, 2, 2});
        box.isTrigger(true);
        auto& exit = object.AddBehaviour<ExitBehaviour>(std::vector<StructureChildRef>{}, destination);
        return StructureContextExtension::Create(structures, exit, outdoor);
    }

    ::Contexts project;
    ::Shared::TutorialContextProvider tutorial{project};
    ::Shared::MapContextProvider maps{project};
    ::Shared::SceneContextProvider scenes{project};
    ::Shared::SharedContextProvider shared{project.shared()};
    // The order in the strategy list matters. The first command declines and must be passed over,
    // the second accepts, and the third would accept too but must not be reached. All three are
    // declared before the strategy that holds their addresses.
    RecordingExitCommand declines{"declines", false, calls};
    RecordingExitCommand accepts{"accepts", true, calls};
    RecordingExitCommand later{"later", true, calls};
    ShowExitStrategy strategy{{{&declines, &accepts, &later}}};
    ShowExitWindowSystem showExit{{tutorial, maps, scenes, strategy}, game};
    ExitEnabler enabler{tutorial};

    // The trigger handling runs first, so the exit system sees this frame's count and not the one
    // before.
    void ExitFrame() {
        Frame();
        RunOnce(showExit);
    }
};

// The player's count goes 1, 2, 1. The strategies run when it becomes 1, both on entering the
// first zone and on leaving one of two, and stay quiet at 2.
TEST_F(Exits, OverlappingZonesRunTheStrategiesOnTheFirstAndOnLeavingOneOfTwo) {
    // Without this entity the system has no map to pass on and logs an error instead.
    MapOf("Location.City");
    enabler.Initialize();
    StructureEntity& a = ExitZone("A", "Location.Forest");
    StructureEntity& b = ExitZone("B", "Location.MapWorld");
    GameEntity& player = Creature("player", true);
    Enter(player, a);
    ExitFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"accepts Location.City"}); // the first that accepts only
    Enter(player, b);
    ExitFrame();
    EXPECT_EQ(player.exitCollisions().Quantity, 2);
    // Still the single call from the first zone: standing in two zones runs nothing.
    EXPECT_EQ(calls.size(), 1u);
    Leave(player, a);
    ExitFrame();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(player.exitCollisions().Quantity, 1);
    // A was left, so the destination is that of B, the zone the player still stands in.
    EXPECT_EQ(player.exitDestination().Destination.ToString(), "Location.MapWorld");
}

TEST_F(Exits, WithLeavingForbiddenTheCountChangesAndNothingRuns) {
    MapOf("Location.City");
    enabler.Initialize();
    // Set after Initialize, so that this is the last value written before the frame runs.
    project.tutorial().isCanExit(false);
    StructureEntity& a = ExitZone("A", "Location.Forest");
    GameEntity& player = Creature("player", true);
    Enter(player, a);
    ExitFrame();
    // Counting does not depend on the permission. The count therefore stays right for when leaving
    // is allowed again.
    EXPECT_EQ(player.exitCollisions().Quantity, 1);
    EXPECT_TRUE(calls.empty());
}

// The zone is entered and leaving is enabled, so the map entity is the one thing lacking. The
// frame ends normally with one error in the log, not with an exception.
TEST_F(Exits, WithoutAMapEntityForTheLocationTheErrorIsLoggedAndNoStrategyRuns) {
    enabler.Initialize();
    StructureEntity& a = ExitZone("A", "Location.Forest");
    GameEntity& player = Creature("player", true);
    Enter(player, a);
    ExitFrame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(Exits, TheCountNeverGoesBelowZeroOrWrapsAndOtherCreaturesAreCountedToo) {
    StructureEntity& a = ExitZone("A", "Location.Forest");
    GameEntity& npc = Creature("npc", false);
    // A leave without an enter before it, as the first event for this creature. The count ends at
    // 0 and not at -1.
    Leave(npc, a);
    ExitFrame();
    EXPECT_EQ(npc.exitCollisions().Quantity, 0);
    npc.ReplaceExitCollisions(-5); // a count that went wrong still counts this zone
    Enter(npc, a);
    ExitFrame();
    // Plain adding would give -4. The negative count is treated as zero first, so the zone just
    // entered makes it 1.
    EXPECT_EQ(npc.exitCollisions().Quantity, 1);
    npc.ReplaceExitCollisions(INT32_MAX);
    // Calls the handler directly, so no other system of the frame touches the count. Adding 1 to
    // the largest value would overflow a signed integer; the count stays at its maximum instead.
    exits.OnTrigger(a, npc, ETriggerState::Enter);
    EXPECT_EQ(npc.exitCollisions().Quantity, INT32_MAX);
    GameEntity& stone = *game.CreateEntity(); // no count: ignored
    exits.OnTrigger(a, stone, ETriggerState::Enter);
    EXPECT_FALSE(stone.hasExitCollisions());
    // A trigger state the handler does not know is refused with an exception. The creature used
    // here has a count, so the call is not ignored like the one for the stone.
    EXPECT_THROW(exits.OnTrigger(a, npc, static_cast<ETriggerState>(7)), Platform::ArgumentOutOfRangeException);
}

// One row of the default strategy's decision. At the base it travels and opens no window.
// Elsewhere the result opens while the HUD is active, and with the HUD inactive neither happens.
struct DefaultCase {
    const char* location;
    bool hudActive;
    bool opensResult;
    bool goesToMap;
};

TEST_F(Exits, TheDefaultStrategyGoesToTheMapFromTheBaseAndShowsTheResultElsewhere) {
    const DefaultCase cases[] = {{"Location.Base", true, false, true},
                                 {"Location.City", true, true, false},
                                 {"Location.City", false, false, false}};
    for (const DefaultCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.location << " " << row.hudActive);
        // The context, bus and recorder are made anew for each row, so the HUD's name occurs once
        // in its context and the counts start at zero.
        DuderoContext dudero;
        dudero.InitializeEntityIndices();
        DuderoEntity& hud = *dudero.CreateEntity();
        hud.AddName("Root.Hud");
        hud.isActive(row.hudActive);
        Platform::Di::SignalBus signals("Gameplay");
        RecordingOpener opener;
        ResultWindow result;
        DefaultShowExitCommand command({opener, signals, dudero, {&result}});
        std::vector<std::string> travels;
        // Travel is seen as a signal on the bus, not as a direct call. The handler writes into a
        // local list, which lives until the end of the row.
        signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [&travels](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.ToString()); });
        MapEntity& map = *project.map().CreateEntity();
        // The map has a location but no name, which is enough for this command. It is passed to
        // Execute directly, so maps from earlier rows play no part.
        map.AddLocation(Plan::LocationId(std::string(row.location)));
        ShowExitStrategy only({{&command}});
        only.Execute(map);
        EXPECT_EQ(opener.opened.size(), row.opensResult ? 1u : 0u);
        if (row.opensResult) {
            EXPECT_TRUE(opener.opened.front().Is<ResultWindow>());
        }
        EXPECT_EQ(travels, row.goesToMap ? std::vector<std::string>{"Location.MapWorld"} : std::vector<std::string>{});
    }
}

// The list of result windows is empty and the location is not the base. Apply is called directly,
// without the strategy asking Accept first, and it throws before any window is opened.
TEST_F(Exits, AwayFromTheBaseWithoutAResultScreenTheExitFails) {
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    Platform::Di::SignalBus signals("Gameplay");
    RecordingOpener opener;
    DefaultShowExitCommand command({opener, signals, dudero, {}});
    MapEntity& map = *project.map().CreateEntity();
    map.AddLocation(Plan::LocationId(std::string("Location.City")));
    EXPECT_THROW(command.Apply(map), Platform::Exception);
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(Exits, TheGoToMapButtonFollowsWhetherLeavingIsAllowed) {
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    DuderoEntity& button = *dudero.CreateEntity();
    // The system is given the context and not the button, so the button has to be found in it by
    // this name.
    button.AddName("Root.Hud.GotoMap.Button");
    // Built before the flag first changes. Each change is then followed by one run, which brings
    // the button in line with it.
    OnChangeCanExitSystem system({dudero}, tutorial);
    enabler.Initialize();
    RunOnce(system);
    EXPECT_TRUE(button.isSelectable());
    project.tutorial().isCanExit(false);
    RunOnce(system);
    EXPECT_FALSE(button.isSelectable());
}

// Knows no room: every address is unreachable.
class NoRoutes final : public Ecs::Structures::ILocationPathfinder {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Structures::ILocationPathfinder>;
    Ecs::Structures::LocationPath GetPath(const Platform::Vector3&, const InstanceId&,
                                          const Ecs::Structures::LocationAddress&) override {
        return {};
    }
};

// Distances by exit name; missing names are unreachable.
class FakePathfinder final : public ILocationPathfinder {
public:
    // The lookup uses the address's target, which is the exit's full name. Each request is noted
    // as target, "@" and location, so a test can also check which address was asked for.
    LocationPath GetPath(const Platform::Vector3&, const InstanceId&, const LocationAddress& address) override {
        asked.push_back(address.Target + "@" + address.Location.ToString());
        const auto found = distances.find(address.Target);
        // A negative distance means that no path exists. Zero is a valid distance, for an exit
        // right where the creature stands.
        return {found != distances.end() ? found->second : -1.0f, {}};
    }
    std::map<std::string, float> distances;
    std::vector<std::string> asked;
};

TEST_F(Exits, TheFinderTakesTheShortestReachableExitWithAColliderAndTheFirstOfEquals) {
    SharedEntity& player = *project.shared().CreateEntity();
    player.isPlayer(true);
    // The player's location, not the creature's, becomes the location part of the addresses asked
    // for.
    player.AddCurrentLocation(Plan::LocationId(std::string("Location.City")));
    ExitZone("Far", "Location.Forest");
    StructureEntity& own = ExitZone("Own", "Location.Forest");
    ExitZone("Tie", "Location.Forest");
    // Created directly in the context and not linked under the outdoor, so its name has no
    // "Outdoor." prefix.
    StructureEntity& bare = *structures.CreateEntity(); // an exit without collider
    bare.AddName("Bare");
    bare.AddStructure(EStructureType::Exit);
    ExitZone("Elsewhere", "Location.Forest");
    FakePathfinder paths;
    // Far is reachable but long. Own and Tie share the shortest distance, with Own created first.
    // Bare is just as near but has no collider to give a position. Elsewhere has the smallest
    // number, yet a negative one means unreachable and must not win as the minimum.
    paths.distances = {{"Outdoor.Far", 30.0f},
                       {"Outdoor.Own", 0.0f},
                       {"Outdoor.Tie", 0.0f},
                       {"Bare", 0.0f},
                       {"Outdoor.Elsewhere", -100.0f}};
    OptimalExitFinder finder({paths, structures, shared});
    // The exits are created before this call, and the search is made after it.
    finder.OnLocationLoaded();
    GameEntity& creature = Creature("npc", false);
    const Platform::Vector3 answer = finder.FindOptimalExit(creature);
    const Platform::Vector3 expected = ColliderOf(own).WorldBounds().center;
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(paths.asked.front(), "Outdoor.Far@Location.City");

    // A path finder that reaches nothing.
    NoRoutes none;
    OptimalExitFinder blind({none, structures, shared});
    blind.OnLocationLoaded();
    // With no reachable exit the answer is the zero vector. A caller can't tell that from an exit
    // at the origin by the value alone.
    EXPECT_EQ(blind.FindOptimalExit(creature), Platform::Vector3{});
    finder.Dispose();
    // After Dispose the finder has no exits left to ask about, though the path finder could still
    // reach them.
    EXPECT_EQ(finder.FindOptimalExit(creature), Platform::Vector3{});
}

// Gives the player creature a scene object, whose position the system compares with the triggers.
// No enter or leave events are sent here: the reports on the player come from the polling itself.
struct Polling : TriggerFixture {
    Polling() {
        Platform::Engine::SceneObject& body = scene.CreateObject("Player");
        auto& view = body.AddBehaviour<RecordingSignalView>("player", calls);
        player.AddBehaviour(body.GetBehaviourRefTo<Platform::Engine::ABehaviour>(view));
        playerObject = &body;
    }
    // Eleven frames: the 11th checks.
    void Poll() {
        // The frame counter lives in the system and carries on between calls. The checks fall on
        // the last run of each Poll as long as the runs before it add up to a multiple of eleven.
        for (int i = 0; i < 11; ++i) RunOnce(polling);
    }
    void StandAt(const Platform::Vector3& feet) { playerObject->LocalPosition(feet); }

    GameEntity& player = Creature("player", true);
    Platform::Engine::SceneObject* playerObject = nullptr;
    PlayerUpdateTriggerEnteredSystem polling{structures, game};
};

// The player stands 50 units away on both ground axes. The check does take place on the 11th
// frame, and it adds neither component.
TEST_F(Polling, OutsideEveryTriggerNothingIsReported) {
    TriggerStructure("Hall.Inside.Trigger", EStructureType::Trigger, outdoor, {0, 0, 0});
    polling.OnLocationLoaded();
    StandAt({50, 0, 50});
    Poll();
    EXPECT_FALSE(player.hasLastCollisionEnter());
    EXPECT_FALSE(player.hasLastCollisionExit());
}

TEST_F(Polling, EveryEleventhFrameAnotherTriggerIsReportedAsAnExitThenAnEnter) {
    StructureEntity& hall = TriggerStructure("Hall.Inside.Trigger", EStructureType::Trigger, outdoor, {0, 0, 0});
    StructureEntity& loft = TriggerStructure("Loft.Inside.Trigger", EStructureType::Trigger, outdoor, {10, 0, 0});
    // Collects the triggers, so it comes after they are created; both are counted on the next
    // line.
    polling.OnLocationLoaded();
    EXPECT_EQ(polling.TriggerCount(), 2u);
    StandAt({0, 0, 0});
    for (int i = 0; i < 10; ++i) RunOnce(polling);
    EXPECT_FALSE(player.hasLastCollisionEnter()); // not on the 10th
    // The 10 runs above and this one make eleven, so the Poll further down starts a fresh round.
    RunOnce(polling);
    ASSERT_TRUE(player.hasLastCollisionEnter());
    EXPECT_EQ(player.lastCollisionEnter().Collider.Get(), &ColliderOf(hall));
    EXPECT_FALSE(player.hasLastCollisionExit()); // nothing to leave yet
    StandAt({10, 0, 0});
    Poll();
    // Moving from one trigger straight into the other gives both reports in the same check: the
    // exit names the old trigger, the enter the new one.
    EXPECT_EQ(player.lastCollisionExit().Collider.Get(), &ColliderOf(hall));
    EXPECT_EQ(player.lastCollisionEnter().Collider.Get(), &ColliderOf(loft));
    // Standing on: the same trigger is not reported again.
    player.RemoveLastCollisionExit();
    Poll();
    EXPECT_FALSE(player.hasLastCollisionExit());
}

TEST_F(Polling, OfTwoOverlappingTriggersTheEarlierInTheListWins) {
    StructureEntity& first = TriggerStructure("First.Inside.Trigger", EStructureType::Trigger, outdoor, {0, 0, 0});
    StructureEntity& second = TriggerStructure("Second.Inside.Trigger", EStructureType::Trigger, outdoor, {0.5f, 0, 0});
    polling.OnLocationLoaded();
    // The player is 0.4 from the first centre and 0.1 from the second. The first still wins, so
    // list order decides and not the distance.
    StandAt({0.4f, 0, 0});
    Poll();
    EXPECT_EQ(player.lastCollisionEnter().Collider.Get(), &ColliderOf(first));
    // A trigger destroyed since the load is passed over; the list goes on dispose.
    Platform::Physics::ACollider& secondCollider = ColliderOf(second);
    // Destroys the scene object without loading the location again. The list was built before, so
    // the next check has to pass over the dead entry and go on to the second trigger.
    ColliderOf(first).Owner().Destroy();
    Poll();
    EXPECT_EQ(player.lastCollisionEnter().Collider.Get(), &secondCollider);
    polling.Dispose();
    EXPECT_EQ(polling.TriggerCount(), 0u);
}

} // namespace
} // namespace StructuresTest
