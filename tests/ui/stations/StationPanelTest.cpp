#include "ui/framework/windows/AWindow.h"
#include "ui/stations/StationUiFixture.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/services/SmallServices.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUiStandIns.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/craft/ECanProduce.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Blueprints::BlueprintId;
using Blueprints::ECanProduce;
using StationTests::Definition;
using StationTests::Recipe;

class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Main";
};

// The station window's own panel alone, under the station window's name, so its elements are the
// station window's.
class PanelWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    using Injection = Platform::Di::Injection<
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>>;
    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override { _panel->Open(*station); }

protected:
    void AddControllers() override { _panel = &AddController<Stations::Ui::StationPanel>(); }

private:
    std::string _name = "Station";
    Stations::Ui::StationPanel* _panel = nullptr;
};

struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

class StationPanelTest : public ::testing::Test {
protected:
    StationPanelTest() {
        scene.engine.assets.RegisterTemplate("Ui/StationPanel", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Stations::Ui::StationPanelView>(scene.tweens, scene.scheduler);
            view.BlueprintListPanel = StationUiTests::RefTo(*parts.listView);
            view.BlueprintQueuePanel = StationUiTests::RefTo(*parts.queueView);
            const auto child = [&](const char* name) -> Platform::Engine::SceneObject& {
                return StationUiTests::Views::Child(object, name);
            };
            view.StationLevel = StationUiTests::RefTo(child("Level").AddBehaviour<Platform::Ui::Label>());
            view.StationIcon = StationUiTests::RefTo(child("Icon").AddBehaviour<Platform::Ui::Image>());
            view.StationMaxLevel = child("MaxLevel").GetRef();
            view.StationCompleteTutorial = child("CompleteTutorial").GetRef();
            view.UpgradeUnavailable = child("UpgradeUnavailable").GetRef();
            Platform::Engine::SceneObject& upgrade = child("Upgrade");
            auto& button = upgrade.AddBehaviour<Ui::Styles::UiButtonBehaviour>();
            button.Button = StationUiTests::RefTo(upgrade.AddBehaviour<Platform::Ui::Button>());
            view.UpgradeButton = StationUiTests::RefTo(button);
            panelView = &view;
        });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance<Ui::IIconDatabase>(parts.icons);
        container.BindInstance<Saves::ISaveBridge>(parts.save);
        container.BindInstance<Zelk::Statistics::IStatistics>(parts.statistics);
        container.BindInstance(parts.structures);
        container.BindInstance(parts.queue);
        container.BindInstance(parts.sharedProvider);
        container.BindInstance(presenter);
        container.BindInstance(upgradeController);
        container.BindInstance(listener);
        scene.BindPanel<Stations::Ui::StationPanel>("Ui/StationPanel");
        container.Bind<MainWindow>();
        container.Bind<PanelWindow>();
        Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                             scene.dudero)
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
        Tutorial(true);
    }
    ~StationPanelTest() override {
        scene.EndScene();
        parts.views.DestroyAll();
    }

    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    void Tutorial(bool complete) { parts.shared.ReplaceTutorialCompleteStatus(complete); }

    // A station with the recipes Axe and Saw, and an upgrade at its level unless it is at the top.
    StructureEntity& Workbench(const std::string& id, std::vector<Blueprints::BlueprintRef> recipes, bool topLevel,
                               std::int32_t capacity = 2) {
        if (!topLevel) {
            auto upgrade = Recipe(id + ".Upgrade", {"Nothing"});
            upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
            upgrade->StationLevel = 1;
            upgradeBlueprint = upgrade;
            recipes.push_back(upgrade);
        }
        StructureEntity& station = parts.Station(Definition(id, std::move(recipes)), capacity, 1);
        station.AddId(InstanceId(nextId++));
        return station;
    }
    void Open(StructureEntity& station) {
        opener.OpenWindow<PanelWindow, StructureEntity*>(&station, Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
        for (const auto& line : scene.capture.Lines())
            if (line.level >= Platform::ELogLevel::Error) ADD_FAILURE() << line.text;
        scene.capture.Clear();
    }
    void Back() {
        opener.RootWindow();
        scene.Frames(20);
    }
    Stations::Ui::StationPanel& Panel() { return scene.container.Resolve<Stations::Ui::StationPanel>(); }
    bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) const {
        return object.Get() != nullptr && object.Get()->ActiveSelf();
    }
    std::vector<std::string> UpgradeObjects() const {
        std::vector<std::string> shown;
        if (panelView->UpgradeButton.Get()->Owner().ActiveSelf()) shown.push_back("UpgradeButton");
        if (Shown(panelView->UpgradeUnavailable)) shown.push_back("UpgradeUnavailable");
        if (Shown(panelView->StationMaxLevel)) shown.push_back("StationMaxLevel");
        if (Shown(panelView->StationCompleteTutorial)) shown.push_back("StationCompleteTutorial");
        return shown;
    }
    bool CraftShown() const { return parts.queueView->Craft.Get()->Owner().ActiveSelf(); }

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    Dudero::WindowOpenerFacade opener{controller};
    StationUiTests::StationUiWorld parts{&scene.dudero};
    IndexedDeferred deferred;
    Stations::Ui::UpgradeStationPanel upgradePanel;
    Stations::Ui::StationUpgradeController upgradeController{parts.stationCraft, parts.structures};
    Stations::Ui::StationPanelPresenter presenter;
    Stations::Ui::StationPanelProcessor processor{parts.queue, parts.stationCraft, opener, deferred};
    Stations::Ui::StationPanelListener listener{parts.queue,  parts.list, parts.stationCraft,
                                                upgradePanel, processor,  opener};
    Stations::Ui::StationPanelView* panelView = nullptr;
    Blueprints::BlueprintRef upgradeBlueprint;
    std::int32_t nextId = 100;
};

