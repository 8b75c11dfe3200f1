// The location window: what a tap on a location does, the window drawn by its first accepting drawer
// and its header listeners, its buttons, and entering a location (the cover, the camera's flight and
// the signal half a second later in real time).

#include "LocationWindowWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ui/Label.h"
#include "support/core/StillClock.h"

#include "character/CharacterDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "startup/splash/LocationLoadingScreenBehaviour.h"
#include "startup/splash/SplashWidgets.h"
#include "support/sound/SoundRequests.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationPanelView.h"
#include "world/map/ui/OpenMapLocationWindowController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using LocationWindowTests::LocationWindowWorld;
using Map::Ui::ELocationElementType;

// Drives a complete map world through taps and entries and checks what comes of them: a window, a
// queued popup, a purchase, a signal or a logged error. TapWorld decides which drawer accepts
// which location and boils the result of a tap down to one short string, which the table of cases
// compares. A test prepares its state, calls Start, taps or enters, and runs frames where an
// effect needs time. The drawers and the header write to one list of calls, so the order of
// drawing can be checked as well. The panel mask and the player's stats are tested without this
// world.
class TapWorld : public LocationWindowWorld {
public:
    TapWorld() {
        const auto available = [](MapEntity& location) { return location.isAvailable(); };
        // battle and update split the locations between them: whichever way the availability flag
        // stands, exactly one of the two accepts. Tests that need another split replace these
        // functions before the tap.
        battle.accepts = available;
        update.accepts = [](MapEntity& location) { return !location.isAvailable(); };
        header.accepts = [](MapEntity&) { return true; };
    }

    // What the tap led to: the window or screen on top, the popups queued, whether entering began.
    std::string Outcome() {
        // Findings are appended without a separator, so a tap with two effects gives a string such
        // as "window MapLocationenter", which matches no expected outcome. A table row therefore
        // also proves that nothing else happened.
        std::string outcome;
        const auto& stack = Controller().Stack();
        // The map's own window is always below.
        if (!stack.empty() && stack.back()->Name() != "Map") outcome += "window " + stack.back()->Name();
        for (DeferredMessageEntity* popup : Popups()) {
            const auto& data = *popup->popupFillData().Value;
            // Popups are told apart by their data: first by the blocked background, then by the
            // key of the button, and otherwise by the icon's image. A popup with the truck icon
            // reads "popup Vehicle.Truck", and one without an image reads "popup ?".
            if (data.Background == "Map.Asset.Blocked") {
                outcome += "popup blocked";
            } else if (data.DataButton.Key == "Ui.Share.GoTo") {
                outcome += "popup base";
            } else {
                outcome += "popup " + data.DataIcon.Image.value_or("?");
            }
        }
        if (Enter().IsEntering()) outcome += "enter";
        return outcome.empty() ? "nothing" : outcome;
    }

    Platform::LogCapture& Log() { return scene.capture; }
};

// gtest creates a new fixture object for each test, so a world changed by one test is never seen
// by the next.
class LocationWindowTest : public TapWorld, public ::testing::Test {};

