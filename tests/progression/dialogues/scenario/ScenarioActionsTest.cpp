/*
 * Checks scenario actions from their JSON form to their effect. A typical test puts entities into
 * an ActionsWorld, loads an action list with its blackboard variables, runs it on a brain and
 * looks at what reached the contexts, the recorded window requests, the input writes, the log or
 * the sounds. Run takes only a brain and executes the list loaded last, so Load has to come first;
 * a later Load swaps the list while entities and earlier records stay. Failures are compared
 * through Thrown, which turns an exception into its message.
 */
#include "progression/dialogues/scenario/ScenarioActionsWorld.h"

#include "ai/fsm/keys/Scenario/TimelineNotification.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/anim/SequencePlayer.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/dialogues/scenario/actions/CreatureScenarioActions.h"
#include "progression/dialogues/scenario/actions/InterfaceScenarioActions.h"
#include "progression/dialogues/scenario/actions/TeleportScenarioActions.h"
#include "progression/dialogues/scenario/actions/ValueScenarioActions.h"
#include "support/sound/SoundRequests.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The message of what the call throws, or "no throw".
template <typename F>
std::string Thrown(F&& call) {
    // Only Platform::Exception is caught; another exception type leaves the helper and fails the
    // test.
    try {
        call();
    } catch (const Platform::Exception& error) {
        return error.what();
    }
    // A fixed text instead of an empty result makes a missing exception readable in the failed
    // HasSubstr match.
    return "no throw";
}

class ActionsTest : public ::testing::Test {
protected:
    template <typename TAction>
    const TAction& Only(const std::string& action, const std::string& variables = "[]") {
        const auto& settings = world.Load("[" + action + "]", variables);
        const auto* typed = dynamic_cast<const TAction*>(settings.Actions.at(0).get());
        if (typed == nullptr) throw Platform::Exception("the action is of another class");
        return *typed;
    }

    // GoogleTest builds a new fixture for every test, so no entity, loaded list or recorded
    // request passes from one test to the next.
    ActionsWorld world;
};

// --- Reading ---

