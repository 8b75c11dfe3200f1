// The unique station's screen as the base composes it: its elements, its two ways back to the play
// screen, the recipe it selects at every opening, the link to the station and the save on hiding.

#include "ui/stations/UniqueStationWindow.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/LabelKeyWriters.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelTemplates.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/craft/StationCraft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UniqueStationScreenTest {
namespace {

using namespace StationUiTests;
using Ecs::Duderos::DuderoContextExtensions;
using StationTests::Definition;
using StationTests::Recipe;

// A screen the unique station's is opened over.
class OtherWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    // The name is what Top() would return if a button went back one window instead of to the root.
    OtherWindow() : StandInWindow("Other") {}
};

// Makes a context whose entity indices exist as soon as it is constructed, so the member can be
// handed to the processor with no further set-up.
template <class TContext>
struct Indexed : TContext {
    // The base depends on the template parameter, so an unqualified call would not be looked up in
    // it; the qualified name is needed.
    Indexed() { TContext::InitializeEntityIndices(); }
};

// Builds the unique station's screen from its real window, panel, listener and processor over a
// test scene. The constructor registers templates and binds parts, then opens the main window; a
// test makes stations with Still(), shows one with Open() and leaves with Close(). The window's
// own elements are read through Element(), the panel's controls through view.
class UniqueScreen : public ::testing::Test {
protected:
    UniqueScreen() {
        auto& assets = scene.engine.assets;
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        // The templates are called when a panel is built, which can be after this constructor has
        // returned. The captured names refer to members of scene, which are still alive then.
        assets.RegisterTemplate("Ui/BackgroundPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ui::Hud::BackgroundPanelView>(tweens, scheduler);
        });
        assets.RegisterTemplate("Ui/BackgroundRootPanel", [&](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& root = object.AddBehaviour<Ui::Hud::BackgroundRootPanelView>(tweens, scheduler);
            root.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        });
        // Building the panel is what fills view, so the pointer stays null until then. The address
        // is the same one the panel is bound to below; with a different one the panel would not
        // find this template.
        assets.RegisterTemplate(std::string(Stations::Ui::UniqueStationPanelAddress),
                                [&, this](Platform::Engine::SceneObject& object) {
                                    view = &Stations::Ui::BuildUniqueStationPanel(object, tweens, scheduler);
                                    view->Description.Get()->Construct(writers);
                                });
        // The container gets the fixture's own objects, so a test that changes parts.queue or
        // reads saves works on the same ones as the window.
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance<Saves::ISaveBridge>(saves);
        container.BindInstance(parts.structures);
        container.BindInstance<Ui::IIconDatabase>(parts.icons);
        container.BindInstance(listener);
        container.BindInstance(parts.queue);
        container.BindInstance(presenter);
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/BackgroundPanel");
        scene.BindPanel<Ui::Hud::BackgroundRootPanel>("Ui/BackgroundRootPanel");
        scene.BindPanel<Stations::Ui::UniqueStationPanel>(std::string(Stations::Ui::UniqueStationPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<OtherWindow>();
        container.Bind<Stations::Ui::UniqueStationWindow>();
        // Opened last, after the binds, as the bottom of the stack: it is the "Main" that the root
        // button must lead back to.
        OpenMainWindow(scene, controller);
        parts.shared.ReplaceTutorialCompleteStatus(true);
    }
    // The steps go from the windows down to the views. After this body the members are destroyed
    // in reverse order, so scene, declared first, goes last, after the controller and the parts
    // that were given pieces of it.
    ~UniqueScreen() override {
        scene.EndScene();
        // The view's queue slots turn on the scene's tweens: they go first.
        if (view != nullptr) view->Owner().Destroy();
        scene.engine.host.CollectDestroyed();
        parts.views.DestroyAll();
    }

    // A unique station whose recipes are, in order: an inactive item, an upgrade and two active items.
    StructureEntity& Still(const std::string& id) {
        // The recipe ids are built from the station's id, so two stations never share one:
        // "Station.Still" gives "Station.Still.Water" and "Station.Kettle" gives
        // "Station.Kettle.Water". The two recipes at the front must both be passed over, each for
        // its own reason, and the second active one shows that the first is taken.
        auto upgrade = Recipe(id + ".Upgrade", {id + ".Upgraded"});
        upgrade->BlueprintType = Blueprints::EBlueprintType::Upgrade;
        StructureEntity& station =
            parts.Station(Definition(id,
                                     {Recipe(id + ".Old", {"Old"}, 0, false), upgrade,
                                      Recipe(id + ".Water", {id + ".Bottle"}), Recipe(id + ".Tea", {"Tea"})},
                                     Stations::EStationType::Unique),
                          2, 1);
        // Ids run from 70 upwards, a new one for each station, so a link to the wrong station
        // shows as a different id.
        station.AddId(InstanceId{nextId++});
        station.AddName("Base." + id);
        return station;
    }
    void Frames(int count = 20) { scene.Frames(count); }
    // Returns after 20 frames, when the window is expected to be on top.
    void Open(StructureEntity& station) {
        opener.OpenWindow<Stations::Ui::UniqueStationWindow, StructureEntity*>(
            &station, Tarvesk::Windows::EOpenWindowType::Default);
        Frames();
    }
    // Goes to the root through the opener and not through a button of the panel, so it works the
    // same in every test that hides the screen.
    void Close() {
        opener.RootWindow();
        Frames();
    }
    // back() on an empty stack is undefined, so an empty stack gets a readable name of its own.
    std::string Top() const {
        const auto& stack = controller.Stack();
        return stack.empty() ? std::string("(none)") : stack.back()->Name();
    }
    // The suffix brings its own dot: "" finds the window itself, ".Panel.CloseButton" finds
    // "Root.UniqueStation.Panel.CloseButton".
    DuderoEntity* Element(const std::string& name) const {
        return DuderoContextExtensions::Find(scene.dudero, "Root.UniqueStation" + name);
    }
    // Call it only after an opening: view is null until the panel has been built.
    Stations::Ui::StationBlueprintQueuePanelView& Queue() const { return *view->BlueprintQueuePanel.Get(); }

    // The order of the members matters. The controller takes the scene's scheduler, the opener the
    // controller, the processor the parts, the opener and the deferred context, and the listener
    // the processor; each must be constructed before the one that refers to it.
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    StationUiWorld parts{&scene.dudero, &scene.engine.host};
    Indexed<DeferredMessageContext> deferred;
    Support::Localization::LabelKeyWriters writers;
    RecordingSave saves;
    Stations::Ui::StationPanelProcessor processor{parts.queue, parts.stationCraft, opener, deferred};
    Stations::Ui::UniqueStationPanelListener listener{{parts.queue, parts.stationCraft, processor}};
    Stations::Ui::UniqueStationPanelPresenter presenter;
    Stations::Ui::UniqueStationPanelView* view = nullptr;
    std::int32_t nextId = 70;
};

TEST_F(UniqueScreen, ItsElementsStandUnderTheWindowLinkedToTheStation) {
    StructureEntity& still = Still("Station.Still");
    Open(still);
    ASSERT_EQ(Top(), "UniqueStation");
    DuderoEntity* window = Element("");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->hasLinkStructure());
    // Both halves of the link are checked against what Still() gave the station: the numeric id
    // and "Base." plus its name.
    EXPECT_EQ(window->linkStructure().Id, still.id().Value);
    EXPECT_EQ(window->linkStructure().Name, "Base.Station.Still");
    DuderoEntity* close = Element(".Panel.CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->joint().Value, "Root.Hud");
    EXPECT_EQ(close->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
    // One element per slot place is expected, numbered from 0, even though nothing is queued.
    for (std::size_t i = 0; i < Stations::Ui::StationQueueSlots; ++i)
        EXPECT_NE(Element(".Panel.BlueprintQueueContainer." + std::to_string(i)), nullptr) << i;
    // The label holds the text key, the station's id plus ".Description", because the writers
    // given to the view put keys in place of translations.
    EXPECT_EQ(view->Description->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text(), "Station.Still.Description");
    EXPECT_TRUE(presenter.IsActive.Value());
}

TEST_F(UniqueScreen, BothTheCloseAndTheQueueIsBusyButtonsGoToTheRootWindow) {
    StructureEntity& still = Still("Station.Still");
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "queue is busy" : "close");
        // Puts a window between the main one and the station. Going back one step would end on
        // "Other", so "Main" at the end proves that the button goes to the root.
        opener.OpenWindow<OtherWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        Frames();
        Open(still);
        ASSERT_EQ(Top(), "UniqueStation");
        // Both controls are clicked directly, so the queue need not really be busy for the second
        // pass.
        Platform::Ui::Button* button = busy ? view->QueueIsBusyButton->Button.Get() : view->CloseButton.Get();
        button->Click();
        Frames();
        EXPECT_EQ(Top(), "Main");
    }
}