// Rows that set two conditions at once pin down which check comes first. Each row runs in a
// TapWorld of its own, so its flags and entities do not reach the next row; the fixture's own
// world is not started here.
TEST_F(LocationWindowTest, ATapAnswersByTheChecksInOrder) {
    struct Case {
        const char* name;
        const char* tapped;
        std::function<void(TapWorld&)> set;
        const char* outcome;
    };
    const std::vector<Case> cases{
        {"a plain location opens the window", "Location.Forest", [](TapWorld&) {}, "window MapLocation"},
        {"nothing while the player's point travels", "Location.Forest",
         [](TapWorld& t) {
             // The path type alone is enough to hold back the tap: the entity gets no name,
             // position or id.
             MapEntity* point = t.world.scene.CreateEntity();
             point->AddMapPathType(Ecs::Maps::EMapPointPathType::Player);
         },
         "nothing"},
        {"the player's own location is entered", "Location.Base", [](TapWorld&) {}, "enter"},
        {"the player's own location still downloading opens the download screen", "Location.Base",
         [](TapWorld& t) {
             // The row above enters the same location without this state, so the download check
             // has to come before entering the player's own location.
             t.markers.at("Location.Base")->ReplaceScene(Zelk::Scenes::SceneId("City"));
             SharedEntity* downloads = t.world.shared.CreateEntity();
             downloads->isDownloadBundles(true);
             // The download window reads the whole download entity as it opens.
             downloads->AddDownloadStatus(Ecs::RemoteContent::EDownloadStatus::InProgress);
             downloads->AddDownloadSize(50.0f);
             downloads->AddDownloadProgress(0.0f);
             downloads->isDownloading(true);
         },
         "window Download"},
        {"a scene that ships with the game needs no download", "Location.Forest",
         [](TapWorld& t) {
             // The download entity is the same as in the rows that expect the download window.
             // Only the marker's scene is left as it was, so a running download by itself does not
             // stop the tap.
             SharedEntity* downloads = t.world.shared.CreateEntity();
             downloads->isDownloadBundles(true);
             // The download window reads the whole download entity as it opens.
             downloads->AddDownloadStatus(Ecs::RemoteContent::EDownloadStatus::InProgress);
             downloads->AddDownloadSize(50.0f);
             downloads->AddDownloadProgress(0.0f);
             downloads->isDownloading(true);
         },
         "window MapLocation"},
        {"a downloading scene opens the download screen", "Location.Forest",
         [](TapWorld& t) {
             // This replaced scene is the one difference from the row above, and it turns "window
             // MapLocation" into "window Download".
             t.markers.at("Location.Forest")->ReplaceScene(Zelk::Scenes::SceneId("Swamp"));
             SharedEntity* downloads = t.world.shared.CreateEntity();
             downloads->isDownloadBundles(true);
             // The download window reads the whole download entity as it opens.
             downloads->AddDownloadStatus(Ecs::RemoteContent::EDownloadStatus::InProgress);
             downloads->AddDownloadSize(50.0f);
             downloads->AddDownloadProgress(0.0f);
             downloads->isDownloading(true);
         },
         "window Download"},
        {"a truck location needs the truck", "Location.Forest",
         [](TapWorld& t) {
             // Both flags are set and the truck's popup is the one expected, so the vehicle check
             // must come before the boat check.
             t.Location("Location.Forest").isVehicleRequired(true);
             t.Location("Location.Forest").isBoatRequired(true);
         },
         "popup Vehicle.Truck"},
        {"a boat location without the boat", "Location.Forest",
         [](TapWorld& t) { t.Location("Location.Forest").isBoatRequired(true); }, "popup Vehicle.Boat"},
        {"a boat location once the boat's station stands", "Location.Forest",
         [](TapWorld& t) {
             t.Location("Location.Forest").isBoatRequired(true);
             // The boat flag is still set, as in the row above; the station in the shared context
             // is what lets the tap through.
             t.world.shared.SetStations({{Stations::StationId("Station.Boat.Start"), 1}});
         },
         "window MapLocation"},
        {"blocked wins over safe", "Location.Forest",
         [](TapWorld& t) {
             // Safe alone leads to the base popup, as the next row shows, so this row fails if the
             // two checks change places.
             t.Location("Location.Forest").isSceneRequired(true);
             t.Location("Location.Forest").isSafe(true);
         },
         "popup blocked"},
        {"a safe base asks to go there", "Location.Forest",
         [](TapWorld& t) { t.Location("Location.Forest").isSafe(true); }, "popup base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapWorld t;
        t.Start();
        // The row's state goes in after Start and before the tap, so the checks have to read the
        // world as it is at the tap, not as it was at the start.
        c.set(t);
        t.Tap(c.tapped);
        EXPECT_EQ(t.Outcome(), c.outcome);
        // This holds for the refused taps too: a flag left set would mean the tap was not
        // consumed, even where the outcome is "nothing".
        EXPECT_FALSE(t.markers.at(c.tapped)->isClicked()) << "the tap is taken";
    }
}

TEST_F(LocationWindowTest, TheBasePopupsGoToButtonEntersTheLocation) {
    Start();
    Location("Location.Forest").isSafe(true);
    Tap("Location.Forest");
    // Stops the test before the first element is read if no popup was queued.
    ASSERT_EQ(Popups().size(), 1u);
    // The popup exists here only as data, with no window drawn for it, so the button's action is
    // called directly from that data.
    Popups()[0]->popupFillData().Value->DataButton.Action();
    EXPECT_TRUE(Enter().IsEntering());
}

TEST_F(LocationWindowTest, ATapOnNoLocationIsLoggedAndChangesNothing) {
    Start();
    // The world numbers its three markers 1 to 3, so 999 matches nothing at all. The second
    // attempt, 77, does find an entity, but its name is none of the three locations. Each attempt
    // logs one error, which makes the two counted below.
    Taps().Open(999);
    MapEntity* stray = world.scene.CreateEntity();
    stray->AddId(InstanceId(77));
    stray->AddName("Location.Nowhere");
    Taps().Open(77);
    scene.Frames(5);
    EXPECT_EQ(Outcome(), "nothing");
    EXPECT_EQ(Log().Count(Platform::ELogLevel::Error), 2u);
}

TEST_F(LocationWindowTest, TheWindowShowsTheLocationDrawnByItsFirstDrawerAndItsHeaders) {
    Start();
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    EXPECT_EQ(Panel().Location(), "Location.Forest");
    EXPECT_EQ(Presenter().CurrentLocation->Value().ToString(), "Location.Forest");
    EXPECT_TRUE(Presenter().IsActive->Value());
    EXPECT_EQ(Panel().Drawer(), &battle);
    // Comparing the whole list checks the order as well: the drawer redraws before the header
    // applies, and the update drawer, which refuses an available location, leaves no record.
    EXPECT_EQ(calls, (std::vector<std::string>{"Battle.Redraw Location.Forest", "Header.Apply Location.Forest"}));

    // Every frame while it shows, the drawer follows the location.
    calls.clear();
    scene.Frames(1);
    // The frame above adds no tick to the list: one frame and one explicit Tick leave a single
    // record.
    Panel().Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"Battle.Tick Location.Forest"});

    // The buttons no drawer showed are hidden; the walk button is never shown.
    for (const auto* button :
         {&view->EnterButton, &view->ResetLocationButton, &view->ResetAdsLocationButton, &view->RunButton,
          &view->RunFreeButton, &view->BuyEnergyButton, &view->FreeEnergyButton, &view->WalkButton})
        EXPECT_FALSE(button->Get()->Owner().ActiveSelf()) << button->Get()->Owner().Name();
    // Without a motorcycle the travel button goes on foot.
    EXPECT_FALSE(view->RunButtonImage->Owner().ActiveSelf());

    // Its elements: the panel, the travel buttons and the close button that leads back to the map.
    DuderoContext& dudero = scene.dudero;
    using Ecs::Duderos::DuderoContextExtensions;
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.MapLocation.Location"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.MapLocation.Location.Run"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.MapLocation.Location.RunFree"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.MapLocation.Location.AdButton"), nullptr);
    DuderoEntity* close = DuderoContextExtensions::Find(dudero, "Root.MapLocation.Location.Close");
    // These two asserts end the test before a null entity or a missing joint would be read.
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->hasJoint());
    EXPECT_EQ(close->joint().Value, "Root.Map");

    // Hiding stops the ticks.
    view->CloseWindowButton->Click();
    // Thirty frames of 0.01 s give the window 0.3 s to finish hiding before its flag is read.
    scene.Frames(30);
    EXPECT_FALSE(Presenter().IsActive->Value());
    // Cleared after those frames, so that calls made while hiding are not mistaken for ticks of a
    // hidden panel.
    calls.clear();
    Panel().Tick();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LocationWindowTest, RunBuysTheTripAndGoesBackToTheMap) {
    Start();
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    Click(view->RunButton);
    ASSERT_EQ(store.purchases.size(), 1u);
    EXPECT_EQ(store.purchases[0].Product.Value(), "Map.Movement");
    // A trip leaves two traces: a purchase of the movement product in the store and one path point
    // on the project context, whose destination is the tapped location. The component is asserted
    // before its points are read.
    ASSERT_TRUE(world.project.hasMapPathPoints());
    ASSERT_EQ(world.project.mapPathPoints().Points.size(), 1u);
    EXPECT_EQ(world.project.mapPathPoints().Points[0].Destination.ToString(), "Location.Forest");
    scene.Frames(30);
    EXPECT_FALSE(WindowShows());
}