TEST_F(ActionsTest, EveryKindReadsFromABlueprintWithItsDefaults) {
    // The checks below pick actions by position, counted from 0, so an entry inserted in the
    // middle shifts them: SetDoubleValueAction is 13 and the two spawn group teleports are 20 and
    // 21.
    const auto& settings = world.Load(R"([
        {"Kind": "AttackScenarioAction", "Agent": "Bot", "Targets": "Pack"},
        {"Kind": "BackWindowScenarioAction"},
        {"Kind": "EntitySetActiveScenarioAction", "_target": "Gate", "_value": "Open"},
        {"Kind": "GotoStructureScenarioAction", "Target": "Bot", "Destination": "Gate"},
        {"Kind": "LogScenarioAction", "_message": "hi"},
        {"Kind": "MeasureDistanceBetweeEntitiesValueAction", "SaveTo": "D", "A": "Bot", "B": "Gate"},
        {"Kind": "MovieModeScenarioAction"},
        {"Kind": "OpenDialogScenarioAction", "_name": "Line"},
        {"Kind": "PlaySoundScenarioAction"},
        {"Kind": "PlayTimelineScenarioAction", "_structureWithDirector": "Stage"},
        {"Kind": "RememberTimeScenarioAction", "_variable": "At"},
        {"Kind": "ReplaceNpcWhereaboutsScenarioAction", "NpcId": "Trader", "LocationId": "Base", "Point": "Door"},
        {"Kind": "SetCameraActiveScenarioAction", "_structureCameraName": "Shot"},
        {"Kind": "SetDoubleValueAction", "Target": "D", "Value": 2.5, "Add": true},
        {"Kind": "SetInputStateScenarioAction"},
        {"Kind": "SpawnNpcScenarioAction", "SpawnGroup": "Bots", "NpcId": "Wolf", "Team": "Mutants"},
        {"Kind": "SpeakScenarioAction", "Target": "Bot", "MessageType": "Dialogue", "Message": "Hey",
         "IsLocalized": true, "Duration": 2},
        {"Kind": "TeleportGameEntityScenarioAction", "_target": "Bot", "_position": "P", "_rotation": "R"},
        {"Kind": "TeleportGameEntityToStructureEntityScenarioAction", "_target": "Bot", "_destination": "Gate"},
        {"Kind": "TeleportPlayerScenarioAction", "_position": [1, 2, 3], "_rotation": 90},
        {"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction", "_searchBy": "SpawnPoint",
         "_spawnPoint": "Yard", "_position": [[1, 0, 0], [2, 0, 0]], "_rotation": [45]},
        {"Kind": "TeleportNpcBySpawnGroupOrPointToStructureScenarioAction", "_spawnGroup": "Pack",
         "_structure": ["A", "B"]}
    ])");
    // ASSERT rather than EXPECT, because the fixed indexes up to 21 would run past the end of a
    // shorter list.
    ASSERT_EQ(settings.Actions.size(), 22u);
    std::vector<std::string> kinds;
    // The cast to a reference throws for an action that is not a scene action, so the loop tests
    // all 22 entries although only the first and last names are compared.
    for (const auto& action : settings.Actions)
        kinds.emplace_back(dynamic_cast<const AScenarioSceneAction&>(*action).Name());
    EXPECT_EQ(kinds.front(), "AttackScenarioAction");
    EXPECT_EQ(kinds.back(), "TeleportNpcBySpawnGroupOrPointToStructureScenarioAction");

    const auto& attack = dynamic_cast<const AttackScenarioAction&>(*settings.Actions[0]);
    EXPECT_EQ(attack.Agent.Variable, "Bot");
    EXPECT_EQ(attack.Targets.Variable, "Pack");
    // Entries 1, 6, 8, 12 and 14 leave out the field checked here, so these expectations pin the
    // defaults: going back is not to the root, movie mode pauses, the sound is None, and the
    // camera and input flags are true.
    EXPECT_FALSE(dynamic_cast<const BackWindowScenarioAction&>(*settings.Actions[1])._isRoot);
    EXPECT_TRUE(dynamic_cast<const MovieModeScenarioAction&>(*settings.Actions[6])._isPause);
    EXPECT_EQ(dynamic_cast<const PlaySoundScenarioAction&>(*settings.Actions[8])._soundId, Audio::SoundId::None());
    EXPECT_TRUE(dynamic_cast<const SetCameraActiveScenarioAction&>(*settings.Actions[12])._isActive);
    const auto& add = dynamic_cast<const SetDoubleValueAction&>(*settings.Actions[13]);
    EXPECT_EQ(add.Value, 2.5);
    EXPECT_TRUE(add.Add);
    EXPECT_TRUE(dynamic_cast<const SetInputStateScenarioAction&>(*settings.Actions[14])._isEnabled);
    const auto& spawn = dynamic_cast<const SpawnNpcScenarioAction&>(*settings.Actions[15]);
    // Count and IsUnique are absent from the JSON and fall back to 1 and false, while Team is
    // parsed from its name.
    EXPECT_EQ(spawn.Count, 1);
    EXPECT_EQ(spawn.Team, Ecs::Umpire::ETeam::Mutants);
    EXPECT_FALSE(spawn.IsUnique);
    const auto& speak = dynamic_cast<const SpeakScenarioAction&>(*settings.Actions[16]);
    EXPECT_EQ(speak.MessageType, Ecs::Games::EMessageType::Dialogue);
    EXPECT_EQ(speak.Duration, 2.0f);
    const auto& player = dynamic_cast<const TeleportPlayerScenarioAction&>(*settings.Actions[19]);
    // The player's teleport takes one flat array of three numbers and a single angle, unlike the
    // NPC teleport below, which takes lists of both.
    EXPECT_EQ(player._position, Vector3(1, 2, 3));
    EXPECT_EQ(player._rotation, 90.0f);
    const auto& toPosition =
        dynamic_cast<const TeleportNpcBySpawnGroupOrPointToPositionScenarioAction&>(*settings.Actions[20]);
    EXPECT_EQ(toPosition._searchBy, ATeleportNpcBySpawnGroupOrPointToScenarioAction::ESearchBy::SpawnPoint);
    // Two positions with one rotation are read as given: the reader does not ask for lists of
    // equal length.
    EXPECT_THAT(toPosition._position, ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0)));
    EXPECT_THAT(toPosition._rotation, ElementsAre(45.0f));
    const auto& toStructure =
        dynamic_cast<const TeleportNpcBySpawnGroupOrPointToStructureScenarioAction&>(*settings.Actions[21]);
    // Entry 21 gives no _searchBy, so it shows the default of searching by both group and point,
    // where entry 20 chose SpawnPoint.
    EXPECT_EQ(toStructure._searchBy, ATeleportNpcBySpawnGroupOrPointToScenarioAction::ESearchBy::SpawnGroupAndPoint);
    EXPECT_THAT(toStructure._structure, ElementsAre("A", "B"));
}

