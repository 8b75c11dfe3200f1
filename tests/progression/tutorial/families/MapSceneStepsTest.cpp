// The map scene's step families over the map scene's location window: the finger on a location's
// point following the map window, the run button of the right location's panel (the free one for a
// Vip customer, the close button for another location's panel), and arriving at the location.

#include "progression/tutorial/families/MapTutorialSteps.h"

#include "../../../world/map/ui/LocationWindowWorld.h"

#include "economy/store/keys/ECustomerType.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/map/MapKeys.h"
#include "world/map/keys/EMapPointPathType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::EUiType;
using Ecs::Duderos::Tutorial::AMapPressPointTutorialStep;
using Ecs::Duderos::Tutorial::AMapPressRunTutorialStep;
using Ecs::Tutorial::AMapPressEnterTutorialStep;

// Element names are dotted paths. The point's name is the map element's path followed by the
// location's own name: "Root.Map." and "Location.Forest" give "Root.Map.Location.Forest". Rename
// one and the other has to follow.
constexpr const char* MapElement = "Root.Map";
constexpr const char* PanelElement = "Root.MapLocation.Location";
constexpr const char* RunButton = "Root.MapLocation.Location.Run";
constexpr const char* RunFreeButton = "Root.MapLocation.Location.RunFree";
constexpr const char* CloseButton = "Root.MapLocation.Location.Close";
constexpr const char* ForestPoint = "Root.Map.Location.Forest";
// A location's name, not an element's: it is compared with what the panel shows and with the place
// where the player is.
constexpr const char* Forest = "Location.Forest";
constexpr const char* House = "Location.House";

class PressForestPoint final : public AMapPressPointTutorialStep {
public:
    using AMapPressPointTutorialStep::AMapPressPointTutorialStep;
    std::int32_t Index() const override { return 1020; }
    const std::string& Id() const override { return id; }
    const std::string& Point() const override { return point; }
    std::string id = "MapPressForest";
    // Public and changeable, so a test can aim the step at an element that does not exist.
    std::string point = ForestPoint;
};

// ButtonName is brought into the public part so that a test can read which button Enter chose,
// apart from where the finger is.
class PressForestRun final : public AMapPressRunTutorialStep {
public:
    using AMapPressRunTutorialStep::AMapPressRunTutorialStep;
    std::int32_t Index() const override { return 1030; }
    const std::string& Id() const override { return id; }
    const std::string& LocationName() const override { return location; }
    using AMapPressRunTutorialStep::ButtonName;
    std::string id = "MapForestPressRun";
    std::string location = Forest;
};

// Needs two names for one place: Point is the interface element the finger goes to, Scene the
// location the player has to reach.
class EnterForest final : public AMapPressEnterTutorialStep {
public:
    using AMapPressEnterTutorialStep::AMapPressEnterTutorialStep;
    std::int32_t Index() const override { return 1040; }
    const std::string& Id() const override { return id; }
    const std::string& Point() const override { return point; }
    const std::string& Scene() const override { return scene; }
    // What a concrete step would subscribe, released with the step.
    void Subscribe(std::function<void()> release) { _disposables.Add(std::move(release)); }
    std::string id = "MapPressEnterForest";
    std::string point = ForestPoint;
    std::string scene = Forest;
};