TEST_F(UniqueScreen, EachOpeningSelectsTheFirstActiveItemRecipeWithTheAddLook) {
    StructureEntity& still = Still("Station.Still");
    StructureEntity& kettle = Still("Station.Kettle");
    // The still comes twice with the kettle between, so the last opening must choose again for a
    // station that has been shown before.
    const struct {
        StructureEntity* station;
        const char* selected;
    } openings[] = {
        {&still, "Station.Still.Water"}, {&kettle, "Station.Kettle.Water"}, {&still, "Station.Still.Water"}};
    // Before an opening, if the listener still holds the still's Water, Tea is selected in its
    // place. The still's next opening must then show Water by a new choice and not by a selection
    // left over.
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.selected);
        // A selection made on the screen does not outlive it.
        if (listener.SelectedBlueprint().Value() == "Station.Still.Water")
            parts.queue.Select(*still.blueprints().GetById(Blueprints::BlueprintId("Station.Still.Tea")),
                               Blueprints::ECanProduce::Success);
        Open(*opening.station);
        EXPECT_EQ(listener.SelectedBlueprint().Value(), opening.selected);
        // The listener and the queue each hold a selection; both must name the same recipe, or a
        // craft could start something other than what is shown.
        ASSERT_NE(parts.queue.Selected(), nullptr);
        EXPECT_EQ(parts.queue.Selected()->Id.Value(), opening.selected);
        Ui::Styles::UiButtonBehaviour* craft = Queue().Craft.Get();
        ASSERT_NE(craft, nullptr);
        ASSERT_NE(craft->_countText.Get(), nullptr);
        EXPECT_EQ(craft->_countText.Get()->Text(), "+");
        ASSERT_TRUE(craft->_image->GetSprite());
        // The picture is that of the recipe's result and not of the recipe: "Station.Still.Water"
        // makes "Station.Still.Bottle", which gives "Item:Station.Still.Bottle".
        EXPECT_EQ(craft->_image.Get()->GetSprite()->Name(), std::string(opening.selected) == "Station.Kettle.Water"
                                                                ? "Item:Station.Kettle.Bottle"
                                                                : "Item:Station.Still.Bottle");
        Close();
    }
}