TEST_F(ActionsTest, BadSettingsAreRefusedNamingThePlace) {
    struct Case {
        std::string action;
        std::string message;
    };
    // Each message is only the part that must appear in the error. The misspelt "_mesage" must be
    // refused rather than ignored, with the action's index and the field in the text. In the
    // nested position list, the count is that of the short inner array: [[1, 2, 3], [4]] reports
    // 1.
    const Case cases[] = {
        {R"({"Kind": "NoSuchAction"})", "unknown action \"NoSuchAction\""},
        {R"({"Kind": "LogScenarioAction", "_mesage": "typo"})", "Actions[0], field \"_mesage\": unknown field"},
        {R"({"Kind": "TeleportNpcBySpawnGroupOrPointToStructureScenarioAction", "_searchBy": "Nowhere"})",
         "unknown search \"Nowhere\""},
        {R"({"Kind": "SpeakScenarioAction", "MessageType": "Shout"})", "unknown message type \"Shout\""},
        {R"({"Kind": "TeleportPlayerScenarioAction", "_position": [1, 2]})", "expected three numbers, found 2"},
        {R"({"Kind": "TeleportNpcBySpawnGroupOrPointToPositionScenarioAction", "_position": [[1, 2, 3], [4]]})",
         "expected three numbers, found 1"},
        {R"({"Kind": "SpawnNpcScenarioAction", "Count": "two"})", "field \"Count\""},
    };
    for (const Case& bad : cases) {
        // Nothing is run here, so the error has to come from loading, before a brain could meet
        // the bad entry.
        EXPECT_THAT(Thrown([&] { world.Load("[" + bad.action + "]"); }), HasSubstr(bad.message)) << bad.action;
    }
}

// --- Interface ---

TEST_F(ActionsTest, OpenDialogSplitsAtTheColonElseTheDotElseTheSpace) {
    using Pair = std::pair<std::string, std::string>;
    struct Case {
        std::string text;
        Pair split;
    };
    // The separators are tried in the order colon, dot, space, wherever they stand in the text. A
    // colon therefore leaves a later dot in the second part, and a dot leaves a later space there.
    // Two dots differ: "Dider.Greeting.Second" yields "Greeting" and the third piece is dropped.
    const Case cases[] = {
        {"Dider:Greeting", {"Dider", "Greeting"}},
        {"Dider.Greeting", {"Dider", "Greeting"}},
        {"Dider Greeting", {"Dider", "Greeting"}},
        {"Dider:Greeting.Second", {"Dider", "Greeting.Second"}},
        {"Dider.Greeting Second", {"Dider", "Greeting Second"}},
        {"Dider.Greeting.Second", {"Dider", "Greeting"}},
    };
    for (const Case& split : cases) EXPECT_EQ(OpenDialogScenarioAction::Split(split.text), split.split) << split.text;
    // With none of the three separators there is no pair to return, so Split throws and quotes the
    // text.
    EXPECT_THAT(Thrown([] { OpenDialogScenarioAction::Split("DiderGreeting"); }), HasSubstr("'DiderGreeting'"));
}

TEST_F(ActionsTest, OpenDialogOpensTheDialogueWindowAtThePairTheVariableNames) {
    // The action's _name holds the name of a variable, here Line, and the pair to open is that
    // variable's value.
    world.Load(
        R"([{"Kind": "OpenDialogScenarioAction", "_name": "Line"}])",
        R"([{"Name": "Line", "Kind": "StringBlackboardVariableValue", "_startValue": "Dider:Greeting.Second"}])");
    ScenarioFsmEntity& brain = world.NewBrain();
    world.Run(brain);
    ASSERT_EQ(world.opener.requests.size(), 1u);
    auto& request = world.opener.requests[0];
    EXPECT_TRUE(request.type.Is<Dialogs::DialogueWindow>());
    EXPECT_EQ(request.openType, Tarvesk::Windows::EOpenWindowType::Default);
    // The argument is read by handing it to a window, so this test window stands in for the
    // dialogue window and keeps the pair it was opened with.
    DialoguePairWindow window;
    request.argument.HandTo(window);
    EXPECT_EQ(window.opened, std::make_pair(std::string("Dider"), std::string("Greeting.Second")));

    // The variable is changed on the brain without another Load, which shows that the action reads
    // it at each run. The bad text throws before a window is requested, so the count stays at 1.
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, "Line", std::string("NoSeparator"));
    EXPECT_THAT(Thrown([&] { world.Run(brain); }), HasSubstr("'NoSeparator'"));
    EXPECT_EQ(world.opener.requests.size(), 1u);
}

