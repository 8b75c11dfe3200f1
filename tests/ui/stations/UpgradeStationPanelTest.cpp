// The upgrade screen's panel in a window of its own: the levels, the upgrade's time, the state
// elements and the new blueprints of the next level, the running-upgrade countdown, and starting the
// upgrade.

#include "ui/stations/UpgradeStationPanel.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/window/DialogueItemViews.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/UpgradeStationCellDrawer.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace UpgradeStationPanelTest {
namespace {

using namespace StationUiTests;
using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using StationTests::Definition;
using StationTests::Item;
using StationTests::Level;
using StationTests::Recipe;

// A string literal cannot be a template argument, so the window's name is an array with static
// storage that PanelWindow can take as its parameter.
constexpr char UpgradeWindowName[] = "StationUpgrade";
using UpgradeWindow = StationUiTests::PanelWindow<Stations::Ui::UpgradeStationPanel, UpgradeWindowName>;

class UpgradeScreen : public ::testing::Test {
protected:
    UpgradeScreen() {
        // The keys are given short texts so that tests can compare whole strings: a level label
        // reads "2 lvl", and {0} takes the next level or the required player level.
        parts.texts.texts["Ui.Share.Lvl"] = std::string("lvl");
        parts.texts.texts["Ui.Station.UpgradeTo"] = std::string("Upgrade to {0}");
        parts.texts.texts["Ui.Blueprint.NeedLevel.Player"] = std::string("Player level {0}");
        // The builder runs when the panel's template is instantiated, not here, so `view` stays
        // null until a window has been opened.
        scene.engine.assets.RegisterTemplate(
            std::string(Stations::Ui::UpgradeStationPanelAddress), [this](Platform::Engine::SceneObject& object) {
                view = &Stations::Ui::BuildUpgradeStationPanel(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        // The bound instances are the fixture's own members, so what a test changes in `parts` or
        // reads from `presenter` is what the panel itself works with.
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance<Ui::IIconDatabase>(parts.icons);
        container.BindInstance<Zelk::Localization::ILocalization>(parts.texts);
        container.BindInstance<Ecs::IClock>(parts.clock);
        container.BindInstance(parts.structures);
        container.BindInstance(parts.stationCraft);
        container.BindInstance(ingredients);
        container.BindInstance(upgrades);
        container.BindInstance(presenter);
        scene.BindPanel<Stations::Ui::UpgradeStationPanel>(std::string(Stations::Ui::UpgradeStationPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<UpgradeWindow>();
        // Opened once the bindings above are in place. It is the root that opener.RootWindow()
        // goes back to and that replaces the panel after an upgrade.
        OpenMainWindow(scene, controller);
    }
    // The scene must end here, while the presenter, processor and controllers still exist. `scene`
    // is the first member and so the last destroyed; by its own destructor the others would be
    // gone.
    ~UpgradeScreen() override { scene.EndScene(); }

    void Run(const Platform::Tasks::Task<>& transition) { RunTransition(scene, transition); }
    // A forge at the level with its upgrade to the next and item recipes of the given levels.
    StructureEntity& Forge(std::int32_t level, double upgradeTime, std::vector<std::int32_t> itemLevels,
                           std::int32_t top = 0) {
        std::vector<Blueprints::BlueprintRef> recipes;
        for (std::size_t i = 0; i < itemLevels.size(); ++i) {
            auto recipe = Recipe("Forge.Item" + std::to_string(i), {"Item" + std::to_string(i)});
            recipe->StationLevel = itemLevels[i];
            recipes.push_back(recipe);
        }
        // Kept in a member because the station's list shares this same recipe: a test that edits
        // `upgrade` after the station is built changes what the panel checks. A further call to
        // Forge points the member at the new recipe.
        upgrade = Recipe("Forge.Up" + std::to_string(level), {"Forge.Icon"});
        upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        upgrade->StationLevel = level;
        // Replaces the level that Recipe made, so that the upgrade costs 2 Planks and takes the
        // given time.
        upgrade->Levels[0] = Level("Forge.Icon", upgradeTime, {Item("Planks", 2)});
        recipes.push_back(upgrade);
        if (top > 0) {
            auto last = Recipe("Forge.Top", {"Top"});
            last->BlueprintType = Blueprints::EBlueprintType::Upgrade;
            last->StationLevel = top;
            recipes.push_back(last);
        }
        StructureEntity& station =
            parts.Station(Definition("Station.Forge" + std::to_string(nextId), std::move(recipes)), 2, level);
        // The definition's name was built from nextId before this increment, so the name and the
        // id share a number: Station.Forge55 has InstanceId 55, the next one 56.
        station.AddId(InstanceId{nextId++});
        return station;
    }
    // Opens the window on the station and runs 20 frames so that the panel is built before a test
    // reads it. Any error logged so far fails the test without stopping it; the capture is then
    // cleared, so a second Open in a loop does not report the same lines again.
    void Open(StructureEntity& station) {
        opener.OpenWindow<UpgradeWindow, StructureEntity*>(&station, Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
        for (const auto& line : scene.capture.Lines())
            if (line.level >= Platform::ELogLevel::Error) ADD_FAILURE() << line.text;
        scene.capture.Clear();
    }
    Stations::Ui::UpgradeStationPanel& Panel() { return scene.container.Resolve<Stations::Ui::UpgradeStationPanel>(); }
    // An empty reference counts as hidden, so expecting false also passes for an element that the
    // view does not have.
    static bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
        return object.Get() != nullptr && object.Get()->ActiveSelf();
    }
    std::vector<std::string> States() const {
        std::vector<std::string> shown;
        // The names follow the order of the view's StateButtons and are picked by the same index,
        // so a button added there needs its name here, in the same place.
        const char* names[] = {"Upgrade", "Resources", "PlayerLevel", "Tutorial"};
        for (std::size_t i = 0; i < view->StateButtons.size(); ++i)
            if (Shown(view->StateButtons[i].Element)) shown.push_back(names[i]);
        return shown;
    }

    // The declaration order matters: the controller is built from the scene, the opener from the
    // controller, and the processor and ingredient panel from `parts`.
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    StationUiWorld parts{&scene.dudero, &scene.engine.host};
    Support::Analytics::RecordingAttribution attribution;
    Stations::UpgradeStationProcessor upgrades{parts.structures, parts.inventory,    parts.analytics,
                                               parts.boost,      parts.stationCraft, attribution};
    Stations::Ui::IngredientPanel ingredients{
        Stations::Ui::IngredientPanelNeeds{parts.dudero, parts.pool, parts.craft, parts.icons, parts.whereToFind}};
    Stations::Ui::UpgradeStationPanelPresenter presenter;
    Stations::Ui::UpgradeStationPanelView* view = nullptr;
    Blueprints::BlueprintRef upgrade;
    std::int32_t nextId = 55;
};

// The 5 comes from the highest item recipe, not from the upgrade, which only leads from 2 to 3.
// The big icon is that of the upgrade's result.
TEST_F(UpgradeScreen, TheLevelsReadCurrentOverHighestAndTheNextLevel) {
    StructureEntity& forge = Forge(2, 60, {1, 3, 5});
    Open(forge);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(presenter.IsActive.Value());
    EXPECT_EQ(presenter.StationId.Value(), InstanceId{55});
    EXPECT_EQ(view->MinMaxLevel.Get()->Text(), "2/5");
    EXPECT_EQ(view->CurrentLevel.Get()->Text(), "2 lvl");
    EXPECT_EQ(view->NextLevel.Get()->Text(), "3 lvl");
    EXPECT_EQ(view->BigIcon->GetSprite(), parts.icons.Find(Zelk::Storekeeper::ItemId("Forge.Icon")));
}

TEST_F(UpgradeScreen, TheNextLevelsItemBlueprintsFillTheSlotsInOrderAndTheRestHide) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> levels;
        std::size_t shown;
    };
    // The station is at level 1, so recipes of level 2 count as new. The first list has three of
    // them around one of level 1, which takes no slot; the second has six, of which four fit.
    const Case cases[] = {{"three in four slots", {2, 2, 1, 2}, 3}, {"six in four slots", {2, 2, 2, 2, 2, 2}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StructureEntity& forge = Forge(1, 60, c.levels);
        Open(forge);
        ASSERT_EQ(view->NewItemBlueprints.size(), 4u);
        std::size_t shown = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            Platform::Ui::Image& slot = *view->NewItemBlueprints[i].Get();
            if (!slot.Owner().ActiveSelf()) continue;
            ++shown;
            EXPECT_TRUE(slot.GetSprite() != nullptr);
        }
        EXPECT_EQ(shown, c.shown);
        // The first slot shows the first next-level recipe in list order.
        EXPECT_EQ(view->NewItemBlueprints[0]->GetSprite(), parts.icons.Find(Zelk::Storekeeper::ItemId("Item0")));
        // The panel is left before its station is destroyed, since the window was opened with a
        // pointer to that station.
        opener.RootWindow();
        scene.Frames(20);
        forge.Destroy();
    }
}

TEST_F(UpgradeScreen, TheUpgradesTimeShowsInWholeSecondsAndNoTimeHidesIt) {
    struct Case {
        double duration;
        bool shown;
        const char* text;
    };
    // A part of a second counts as a whole one: 90.2 rounds up to 91, which is 1:31. With a
    // duration of 0 the whole element is hidden, so its text is not compared.
    for (const Case& c : {Case{0, false, ""}, Case{90.2, true, "1:31"}}) {
        SCOPED_TRACE(c.duration);
        StructureEntity& forge = Forge(1, c.duration, {});
        Open(forge);
        EXPECT_EQ(Shown(view->BlueprintTimeRoot), c.shown);
        if (c.shown) {
            EXPECT_EQ(view->BlueprintTime.Get()->Text(), c.text);
        }
        EXPECT_TRUE(Shown(view->CraftPanel));
        EXPECT_FALSE(Shown(view->TimePanel));
        opener.RootWindow();
        scene.Frames(20);
        forge.Destroy();
    }
}

// Takes one station through three outcomes of the check. The held amounts and the recipe are
// changed directly, so OnUiRefresh is called after each change to make the panel check again.
TEST_F(UpgradeScreen, TheStateElementsFollowTheCraftCheck) {
    StructureEntity& forge = Forge(1, 60, {});
    Open(forge);
    EXPECT_EQ(presenter.CanCraft.Value(), ECanProduce::FailedDueTheResources);
    EXPECT_EQ(States(), std::vector<std::string>{"Resources"});
    EXPECT_THROW(Panel().OnUpgrade(), Platform::Exception);

    parts.inventory.held["Planks"] = 2;
    Panel().OnUiRefresh(forge);
    EXPECT_EQ(presenter.CanCraft.Value(), ECanProduce::Success);
    EXPECT_EQ(States(), std::vector<std::string>{"Upgrade"});
    EXPECT_EQ(view->UpgradeButtonText.Get()->Text(), "Upgrade to 2");

    // Both conditions now fail, with no Planks and too low a player level. The level is the one
    // reported, so it takes precedence over the resources.
    parts.inventory.held["Planks"] = 0;
    upgrade->Levels[0].RequiredPlayerLevel = 9;
    Panel().OnUiRefresh(forge);
    EXPECT_EQ(presenter.CanCraft.Value(), ECanProduce::FailedDuePlayerLevel);
    EXPECT_EQ(States(), std::vector<std::string>{"PlayerLevel"});
    EXPECT_EQ(view->NotEnoughLevel.Get()->Text(), "Player level 9");
}

TEST_F(UpgradeScreen, UpgradingQueuesItTakesTheIngredientsAndReturnsToTheRootWindow) {
    StructureEntity& forge = Forge(1, 300, {});
    parts.inventory.held["Planks"] = 2;
    Open(forge);
    // The exception is caught so that its message appears in the failure; FAIL then leaves the
    // test, as the checks below need the upgrade to have started.
    try {
        Panel().OnUpgrade();
    } catch (const Platform::Exception& error) {
        FAIL() << error.what();
    }
    scene.Frames(20);
    ASSERT_EQ(parts.Queue(forge).size(), 1u);
    EXPECT_EQ(parts.Queue(forge)[0].Blueprint, BlueprintId("Forge.Up1"));
    EXPECT_EQ(parts.inventory.held["Planks"], 0);
    EXPECT_TRUE(forge.isUpgradeCraft());
    EXPECT_FALSE(presenter.IsActive.Value()) << "the root window took the panel's place";
    // The Planks are spent and the panel is closed by now. The message is compared exactly, so a
    // change to its wording has to be made here as well.
    try {
        Panel().OnUpgrade();
        ADD_FAILURE() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Окно ResourcePurchasingWindow удалено!");
    }
}

TEST_F(UpgradeScreen, TheRunningViewCountsDownOncePerClockSecondAndOffersTheAdvertWhenItCan) {
    StructureEntity& forge = Forge(1, 300, {});
    // Started 100 seconds ago with another 20 taken off, an upgrade of 300 seconds has 300 - 100 -
    // 20 = 180 left, which the timer shows as 3:00.
    parts.Queue(forge).push_back({BlueprintId("Forge.Up1"), static_cast<double>(parts.clock.now) - 100, 20, false});
    forge.isUpgradeCraft(true);
    parts.boost.available = true;
    Open(forge);
    EXPECT_FALSE(Shown(view->CraftPanel));
    EXPECT_TRUE(Shown(view->TimePanel));
    EXPECT_FALSE(Shown(view->BlueprintTimeRoot));
    Panel().Tick();
    EXPECT_EQ(view->Timer.Get()->Text(), "3:00");
    EXPECT_TRUE(view->WatchAdButton.Get()->Owner().ActiveSelf());
    EXPECT_FALSE(view->CantWatchAdButton.Get()->Owner().ActiveSelf());
    // Within the same clock second nothing is refreshed.
    parts.boost.available = false;
    Panel().Tick();
    EXPECT_TRUE(view->WatchAdButton.Get()->Owner().ActiveSelf());
    // One second later, both the time (179 left, 2:59) and the advert buttons are brought up to
    // date.
    parts.clock.now += 1;
    Panel().Tick();
    EXPECT_EQ(view->Timer.Get()->Text(), "2:59");
    EXPECT_FALSE(view->WatchAdButton.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(view->CantWatchAdButton.Get()->Owner().ActiveSelf());
    // The boost opens for the queued recipe's id, even though `available` is false by now.
    Panel().OnBoost();
    EXPECT_EQ(parts.boost.opened, std::vector<std::string>{"Forge.Up1"});
}

} // namespace

namespace {

// The pooled ingredient cell: its ingredient's icon, the held amount against the quantity, and a
// clear view back in the pool.
TEST_F(UpgradeScreen, AnIngredientCellShowsItsIngredientAndClearsForItsPool) {
    Platform::Engine::SceneObject& object = parts.views.Object("Cell");
    auto& cellView = object.AddBehaviour<Dialogs::BuildStationCellDrawerView>();
    cellView.Icon = RefTo(Views::Child(object, "Icon").AddBehaviour<Platform::Ui::Image>());
    cellView.Amount = RefTo(Views::Child(object, "Amount").AddBehaviour<Platform::Ui::Label>());
    cellView.Demand = RefTo(Views::Child(object, "Demand").AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& parent = parts.views.Object("Parent");
    // Constructing the drawer also moves its object under the given parent, which the next line
    // checks.
    auto& cell = object.AddBehaviour<Stations::Ui::UpgradeStationCellDrawer>(cellView, parts.icons, &parent);
    EXPECT_EQ(object.Parent(), &parent);
    cell.Build(Item("Planks", 4));
    EXPECT_TRUE(cellView.IsShown());
    EXPECT_EQ(cellView.Sprite(), parts.icons.Find(Zelk::Storekeeper::ItemId("Planks")));
    // Build fixed the demand at 4, so 3 held is incomplete and exactly 4 is enough.
    cell.UpdateIngredient(3);
    EXPECT_EQ(cellView.AmountText(), "3");
    EXPECT_EQ(cellView.DemandText(), "4");
    EXPECT_FALSE(cellView.IsComplete());
    cell.UpdateIngredient(4);
    EXPECT_TRUE(cellView.IsComplete());
    // Clearing empties the amount as well as hiding the view, so a reused cell does not start with
    // the last ingredient's number.
    cell.Clear();
    EXPECT_FALSE(cellView.IsShown());
    EXPECT_EQ(cellView.AmountText(), "");
}

} // namespace

} // namespace UpgradeStationPanelTest
