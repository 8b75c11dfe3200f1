// The build-station panel in a window named as the screen's: its elements under
// "Root.BuildStation.Panel" follow the presenter, and its buttons reach the model.

#include "ui/stations/BuildStationPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/stations/BuildStationPanelModel.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BuildStationPanelTest {
namespace {

using namespace StationUiTests;
using Blueprints::ECanProduce;
using Ecs::Duderos::DuderoContextExtensions;
using StationTests::Definition;
using StationTests::Item;
using StationTests::Level;
using StationTests::Recipe;

// A named array, because a string literal cannot be used directly as a template argument.
constexpr char BuildStationWindowName[] = "BuildStation";
using BuildScreenWindow = StationUiTests::PanelWindow<Stations::Ui::BuildStationPanel, BuildStationWindowName>;

// Offers no products at all: lists are empty and asking for a single product throws, which would
// make a test fail if the panel ever depended on one.
class NoAliases final : public TradeImplementation::IProductAliasController {
public:
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId&) const override {
        throw Platform::Exception("no alias");
    }
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId&) const override { return {}; }
};

// Notes the product's id and drops the count and the callback, so a purchase made here never
// completes.
class NoPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent) override {
        bought.push_back(id.Value());
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent) override {
        bought.push_back(id.Value());
    }
    std::vector<std::string> bought;
};

