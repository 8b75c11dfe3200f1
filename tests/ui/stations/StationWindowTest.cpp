#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/StationUiFixture.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/core/ManualTime.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/StationWindow.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/queue/StationQueueSystems.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Blueprints::BlueprintId;
using StationTests::Definition;
using StationTests::Recipe;
using StationUiTests::RefTo;

// The station window with every panel it lists, opened through the window opener on a station of
// the base, driven by its elements and buttons as the player drives it.
class StationWindowTest : public ::testing::Test, public CommonPanels::CommonPanelScene {
protected:
    StationWindowTest() {
        auto& assets = scene.engine.assets;
        for (const char* key : {"Ui/OrganizerBackgroundPanel", "Ui/TopBorderPanel"})
            assets.RegisterTemplate(key, [this](Platform::Engine::SceneObject& object) {
                object.AddBehaviour<Platform::Ui::RectTransform>();
                object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
            });
        assets.RegisterTemplate("Ui/StationPanel", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Stations::Ui::StationPanelView>(scene.tweens, scene.scheduler);
            view.BlueprintListPanel = RefTo(*parts.listView);
            view.BlueprintQueuePanel = RefTo(*parts.queueView);
            view.StationLevel =
                RefTo(StationUiTests::Views::Child(object, "Level").AddBehaviour<Platform::Ui::Label>());
            panelView = &view;
        });
        auto& container = scene.container;
        container.BindInstance<Zelk::Statistics::IStatistics>(parts.statistics);
        container.BindInstance(parts.structures);
        container.BindInstance(parts.queue);
        container.BindInstance(parts.sharedProvider);
        container.BindInstance(presenter);
        container.BindInstance(upgradeController);
        container.BindInstance(listener);
        container.BindInstance(flipper);
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        scene.BindPanel<Stations::Ui::StationPanel>("Ui/StationPanel");
        container.Bind<Stations::Ui::StationWindow>();
        Tarvesk::Windows::WindowsInitializer(controller, {&container.Resolve<Stations::Ui::StationWindow>()}, container,
                                             scene.dudero)
            .Initialize();
        Open<CommonPanels::HudWindow>();
        parts.shared.ReplaceTutorialCompleteStatus(true);
    }
    ~StationWindowTest() override {
        scene.EndScene();
        parts.views.DestroyAll();
    }

    // A frame of the base: the engine, the panel's tick, the queue's timing and the click handlers.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            scene.Frames(1);
            scene.container.Resolve<Stations::Ui::StationPanel>().Tick();
            static_cast<Platform::Ecs::IExecuteSystem&>(timing).Execute();
            static_cast<Platform::Ecs::IExecuteSystem&>(clicks).Execute();
        }
    }
    void Click(const std::string& name) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
        ASSERT_NE(element, nullptr) << name;
        element->isClicked(true);
        Frame();
    }
    Stations::Ui::BlueprintButtonBehaviour* Tile(const std::string& id) const {
        for (const auto& row : parts.blueprintPanel.Rows())
            for (auto* button : row->Buttons())
                if (button->BlueprintId().Value() == id) return button;
        return nullptr;
    }

    StationUiTests::StationUiWorld parts{&scene.dudero};
    Stations::Ui::InventoryFlipper flipper;
    Stations::Ui::UpgradeStationPanel upgradePanel;
    Stations::Ui::StationUpgradeController upgradeController{parts.stationCraft, parts.structures};
    Stations::Ui::StationPanelPresenter presenter;
    struct IndexedDeferred : DeferredMessageContext {
        IndexedDeferred() { InitializeEntityIndices(); }
    } deferred;
    Stations::Ui::StationPanelProcessor processor{parts.queue, parts.stationCraft, Opener(), deferred};
    Stations::Ui::StationPanelListener listener{parts.queue,  parts.list, parts.stationCraft,
                                                upgradePanel, processor,  Opener()};
    Stations::StationQueueChangedSystem timing{parts.structures, parts.clock, parts.stations};
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{scene.dudero};
    Stations::Ui::StationPanelView* panelView = nullptr;
};

TEST_F(StationWindowTest, ThePlayerCraftsWaitsAndClaimsThroughTheWindow) {
    auto axe = Recipe("Axe", {"Axe"});
    auto saw = Recipe("Saw", {"Saw"});
    saw->Levels[0].Duration = 30;
    saw->Levels[0].Ingredients = {StationTests::Item("Planks", 2)};
    StructureEntity& station = parts.Station(Definition("Station.Workbench", {axe, saw}), 2, 1);
    station.AddId(InstanceId(500));
    station.AddName("Base.Workbench");
    parts.inventory.held["Planks"] = 3;
    parts.items.Define("Saw", Zelk::Storekeeper::EItemType::Tool);

    Opener().OpenWindow<Stations::Ui::StationWindow, StructureEntity*>(&station,
                                                                       Tarvesk::Windows::EOpenWindowType::Default);
    Frame(20);
    ASSERT_EQ(Top(), "Station");
    EXPECT_EQ(titleView->Label.Get()->Owner().GetBehaviour<Platform::Ui::Label>()->Text(), "Ui.TopPanel.Station");
    DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    EXPECT_EQ(window->linkStructure().Id, InstanceId(500));
    EXPECT_EQ(window->linkStructure().Name, "Base.Workbench");
    EXPECT_EQ(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.Panel")->stationId().Value,
              Stations::StationId("Station.Workbench"));
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Axe"));

    Tile("Saw")->Button.Get()->Click();
    EXPECT_EQ(listener.SelectedBlueprint(), BlueprintId("Saw"));
    Click("Root.Station.Panel.CraftButton");
    ASSERT_EQ(parts.Queue(station).size(), 1u);
    EXPECT_EQ(parts.inventory.held["Planks"], 1);
    EXPECT_TRUE(parts.Slot(0)._inQueue.Get()->ActiveSelf()) << "its first second has not passed";

    parts.clock.now += 10;
    Frame();
    EXPECT_TRUE(parts.Slot(0)._progressBarRoot.Get()->ActiveSelf());
    EXPECT_EQ(parts.Slot(0)._timeRemain.Get()->Text(), Zelk::Extensions::TimeFormatExtensions::AsTimeString(
                                                           20, Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));

    parts.clock.now += 21;
    parts.realTime.SetRealtimeSinceStartup(1.0);
    Frame(2);
    ASSERT_TRUE(parts.Queue(station).front().IsComplete);
    EXPECT_TRUE(parts.Slot(0)._getButton.Get()->ActiveSelf());

    parts.Slot(0)._claimButton.Get()->Click();
    EXPECT_TRUE(parts.Queue(station).empty());
    EXPECT_EQ(parts.inventory.held["Saw"], 1);
    Frame();
    EXPECT_TRUE(parts.Slot(0)._empty.Get()->ActiveSelf()) << "the slots are redrawn every frame";

    // The root button closes the window, asking for a save first (the panel asks again as it hides).
    ASSERT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Station.ClosePanel.CloseButton"),
              nullptr);
    saves.calls.clear();
    rootButtonView->RootButton.Get()->Click();
    Frame(60);
    EXPECT_EQ(Top(), "Hud");
    ASSERT_FALSE(saves.calls.empty());
    EXPECT_EQ(saves.calls.front(), "save");
}

} // namespace
