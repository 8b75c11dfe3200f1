// The location window's drawers and header listeners: which state draws a location, what each
// state shows, the energy and reset offers, the reopening when the state changes, and the headers
// of plain locations and nests.

#include "LocationWindowWorld.h"

#include "ecs/Contexts.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "startup/splash/LocationLoadingScreenBehaviour.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "world/map/RunController.h"
#include "world/map/TravelRecords.h"
#include "world/map/ui/LocationDrawers.h"
#include "world/map/ui/LocationHeaders.h"
#include "world/map/ui/LocationPanelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using LocationWindowTests::LocationWindowWorld;
using Map::Ui::ELocationElementType;

// Puts the location window's real drawers and header listeners through their states and reads the
// result off the panel view. DrawerWorld fills the base world with a player level, texts and
// icons, and overrides the two binding hooks that Bind calls while Start builds the scene
// container. A test therefore sets entities, inventory, catalogue and flags first, then calls
// Start, then Show or Tap, and only then reads the view. The table tests make a new DrawerWorld
// for each row, because Start binds and builds the container for one state of the world.
class DrawerWorld : public LocationWindowWorld {
public:
    // Runs before a test's own setup, so a test can still change what is set here: the countdown
    // test replaces level 2 with level 1. The house gets no text and no preview icon here, and the
    // plain header test relies on that gap.
    DrawerWorld() {
        // The forest asks for level 2.
        world.shared.playerEntity()->AddSaveCharacter(2, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {});
        // The header tests read this back as "DARK FOREST", so the title is upper-cased on its way
        // to the label.
        localization.texts["Map.Location.Forest"] = std::string("Dark forest");
        localization.texts["Ui.Incident.Nest.Name"] = std::string("Nest");
        localization.texts["Map.Energy.Refill.Description.Payer"] = std::string("Buy some");
        // The placeholder takes the amount of the advert product: with 5 energy the label reads
        // "Watch for 5".
        localization.texts["Map.Energy.Refill.Description.Default"] = std::string("Watch for {0}");
        icons.Add("Location.Forest.Preview");
        icons.Add("Incident.Nest.Preview");
        icons.Add("Incident.Nest");
    }

    // Takes the place of the base's single header instance. Bind makes the call from Start, after
    // construction is over, so this override is the one reached.
    void BindHeaders(Platform::Di::Container& c) override {
        c.Bind<Map::Ui::LocationDrawerListener>();
        c.Bind<Map::Ui::NestLocationDrawerListener>();
    }
    // Does not call the base version, so the base's battle and update instances are not bound
    // beside these four classes. DrawerName knows exactly these four names.
    void BindDrawers(Platform::Di::Container& c) override {
        c.Bind<Map::Ui::MapBattleDrawer>();
        c.Bind<Map::Ui::MapIncidentDrawer>();
        c.Bind<Map::Ui::MapNoEnergyDrawer>();
        c.Bind<Map::Ui::MapUpdateDrawer>();
    }