// Puts the real panel, model and upgrade flow together in a scene. Tests open the window for a
// boat, then read the elements by name, so what they check has passed from the station through the
// model and presenter to the panel.
class BuildPanel : public ::testing::Test {
protected:
    BuildPanel() {
        // The template has to be registered before the window opens, so that the panel's address
        // leads to the elements built here in code.
        scene.engine.assets.RegisterTemplate(
            std::string(Stations::Ui::BuildStationPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Stations::Ui::BuildBuildStationPanel(object, scene.tweens, scene.scheduler);
            });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance<Ui::IIconDatabase>(parts.icons);
        container.BindInstance<Ecs::IClock>(parts.clock);
        // The very objects the tests hold are bound, so the panel shows this presenter's values
        // and its buttons reach this model.
        container.BindInstance(presenter);
        container.BindInstance(model);
        container.BindInstance(organizer);
        scene.BindPanel<Stations::Ui::BuildStationPanel>(std::string(Stations::Ui::BuildStationPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<BuildScreenWindow>();
        // Comes last, once the template and the bindings are in place.
        OpenMainWindow(scene, controller);
    }
    // The scene is ended in the destructor body, while the presenter, the model and the windows
    // controller are still alive. Left to the members' own destruction, they would be gone before
    // the scene, which is declared first.
    ~BuildPanel() override { scene.EndScene(); }

    void Run(const Platform::Tasks::Task<>& transition) { RunTransition(scene, transition); }
    // A boat at level 0 whose repair takes the seconds given and two planks.
    StructureEntity& Boat(double repairTime) {
        auto repair = Recipe("Boat.Repair", {"Boat.Icon"});
        repair->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        repair->StationLevel = 0;
        repair->Levels[0] = Level("Boat.Icon", repairTime, {Item("Planks", 2)});
        // The number goes into both the definition's name and the instance id and is raised only
        // afterwards. The first boat is thus Station.Boat300 with id 300 and the next one 301, so
        // two boats in one test stay apart.
        StructureEntity& station = parts.Station(Definition("Station.Boat" + std::to_string(nextId), {repair}), 1, 0);
        station.AddId(InstanceId{nextId++});
        return station;
    }
    // Runs 20 frames so the window's transition can finish, then turns each logged error into a
    // test failure. The log is cleared at the end so that a second opening is judged by its own
    // lines.
    void Open(StructureEntity& station) {
        opener.OpenWindow<BuildScreenWindow, StructureEntity*>(&station, Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
        for (const auto& line : scene.capture.Lines())
            if (line.level >= Platform::ELogLevel::Error) ADD_FAILURE() << line.text;
        scene.capture.Clear();
    }
    // Goes back to the root window and gives the transition the same 20 frames, so that the next
    // opening starts from a settled state.
    void Close() {
        opener.RootWindow();
        scene.Frames(20);
    }
    // Looks the element up by its full path on each call, so it finds the current one after the
    // window is reopened. Gives null when there is none.
    DuderoEntity* Element(const std::string& child) {
        return DuderoContextExtensions::Find(scene.dudero, "Root.BuildStation.Panel." + child);
    }
    // An element that does not exist counts as hidden.
    bool Visible(const std::string& child) {
        DuderoEntity* element = Element(child);
        return element != nullptr && element->isVisible();
    }
    // Collects which of the five state elements are visible, in the order of this list. Comparing
    // the whole result also checks that the other ones are hidden.
    std::vector<std::string> States() {
        std::vector<std::string> shown;
        for (const char* name :
             {"StartRepairButton", "NotEnoughLevel", "QuestNotComplete", "NotEnoughResources", "CompleteTutorial"})
            if (Visible(name)) shown.push_back(name);
        return shown;
    }

    // Declared first because the controller, the station parts and the click system are all built
    // from it.
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    StationUiWorld parts{&scene.dudero, &scene.engine.host};
    Support::Analytics::RecordingAttribution attribution;
    Stations::UpgradeStationProcessor upgrades{parts.structures, parts.inventory,    parts.analytics,
                                               parts.boost,      parts.stationCraft, attribution};
    Stations::Ui::IngredientPanel ingredients{
        Stations::Ui::IngredientPanelNeeds{parts.dudero, parts.pool, parts.craft, parts.icons, parts.whereToFind}};
    NoAliases aliases;
    NoPurchaser purchaser;
    Support::Economy::CountingInventory trade;
    Stations::Ui::BuildStationPanelPresenter presenter;
    // Needs the upgrades, ingredients and presenter above, so it stays below them.
    Stations::Ui::BuildStationPanelModel model{Stations::Ui::BuildStationPanelModelNeeds{
        upgrades, aliases, presenter, ingredients, parts.boost, purchaser, parts.texts, parts.structures, trade,
        parts.stationCraft, parts.clock, parts.umpire}};
    Ui::Organizers::OrganizerPanelPresenter organizer;
    // Not run by the scene's frames in these tests; a test calls Execute itself after marking an
    // element as clicked.
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{scene.dudero};
    std::int32_t nextId = 300;
};

TEST_F(BuildPanel, TheElementsShowTheStationItsStateAndItsRepairTime) {
    // A repair of 2 s falls just under the 3 s from which the time is shown. No planks are held,
    // so the missing resources are the state to show.
    StructureEntity& boat = Boat(2);
    Open(boat);
    ASSERT_NE(DuderoContextExtensions::Find(scene.dudero, "Root.BuildStation.Panel"), nullptr);
    EXPECT_TRUE(presenter.IsActive.Value());
    ASSERT_NE(Element("StationName"), nullptr);
    EXPECT_EQ(Element("StationName")->localizationKey().Value, "Station.Boat300.Name");
    EXPECT_EQ(Element("StationDescription")->localizationKey().Value, "Station.Boat300.Description");
    EXPECT_EQ(States(), std::vector<std::string>{"NotEnoughResources"});
    EXPECT_FALSE(Visible("DescriptionRepairTime")) << "a repair under 3 s shows no time";
    EXPECT_TRUE(Visible("RepairContainer"));
    EXPECT_FALSE(Visible("InProgressContainer"));
    Close();

    // Exactly the two planks the repair costs, which is enough for the start button to appear.
    parts.inventory.held["Planks"] = 2;
    // A second boat at exactly 3 s shows that the limit itself already counts as long enough.
    StructureEntity& longer = Boat(3);
    Open(longer);
    EXPECT_EQ(States(), std::vector<std::string>{"StartRepairButton"});
    EXPECT_TRUE(Visible("DescriptionRepairTime"));
    EXPECT_EQ(Element("DescriptionRepairTime")->time().Value, 3);
}

TEST_F(BuildPanel, TheStartButtonQueuesTheRepairAndTheRunningViewCountsDown) {
    parts.inventory.held["Planks"] = 2;
    StructureEntity& boat = Boat(120);
    Open(boat);
    DuderoEntity* start = Element("StartRepairButton");
    ASSERT_NE(start, nullptr);
    // The click is set on the element, and running the system then passes it to the button's
    // subscribers. The two frames after it let the panel follow the presenter.
    start->isClicked(true);
    clicks.Execute();
    scene.Frames(2);
    ASSERT_EQ(parts.Queue(boat).size(), 1u);
    EXPECT_TRUE(presenter.InProgress.Value());
    EXPECT_TRUE(Visible("InProgressContainer"));
    EXPECT_FALSE(Visible("RepairContainer"));
    // The tick is fired by hand and the clock has not moved, so the full 120 s are left: two
    // minutes to pay for, and progress 1 - 120/120 = 0.
    presenter.OnTick.Fire();
    ASSERT_TRUE(Element("RepairTimer")->hasTimer());
    EXPECT_DOUBLE_EQ(Element("RepairTimer")->timer().Duration, 120);
    // The unlock price travels in the button's level component.
    EXPECT_EQ(Element("UnlockButton")->level().Value, 2);
    EXPECT_FLOAT_EQ(Element("Progress")->float_().Value, 0);

    // Opened again on a running repair, the running view shows at once.
    Close();
    // The station's queue still holds the repair, so opening alone must bring up the running view,
    // without a click or a tick.
    Open(boat);
    EXPECT_TRUE(Visible("InProgressContainer"));
    EXPECT_FALSE(Visible("RepairContainer"));
}

TEST_F(BuildPanel, CanBuyForCoinsShowsNoStateAndNoStartButton) {
    StructureEntity& boat = Boat(60);
    Open(boat);
    // Set directly on the presenter, since without planks the boat's own check reports missing
    // resources. This state has no element of its own, and the one shown on opening must
    // disappear.
    presenter.CanUpgrade.Value(ECanProduce::CanBuyForCoins);
    EXPECT_TRUE(States().empty());
}

} // namespace

} // namespace BuildStationPanelTest