class MapSceneStepsTest : public LocationWindowTests::LocationWindowWorld, public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Start, so that the window never opens against a battle rule that turns a
        // location down: this one accepts whichever map entity it is asked about.
        battle.accepts = [](MapEntity&) { return true; };
        Start();
    }

    // The interface elements live in this context; the journey and the player's point are entities
    // of world.scene, so a step that watches both is given both.
    DuderoContext& Dudero() { return scene.dudero; }
    // Null when no element has the name; PointedAt and Ensure both rely on that.
    DuderoEntity* Element(const std::string& name) { return DuderoContextExtensions::Find(Dudero(), name); }
    // The named element, made without a parent where the scene has none.
    DuderoEntity& Ensure(const std::string& name) {
        // Looks first, so an element the panel has already built is reused and no second one of
        // the same name appears beside it.
        if (DuderoEntity* found = Element(name)) return *found;
        return *DuderoContextExtensions::Create(Dudero(), name, EUiType::Button);
    }
    // A missing element counts as not pointed at. A false answer therefore doesn't show that the
    // element exists; a test that cares checks Element as well.
    bool PointedAt(const std::string& name) {
        const DuderoEntity* element = Element(name);
        return element != nullptr && element->isPointAt();
    }
    // Goes through Ensure, so showing or hiding a window the scene has not built creates its
    // element first.
    void SetActive(const std::string& name, bool active) { Ensure(name).isActive(active); }
    // A tap on the location's marker opens its window, whose panel builds its elements; the
    // scene's view sync, which this fixture leaves out, would mark the panel shown.
    void OpenPanel(const std::string& location) {
        // The assertions below end just this helper when they fail, not the test that called it,
        // and they require it to return void.
        Tap(location);
        ASSERT_TRUE(WindowShows());
        ASSERT_EQ(LocationWindowWorld::Panel().Location(), location);
        // The map is marked shown along with the panel, so a step that succeeds after this call
        // does so because of the panel and not because the map went away.
        SetActive(MapElement, true);
        SetActive(PanelElement, true);
    }
    // The player's trip as the map's path systems start it.
    void StartJourney() { world.scene.CreateEntity()->AddMapPathType(Ecs::Maps::EMapPointPathType::Player); }
    // The player's point is recognised by its name alone; no position or path is given to it.
    void ShowPlayerPoint() { world.scene.CreateEntity()->AddName(Ecs::Maps::MapKeys::PlayerPoint); }
};

TEST_F(MapSceneStepsTest, ThePointsFingerFollowsTheMapWindowUntilTheLocationPanelOpens) {
    Ensure(ForestPoint);
    SetActive(MapElement, true);
    PressForestPoint step{Dudero()};
    step.Enter();
    EXPECT_TRUE(PointedAt(ForestPoint));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(PointedAt(ForestPoint));

    // Another window covers the map: the finger goes, and comes back with the map.
    SetActive(MapElement, false);
    // The finger is checked after an Execute, the call in which the step gets to see that the
    // window changed.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(PointedAt(ForestPoint));
    SetActive(MapElement, true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(PointedAt(ForestPoint));

    OpenPanel(Forest);
    // The map element is still active here, so it is the open panel that completes the step.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(PointedAt(ForestPoint));
}

TEST_F(MapSceneStepsTest, APointTheMapLacksIsNeverPointedAtAndTheStepStillWaits) {
    PressForestPoint step{Dudero()};
    step.point = "Root.Map.Location.Nowhere";
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
    // Still null after a whole Enter, Execute and Exit: the step looks the element up and must not
    // create it. The missing point leaves it InProgress, not Failed.
    EXPECT_EQ(Element(step.point), nullptr);
}

TEST_F(MapSceneStepsTest, TheRunButtonIsTheFreeOneForAVipCustomerChosenAtEachEnter) {
    // Here button is the one the finger must be on and other the one it must stay off, so pointing
    // at both would fail too.
    struct Case {
        bool vip;
        const char* button;
        const char* other;
    };
    OpenPanel(Forest);
    PressForestRun step{{Dudero(), world.scene, LocationWindowWorld::Panel(), world.sharedProvider}};
    // Empty until the first Enter, since the choice is not made at construction.
    EXPECT_EQ(step.ButtonName(), "");
    // One step entered again after the customer changed: no customer entry, then Vip, then not.
    SharedEntity& player = world.Player("Location.Base");
    // The rows depend on their order, because each pass leaves the customer the next one enters
    // with. The first enters with no entry and gets Run, then sets Vip; the second enters as Vip
    // and gets RunFree, then sets None; the third gets Run again.
    for (const Case& c : {Case{false, RunButton, RunFreeButton}, Case{true, RunFreeButton, RunButton},
                          Case{false, RunButton, RunFreeButton}}) {
        SCOPED_TRACE(c.button);
        step.Enter();
        EXPECT_EQ(step.ButtonName(), c.button);
        EXPECT_TRUE(PointedAt(c.button));
        EXPECT_FALSE(PointedAt(c.other));
        // Chosen at Enter: a change meanwhile waits for the next one.
        player.ReplaceCustomer(c.vip ? Ecs::Shared::ECustomerType::None : Ecs::Shared::ECustomerType::Vip);
        // Still the button chosen at Enter, though the customer has just changed. No journey has
        // started, so the step keeps waiting.
        EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
        EXPECT_TRUE(PointedAt(c.button));
        EXPECT_FALSE(PointedAt(c.other));
        step.Exit();
        EXPECT_FALSE(PointedAt(c.button));
    }
}

TEST_F(MapSceneStepsTest, AnotherLocationsPanelMovesTheFingerToCloseAndTheRightOneBack) {
    OpenPanel(Forest);
    PressForestRun step{{Dudero(), world.scene, LocationWindowWorld::Panel(), world.sharedProvider}};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(PointedAt(RunButton));
    EXPECT_FALSE(PointedAt(CloseButton));

    // Opened on the panel directly, without a tap on the marker, so the panel element stays active
    // and just the location it shows changes.
    LocationWindowWorld::Panel().Open(Location(House));
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_FALSE(PointedAt(RunButton));
    EXPECT_TRUE(PointedAt(CloseButton));
    // A journey elsewhere is not this step's.
    StartJourney();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);

    LocationWindowWorld::Panel().Open(Location(Forest));
    // The journey begun under the House panel is still there, so the first frame with the Forest
    // panel back succeeds. The finger has moved from Close to Run within that same frame, before
    // Exit clears both.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_TRUE(PointedAt(RunButton));
    EXPECT_FALSE(PointedAt(CloseButton));
    step.Exit();
    EXPECT_FALSE(PointedAt(RunButton));
    EXPECT_FALSE(PointedAt(CloseButton));
}