TEST_F(ActionsTest, WindowAndInputActionsGoThroughTheScene) {
    world.Load(R"([
        {"Kind": "BackWindowScenarioAction"},
        {"Kind": "BackWindowScenarioAction", "_isRoot": true},
        {"Kind": "MovieModeScenarioAction"},
        {"Kind": "MovieModeScenarioAction", "_isPause": false},
        {"Kind": "SetInputStateScenarioAction", "_isEnabled": false},
        {"Kind": "SetInputStateScenarioAction"}
    ])");
    world.Run(world.NewBrain());
    // Going back is recorded in calls and opening a window in requests, so the six actions leave
    // two entries in each of those and two input writes. The order within each follows the list.
    EXPECT_THAT(world.opener.calls, ElementsAre("Back", "Root"));
    ASSERT_EQ(world.opener.requests.size(), 2u);
    // The _isPause flag chooses between two window classes: the default true opens the pausing one
    // and false the other.
    EXPECT_TRUE(world.opener.requests[0].type.Is<Ui::MovieModeWindow>());
    EXPECT_TRUE(world.opener.requests[1].type.Is<Ui::MovieModeNonPauseWindow>());
    EXPECT_FALSE(world.opener.requests[0].argument.HasValue());
    EXPECT_EQ(world.opener.requests[1].openType, Tarvesk::Windows::EOpenWindowType::Default);
    EXPECT_THAT(world.input.writes, ElementsAre(false, true));
}

TEST_F(ActionsTest, TheNoneSoundPlaysNothing) {
    SoundContext& sound = *world.dependencies.Sound;
    // A missing _soundId and the explicit "None" must act alike, and neither may leave a request.
    world.Load(R"([{"Kind": "PlaySoundScenarioAction"}, {"Kind": "PlaySoundScenarioAction", "_soundId": "None"}])");
    world.Run(world.NewBrain());
    // Checked before the next list is loaded, so the single request found later can only come from
    // "Door".
    EXPECT_THAT(Support::Sound::Requests(sound), IsEmpty());

    world.Load(R"([{"Kind": "PlaySoundScenarioAction", "_soundId": "Door"}])");
    world.Run(world.NewBrain());
    const auto requests = Support::Sound::Requests(sound);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Clip, Audio::SoundId("Door"));
    EXPECT_EQ(requests[0].Type, Ecs::Sound::ESoundType::Sound);
    EXPECT_EQ(requests[0].Delay, 0.0f);
    // The request has no position and no delay; the action passes on just the clip and the Sound
    // type.
    EXPECT_FALSE(requests[0].Position.has_value());
}

TEST_F(ActionsTest, LogWritesTheMessageUnderItsTag) {
    world.Load(R"([{"Kind": "LogScenarioAction", "_message": "The gate is open"}])");
    // Capturing starts after Load, so the exact count of one line covers only creating and running
    // the brain.
    Platform::LogCapture log;
    world.Run(world.NewBrain());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Log);
    EXPECT_EQ(log.Lines()[0].text, "[LogScenarioAction] The gate is open\n");
}

TEST_F(ActionsTest, TheCameraOfTheNameBecomesActiveAndAMissingOneLeavesNone) {
    StructureEntity& wide = world.Structure("Camera.Wide");
    StructureEntity& close = world.Structure("Camera.Close");
    // The wide camera starts active, so the run has to clear its flag as well as set the one on
    // the close camera.
    wide.isActiveCamera(true);
    world.Load(R"([{"Kind": "SetCameraActiveScenarioAction", "_structureCameraName": "Camera.Close"}])");
    world.Run(world.NewBrain());
    EXPECT_TRUE(close.isActiveCamera());
    EXPECT_FALSE(wide.isActiveCamera());

    // The action clears the active camera first and looks up the name afterwards. A missing name
    // therefore throws with the close camera already switched off and none in its place.
    world.Load(R"([{"Kind": "SetCameraActiveScenarioAction", "_structureCameraName": "Camera.Gone"}])");
    EXPECT_THAT(Thrown([&] { world.Run(world.NewBrain()); }), HasSubstr("'Camera.Gone'"));
    EXPECT_FALSE(close.isActiveCamera()) << "deactivated before the error";
    EXPECT_EQ(world.contexts.structure().activeCameraEntity(), nullptr);

    // The failed run left no active camera, so one is set again; otherwise the last check would
    // pass without the action doing anything. With _isActive false, the camera is switched off and
    // no other takes over.
    wide.isActiveCamera(true);
    world.Load(R"([{"Kind": "SetCameraActiveScenarioAction", "_structureCameraName": "Camera.Wide",
                    "_isActive": false}])");
    world.Run(world.NewBrain());
    EXPECT_EQ(world.contexts.structure().activeCameraEntity(), nullptr);
}