TEST_F(LocationWindowTest, TheStateButtonsCallTheModel) {
    // Each alias gets one product paid in coins and one paid by advert. A button that picked the
    // wrong one of a pair would show up in the product names at the end.
    catalogue.Add(Trade::ProductAliasIdKeys::LocationBoostAliasId, "Boost.Coins", MapTests::Catalogue::Coins(5),
                  "Boost", 1);
    catalogue.Add(Trade::ProductAliasIdKeys::LocationBoostAliasId, "Boost.Ads", MapTests::Catalogue::Advert(), "Boost",
                  1);
    catalogue.Add(Trade::ProductAliasIdKeys::EnergyAliasId, "Energy.Coins", MapTests::Catalogue::Coins(20),
                  "Currency.Energy", 10);
    catalogue.Add(Trade::ProductAliasIdKeys::EnergyAliasId, "Energy.Ads", MapTests::Catalogue::Advert(),
                  "Currency.Energy", 5);
    Start();
    // With the timer 90 ahead of the clock, resetting for coins buys 2 of its product, while
    // resetting by advert buys 1. Moving the timer can change the first quantity expected below.
    Location("Location.Forest").AddTimerTimestamp(static_cast<double>(world.clock.Timestamp()) + 90.0);
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    Click(view->ResetLocationButton);
    Click(view->ResetAdsLocationButton);
    Click(view->BuyEnergyButton);
    Click(view->FreeEnergyButton);
    // Every purchase becomes a string such as "Boost.Coins x2", kept in the order of the clicks,
    // so one comparison covers product, quantity and order.
    std::vector<std::string> bought;
    for (const auto& purchase : store.purchases)
        bought.push_back(purchase.Product.Value() + " x" + std::to_string(purchase.Quantity));
    EXPECT_EQ(bought, (std::vector<std::string>{"Boost.Coins x2", "Boost.Ads x1", "Energy.Coins x1", "Energy.Ads x1"}));
}