    // Opens the window on the location as the taps and the reopening drawers do.
    void Show(const std::string& name) {
        // Goes straight to the window opener, past the marker click and the system that Tap uses,
        // so a drawer test does not depend on how a tap is handled. The window gets a pointer to
        // the location's own entity, which is how later changes to that entity can reach an open
        // window.
        scene.container.Resolve<Tarvesk::Windows::IWindowOpener>().OpenWindow<Map::Ui::MapLocationWindow>(
            &Location(name), Tarvesk::Windows::EOpenWindowType::Default);
        // The opening takes frames to run; the view is read only after them.
        scene.Frames(30);
    }
    // Closes by the window's own button and lets the closing run out, so the next Show starts from
    // a closed window.
    void Hide() {
        view->CloseWindowButton->Click();
        scene.Frames(30);
    }
    // Names the drawer by its dynamic type. The text of typeid names differs between compilers and
    // may be mangled, so the class name is searched for inside it. None of the four names contains
    // another, so the order of the search does not matter. An unlisted class comes back under its
    // raw name, which then appears in the failed expectation.
    std::string DrawerName() {
        Map::Ui::IMapLocationDrawer* drawer = Panel().Drawer();
        // Applying typeid to a dereferenced null pointer of a polymorphic type throws
        // std::bad_typeid, so the case without a drawer is answered first.
        if (drawer == nullptr) return "none";
        const std::string name = typeid(*drawer).name();
        for (const char* kind : {"MapBattleDrawer", "MapIncidentDrawer", "MapNoEnergyDrawer", "MapUpdateDrawer"})
            if (name.find(kind) != std::string::npos) return kind;
        return name;
    }
    static bool Shows(const Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour>& button) {
        return button->Owner().ActiveSelf();
    }
    // The index follows the order of the case table below: 0 battle, 1 battle or incident, 2 no
    // energy, 3 only with no state.
    bool ElementShows(std::size_t i) { return view->LocationElements.at(i).Element->ActiveSelf(); }
    // A location refers to an incident by id alone, so the entity made here and the id added to
    // the location must match. The "Gone" case leaves this call out to get an id with no entity
    // behind it.
    IncidentEntity& Incident(const std::string& id, Ecs::Incidents::EIncidentType type) {
        IncidentEntity* incident = world.contexts.incident().CreateEntity();
        incident->AddIncidentId(Ecs::Incidents::IncidentId(id));
        incident->AddIncidentType(type);
        return *incident;
    }
    // Removes the same 10 that the reopening test later puts back. The trip to the forest costs 3,
    // so the 10 are enough to bring it within reach again.
    void NoEnergy() { inventory.Remove(Trade::TradeItemIdKeys::Energy, 10); }
    static std::string Text(const Platform::Engine::Ref<Platform::Ui::Label>& label) { return label->Text(); }
};

class LocationDrawersTest : public DrawerWorld, public ::testing::Test {};