TEST_F(StationPanelTest, TheUpgradeObjectsFollowTheFourRules) {
    enum class Block { None, PlayerLevel, Quest, Tool };
    struct Case {
        const char* name;
        bool tutorial;
        bool topLevel;
        bool queued;
        Block block; // what keeps the upgrade from starting
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"top level", true, true, false, Block::None, {"StationMaxLevel"}},
        {"can upgrade", true, false, false, Block::None, {"UpgradeButton"}},
        {"a queue, whatever the check", true, false, true, Block::None, {"UpgradeUnavailable"}},
        {"player level too low", true, false, false, Block::PlayerLevel, {}},
        {"quest not complete", true, false, false, Block::Quest, {}},
        {"tool missing", true, false, false, Block::Tool, {}},
        {"before the tutorial", false, false, false, Block::None, {"StationCompleteTutorial"}},
        {"before the tutorial at the top", false, true, true, Block::None, {"StationCompleteTutorial"}},
    };
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Tutorial(test.tutorial);
        StructureEntity& station =
            Workbench("Station." + std::to_string(index++), {Recipe("Axe", {"Axe"})}, test.topLevel);
        if (upgradeBlueprint) {
            Blueprints::BlueprintEntry& entry = upgradeBlueprint->Levels[0];
            if (test.block == Block::PlayerLevel) entry.RequiredPlayerLevel = 99;
            if (test.block == Block::Quest)
                entry.RequiredQuestId = Ecs::Quests::QuestId(std::string("Quest.Unfinished"));
            if (test.block == Block::Tool) entry.Tools = {StationTests::ItemId("Axe")};
            const ECanProduce expected = test.block == Block::PlayerLevel ? ECanProduce::FailedDuePlayerLevel
                                         : test.block == Block::Quest     ? ECanProduce::FailedQuestNotComplete
                                         : test.block == Block::Tool      ? ECanProduce::FailedDueTheTools
                                                                          : ECanProduce::Success;
            ASSERT_EQ(upgradeController.CanCraft(station.id().Value), expected);
        }
        if (test.queued)
            parts.Queue(station).push_back({BlueprintId("Axe"), static_cast<double>(parts.clock.now), 0, false});
        Open(station);
        EXPECT_EQ(UpgradeObjects(), test.shown);
        Back();
        upgradeBlueprint = nullptr;
    }
}