TEST_F(ActionsTest, ASecondBrainStartsTheTimelineButTheFirstKeepsItsNotifications) {
    Platform::Engine::SceneObject& stage = world.anim.Object("Stage");
    auto& player = stage.AddBehaviour<Platform::Anim::SequencePlayer>(world.anim.clock);
    // The sequence lasts 2 seconds and has one marker at 0.5, which Evaluate(1.0f) passes further
    // down.
    player.Asset(std::make_shared<Platform::Anim::SequenceAsset>(
        "Intro", 2.0f, std::vector<std::string>{}, std::vector<Platform::Anim::SequenceMarker>{{0.5f, "Door"}}));
    // The action finds the structure by name and reaches the player through this behaviour
    // reference, so the structure and the scene object must both exist.
    world.Structure("Stage").AddBehaviour(stage.GetBehaviourRef<Platform::Anim::SequencePlayer>());
    world.Load(R"([{"Kind": "PlayTimelineScenarioAction", "_structureWithDirector": "Stage"}])");

    ScenarioFsmEntity& first = world.NewBrain();
    world.Run(first);
    EXPECT_TRUE(player.IsPlaying());
    // The first run adds a receiver to the stage and a notification component to the brain that
    // ran it.
    ASSERT_EQ(stage.GetBehaviours<TimelineNotificationRecieverBehaviour>().size(), 1u);
    ASSERT_TRUE(first.hasTimelineNotification());
    // Stopped so that IsPlaying can only be true again if the second brain's run starts the
    // timeline.
    player.Stop();

    ScenarioFsmEntity& second = world.NewBrain();
    world.Run(second);
    EXPECT_TRUE(player.IsPlaying()) << "the second brain starts it too";
    EXPECT_EQ(stage.GetBehaviours<TimelineNotificationRecieverBehaviour>().size(), 1u) << "no second receiver";
    // The stage keeps the receiver from the first run, which still delivers to the first brain, so
    // the second brain gets no component even though it started the playback.
    EXPECT_FALSE(second.hasTimelineNotification());
    player.Evaluate(1.0f);
    ASSERT_EQ(first.timelineNotification().Notifications.size(), 1u);
    // Notifications are held through a base pointer, so the cast gives null for one that is not a
    // marker; the ASSERT stops the test before it is dereferenced.
    const auto* marker =
        dynamic_cast<const TimelineMarkerNotification*>(first.timelineNotification().Notifications[0].first.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Marker.id, "Door");
    EXPECT_FALSE(second.hasTimelineNotification());

    world.Load(R"([{"Kind": "PlayTimelineScenarioAction", "_structureWithDirector": "Backstage"}])");
    EXPECT_THAT(Thrown([&] { world.Run(second); }), HasSubstr("No structure is named 'Backstage'"));
    // Here the structure exists, but the object Bare was never given a SequencePlayer, so the
    // lookup by name succeeds and the next step fails with a different message.
    world.Structure("Bare").AddBehaviour(world.anim.Object("Bare").GetBehaviourRef<Platform::Anim::SequencePlayer>());
    world.Load(R"([{"Kind": "PlayTimelineScenarioAction", "_structureWithDirector": "Bare"}])");
    EXPECT_THAT(Thrown([&] { world.Run(second); }), HasSubstr("'Bare' has no scene behaviour"));
}

// --- Values ---