// Each row brings the location into one state before Start and names the drawer expected to pick
// it up. Neighbouring rows often differ in one step only, which shows what tips the choice from
// one drawer to another.
TEST_F(LocationDrawersTest, TheFirstDrawerWhoseStateTheLocationIsInDrawsIt) {
    struct Case {
        const char* name;
        const char* location;
        std::function<void(DrawerWorld&)> set;
        const char* drawer;
        // Battle, battle or incident, no energy, only with no state; none when nothing draws.
        std::vector<bool> elements;
    };
    using EIncidentType = Ecs::Incidents::EIncidentType;
    const std::vector<Case> cases{
        {"an available location in reach",
         "Location.Forest",
         [](DrawerWorld&) {},
         "MapBattleDrawer",
         {true, true, false, false}},
        {"an incident no incident entity stands for counts as none",
         "Location.Forest",
         [](DrawerWorld& t) { t.Location("Location.Forest").AddIncident(Ecs::Incidents::IncidentId("Gone")); },
         "MapBattleDrawer",
         {true, true, false, false}},
        {"a nest on a location is still a battle",
         "Location.Forest",
         [](DrawerWorld& t) {
             // The location keeps its default point type here. The next row adds only the change
             // of that type, and the same nest then goes from the battle drawer to the incident
             // drawer.
             t.Incident("Nest.1", EIncidentType::Nest);
             t.Location("Location.Forest").AddIncident(Ecs::Incidents::IncidentId("Nest.1"));
         },
         "MapBattleDrawer",
         {true, true, false, false}},
        {"a nest point",
         "Location.Forest",
         [](DrawerWorld& t) {
             t.Incident("Nest.1", EIncidentType::Nest);
             t.Location("Location.Forest").AddIncident(Ecs::Incidents::IncidentId("Nest.1"));
             // Turning the location into a point switches element 0 off, while element 1, shared
             // by battle and incident, stays on.
             t.Location("Location.Forest").ReplaceMapPointType(Ecs::Maps::EMapPointType::Point);
         },
         "MapIncidentDrawer",
         {false, true, false, false}},
        {"an escort point is no incident to draw and no location: the last drawer stays",
         "Location.Forest",
         [](DrawerWorld& t) {
             // Differs from the nest point only in the incident's type. The window still opens,
             // but no drawer takes the location, and the panel had no earlier drawer to keep,
             // hence "none".
             t.Incident("Escort.1", EIncidentType::Escort);
             t.Location("Location.Forest").AddIncident(Ecs::Incidents::IncidentId("Escort.1"));
             t.Location("Location.Forest").ReplaceMapPointType(Ecs::Maps::EMapPointType::Point);
         },
         "none",
         {}},
        {"out of the energy's reach",
         "Location.Forest",
         [](DrawerWorld& t) { t.NoEnergy(); },
         "MapNoEnergyDrawer",
         {false, false, true, false}},
        {"free travel is never out of reach",
         "Location.Forest",
         [](DrawerWorld& t) {
             // Both steps are needed: the energy is gone as in the row before, and the flag makes
             // Start offer the free movement product, so the battle drawer wins all the same.
             t.NoEnergy();
             t.freeTravel = true;
         },
         "MapBattleDrawer",
         {true, true, false, false}},
        {"waiting for its countdown",
         "Location.Forest",
         [](DrawerWorld& t) { t.Location("Location.Forest").isAvailable(false); },
         "MapUpdateDrawer",
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerWorld t;
        // Must come before Start, which reads freeTravel once to choose the movement product.
        c.set(t);
        t.Start();
        t.Show(c.location);
        // A failed ASSERT leaves the test function, so the rows after it are not run either; the
        // trace above names the row that stopped it.
        ASSERT_TRUE(t.WindowShows());
        EXPECT_EQ(t.DrawerName(), c.drawer);
        // An empty list marks the row in which no drawer ran, so there is no drawn state to
        // compare.
        if (!c.elements.empty()) {
            EXPECT_EQ((std::vector<bool>{t.ElementShows(0), t.ElementShows(1), t.ElementShows(2), t.ElementShows(3)}),
                      c.elements);
        }
    }
}

// Gives the forest more loot and more tools than the panel has slots, with uneven amounts, so that
// the cut-off and the rounding both show in the texts.
TEST_F(LocationDrawersTest, TheBattleDrawingShowsDangerLootToolsAndTheWayThere) {
    MapEntity& forest = Location("Location.Forest");
    forest.ReplaceDanger(4);
    // A quarter is collected, so 1 - 0.25 leaves the 75% expected below.
    forest.ReplaceCollected(0.25f, 1.0f);
    // Three enemies with one alive: 33.3 percent is rounded up to the 34% expected below.
    forest.ReplaceEnemies(3, 1);
    // Slots are filled in insertion order, so the container has to keep it. With three slots,
    // Wood, Stone and Rag are shown and Gold, the fourth, is dropped although its amount is the
    // largest.
    Platform::InsertionOrderedMap<Zelk::Storekeeper::ItemId, float> loot;
    for (const auto& [item, amount] :
         {std::pair{"Wood", 2.2f}, std::pair{"Stone", 1.0f}, std::pair{"Rag", 0.1f}, std::pair{"Gold", 9.0f}})
        loot.Set(Zelk::Storekeeper::ItemId(item), amount);
    forest.ReplaceRewardsExtended(loot);
    // Three tools for two slots: Rope is left out, which is why the icons registered below do not
    // include it.
    forest.ReplaceRequirement(
        {Zelk::Storekeeper::ItemId("Axe"), Zelk::Storekeeper::ItemId("Saw"), Zelk::Storekeeper::ItemId("Rope")});
    for (const char* icon : {"Wood", "Stone", "Rag", "Gold", "Axe", "Saw"}) icons.Add(icon);
    Start();
    Show("Location.Forest");
    ASSERT_EQ(DrawerName(), "MapBattleDrawer");

    EXPECT_EQ(view->Dangerous->Level(), 4);
    std::vector<std::string> trophies;
    // An inactive slot is reported as "hidden" without touching its sprite or text, which nothing
    // need have filled. Quantities round up: 2.2 gives x3 and 0.1 gives x1, so scarce loot does
    // not read as x0.
    for (const auto& slot : view->Trophies)
        trophies.push_back(slot->Owner().ActiveSelf() ? slot->Icon->GetSprite()->Name() + " x" + slot->Quantity->Text()
                                                      : "hidden");
    EXPECT_EQ(trophies, (std::vector<std::string>{"Wood x3", "Stone x1", "Rag x1"})) << "in order, until slots run out";
    std::vector<std::string> tools;
    for (const auto& slot : view->Tools) {
        tools.push_back(slot->Icon->GetSprite()->Name());
        EXPECT_FALSE(slot->Quantity->Owner().ActiveSelf()) << "tools show no quantity";
    }
    EXPECT_EQ(tools, (std::vector<std::string>{"Axe", "Saw"}));
    EXPECT_EQ(Text(view->TrophiesAtLocation), "75%");
    EXPECT_EQ(Text(view->EnemyAlive), "34%");
    EXPECT_EQ(Text(view->RunEnergyCostText), "3");
    // With travel not free, the level reached and no quest in the way, the paid button is the one
    // of the four marks that shows.
    EXPECT_TRUE(Shows(view->RunButton));
    EXPECT_FALSE(Shows(view->RunFreeButton));
    EXPECT_FALSE(view->NeedLevel->Owner().ActiveSelf());
    EXPECT_FALSE(view->NeedQuest->Owner().ActiveSelf());
}

// Checks which of the two travel buttons and two requirement labels shows. An unmet level or quest
// hides both travel buttons, and the level is judged before the quest.
TEST_F(LocationDrawersTest, TheWayThereByLevelQuestAndWhereThePlayerStands) {
    struct Case {
        const char* name;
        const char* location;
        std::function<void(DrawerWorld&)> set;
        // At most one of these is true in a row; where the player already stands, none is.
        bool run, runFree, needLevel, needQuest;
    };
    const std::vector<Case> cases{
        {"free travel shows the free button", "Location.Forest", [](DrawerWorld& t) { t.freeTravel = true; }, false,
         true, false, false},
        {"where the player stands neither travel button shows", "Location.Forest",
         [](DrawerWorld& t) { t.world.Player("Location.Forest"); }, false, false, false, false},
        {"a level too low hides the quest even when it is not done", "Location.House",
         [](DrawerWorld& t) { t.Location("Location.House").ReplaceLevelRequired(5); }, false, false, true, false},
        {"a quest not done", "Location.House", [](DrawerWorld&) {}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerWorld t;
        c.set(t);
        t.Start();
        t.Show(c.location);
        ASSERT_EQ(t.DrawerName(), "MapBattleDrawer");
        EXPECT_EQ(Shows(t.view->RunButton), c.run);
        EXPECT_EQ(Shows(t.view->RunFreeButton), c.runFree);
        EXPECT_EQ(t.view->NeedLevel->Owner().ActiveSelf(), c.needLevel);
        EXPECT_EQ(t.view->NeedQuest->Owner().ActiveSelf(), c.needQuest);
        // The label is read only where it shows. The 5 is the required level set in that row,
        // against the player's level 2.
        if (c.needLevel) {
            EXPECT_EQ(Text(t.view->NeedLevel), "5");
        }
        // This label holds a localization key, so the key is compared and no text has to be
        // registered for it.
        if (c.needQuest) {
            EXPECT_EQ(t.view->NeedQuest->Key(), "Quest.House.Name");
        }
    }
}

// Feeds the three helpers ordinary values, the ends of their ranges and values with no sensible
// integer. Converting a NaN or an out-of-range floating value to an integer is undefined in C++,
// so these inputs have to be settled before the conversion.
TEST(LocationDrawerNumbers, PercentagesAndMinutesAreWholeAndNeverUndefined) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Map::Ui::TrophiesLeftPercent(0.25f), 75);
    EXPECT_EQ(Map::Ui::TrophiesLeftPercent(0.0f), 100);
    EXPECT_EQ(Map::Ui::TrophiesLeftPercent(1.0f), 0);
    // Unclamped, 1 - 7 would give -600 percent; the result stays within 0 to 100, and -2 ends at
    // 100 in the same way.
    EXPECT_EQ(Map::Ui::TrophiesLeftPercent(7.0f), 0);
    EXPECT_EQ(Map::Ui::TrophiesLeftPercent(-2.0f), 100);
    EXPECT_EQ(Map::Ui::TrophiesLeftPercent(nan), 0);
    EXPECT_EQ(Map::Ui::EnemiesAlivePercent(3, 4), 75);
    // 33.3 becomes 34: rounding up keeps a last living enemy from reading as 0 percent.
    EXPECT_EQ(Map::Ui::EnemiesAlivePercent(1, 3), 34);
    EXPECT_EQ(Map::Ui::EnemiesAlivePercent(0, 0), 0) << "no enemies counted";
    // The percentage is far beyond the 32-bit range, so the result stops at the largest value and
    // does not wrap round.
    EXPECT_EQ(Map::Ui::EnemiesAlivePercent(std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::max());
    // 90 seconds are 1.5 minutes, rounded up to 2, while exactly 60 stay 1. A time already past
    // gives 0.
    EXPECT_EQ(Map::Ui::MinutesLeft(90.0), 2);
    EXPECT_EQ(Map::Ui::MinutesLeft(60.0), 1);
    EXPECT_EQ(Map::Ui::MinutesLeft(-30.0), 0);
    EXPECT_EQ(Map::Ui::MinutesLeft(std::nan("")), 0);
    EXPECT_EQ(Map::Ui::MinutesLeft(1e300), std::numeric_limits<std::int32_t>::max());
}

// Varies which energy products exist, their order and whether a free run is left. The advert
// decides the description and the free button, and the buy button takes the double width when it
// stands alone.
TEST_F(LocationDrawersTest, TheEnergyOffersAndTheirTexts) {
    struct Case {
        const char* name;
        std::vector<bool> advertFirst; // the products in order: true for an advert, false for coins
        bool canFree;
        const char* description;
        bool buy, free, doubleWidth;
    };
    const std::vector<Case> cases{
        {"coins only", {false}, true, "Buy some", true, false, true},
        {"an advert wins whatever the order", {true, false}, true, "Watch for 5", true, true, false},
        {"after the coins", {false, true}, true, "Watch for 5", true, true, false},
        {"no free run left hides the advert", {false, true}, false, "Watch for 5", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerWorld t;
        for (bool advert : c.advertFirst) {
            if (advert) {
                // The 5 is the energy granted, which fills the placeholder in the description.
                t.catalogue.Add(Trade::ProductAliasIdKeys::EnergyAliasId, "Energy.Ads", MapTests::Catalogue::Advert(),
                                "Currency.Energy", 5);
            } else {
                // 20 is the price and 10 the energy granted; the buy button and the count beside
                // it are checked against these two.
                t.catalogue.Add(Trade::ProductAliasIdKeys::EnergyAliasId, "Energy.Coins",
                                MapTests::Catalogue::Coins(20), "Currency.Energy", 10);
            }
        }
        t.NoEnergy();
        // The stored free-run flag, as the last run left it.
        t.world.data.SetObject(Ecs::Maps::RunController::Key, Ecs::Maps::RunData(c.canFree));
        t.Start();
        // Confirms that Start took over the stored flag. Without this, a wrong button further down
        // could not be told from a flag that was never loaded.
        ASSERT_EQ(t.Run().CanFree(), c.canFree);
        t.Show("Location.Forest");
        ASSERT_EQ(t.DrawerName(), "MapNoEnergyDrawer");
        // The text follows the presence of an advert product, not the free run: in the last row it
        // still reads "Watch for 5" although the free button is hidden.
        EXPECT_EQ(Text(t.view->NoEnergyDescription), c.description);
        EXPECT_EQ(Shows(t.view->BuyEnergyButton), c.buy);
        EXPECT_EQ(Shows(t.view->FreeEnergyButton), c.free);
        if (c.buy) {
            EXPECT_EQ(t.view->BuyEnergyButton->_countText->Text(), "20");
            EXPECT_EQ(Text(t.view->BuyEnergyCount), "10");
        }
        // The layout changes with the free button: single width beside it, double width without
        // it.
        const float width =
            t.view->BuyEnergyButton->Owner().GetBehaviour<Platform::Ui::RectTransform>()->GetRect().width;
        EXPECT_FLOAT_EQ(width, c.doubleWidth ? Ui::Styles::UiButtonBehaviour::DoubleWidth
                                             : Ui::Styles::UiButtonBehaviour::SingleWidth);
    }
}

// Counts the openings through the presenter's current location, to show that regained energy leads
// to one reopening however many ticks see the change.
TEST_F(LocationDrawersTest, EnergyBoughtWhileTheWindowShowsReopensItOnce) {
    NoEnergy();
    Start();
    int opened = 0;
    const auto count = [&opened](const Plan::LocationId&) { ++opened; };
    Presenter().CurrentLocation->Subscribe(Dudero::Delegate<void(const Plan::LocationId&)>::Of(&opened, count), false);
    Show("Location.Forest");
    ASSERT_EQ(DrawerName(), "MapNoEnergyDrawer");
    // Show itself has already raised the count, so it is cleared before the part that matters.
    opened = 0;
    scene.Frames(5);
    EXPECT_EQ(opened, 0) << "nothing changed";
    inventory.Add(Trade::TradeItemIdKeys::Energy, 10);
    // Five ticks run by hand before any frame passes, so each could ask for the reopening while
    // the old window is still there. The expected count stays 1.
    for (int i = 0; i < 5; ++i) Panel().Tick();
    // Twice the frames of Show, since the window has to close and then open again.
    scene.Frames(60);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(DrawerName(), "MapBattleDrawer");
}

// Covers the waiting state with and without a timer, and with a player below the forest's level.
// The level hides only the two offers; the minutes and the countdown are still written.
TEST_F(LocationDrawersTest, ALocationWaitingForItsCountdown) {
    struct Case {
        const char* name;
        bool timer;
        int level;
        const char* minutes;
        bool reset, resetAds;
        const char* countdown;
    };
    const std::vector<Case> cases{
        {"with a countdown", true, 2, "2", true, true, "00:01:30"},
        {"without a countdown", false, 2, "0", true, true, ""},
        {"a level too low for the offers", true, 1, "2", false, false, "00:01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerWorld t;
        // Both a coin and an advert boost are on sale in each row, so where the buttons are
        // hidden, the level is the reason.
        t.catalogue.Add(Trade::ProductAliasIdKeys::LocationBoostAliasId, "Boost.Coins", MapTests::Catalogue::Coins(5),
                        "Boost", 1);
        t.catalogue.Add(Trade::ProductAliasIdKeys::LocationBoostAliasId, "Boost.Ads", MapTests::Catalogue::Advert(),
                        "Boost", 1);
        // Replaces the character that the constructor has already added.
        t.world.shared.playerEntity()->ReplaceSaveCharacter(c.level, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {});
        MapEntity& forest = t.Location("Location.Forest");
        forest.isAvailable(false);
        if (c.timer) {
            // 90 seconds ahead gives "2" on the button, rounded up, and "00:01:30" in the
            // countdown. The clock does not advance with the frames, so the text is still exact
            // after the window has opened.
            forest.ReplaceTimerTimestamp(static_cast<double>(t.world.clock.Timestamp()) + 90.0);
        } else if (forest.hasTimerTimestamp()) {
            forest.RemoveTimerTimestamp();
        }
        t.Start();
        t.Show("Location.Forest");
        ASSERT_EQ(t.DrawerName(), "MapUpdateDrawer");
        EXPECT_EQ(t.view->ResetLocationButton->_countText->Text(), c.minutes);
        EXPECT_EQ(Shows(t.view->ResetLocationButton), c.reset);
        EXPECT_EQ(Shows(t.view->ResetAdsLocationButton), c.resetAds);
        // The countdown text is refreshed by the panel's tick, so one is run before it is read.
        t.Panel().Tick();
        EXPECT_EQ(Text(t.view->TimeToUpdate), c.countdown);
    }
}

// Changes the entity under an open window: one tick is enough to notice it, and the frames after
// it cover the closing and the new opening.
TEST_F(LocationDrawersTest, ALocationAvailableAgainReopensTheWindow) {
    Location("Location.Forest").isAvailable(false);
    Start();
    Show("Location.Forest");
    ASSERT_EQ(DrawerName(), "MapUpdateDrawer");
    Location("Location.Forest").isAvailable(true);
    Panel().Tick();
    scene.Frames(60);
    EXPECT_EQ(DrawerName(), "MapBattleDrawer");
}

// The keys come from the location's name: "Map." in front for the title, ".Description" after that
// for the text, and ".Preview" after the bare name for the picture.
TEST_F(LocationDrawersTest, APlainLocationsHeader) {
    Start();
    Show("Location.Forest");
    EXPECT_EQ(Text(view->TargetLabel), "DARK FOREST");
    EXPECT_EQ(Text(view->RunEnergyCostText), "3");
    EXPECT_TRUE(view->LocationPreview->Owner().ActiveSelf());
    EXPECT_EQ(view->LocationPreview->GetSprite()->Name(), "Location.Forest.Preview");
    // Without an incident on the location there is no icon to show.
    EXPECT_FALSE(view->LocationIconContainer->ActiveSelf());
    EXPECT_EQ(view->LocationDescription->Key(), "Map.Location.Forest.Description");

    // A missing text shows its key; a missing picture hides the preview.
    Hide();
    Show("Location.House");
    EXPECT_EQ(Text(view->TargetLabel), "MAP.LOCATION.HOUSE");
    EXPECT_FALSE(view->LocationPreview->Owner().ActiveSelf());
}

// Puts the same nest on the forest, which stays a location, and on the house, which becomes a
// point, so the two headers differ only by the point type. The order of the three openings
// matters, because the last check reads what the second left behind.
TEST_F(LocationDrawersTest, ANestsHeaderAndAMutantAttackWithNone) {
    using EIncidentType = Ecs::Incidents::EIncidentType;
    Incident("Nest.1", EIncidentType::Nest);
    Incident("Attack.1", EIncidentType::MutantAttack);
    Location("Location.Forest").AddIncident(Ecs::Incidents::IncidentId("Nest.1"));
    MapEntity& house = Location("Location.House");
    house.AddIncident(Ecs::Incidents::IncidentId("Nest.1"));
    house.ReplaceMapPointType(Ecs::Maps::EMapPointType::Point);
    Start();

    // A nest on a location keeps the location's title and picture.
    Show("Location.Forest");
    EXPECT_EQ(Text(view->TargetLabel), "DARK FOREST");
    EXPECT_EQ(view->LocationPreview->GetSprite()->Name(), "Location.Forest.Preview");
    EXPECT_TRUE(view->LocationIconContainer->ActiveSelf());
    EXPECT_EQ(view->LocationDescriptionIcon->GetSprite()->Name(), "Incident.Nest");
    EXPECT_EQ(view->LocationDescription->Key(), "Ui.Incident.Nest.LocationPanel.Description");
    EXPECT_EQ(Text(view->NestValue), "0");

    // A nest point is titled as a nest.
    Hide();
    Show("Location.House");
    // The incident's name text, upper-cased, takes the place of the location's title.
    EXPECT_EQ(Text(view->TargetLabel), "NEST");
    EXPECT_EQ(view->LocationPreview->GetSprite()->Name(), "Incident.Nest.Preview");

    // A mutant attack gets no header: the fields keep what they showed.
    Hide();
    Location("Location.Forest").ReplaceIncident(Ecs::Incidents::IncidentId("Attack.1"));
    Show("Location.Forest");
    // "NEST" is left from the house. Had a listener filled the header for this opening, the label
    // would read "DARK FOREST" again.
    EXPECT_EQ(Text(view->TargetLabel), "NEST");
}

// The whole way on the map: a tap opens the window drawn by the battle drawer with its header, Run
// buys the trip; a tap on where the player stands then enters it.
TEST_F(LocationDrawersTest, ATapOpensTheDrawnWindowRunStartsTheTripAndTheOwnLocationIsEntered) {
    Start();
    Tap("Location.Forest");
    ASSERT_TRUE(WindowShows());
    EXPECT_EQ(DrawerName(), "MapBattleDrawer");
    EXPECT_EQ(Text(view->TargetLabel), "DARK FOREST");
    ASSERT_TRUE(Shows(view->RunButton));
    view->RunButton->Button->Click();
    ASSERT_TRUE(world.project.hasMapPathPoints());
    // The trip to the forest consists of a single point.
    EXPECT_EQ(world.project.mapPathPoints().Points.size(), 1u);
    scene.Frames(30);
    EXPECT_FALSE(WindowShows());

    world.Player("Location.Forest");
    // The player was put at the forest by hand, so the path of the bought trip is emptied too;
    // otherwise the trip would still count as under way.
    world.project.ReplaceMapPathPoints({});
    // Time is scaled to zero from here on, and entering the location still has to come through
    // within the frames below.
    scene.engine.time.TimeScale(0.0f);
    Tap("Location.Forest", 60);
    EXPECT_FALSE(WindowShows());
    EXPECT_EQ(loadingScreen->SceneName->Key(), "Map.Location.Forest");
    // Filled by the signal handler that Start subscribes. Comparing the whole list also proves
    // that the location was entered once.
    EXPECT_EQ(gotos, std::vector<std::string>{"Location.Forest"});
}

// Adds the amounts of the nest entries: 2 + 1 = 3. The repeated id counts both times, and the 5
// plain spiders are left out.
TEST(NestCount, OnlyTheNestsAmongTheCreaturesCount) {
    const auto npcs = LocationWindowTests::Npcs();
    const std::vector<Map::Ui::NestNpc> nest{
        {Ecs::Npc::NpcId("Nest.Spider"), 2}, {Ecs::Npc::NpcId("Spider"), 5}, {Ecs::Npc::NpcId("Nest.Spider"), 1}};
    EXPECT_EQ(Map::Ui::CountNests(nest, *npcs), 3);
    const std::vector<Map::Ui::NestNpc> unknown{{Ecs::Npc::NpcId("Ghost"), 1}};
    // Caught by hand because the message is checked as well as the type. FAIL covers a call that
    // returns normally, and an exception of another type leaves the test and fails it.
    try {
        Map::Ui::CountNests(unknown, *npcs);
        FAIL() << "an unknown creature is a configuration fault";
    } catch (const Platform::Exception& e) {
        EXPECT_STREQ(e.what(), "Character for id \"Ghost\" was not found!");
    }
}

} // namespace