TEST_F(StationPanelTest, EveryOpeningCountsOnceAndHidingAsksForAPlainSave) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true);
    Open(station);
    Back();
    Open(station);
    Back();
    std::size_t opened = 0;
    for (const auto& key : parts.statistics.increments) opened += key == "Station.Workbench.Opened" ? 1 : 0;
    EXPECT_EQ(opened, 2u);
    EXPECT_EQ(parts.save.requests, (std::vector<bool>{false, false}));
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.Panel");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->stationId().Value, Stations::StationId("Station.Workbench"));
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.Panel.QueueFirst"), nullptr);
}

TEST_F(StationPanelTest, TheRecipeIsKeptAcrossOpeningsAndStations) {
    StructureEntity& first = Workbench("Station.A", {Recipe("Axe", {"Axe"}), Recipe("Saw", {"Saw"})}, true);
    StructureEntity& second = Workbench("Station.B", {Recipe("Rope", {"Rope"}), Recipe("Saw", {"Saw"})}, true);
    StructureEntity& third = Workbench("Station.C", {Recipe("Net", {"Net"}), Recipe("Hook", {"Hook"})}, true);
    Open(first);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Axe")) << "the first active item recipe";
    listener.OnSelect(BlueprintId("Saw"), true);
    Back();
    Open(second);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Saw"));
    EXPECT_EQ(parts.queueView->RecipeName.Get()->Text(), "Saw.Name");
    Back();
    Open(third);
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Net"));
}

TEST_F(StationPanelTest, ACapacityChangeReselectsOnlyWhileShown) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true, 1);
    parts.Queue(station).push_back({BlueprintId("Axe"), static_cast<double>(parts.clock.now), 0, false});
    Ui::PanelUpdater updater({&Panel()});
    Open(station);
    EXPECT_FALSE(CraftShown()) << "the queue is full";

    station.ReplaceBlueprintQueueCapacity(2, 2);
    updater.Update();
    EXPECT_TRUE(CraftShown());

    Back();
    station.ReplaceBlueprintQueueCapacity(1, 1);
    parts.queueView->Craft.Get()->Owner().SetActive(true);
    updater.Update();
    EXPECT_TRUE(CraftShown()) << "a hidden panel is not asked";
}

TEST_F(StationPanelTest, UnlockTwiceEnqueuesOneMessage) {
    StructureEntity& station = Workbench("Station.Workbench", {Recipe("Axe", {"Axe"})}, true, 1);
    Open(station);
    parts.Slot(3)._unlockButton.Get()->Click();
    parts.Slot(3)._unlockButton.Get()->Click();

    std::vector<DeferredMessageEntity*> found;
    for (DeferredMessageEntity* entity : deferred.GetEntities())
        if (entity->hasType()) found.push_back(entity);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->type().Value, Ecs::DeferredMessage::EDeferredMessageType::StationAdditionalSlotWindow);
    EXPECT_TRUE(found[0]->windowType().Value.Is<Stations::Ui::StationAdditionalSlotWindow>());
    EXPECT_EQ(found[0]->target().Id, station.id().Value);
    EXPECT_TRUE(found[0]->isSelfSufficient());
}

TEST_F(StationPanelTest, ACraftShortOfResourcesThrowsAfterTheReselection) {
    auto axe = Recipe("Axe", {"Axe"});
    axe->Levels[0].Ingredients = {StationTests::Item("Planks", 2)};
    StructureEntity& station = Workbench("Station.Workbench", {axe}, true);
    parts.inventory.held["Planks"] = 2;
    Open(station);
    ASSERT_TRUE(CraftShown());
    parts.inventory.held["Planks"] = 1;
    try {
        listener.OnCraft();
        FAIL() << "no exception";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "Окно ResourcePurchasingWindow удалено!");
    }
    EXPECT_FALSE(CraftShown());
    EXPECT_TRUE(parts.queueView->NotEnoughResources.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(parts.Queue(station).empty());

    parts.inventory.held["Planks"] = 2;
    listener.OnCraft();
    EXPECT_EQ(parts.Queue(station).size(), 1u);
    EXPECT_TRUE(Shown(parts.Slot(0)._inUse));
}

} // namespace