TEST_F(LocationWindowTest, ALocationTooFarForTheEnergyTellsTheAnalytics) {
    Start();
    int noEnergy = 0;
    const auto count = [&noEnergy] { ++noEnergy; };
    // Subscribed before the tap, because the notice is expected as part of showing the window.
    Presenter().OnNoEnergy->Subscribe(Dudero::Delegate<void()>::Of(&noEnergy, count));
    // The world's constructor adds 10 energy, so this takes all of it back.
    inventory.Remove(Trade::TradeItemIdKeys::Energy, 10);
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    EXPECT_EQ(noEnergy, 1);
}

TEST_F(LocationWindowTest, WithoutAnAcceptingDrawerOnlyTheHeadersDrawAndLaterTheLastDrawerStays) {
    // Overrides the split made by TapWorld, so that neither drawer accepts any location. The
    // header still does, and its record is the only one expected.
    battle.accepts = [](MapEntity&) { return false; };
    update.accepts = [](MapEntity&) { return false; };
    Start();
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    EXPECT_EQ(Panel().Drawer(), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"Header.Apply Location.Forest"});
    // The panel has no drawer at this point, so a tick must pass without a call; the list keeps
    // its one record.
    Panel().Tick();
    EXPECT_EQ(calls.size(), 1u) << "no drawer ticks";

    // A later showing that no drawer takes keeps the drawer chosen before.
    view->CloseWindowButton->Click();
    scene.Frames(30);
    // battle accepts for this one showing, which makes it the panel's drawer.
    battle.accepts = [](MapEntity&) { return true; };
    Tap("Location.Forest");
    // From here on both drawers refuse again. The showing of Location.House finds no new drawer,
    // so battle, chosen for Location.Forest, stays and redraws the new location.
    battle.accepts = [](MapEntity&) { return false; };
    view->CloseWindowButton->Click();
    scene.Frames(30);
    calls.clear();
    Tap("Location.House");
    ASSERT_TRUE(WindowShows());
    EXPECT_EQ(Panel().Drawer(), &battle);
    EXPECT_EQ(calls, (std::vector<std::string>{"Battle.Redraw Location.House", "Header.Apply Location.House"}));
}

TEST_F(LocationWindowTest, AFailingDrawerTickIsLoggedOnceUntilTheNextShowing) {
    battle.throws = true;
    Start();
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    // Three panel ticks leave one drawer call and one logged exception, so after the first failure
    // the drawer is not called again during this showing.
    for (int i = 0; i < 3; ++i) Panel().Tick();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Battle.Tick Location.Forest"), 1);
    EXPECT_EQ(Log().Count(Platform::ELogLevel::Exception), 1u);

    view->CloseWindowButton->Click();
    scene.Frames(30);
    // A new showing lets the drawer try again. The list was not cleared, so the one call from
    // before and one from the two ticks below make 2; without the stop after a failure it would be
    // 3.
    Tap("Location.Forest");
    Panel().Tick();
    Panel().Tick();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Battle.Tick Location.Forest"), 2);
}