TEST_F(ActionsTest, AddingOneThreeTimesToZeroLeavesThreeAndAPlainWriteReplaces) {
    const std::string counter = R"([{"Name": "Counter", "Kind": "FloatBlackboardVariableValue", "_startValue": 0}])";
    world.Load(R"([{"Kind": "SetDoubleValueAction", "Target": "Counter", "Value": 1, "Add": true}])", counter);
    ScenarioFsmEntity& brain = world.NewBrain();
    // The value lives on the brain between runs: 0 + 1 + 1 + 1 = 3. A new brain for each run would
    // not show this.
    for (int i = 0; i < 3; ++i) world.Run(brain);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetVariable<double>(brain, "Counter"), 3.0);

    world.Load(R"([{"Kind": "SetDoubleValueAction", "Target": "Counter", "Value": -0.5}])", counter);
    // Two runs tell writing from adding: the write leaves -0.5 both times, whereas adding to the 3
    // from before would end at 2.
    world.Run(brain);
    world.Run(brain);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetVariable<double>(brain, "Counter"), -0.5);

    // This action needs its target declared among the variables and throws with the name
    // otherwise.
    world.Load(R"([{"Kind": "SetDoubleValueAction", "Target": "Undeclared", "Value": 1}])", counter);
    EXPECT_THAT(Thrown([&] { world.Run(brain); }), HasSubstr("'Undeclared'"));
}

TEST_F(ActionsTest, TheDistanceIsMeasuredBetweenCreaturesAndStructures) {
    // The offsets from Bot to Gate are 3, 4 and 0, so the distance is the root of 9 + 16, exactly
    // 5. The start value of -1 cannot be taken for a measured distance.
    world.Creature(1, {1, 2, 3}, "Bot");
    world.Structure("Gate", {4, 6, 3});
    world.Load(
        R"([{"Kind": "MeasureDistanceBetweeEntitiesValueAction", "SaveTo": "Distance", "A": "Bot", "B": "Gate"}])",
        R"([{"Name": "Distance", "Kind": "FloatBlackboardVariableValue", "_startValue": -1},
                   {"Name": "Bot", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Bot"},
                   {"Name": "Gate", "Kind": "StructureByNameBlackboardVariableValue", "_structureName": "Gate"}])");
    ScenarioFsmEntity& brain = world.NewBrain();
    world.Run(brain);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetVariable<double>(brain, "Distance"), 5.0);

    // B now names a number instead of an entity. The list still loads, and the mismatch shows only
    // when the action runs and casts the value.
    world.Load(R"([{"Kind": "MeasureDistanceBetweeEntitiesValueAction", "SaveTo": "Distance", "A": "Bot",
                    "B": "Distance"}])",
               R"([{"Name": "Distance", "Kind": "FloatBlackboardVariableValue", "_startValue": -1},
                   {"Name": "Bot", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Bot"}])");
    EXPECT_THAT(Thrown([&] { world.Run(world.NewBrain()); }), HasSubstr("Invalid cast"));
}

TEST_F(ActionsTest, RememberTimeStoresTheRealTimeAsAFloat) {
    // 12.25 has an exact binary form, so the value can be compared for equality after being stored
    // as a float.
    world.time.SetRealtimeSinceStartup(12.25);
    // Started is not declared in the variables, so the action creates it on the brain, unlike
    // SetDoubleValueAction, which refuses an unknown name.
    world.Load(R"([{"Kind": "RememberTimeScenarioAction", "_variable": "Started"}])");
    ScenarioFsmEntity& brain = world.NewBrain();
    world.Run(brain);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<float>(brain, "Started"), 12.25f);
}

// --- Creatures ---

class AttackTest : public ActionsTest {
protected:
    void SetUp() override {
        // The agent gets an empty hearing list and zero wariness first, so the tests can read both
        // components even when the action changes nothing.
        agent.AddHearingList({});
        agent.AddHearingWariness(0.0f, {});
        // Targets are found by spawn group, so creatures that a test creates after this Load are
        // still picked up when the action runs.
        world.Load(R"([{"Kind": "AttackScenarioAction", "Agent": "Bot", "Targets": "Pack"}])",
                   R"([{"Name": "Bot", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Bot"},
                       {"Name": "Pack", "Kind": "FindNpcsBlackboardVariableValue", "_searchType": "SpawnGroup",
                        "_name": "Pack"}])");
        // Subscribed after the two components are added, so the count covers only replacements
        // made by the action.
        agent.OnComponentReplaced().Subscribe([this](auto&&...) { ++replaced; });
        world.time.SetRealtimeSinceStartup(7.5);
    }

    // The base fixture's world is constructed before this member, so the creature already exists
    // when SetUp runs.
    GameEntity& agent = world.Creature(1, {}, "Bot");
    int replaced = 0;
};

