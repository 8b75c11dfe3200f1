// The turret's guidance, the waves and the departure: the joystick steps end in the turret's reach,
// the turret's close button is hidden and shown again, the rain goes back to its pool, the wave
// counter, the first wave's arrow, the kill steps stepping back while their spawner is off, Ellie
// sent ahead, the exit shown and entered (or passed by a player who has been to the Base), and the
// comics opened.

#include "CityWorld.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/chapters/city/CityDepartureSteps.h"
#include "progression/tutorial/chapters/city/CityTurretSteps.h"
#include "progression/tutorial/chapters/city/RotateHelicopterBladesBehaviour.h"
#include "support/physics/PhysicsWorlds.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/hud/comics/ComicsPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Tests::TutorialCity::CityDepartureStepsTest {
namespace {

using namespace Ecs::Tutorial::City;

// The turret stands away from the origin, so an arrow position equal to this value can only come
// from reading the turret's own place, not from a default vector.
const Vector3 TurretAt{40.0f, 0.0f, 40.0f};

// Googletest builds a new fixture for each test, so the world, the scene host and the presenter
// start fresh and no highlighted action or hidden button carries over from one test to the next.
struct Departure : ::testing::Test, CityWorld {
    StructureEntity& Turret() { return Named(CityTurret::Structure, TurretAt); }

    // Puts the player in reach of the turret (its action highlighted) or out of it.
    void InReach(bool inReach) {
        // The action is made on the first call only; later calls just flip its highlight. Making
        // it goes through Turret(), so a test that calls InReach has a turret in its world from
        // then on.
        if (reach == nullptr) reach = &Action(CityTurret::UseAction, Turret());
        reach->isHighlighted(inReach);
    }

    // A structure whose scene object is a plain object made here.
    StructureEntity& WithObject(const std::string& name, Platform::Engine::SceneObject& object) {
        // The link has two halves: the marker sits on the scene object, and the structure keeps a
        // reference to that marker. A step that is given only the structure's name can reach the
        // object through it.
        StructureEntity& structure = Named(name);
        auto& view = object.AddBehaviour<Marker>();
        structure.AddBehaviour(object.GetBehaviourRef(static_cast<Platform::Engine::ABehaviour&>(view)));
        return structure;
    }

    // An empty behaviour, needed because entities are linked to scene objects through behaviours.
    // It also serves as the behaviour that is not a rain in the rain test below.
    struct Marker final : Platform::Engine::ABehaviour {};

    // Null until InReach is first called. The fixture does not own the entity and never deletes
    // it.
    ActionsEntity* reach = nullptr;
    Platform::Engine::SceneHost host;
    Ui::TurretHud::TurretHudPanelPresenter presenter;
};

// Answers from a plain map that the test fills in. A key that was never set gives a default entry
// instead of failing, so a test has to name only the totals it cares about.
struct Statistics final : Support::Analytics::NullStatistics {
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = totals.find(key);
        return found == totals.end() ? Zelk::Statistics::StatisticsEntry{}
                                     : Zelk::Statistics::StatisticsEntry::Of(found->second);
    }
    std::map<std::string, double> totals;
};

// --- 4009, 4039 ---

TEST_F(Departure, TheJoystickStepsAimAtTheTurretAndPassInItsReach) {
    Turret();
    InReach(false);
    CityWaitJoystick2TutorialStep first{{dudero}, structures, navigator};
    CityWaitJoystick3TutorialStep second{{dudero}, structures, navigator};
    EXPECT_EQ(first.Index(), 4009);
    EXPECT_EQ(second.Index(), 4039);
    // Both steps must behave the same, so they share one body. The first pass ends with the turret
    // in reach, which is why each pass starts by taking it out again; otherwise the second step
    // would succeed at its first Execute.
    for (ITutorialStep* step : std::vector<ITutorialStep*>{&first, &second}) {
        SCOPED_TRACE(step->Id());
        InReach(false);
        step->Enter();
        EXPECT_TRUE(ArrowOn());
        EXPECT_EQ(ArrowPosition(), TurretAt);
        EXPECT_EQ(UiPath(), std::vector<std::string>{Ecs::Duderos::Tutorial::DuderoUiElements::Joystick});
        EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress);
        InReach(true);
        EXPECT_EQ(step->Execute(), EPathProcessResult::Success);
        step->Exit();
        EXPECT_FALSE(ArrowOn());
        EXPECT_TRUE(UiPath().empty());
    }
}