TEST_F(UniqueScreen, ASecondStationRelinksTheWindowAtOnce) {
    StructureEntity& still = Still("Station.Still");
    StructureEntity& kettle = Still("Station.Kettle");
    Open(still);
    // Opened straight on the window object with no frame after it, so the new link must be in
    // place when Open returns. The element found is still the one under the same name.
    scene.container.Resolve<Stations::Ui::UniqueStationWindow>().Open(&kettle);
    EXPECT_EQ(Element("")->linkStructure().Id, kettle.id().Value);
    EXPECT_EQ(Element("")->linkStructure().Name, "Base.Station.Kettle");
}

TEST_F(UniqueScreen, HidingAsksForAPlainSaveAndStopsTheRefresh) {
    StructureEntity& still = Still("Station.Still");
    Open(still);
    // Opening and showing must not save, so the request found after the close belongs to the
    // hiding.
    EXPECT_TRUE(saves.requests.empty());
    Close();
    // The comparison covers number and kind together: exactly one request, carrying false.
    EXPECT_EQ(saves.requests, (std::vector<bool>{false}));
    EXPECT_FALSE(presenter.IsActive.Value());
}

TEST_F(UniqueScreen, CraftAndClaimGoThroughTheStationsProcessor) {
    StructureEntity& still = Still("Station.Still");
    Open(still);
    // No recipe is tapped first: the craft uses what the opening selected, Water.
    listener.OnCraft();
    ASSERT_EQ(parts.Queue(still).size(), 1u);
    EXPECT_EQ(parts.Queue(still)[0].Blueprint.Value(), "Station.Still.Water");
    // Unlocking opens nothing directly here; it leaves one deferred message of the slot window's
    // type, which is counted.
    listener.OnUnlock();
    EXPECT_EQ(
        GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::StationAdditionalSlotWindow).Count(),
        1);
}

TEST_F(UniqueScreen, AStationDestroyedWhileShownIsForgottenNotTakenForTheStationMadeInItsPlace) {
    StructureEntity& still = Still("Station.Still");
    Open(still);
    // The listener was given this station when the screen opened, and the window is not closed, so
    // the listener learns of the loss only through the entity.
    still.Destroy();
    // Made straight after the destroy, so it can take the freed place. A listener that trusted a
    // bare pointer would then act on this station.
    StructureEntity& other = Still("Station.Other");

    // Each entry point is tried, since each one looks for the station on its own account. None may
    // throw, touch the new station's queue or leave a message.
    listener.OnCraft();
    listener.OnClaim(0);
    listener.OnUnlock();
    listener.Reselect();
    EXPECT_TRUE(parts.Queue(other).empty());
    EXPECT_EQ(
        GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::StationAdditionalSlotWindow).Count(),
        0);
}

TEST_F(UniqueScreen, AStationWithoutAnActiveItemRecipeShowsWithNothingSelectedAndOneError) {
    // Its one recipe is inactive, so the choice at opening runs out of candidates. The station is
    // built by hand because Still() always adds active ones.
    StructureEntity& empty = parts.Station(
        Definition("Station.Empty", {Recipe("Empty.Old", {"Old"}, 0, false)}, Stations::EStationType::Unique));
    empty.AddId(InstanceId{nextId++});
    // Starts after the station is made, so that only errors from the opening and later are
    // counted.
    Platform::LogCapture capture;
    Open(empty);
    EXPECT_EQ(Top(), "UniqueStation");
    EXPECT_TRUE(listener.SelectedBlueprint().Value().empty());
    // Must stop the test if it fails: the loop below keeps the answer of the last error line only,
    // which is right just when there is one.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    bool named = false;
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Error) named = line.text.find("Station.Empty") != std::string::npos;
    EXPECT_TRUE(named);
    // With nothing selected and an empty queue both calls must do nothing, and an exception from
    // either would fail the test.
    listener.OnCraft();
    listener.OnClaim(0);
    EXPECT_TRUE(parts.Queue(empty).empty());
    Close();
}

} // namespace

} // namespace UniqueStationScreenTest