TEST_F(AttackTest, OnlyDeadTargetsChangeNothing) {
    // Two dead creatures in the right group, so the search does find targets and it is the dead
    // flag that rules them out.
    for (int id : {10, 11}) {
        GameEntity& dead = world.Creature(id);
        dead.AddSpawnGroup("Pack");
        dead.isDead(true);
    }
    world.Run(world.NewBrain());
    EXPECT_THAT(agent.hearingList().List, IsEmpty());
    EXPECT_EQ(agent.hearingWariness().List.Count(), 0u);
    EXPECT_EQ(agent.hearingWariness().Maximum, 0.0f);
    // Zero events means that the wariness is not even rewritten with equal values when no target
    // is alive.
    EXPECT_EQ(replaced, 0);
}

TEST_F(AttackTest, ALivingTargetIsHeardAtFullAlarmOnceARunAndTheWarinessReplacedOnce) {
    // A dead creature shares the group with the living one, to show that targets are filtered one
    // by one.
    GameEntity& dead = world.Creature(10);
    dead.AddSpawnGroup("Pack");
    dead.isDead(true);
    GameEntity& living = world.Creature(11, {5, 0, 2});
    living.AddSpawnGroup("Pack");
    ScenarioFsmEntity& brain = world.NewBrain();
    world.Run(brain);
    ASSERT_EQ(agent.hearingList().List.size(), 1u);
    const auto& heard = agent.hearingList().List[0];
    EXPECT_EQ(heard.Id, ::InstanceId(11));
    // The entry takes the target's id and position, the real time of 7.5 set in SetUp and a fixed
    // significance of 1000, which also becomes the wariness for that id and its maximum.
    EXPECT_EQ(heard.Significance, 1000.0f);
    EXPECT_EQ(heard.Timestamp, 7.5f);
    EXPECT_EQ(heard.Position, Vector3(5, 0, 2));
    ASSERT_NE(agent.hearingWariness().List.Find(::InstanceId(11)), nullptr);
    EXPECT_EQ(*agent.hearingWariness().List.Find(::InstanceId(11)), 1000.0f);
    EXPECT_EQ(agent.hearingWariness().List.Find(::InstanceId(10)), nullptr);
    EXPECT_EQ(agent.hearingWariness().Maximum, 1000.0f);
    // Two components changed but only one event came: the hearing list grows in place, while the
    // wariness goes through a replacement.
    EXPECT_EQ(replaced, 1);

    // As an ExecuteActions state that runs it on every update: one more entry per frame.
    world.Run(brain);
    // The list takes a new entry on every run without looking for an earlier one of the same
    // target. The wariness is keyed by id, so it stays at one entry, though it is replaced again.
    EXPECT_EQ(agent.hearingList().List.size(), 2u);
    EXPECT_EQ(agent.hearingWariness().List.Count(), 1u);
    EXPECT_EQ(replaced, 2);
}

TEST_F(ActionsTest, SpawnNpcAddsOneNpcByDefaultAndMarksTheLocationsEntryUnique) {
    // The location's creature list is set up empty first, since the action's result is read as
    // entries added to it.
    world.contexts.game().SetLocationCreatures(std::vector<Ecs::Games::CreatureSpawn>{});
    // The first action leaves out Count and the second leaves out IsUnique, so the two entries
    // together cover given and default values.
    world.Load(R"([{"Kind": "SpawnNpcScenarioAction", "SpawnGroup": "Bots", "NpcId": "Wolf", "Team": "Mutants",
                    "IsUnique": true},
                   {"Kind": "SpawnNpcScenarioAction", "SpawnGroup": "Pack", "NpcId": "Boar", "Count": 3}])");
    world.Run(world.NewBrain());
    const auto& list = world.contexts.game().locationCreatures().List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Id, Ecs::Npc::NpcId("Wolf"));
    EXPECT_EQ(list[0].Group, "Bots");
    EXPECT_EQ(list[0].Team, Ecs::Umpire::ETeam::Mutants);
    // Count fills both the maximum and the number available, so a missing Count gives 1 and 1.
    EXPECT_EQ(list[0].Maximum, 1);
    EXPECT_EQ(list[0].Available, 1);
    EXPECT_TRUE(list[0].Unique);
    EXPECT_EQ(list[1].Maximum, 3);
    EXPECT_FALSE(list[1].Unique);
}