// With no turret in the world there is nothing to aim at or to be in reach of. The step then shows
// no arrow and waits for the joystick element to be selected instead, so the tutorial cannot get
// stuck here.
TEST_F(Departure, TheJoystickStepsStillPassOnTheJoystickWithoutATurret) {
    DuderoEntity& joystick = Element(Ecs::Duderos::Tutorial::DuderoUiElements::Joystick);
    CityWaitJoystick2TutorialStep step{{dudero}, structures, navigator};
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    joystick.isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
}

// --- 4050, 5070: the turret's close button ---

TEST_F(Departure, TheCloseButtonIsHiddenAfterManningAndShownWhenThePlayerIsTakenOut) {
    Element(CityTurret::Window);
    // The step is entered and left without Execute, which pins the moment of the change: the
    // button is still visible after Enter and hidden by Exit.
    CityUseTurret2TutorialStep manning{{dudero, actions}, {presenter}};
    EXPECT_EQ(manning.Index(), 4050);
    manning.Enter();
    EXPECT_TRUE(presenter.IsVisibleCloseButton.Value());
    manning.Exit();
    EXPECT_FALSE(presenter.IsVisibleCloseButton.Value());

    int closed = 0;
    // The lambda refers to the local counter, while the presenter is a fixture member and outlives
    // it, so OnClose may be raised only within this test body.
    presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Of(closed, [&closed] { ++closed; }));
    CityAutoExitTurretTutorialStep leave{presenter};
    EXPECT_EQ(leave.Index(), 5070);
    // This step starts from the hidden button that the manning step left behind. It has to raise
    // OnClose exactly once and also make the button visible again for the next time the turret is
    // used.
    EXPECT_EQ(Play(leave), EPathProcessResult::Success);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(presenter.IsVisibleCloseButton.Value());
}

// --- 4055 ---

TEST_F(Departure, TheRainGoesBackToItsPoolAndItsEntityIsDestroyed) {
    auto& copy = host.CreateObject("RainTemplateCopy");
    auto& made = copy.AddBehaviour<Ecs::Duderos::RainBehaviour>();
    Platform::Di::Container container("Rain");
    // Binding the ready instance makes the pool hand out the very rain that sits on the copy. The
    // rest of the test depends on this, since it takes the behaviour reference from the copy and
    // checks the copy's parent.
    container.BindInstance(made);
    Ecs::Duderos::RainFactory factory{container};
    Ecs::Duderos::RainPool pool{factory};
    auto& playerView = host.CreateObject("Player");
    Ecs::Duderos::RainBehaviour& rain = pool.Get(&playerView);

    GameEntity& withRain = *game.CreateEntity();
    withRain.AddName(CityDisableRainTutorialStep::RainName);
    // The entity holds the rain only as a general behaviour, so the step has to find out for
    // itself that it is one. The next test gives it a behaviour that is not.
    withRain.AddBehaviour(copy.GetBehaviourRef(static_cast<Platform::Engine::ABehaviour&>(rain)));
    CityDisableRainTutorialStep step{game, pool};
    EXPECT_EQ(step.Index(), 4055);
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    // One rain was taken and one came back, hence 1. Destroying the entity alone would not return
    // it, and the missing parent shows that the copy no longer hangs on another object.
    EXPECT_EQ(pool.FreeCount(), 1U);
    EXPECT_EQ(copy.Parent(), nullptr);
    EXPECT_TRUE(withRain.isDestroyed());
}

// Nothing is bound in this container, so the pool has no rain to hand out, and the step has to get
// by without asking for one. It is played twice: first with no rain entity at all, then with one
// whose behaviour is a plain marker.
TEST_F(Departure, ARainEntityWithoutARainIsOnlyDestroyedAndNoRainIsNothing) {
    Platform::Di::Container container("Rain");
    Ecs::Duderos::RainFactory factory{container};
    Ecs::Duderos::RainPool pool{factory};
    CityDisableRainTutorialStep step{game, pool};
    EXPECT_EQ(Play(step), EPathProcessResult::Success);

    auto& object = host.CreateObject("NotRain");
    auto& marker = object.AddBehaviour<Marker>();
    GameEntity& rain = *game.CreateEntity();
    rain.AddName(CityDisableRainTutorialStep::RainName);
    rain.AddBehaviour(object.GetBehaviourRef(static_cast<Platform::Engine::ABehaviour&>(marker)));
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    // Still 0: the marker must not be put into the pool as if it were a rain, while its entity is
    // destroyed all the same.
    EXPECT_EQ(pool.FreeCount(), 0U);
    EXPECT_TRUE(rain.isDestroyed());
}

