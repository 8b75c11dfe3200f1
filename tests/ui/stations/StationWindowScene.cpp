// The station window's scene, wired once beside its header.

#include "ui/stations/StationWindowScene.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/StationWindow.h"
#include "ui/stations/UpgradeStationPanel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/queue/StationQueueSystems.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace StationUiTests {

namespace {

struct IndexedDeferred : DeferredMessageContext {
    // As with the element context, the indices must exist before the processor gets this context.
    IndexedDeferred() { InitializeEntityIndices(); }
};

} // namespace

// Holds what the station panel needs beyond the shared parts. Members are built from the top down,
// so the upgrade processor, ingredient panel and presenter come before the upgrade panel that
// takes them, and the listener comes after that panel and the station processor.
struct StationWindowScene::Impl {
    // The parts share the scene's element context but get no host, so their views and ingredient
    // rows live on the parts' own engine. The owner's scene and opener are used here, so they must
    // be ready before this Impl is made.
    explicit Impl(StationWindowScene& owner)
        : parts{&owner.scene.dudero}, upgradePanel{Stations::Ui::UpgradeStationPanelNeeds{
                                          parts.icons, upgradeIngredients, upgrades, parts.structures, parts.clock,
                                          parts.texts, parts.stationCraft, owner.Opener(), upgradePresenter,
                                          parts.dudero}},
          upgradeController{{parts.structures, parts.stationCraft, owner.Opener()}}, processor{parts.queue,
                                                                                               parts.stationCraft,
                                                                                               owner.Opener(),
                                                                                               deferred},
          listener{parts.queue, parts.list, parts.stationCraft, upgradePanel, processor, owner.Opener()},
          timing{{parts.clock, parts.stations}, parts.structures}, clicks{owner.scene.dudero} {}

    StationUiWorld parts;
    GameContext game;
    // A pointer because it can't be built with the other members: it takes the scene's container,
    // which is filled later in the scene's constructor.
    std::unique_ptr<Support::Inventory::InventoryPanelWorld> inventory;
    Support::Analytics::RecordingAttribution attribution;
    Stations::UpgradeStationProcessor upgrades{parts.structures, parts.inventory,    parts.analytics,
                                               parts.boost,      parts.stationCraft, attribution};
    // A second ingredient panel beside parts.ingredients, so the upgrade panel and the craft queue
    // keep their own rows while drawing on one pool.
    Stations::Ui::IngredientPanel upgradeIngredients{
        Stations::Ui::IngredientPanelNeeds{parts.dudero, parts.pool, parts.craft, parts.icons, parts.whereToFind}};
    Stations::Ui::UpgradeStationPanelPresenter upgradePresenter;
    Stations::Ui::UpgradeStationPanel upgradePanel;
    Stations::Ui::StationUpgradeController upgradeController;
    Stations::Ui::StationPanelPresenter presenter;
    IndexedDeferred deferred;
    Stations::Ui::StationPanelProcessor processor;
    Stations::Ui::StationPanelListener listener;
    // This system and the next are not registered with a runner here; they advance only when Frame
    // executes them.
    Stations::StationQueueChangedSystem timing;
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks;
};

StationWindowScene::StationWindowScene()
    : _impl(std::make_unique<Impl>(*this)), parts(_impl->parts), listener(_impl->listener) {
    auto& assets = scene.engine.assets;
    for (const char* key : {"Ui/OrganizerBackgroundPanel", "Ui/TopBorderPanel"})
        assets.RegisterTemplate(key, [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(scene.tweens, scene.scheduler);
        });
    // The panel's list and queue are not built anew but point to the views the parts already made,
    // so a test that looks at parts.listView or parts.queueView sees what the open panel shows.
    assets.RegisterTemplate("Ui/StationPanel", [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Stations::Ui::StationPanelView>(scene.tweens, scene.scheduler);
        view.BlueprintListPanel = RefTo(*parts.listView);
        view.BlueprintQueuePanel = RefTo(*parts.queueView);
        view.StationLevel = RefTo(Views::Child(object, "Level").AddBehaviour<Platform::Ui::Label>());
        // Set when the template is built, so it is of use only after the panel has been created.
        panelView = &view;
    });
    auto& container = scene.container;
    // All of these must be bound before the station window is resolved further down, since its
    // panels draw on them.
    container.BindInstance<Zelk::Statistics::IStatistics>(parts.statistics);
    container.BindInstance(parts.structures);
    container.BindInstance(parts.queue);
    container.BindInstance(parts.sharedProvider);
    container.BindInstance(_impl->presenter);
    container.BindInstance(_impl->upgradeController);
    container.BindInstance(listener);
    container.BindInstance(parts.storekeeper);
    container.BindInstance(_impl->game);
    // Built once the bindings above are in place, and handed the parts' shared provider so that
    // inventory and stations read one shared context.
    _impl->inventory =
        std::make_unique<Support::Inventory::InventoryPanelWorld>(container, nullptr, nullptr, &parts.sharedProvider);
    scene.BindPanel<Ui::Organizers::InventoryPanel>("Ui/InventoryPanel");
    scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
    scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
    scene.BindPanel<Stations::Ui::StationPanel>("Ui/StationPanel");
    container.Bind<Stations::Ui::StationWindow>();
    // Only the station window is initialized here, unlike OpenMainWindow, which takes every window
    // the container has. Resolving it needs the panel bindings above.
    Tarvesk::Windows::WindowsInitializer(
        {controller, {&container.Resolve<Stations::Ui::StationWindow>()}, container, scene.dudero})
        .Initialize();
    // Tests start with the HUD window already open and open the station window after it.
    Open<CommonPanels::HudWindow>();
    parts.shared.ReplaceTutorialCompleteStatus(true);
}

StationWindowScene::~StationWindowScene() {
    // The scene ends first, while the views its station panel points to still exist. The views go
    // next, and the Impl with its tweens only after this body.
    scene.EndScene();
    parts.views.DestroyAll();
}

// Each pass runs the engine frame, the panel's tick, the queue timing and then the clicks. Clicks
// come last, so a click is handled within the same pass, but whatever the panel does about it in
// Tick shows only after one more Frame.
void StationWindowScene::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        scene.Frames(1);
        scene.container.Resolve<Stations::Ui::StationPanel>().Tick();
        static_cast<Platform::Ecs::IExecuteSystem&>(_impl->timing).Execute();
        static_cast<Platform::Ecs::IExecuteSystem&>(_impl->clicks).Execute();
    }
}

void StationWindowScene::Click(const std::string& name) {
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    // A failed assertion leaves only this method, not the test that called it, so the test goes on
    // after an unknown name.
    ASSERT_NE(element, nullptr) << name;
    // Only marks the element; the click system run by Frame does the rest, so one frame has passed
    // when this returns.
    element->isClicked(true);
    Frame();
}

// Searches the rows the blueprint panel holds at the moment and returns the first tile with this
// id, or null when none shows it, so callers must check before use.
Stations::Ui::BlueprintButtonBehaviour* StationWindowScene::Tile(const std::string& id) const {
    for (const auto& row : parts.blueprintPanel.Rows())
        for (auto* button : row->Buttons())
            if (button->BlueprintId().Value() == id) return button;
    return nullptr;
}

} // namespace StationUiTests
