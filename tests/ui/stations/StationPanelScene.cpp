// The station panel's scene, wired once beside its header.

#include "ui/stations/StationPanelScene.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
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
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/UpgradeStationPanel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace StationUiTests {

namespace {

using StationTests::Definition;
using StationTests::Recipe;

using Support::Windows::MainWindow;

// The station window's own panel alone, under the station window's name.
constexpr char StationWindowName[] = "Station";
using StationScreenWindow = StationUiTests::PanelWindow<Stations::Ui::StationPanel, StationWindowName>;

// Sets up the entity indices during construction, so the context is ready for the members of Impl
// that are built from it.
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

} // namespace

// Holds the objects behind the scene. Members are built in the order they are declared and
// destroyed in reverse, so each one must stay below whatever it is built from; moving a line here
// can hand a constructor an object that does not exist yet.
struct StationPanelScene::Impl {
    // Initialises the members that need several others. The declaration order below decides when
    // each runs, not the order in this list: `parts` comes before the upgrade objects, and
    // `listener` comes last of the four because it takes both the upgrade panel and the processor.
    Impl()
        : parts{&scene.dudero}, upgradeController{{parts.structures, parts.stationCraft, opener}},
          processor{parts.queue, parts.stationCraft, opener, deferred}, listener{parts.queue,        parts.list,
                                                                                 parts.stationCraft, upgradePanel,
                                                                                 processor,          opener} {}

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    // Gets the address of the scene's Dudero context, so the separate panels and the window work
    // on the same elements.
    StationUiWorld parts;
    IndexedDeferred deferred;
    Support::Analytics::RecordingAttribution attribution;
    Stations::UpgradeStationProcessor upgrades{parts.structures, parts.inventory,    parts.analytics,
                                               parts.boost,      parts.stationCraft, attribution};
    // A second ingredient panel for upgrades alone, apart from the one in `parts`, though both
    // draw on the same pool and where-to-find presenter.
    Stations::Ui::IngredientPanel upgradeIngredients{
        Stations::Ui::IngredientPanelNeeds{parts.dudero, parts.pool, parts.craft, parts.icons, parts.whereToFind}};
    // Declared ahead of the upgrade panel, which takes it as one of its needs.
    Stations::Ui::UpgradeStationPanelPresenter upgradePresenter;
    Stations::Ui::UpgradeStationPanel upgradePanel{Stations::Ui::UpgradeStationPanelNeeds{
        parts.icons, upgradeIngredients, upgrades, parts.structures, parts.clock, parts.texts, parts.stationCraft,
        opener, upgradePresenter, parts.dudero}};
    Stations::Ui::StationUpgradeController upgradeController;
    Stations::Ui::StationPanelPresenter presenter;
    Stations::Ui::StationPanelProcessor processor;
    Stations::Ui::StationPanelListener listener;
    // The next instance id for Workbench to give out. It only goes up, so two stations of one
    // scene never share an id.
    std::int32_t nextId = 100;
};

// `scene`, `parts` and the other members are initialised from `_impl`, so `_impl` has to be
// declared before them in the class.
StationPanelScene::StationPanelScene()
    : _impl(std::make_unique<Impl>()), scene(_impl->scene), parts(_impl->parts), deferred(_impl->deferred),
      upgradeController(_impl->upgradeController), listener(_impl->listener) {
    // Registers only the recipe for the view. The body runs when the panel's template is
    // instantiated, and `panelView` is not set until then.
    scene.engine.assets.RegisterTemplate("Ui/StationPanel", [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Stations::Ui::StationPanelView>(scene.tweens, scene.scheduler);
        // The list and queue views are not built here but taken from `parts`, so tests can reach
        // them there and see what the window shows.
        view.BlueprintListPanel = RefTo(*parts.listView);
        view.BlueprintQueuePanel = RefTo(*parts.queueView);
        const auto child = [&](const char* name) -> Platform::Engine::SceneObject& {
            return Views::Child(object, name);
        };
        view.StationLevel = RefTo(child("Level").AddBehaviour<Platform::Ui::Label>());
        view.StationIcon = RefTo(child("Icon").AddBehaviour<Platform::Ui::Image>());
        view.StationMaxLevel = child("MaxLevel").GetRef();
        view.StationCompleteTutorial = child("CompleteTutorial").GetRef();
        view.UpgradeUnavailable = child("UpgradeUnavailable").GetRef();
        Platform::Engine::SceneObject& upgrade = child("Upgrade");
        // The styled behaviour and the plain button sit on one object, and the first must be given
        // its reference to the second.
        auto& button = upgrade.AddBehaviour<Ui::Styles::UiButtonBehaviour>();
        button.Button = RefTo(upgrade.AddBehaviour<Platform::Ui::Button>());
        view.UpgradeButton = RefTo(button);
        panelView = &view;
    });
    auto& controller = _impl->controller;
    auto& container = scene.container;
    // Bound by interface where the consumers ask for an interface, and by its own type further
    // down. The bindings come before the main window opens, so they are in place when windows and
    // panels are resolved.
    container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
    container.BindInstance<Tarvesk::Windows::IWindowOpener>(_impl->opener);
    container.BindInstance<Ui::IIconDatabase>(parts.icons);
    container.BindInstance<Saves::ISaveBridge>(parts.save);
    container.BindInstance<Zelk::Statistics::IStatistics>(parts.statistics);
    container.BindInstance(parts.structures);
    container.BindInstance(parts.queue);
    container.BindInstance(parts.sharedProvider);
    container.BindInstance(_impl->presenter);
    container.BindInstance(upgradeController);
    container.BindInstance(listener);
    // The name must match the template registered above, or the panel would find no view.
    scene.BindPanel<Stations::Ui::StationPanel>("Ui/StationPanel");
    container.Bind<MainWindow>();
    container.Bind<StationScreenWindow>();
    // Opens the main window beneath the station window, which gives Back a root to return to.
    OpenMainWindow(scene, controller);
    // A finished tutorial is the starting state; a test that needs it unfinished says so
    // afterwards.
    Tutorial(true);
}

// Ends the scene while the parts it uses are still alive, and only then destroys their views. The
// members of `_impl` go after this body, so neither call meets a destroyed object.
StationPanelScene::~StationPanelScene() {
    scene.EndScene();
    parts.views.DestroyAll();
}

void StationPanelScene::Finish(Platform::Tasks::Task<> transition) { RunTransition(scene, transition); }

// Replaces the status instead of adding one, so it can be called again after the constructor has
// set it.
void StationPanelScene::Tutorial(bool complete) { parts.shared.ReplaceTutorialCompleteStatus(complete); }

// Makes a level 1 station. Unless it is to be at its top level, it also gets an upgrade recipe
// named after it, such as "Station.Bench.Upgrade" for "Station.Bench". The recipe is kept in
// `upgradeBlueprint` so a test can change it; for a top-level station that member stays as it was.
StructureEntity& StationPanelScene::Workbench(const std::string& id, std::vector<Blueprints::BlueprintRef> recipes,
                                              bool topLevel, std::int32_t capacity) {
    if (!topLevel) {
        auto upgrade = Recipe(id + ".Upgrade", {"Nothing"});
        upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        // The same level as the station made below.
        upgrade->StationLevel = 1;
        upgradeBlueprint = upgrade;
        recipes.push_back(upgrade);
    }
    StructureEntity& station = parts.Station(Definition(id, std::move(recipes)), capacity, 1);
    station.AddId(InstanceId(_impl->nextId++));
    return station;
}

// Opens the station window and runs 20 frames so that the opening can play out before a test looks
// at the result.
void StationPanelScene::Open(StructureEntity& station) {
    _impl->opener.OpenWindow<StationScreenWindow, StructureEntity*>(&station,
                                                                    Tarvesk::Windows::EOpenWindowType::Default);
    scene.Frames(20);
    // Any error logged since the last clear fails the test, setup included. The failure is not
    // fatal, so all such lines are reported.
    for (const auto& line : scene.capture.Lines())
        if (line.level >= Platform::ELogLevel::Error) ADD_FAILURE() << line.text;
    // Emptied so that the next Open, or a test's own log check, does not meet these lines again.
    scene.capture.Clear();
}

// Returns to the root window and gives the closing the same 20 frames. The log is not checked
// here, so an error logged meanwhile is reported by the next Open.
void StationPanelScene::Back() {
    _impl->opener.RootWindow();
    scene.Frames(20);
}

Stations::Ui::StationPanel& StationPanelScene::Panel() { return scene.container.Resolve<Stations::Ui::StationPanel>(); }

// An unset reference counts as not shown.
bool StationPanelScene::Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) const {
    return object.Get() != nullptr && object->ActiveSelf();
}

// Needs the station panel to have been built, since `panelView` is set by its template. The names
// come in a fixed order, which expected lists have to follow.
std::vector<std::string> StationPanelScene::UpgradeObjects() const {
    std::vector<std::string> shown;
    if (panelView->UpgradeButton->Owner().ActiveSelf()) shown.push_back("UpgradeButton");
    if (Shown(panelView->UpgradeUnavailable)) shown.push_back("UpgradeUnavailable");
    if (Shown(panelView->StationMaxLevel)) shown.push_back("StationMaxLevel");
    if (Shown(panelView->StationCompleteTutorial)) shown.push_back("StationCompleteTutorial");
    return shown;
}

// Reads the queue view in `parts`, the same one the station panel's view refers to.
bool StationPanelScene::CraftShown() const { return parts.queueView->Craft->Owner().ActiveSelf(); }

} // namespace StationUiTests