// --- 5010, 5030, 5050 ---

TEST_F(Departure, EachWaveShowsItsNumberOnTheCounter) {
    DuderoEntity& counter = Element(CityTurret::Wave);
    CitySpawnZombies1TutorialStep first{{structures}, dudero};
    CitySpawnZombies2TutorialStep second{{structures}, dudero};
    CitySpawnZombies3TutorialStep third{{structures}, dudero};
    // The step is held by reference, so the step objects must outlive the cases; they are declared
    // above for that reason.
    struct Case {
        ITutorialStep& step;
        std::int32_t index;
        std::string spawner;
        std::int32_t wave;
    };
    // The passes share one counter element, so each wave has to overwrite the number before it.
    // Step 5030, for example, switches on Outdoor.ZombieSpawn2 and changes the counter from 1 to
    // 2.
    for (const Case& c : {Case{first, 5010, "Outdoor.ZombieSpawn1", 1}, Case{second, 5030, "Outdoor.ZombieSpawn2", 2},
                          Case{third, 5050, "Outdoor.ZombieSpawn3", 3}}) {
        SCOPED_TRACE(c.spawner);
        StructureEntity& spawner = Named(c.spawner);
        Platform::LogCapture log; // the helipad's barricades are not in this world
        EXPECT_EQ(c.step.Index(), c.index);
        c.step.Enter();
        // Both the spawner and the counter are checked before any Execute, so the wave has to
        // start in Enter.
        EXPECT_TRUE(spawner.signal().IsActive());
        EXPECT_EQ(counter.index().Value, c.wave);
        c.step.Exit();
    }
}

TEST_F(Departure, AWaveWithoutACounterStillStarts) {
    StructureEntity& spawner = Named("Outdoor.ZombieSpawn1");
    CitySpawnZombies1TutorialStep step{{structures}, dudero};
    Platform::LogCapture log;
    step.Enter();
    EXPECT_TRUE(spawner.signal().IsActive());
    // Looked up after Enter, so this also shows that the step did not create the missing counter
    // on its own.
    EXPECT_EQ(Ecs::Duderos::DuderoContextExtensions::Find(dudero, CityTurret::Wave), nullptr);
}

// --- 5020, 5040, 5060 ---

TEST_F(Departure, TheKillStepsStepBackWhileTheirSpawnerIsOff) {
    // The constructors differ because the steps do different things besides counting kills: the
    // first also drives the arrow and the close button, the third touches the button, and the
    // second gets neither the navigator nor the interface.
    CityKillAllZombies1TutorialStep first{{game}, structures, {dudero, navigator}};
    CityKillAllZombies2TutorialStep second{{game}, structures};
    CityKillAllZombies3TutorialStep third{{game}, structures, {dudero}};
    struct Case {
        ITutorialStep& step;
        std::int32_t index;
        std::string spawner;
    };
    // Each step goes through the whole ladder with one object: no spawner, a spawner without a
    // signal, signal 0, signal 1 with a living zombie, then a dead one. Failed is what makes the
    // tutorial step back, so a wave whose spawner is off is never taken for a wave already won.
    for (const Case& c : {Case{first, 5020, "Outdoor.ZombieSpawn1"}, Case{second, 5040, "Outdoor.ZombieSpawn2"},
                          Case{third, 5060, "Outdoor.ZombieSpawn3"}}) {
        SCOPED_TRACE(c.spawner);
        EXPECT_EQ(c.step.Index(), c.index);
        EXPECT_EQ(Play(c.step), EPathProcessResult::Failed); // no spawner
        StructureEntity& spawner = Named(c.spawner);
        EXPECT_EQ(Play(c.step), EPathProcessResult::Failed); // no signal
        spawner.ReplaceSignal(0.0);
        EXPECT_EQ(Play(c.step), EPathProcessResult::Failed);
        spawner.ReplaceSignal(1.0);
        GameEntity& zombie = Creature("Zombie." + c.spawner, {1.0f, 0.0f, 1.0f});
        // The spawn point ties the zombie to its wave. Without it the step could not tell this
        // creature from one that came out of another spawner.
        zombie.AddSpawnPoint(c.spawner);
        EXPECT_EQ(Play(c.step), EPathProcessResult::InProgress);
        zombie.isDead(true);
        EXPECT_EQ(Play(c.step), EPathProcessResult::Success);
    }
}