TEST_F(LocationWindowTest, TheTravelButtonRidesTheMotorcycle) {
    // Set before Start; without it the button's image stays hidden, as the test of the plain
    // window checks.
    world.shared.SetMotorcycle(true);
    Start();
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    EXPECT_TRUE(view->RunButtonImage->Owner().ActiveSelf());
    EXPECT_EQ(view->RunButtonLabel->Key(), "Ui.Motorcycle.LocationPanel.Go.Button");
}

// An element shows when its mask contains all bits of the state, that is when (mask & state) ==
// state. State None asks for no bits, so even an element with an empty mask shows. The order of
// the operands matters: a battle-or-incident mask covers the state BattleZone, but a BattleZone
// mask does not cover battle-or-incident, since one bit is missing.
TEST(LocationPanelView, ElementsShowWhenTheirMaskHoldsEveryBitOfTheState) {
    struct Case {
        ELocationElementType element;
        ELocationElementType state;
        bool shows;
    };
    const ELocationElementType battleOrIncident = ELocationElementType::BattleZone | ELocationElementType::IncidentZone;
    const std::vector<Case> cases{
        {ELocationElementType::BattleZone, ELocationElementType::None, true},
        {ELocationElementType::None, ELocationElementType::None, true},
        {ELocationElementType::None, ELocationElementType::BattleZone, false},
        {ELocationElementType::BattleZone, ELocationElementType::BattleZone, true},
        {ELocationElementType::BattleZone, ELocationElementType::UpdatingZone, false},
        {battleOrIncident, ELocationElementType::BattleZone, true},
        {battleOrIncident, ELocationElementType::IncidentZone, true},
        {battleOrIncident, ELocationElementType::NoEnergyZone, false},
        {ELocationElementType::BattleZone, battleOrIncident, false},
    };
    Support::Windows::PanelScene scene;
    Platform::Engine::SceneObject& object = scene.engine.host.CreateObject("Panel");
    auto& view = object.AddBehaviour<Map::Ui::LocationPanelView>(scene.tweens, scene.scheduler);
    for (const Case& c : cases) {
        // The list is replaced for each case, so index 0 is the element under test. Children made
        // for earlier cases stay on the panel object but are no longer in the list.
        view.LocationElements = {{c.element, object.CreateChild("Element").GetRef()}};
        view.SetElementsActive(c.state);
        EXPECT_EQ(view.LocationElements[0].Element->ActiveSelf(), c.shows)
            << static_cast<int>(c.element) << " in " << static_cast<int>(c.state);
    }
}

// ---- entering

TEST_F(LocationWindowTest, EnteringShowsTheCoverWithTheLocationAndThePlayersNeeds) {
    // The sound source is made before entering, so that there is something for the entry to stop.
    SoundEntity& source = Support::Sound::Source(sound);
    SharedEntity& player = *world.shared.playerEntity();
    player.AddSaveCharacter(2, 100.0f, 0.0f, 30.0f, 40.0f, 50.0f, 20.0f, {});
    // The level expected on the cover's danger meter.
    Location("Location.Forest").ReplaceDanger(3);
    Start();
    // No frame runs between this call and the checks, so the whole cover has to be up when Open
    // returns.
    Enter().Open("Location.Forest");
    const auto sprite = loadingScreen->LocationBackground->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Location.Forest.Preview");
    // 12.5 is the PreviewYPosition of Location.Forest in the world's preview settings; the base
    // has -3 and the house 4, so a mix-up of locations would show.
    EXPECT_FLOAT_EQ(loadingScreen->LocationBackground->GetRectTransform().AnchoredPosition().y, 12.5f);
    EXPECT_EQ(loadingScreen->SceneName->Key(), "Map.Location.Forest");
    EXPECT_EQ(loadingScreen->SceneDescription->Key(), "Map.Location.Forest.Description");
    EXPECT_EQ(loadingScreen->DangerLevel->Level(), 3);
    EXPECT_TRUE(loadingContainer->ActiveSelf());
    EXPECT_FALSE(gameName->ActiveSelf());
    EXPECT_TRUE(source.isStopped());
}