TEST_F(ActionsTest, GotoStructureAsksForAGotoCommandToThePlaceAndFacing) {
    world.Creature(4, {}, "Bot");
    world.Structure("Gate", {3, 0, 9}, 135.0f);
    // Both lists below use these variables: Bot resolves to a creature and Gate to a structure.
    const std::string variables = R"([{"Name": "Bot", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Bot"},
                                       {"Name": "Gate", "Kind": "StructureByNameBlackboardVariableValue",
                                        "_structureName": "Gate"}])";
    world.Load(R"([{"Kind": "GotoStructureScenarioAction", "Target": "Bot", "Destination": "Gate"}])", variables);
    world.Run(world.NewBrain());
    // The commands are gathered into a vector to show that a run makes exactly one and to read it
    // by index.
    std::vector<CommandEntity*> commands;
    for (CommandEntity* command : world.contexts.command()) commands.push_back(command);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->owner().Id, ::InstanceId(4));
    EXPECT_EQ(commands[0]->interactAction().Type, Plan::EActionType::Goto);
    // The creature is not moved by the action: the command belongs to it, by id 4, and carries the
    // structure's position and angle.
    EXPECT_EQ(commands[0]->position().Vector, Vector3(3, 0, 9));
    EXPECT_EQ(commands[0]->rotation().Angle, 135.0f);

    // Gate is valid as a destination but not as the one who walks, so the same variable in Target
    // throws and is named in the error.
    world.Load(R"([{"Kind": "GotoStructureScenarioAction", "Target": "Gate", "Destination": "Gate"}])", variables);
    EXPECT_THAT(Thrown([&] { world.Run(world.NewBrain()); }), HasSubstr("'Gate'"));
}

TEST_F(ActionsTest, WhereaboutsSpeechAndActivationReachTheirEntities) {
    // NPC entities are reached through the shared dependencies and not through world.contexts,
    // which holds the scene's own entities.
    NpcContext& npcs = *world.dependencies.Npc;
    NpcEntity& trader = *npcs.CreateEntity();
    trader.AddNpcId(Ecs::Npc::NpcId("Trader"));
    trader.AddWhereabouts(Plan::LocationId("Forest"), "Camp");
    GameEntity& bot = world.Creature(1, {}, "Bot");
    Platform::Engine::SceneObject& view = world.anim.Object("BotView");
    // A behaviour is needed only as the link from the creature to its scene object, which the
    // activation action switches; this player never plays anything.
    view.AddBehaviour<Platform::Anim::SequencePlayer>(world.anim.clock);
    bot.AddBehaviour(view.GetBehaviourRef<Platform::Anim::SequencePlayer>());

    world.Load(R"([
        {"Kind": "ReplaceNpcWhereaboutsScenarioAction", "NpcId": "Trader", "LocationId": "Base", "Point": "Door"},
        {"Kind": "SpeakScenarioAction", "Target": "Bot", "MessageType": "Dialogue", "Message": "Hey",
         "IsLocalized": true, "Duration": 2},
        {"Kind": "EntitySetActiveScenarioAction", "_target": "Bot", "_value": "Shown"}
    ])",
               R"([{"Name": "Bot", "Kind": "FindGameEntityBlackboardVariableValue", "_name": "Bot"},
                   {"Name": "Shown", "Kind": "BooleanBlackboardVariableValue", "_startValue": false}])");
    world.Run(world.NewBrain());
    // Both the location and the point must change, from Forest and Camp to Base and Door.
    EXPECT_EQ(trader.whereabouts().Name, Plan::LocationId("Base"));
    EXPECT_EQ(trader.whereabouts().Point, "Door");
    ASSERT_TRUE(bot.hasSpeak());
    ASSERT_EQ(bot.speak().Messages.size(), 1u);
    EXPECT_EQ(bot.speak().Messages[0].Value, "Hey");
    // The action's _value names the boolean variable Shown, whose false start value switches the
    // object off.
    EXPECT_FALSE(view.ActiveSelf());

    // No NPC entity has this id, so the action throws with the id in the message instead of
    // creating one.
    world.Load(R"([{"Kind": "ReplaceNpcWhereaboutsScenarioAction", "NpcId": "Stranger"}])");
    EXPECT_THAT(Thrown([&] { world.Run(world.NewBrain()); }), HasSubstr("'Stranger'"));
}

} // namespace
} // namespace ScenarioTests