TEST_F(Departure, TheFirstWaveKeepsTheCloseButtonHiddenAndTheArrowOnTheTurretWhileAway) {
    Turret();
    InReach(false);
    Named("Outdoor.ZombieSpawn1").ReplaceSignal(1.0);
    // One living zombie keeps the step in progress through every Execute below, so the button and
    // the arrow can be watched over several frames.
    Creature("Zombie", {1.0f, 0.0f, 1.0f}).AddSpawnPoint("Outdoor.ZombieSpawn1");
    DuderoEntity& close = Element(CityTurret::CloseButton);
    close.isVisible(true);
    CityKillAllZombies1TutorialStep step{{game}, structures, {dudero, navigator}};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(close.isVisible());
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(ArrowPosition(), TurretAt);

    // Shown again by something else, hidden again the next frame.
    close.isVisible(true);
    // Highlight and arrow are opposites here: in reach the arrow goes off, and out of reach it
    // comes back. The step must therefore look at the action in each Execute and not only in
    // Enter.
    InReach(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(close.isVisible());
    EXPECT_FALSE(ArrowOn());
    InReach(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(ArrowOn());
    step.Exit();
}

// No spawner exists here, so neither step can win its wave. The button must appear all the same,
// because showing it belongs to leaving the last step and not to success; otherwise a player who
// steps back could be left without it.
TEST_F(Departure, TheLastWaveShowsTheCloseButtonOnLeaving) {
    DuderoEntity& close = Element(CityTurret::CloseButton);
    close.isVisible(false);
    // The second step is the control: it is played first and must leave the button hidden, so the
    // change can only come from the third.
    CityKillAllZombies2TutorialStep second{{game}, structures};
    Play(second);
    EXPECT_FALSE(close.isVisible());
    CityKillAllZombies3TutorialStep third{{game}, structures, {dudero}};
    Play(third);
    EXPECT_TRUE(close.isVisible());
}

// --- 5065 ---

TEST_F(Departure, EllieIsSentToTheCafesParkingWithHerQuestAvailable) {
    CityEllieMoveToCafeTutorialStep step{npcProvider};
    EXPECT_EQ(step.Index(), 5065);
    EXPECT_EQ(Play(step), EPathProcessResult::Success); // no record yet: nothing happens
    NpcEntity& ellieRecord = NpcRecord(EllieId);
    NpcEntity& evaRecord = NpcRecord(EvaId);
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    // The record starts without whereabouts, so the step has to add them. An assertion is used
    // because the next lines read the component. Eva's record is there to show that only Ellie is
    // moved.
    ASSERT_TRUE(ellieRecord.hasWhereabouts());
    EXPECT_EQ(ellieRecord.whereabouts().Name.Value(), "Location.Cafe");
    EXPECT_EQ(ellieRecord.whereabouts().Point, "Parking");
    EXPECT_EQ(ellieRecord.npcState().Value, Ecs::Npc::ENpcState::QuestAvailable);
    EXPECT_FALSE(evaRecord.hasWhereabouts());
}

TEST_F(Departure, TheFinalDialogueIsQueuedAndEllieSentToTheCafeAgain) {
    Dialogs::DialogsDatabase dialogs;
    dialogs.OpenDialogList = {{"CityFinalDialogue", "City", "Final", 0.0f}};
    NpcEntity& ellieRecord = NpcRecord(EllieId);
    // Ellie starts with another place and state, so the step has to replace existing values here,
    // whereas the test above covers adding them.
    ellieRecord.AddWhereabouts(Plan::LocationId("Location.City"), "Helipad");
    ellieRecord.AddNpcState(Ecs::Npc::ENpcState::Follow);
    CityFinalDialogueTutorialStep step{{contexts.deferredMessage(), dudero, dialogs}, {npcProvider}};
    EXPECT_EQ(step.Index(), 5100);
    step.Enter();
    int queued = 0;
    // Messages without dialogue data are skipped before their node is read. The count must be
    // exactly 1, so a dialogue queued twice fails too. Both the queueing and the move are expected
    // right after Enter.
    for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities())
        if (message->hasDialogueData() && message->dialogueData().Node == "Final") ++queued;
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(ellieRecord.whereabouts().Name.Value(), "Location.Cafe");
    EXPECT_EQ(ellieRecord.whereabouts().Point, "Parking");
    EXPECT_EQ(ellieRecord.npcState().Value, Ecs::Npc::ENpcState::QuestAvailable);
    step.Exit();
}

// --- 5080, 5090 ---

TEST_F(Departure, TheExitHelicopterIsShown) {
    auto& object = host.CreateObject("ExitHelicopter");
    // The object starts inactive, so finding it active afterwards is the work of the step.
    object.SetActive(false);
    WithObject(CityEnableExitTutorialStep::ExitName, object);
    CityEnableExitTutorialStep step{structures};
    EXPECT_EQ(step.Index(), 5080);
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(Departure, TheExitIsEnteredOrPassedByAPlayerWhoHasBeenToTheBase) {
    Support::Physics::TestWorld physics;
    auto& exitZone = physics.Zone("ExitTrigger", {30.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    auto& otherZone = physics.Zone("OtherTrigger", {5.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // The instance id joins the two worlds: the structure carries the id of the object that owns
    // the collider, so a collision can be matched to a named structure.
    Named(CityEnableExitTutorialStep::ExitName, {30.0f, 0.0f, 0.0f}).AddInstanceId(exitZone.Owner().InstanceId());
    Named("Outdoor.OtherTrigger", {5.0f, 0.0f, 0.0f}).AddInstanceId(otherZone.Owner().InstanceId());
    auto& helicopter = host.CreateObject("Helicopter");
    WithObject(CityGoToExitTutorialStep::Helicopter, helicopter);
    auto& blades = helicopter.AddBehaviour<RotateHelicopterBladesBehaviour>(time);
    blades.Enabled(false);

    struct Case {
        const char* name;
        Platform::Physics::ACollider* entered;
        double visitedBase;
        EPathProcessResult result;
    };
    // Two rules are mixed here. Entering the exit passes at any time; entering any other trigger
    // passes only with a visit to the Base on record, as in the row with 2.0. With no trigger
    // entered the step waits, even when the statistics already show 1.0.
    const Case cases[] = {
        {"no trigger yet", nullptr, 0.0, EPathProcessResult::InProgress},
        {"no trigger yet, though at the Base before", nullptr, 1.0, EPathProcessResult::InProgress},
        {"another trigger", &otherZone, 0.0, EPathProcessResult::InProgress},
        {"another trigger after the Base", &otherZone, 2.0, EPathProcessResult::Success},
        {"the exit", &exitZone, 0.0, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is shared by all rows, so a row without a trigger removes what an earlier one
        // may have left. This keeps the result independent of the order of the rows.
        if (c.entered != nullptr)
            player->ReplaceLastCollisionEnter(c.entered->Owner().GetBehaviourRefTo(*c.entered));
        else if (player->hasLastCollisionEnter())
            player->RemoveLastCollisionEnter();
        Statistics statistics;
        statistics.totals[CityGoToExitTutorialStep::VisitedBase] = c.visitedBase;
        CityGoToExitTutorialStep step{{structures, dudero, game}, {statistics}};
        EXPECT_EQ(step.Index(), 5090);
        // Enter of the row before left the blades turning, so they are switched off again;
        // otherwise the next check would pass without the step doing anything.
        blades.Enabled(false);
        step.Enter();
        EXPECT_TRUE(blades.Enabled());
        EXPECT_TRUE(ArrowOn());
        EXPECT_EQ(ArrowPosition(), Vector3(30.0f, 0.0f, 0.0f));
        EXPECT_EQ(step.Execute(), c.result);
        step.Exit();
        EXPECT_FALSE(ArrowOn());
        EXPECT_TRUE(UiPath().empty());
    }
}

// The helicopter is optional: without it there are no blades to start, but Enter must still go on
// and set the arrow.
TEST_F(Departure, WithoutAHelicopterTheExitStepStillAimsAtTheExit) {
    Named(CityEnableExitTutorialStep::ExitName, {30.0f, 0.0f, 0.0f});
    Statistics statistics;
    CityGoToExitTutorialStep step{{structures, dudero, game}, {statistics}};
    step.Enter();
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
}

// --- 5110 ---

TEST_F(Departure, TheComicsWindowIsOpened) {
    CityOpenComicsTutorialStep step{windows};
    EXPECT_EQ(step.Index(), 5110);
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    // An assertion rather than an expectation, since the lines below read the first request and
    // must not run on an empty list.
    ASSERT_EQ(windows.requests.size(), 1U);
    EXPECT_EQ(windows.requests[0].type, Ui::WindowTypeKey::Of<Ui::Comics::ComicsWindow>());
    EXPECT_EQ(windows.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    EXPECT_EQ(Ui::Comics::ComicsWindow().Name(), "Comics");
}

} // namespace
} // namespace Tests::TutorialCity::CityDepartureStepsTest