TEST_F(LocationWindowTest, EnteringFliesTheCameraAndAsksForTheLocationHalfASecondLaterInRealTime) {
    Start();
    // Stops scaled time. The request still has to arrive, which shows that its delay is counted in
    // real time.
    scene.engine.time.TimeScale(0.0f);
    Enter().Open("Location.House");
    EXPECT_EQ(nearCamera->Priority(), 1000);
    EXPECT_TRUE(gotos.empty());
    // 45 frames make 0.45 s, just short of the half second; the next 10 bring it to 0.55 s, just
    // past it.
    scene.Frames(45); // frames of 0.01 s
    EXPECT_TRUE(gotos.empty());
    scene.Frames(10);
    EXPECT_EQ(gotos, std::vector<std::string>{"Location.House"});
    // Another whole second, to show that the request is sent once and not repeated.
    scene.Frames(100);
    EXPECT_EQ(gotos.size(), 1u);

    // With time running the camera reaches the marker.
    scene.engine.time.TimeScale(1.0f);
    // 0.6 s of running time for the flight, which takes the camera from (0, 10, -5) to the
    // position of the house's marker.
    scene.Frames(60);
    EXPECT_EQ(camera->position().Vector, markers.at("Location.House")->position().Vector);
}

TEST_F(LocationWindowTest, ASecondEntryDoesNothingButTapsStillReachTheController) {
    SoundEntity& source = Support::Sound::Source(sound);
    Start();
    Enter().Open("Location.Forest");
    // Dropped because the first entry is still under way: after 0.6 s the forest is the only
    // location asked for.
    Enter().Open("Location.House");
    scene.Frames(60);
    EXPECT_EQ(gotos, std::vector<std::string>{"Location.Forest"});
    EXPECT_TRUE(source.isStopped());
    // With the player at the house, the forest is not the player's own location, so the tap below
    // asks for a window and not for an entry.
    world.Player("Location.House");
    Tap("Location.Forest");
    EXPECT_TRUE(WindowShows()) << "other markers still open the window";
}

TEST_F(LocationWindowTest, EnteringANameWithoutItsMarkersIsLogged) {
    Start();
    Enter().Open("Location.Nowhere");
    // 0.6 s is longer than the delay of a normal entry, so a request wrongly started would have
    // arrived by now.
    scene.Frames(60);
    EXPECT_FALSE(Enter().IsEntering());
    EXPECT_TRUE(gotos.empty());
    EXPECT_EQ(Log().Count(Platform::ELogLevel::Error), 1u);
}

TEST(PlayerStats, TheSavedNeedsWithTheMaximaOfTheRowAtTheSavedLevel) {
    struct Case {
        int level;
        float maxHunger;
    };
    auto characters = Ecs::Umpire::CharacterDatabase::Parse(LocationWindowTests::Characters, "characters.json");
    // Levels outside the table use its nearest end: 0 gives the same maxima as 1, and 9 the same
    // as 2.
    for (const Case& c : std::vector<Case>{{0, 80.0f}, {1, 80.0f}, {2, 90.0f}, {9, 90.0f}}) {
        SCOPED_TRACE(c.level);
        SharedContext shared;
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        // The needs all differ, so that a swap would be noticed: the fourth argument comes back as
        // Hunger, the fifth as Psyche and the seventh as Thirst.
        player->AddSaveCharacter(c.level, 100.0f, 0.0f, 10.0f, 30.0f, 50.0f, 20.0f, {});
        const Ecs::Umpire::PlayerStats stats = Map::Ui::GetPlayerStats(shared, *characters);
        EXPECT_EQ(stats.Hunger, 10.0f);
        EXPECT_EQ(stats.MaxHunger, c.maxHunger);
        EXPECT_EQ(stats.Thirst, 20.0f);
        // The hunger maximum identifies the row in use: 80 goes with 60 for thirst and 50 for
        // psyche, 90 with 70 and 55.
        EXPECT_EQ(stats.MaxThirst, c.maxHunger == 80.0f ? 60.0f : 70.0f);
        EXPECT_EQ(stats.Psyche, 30.0f);
        EXPECT_EQ(stats.MaxPsyche, c.maxHunger == 80.0f ? 50.0f : 55.0f);
    }
    // Without a player entity the maximum is zero, and the call does not fail.
    SharedContext empty;
    EXPECT_EQ(Map::Ui::GetPlayerStats(empty, *characters).MaxHunger, 0.0f);
}

} // namespace