TEST_F(MapSceneStepsTest, TheRunStepWaitsForTheJourneyAndGoesBackOnceThePanelCloses) {
    OpenPanel(Forest);
    PressForestRun step{{Dudero(), world.scene, LocationWindowWorld::Panel(), world.sharedProvider}};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    SetActive(PanelElement, false);
    // A closed panel with no journey leaves no button to press, so the answer is Failed and not
    // InProgress.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    SetActive(PanelElement, true);
    StartJourney();
    // The same step, not entered again, succeeds after having failed: the answer is worked out
    // from the current state and a failure is not remembered.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST_F(MapSceneStepsTest, ArrivingNeedsTheMapWindowThePlayersPointAndThePlayerAtTheScene) {
    Ensure(ForestPoint);
    EnterForest step{{Dudero(), world.scene, world.sharedProvider}};
    step.Enter();
    EXPECT_TRUE(PointedAt(ForestPoint));

    SetActive(MapElement, false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    SetActive(MapElement, true);
    // Not travelling yet.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    ShowPlayerPoint();
    // The player's point is shown, but this test has not yet put the player anywhere, so the point
    // alone is not enough.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // The last condition: the player's location now equals the step's Scene.
    world.Player(Forest);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // The map window hidden fails even at the location.
    SetActive(MapElement, false);
    // The player's point and location are unchanged since the success above, so the hidden window
    // outweighs them.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);

    step.Exit();
    EXPECT_FALSE(PointedAt(ForestPoint));
}

// The step is disposed without having been entered, so the release hangs on Dispose alone. The
// second Dispose must find nothing left to run, which keeps the count at 1.
TEST_F(MapSceneStepsTest, TheEnterStepReleasesItsSubscriptionsWhenDisposed) {
    EnterForest step{{Dudero(), world.scene, world.sharedProvider}};
    int released = 0;
    step.Subscribe([&] { ++released; });
    step.Dispose();
    step.Dispose();
    EXPECT_EQ(released, 1);
}

} // namespace
