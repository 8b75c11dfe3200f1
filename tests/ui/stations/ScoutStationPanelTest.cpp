// The scout station's panel in a window of its own: the state chosen in list order and switched in
// the same tick, the player's actions routed to the current state, the elements built once, the
// advert boost, the slot editor and the slot looks; the station let go; the choice of a search
// while none runs.

#include "ui/stations/ScoutStationPanel.h"

#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/stations/ScoutSearchChoiceState.h"
#include "ui/stations/ScoutStationWindow.h"
#include "ui/stations/StationPanelWindow.h"
#include "ui/stations/StationUiFixture.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/keys/EStationType.h"
#include "world/stations/scout/ScoutStation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ScoutStationPanelTest {
namespace {

using namespace StationUiTests;
using Advertising::EShowResult;
using Stations::Ui::EScoutSlotState;
using Stations::Ui::ScoutSlotElementBehaviour;
using Stations::Ui::ScoutStationPanel;
using Stations::Ui::ScoutStationQueuePanel;
using Ui::Styles::ETextType;

// Keeps what each step was asked, in one log shared by all states.
class FakeState final : public Stations::Ui::IScoutStationState {
public:
    using Injection = Platform::Di::Interfaces<Stations::Ui::IScoutStationState>;

    // The name opens each line this state writes, so one list shows the order of calls across
    // several states.
    FakeState(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    // A missing station is logged as none. The queue panel is kept so a test can check that it is
    // the same instance the container gives out.
    void SetStation(StructureEntity* station, ScoutStationQueuePanel& slots,
                    Stations::Ui::ScoutStationPanelView&) override {
        Write("SetStation " + (station != nullptr ? station->id().Value.ToString() : std::string("none")));
        queue = &slots;
    }
    void Clear() override { Write("Clear"); }
    // Answers without writing to the log, so the expected lists hold only the steps a state was
    // told to take.
    bool IsActual() const override { return actual; }
    void OnSelect(ItemsEntity& item) override { Write("Select " + std::to_string(item.level().Value)); }
    void OnClick(std::int32_t index) override { Write("Click " + std::to_string(index)); }
    void OnAccept() override { Write("Accept"); }
    void Enter() override { Write("Enter"); }
    // Keeps forced and plain refreshes apart in the log; a tick of the current state is expected
    // to give the plain one.
    void Refresh(bool force) override { Write(force ? "Refresh force" : "Refresh"); }
    void Exit() override { Write("Exit"); }

    bool actual = false;
    ScoutStationQueuePanel* queue = nullptr;

private:
    void Write(const std::string& line) { _log.push_back(_name + " " + line); }
    std::string _name;
    std::vector<std::string>& _log;
};

// Keeps the last advert's callback, for the test to answer.
class FakeAdvert final : public TradeImplementation::IRewardedAdvertise {
public:
    bool IsReady() const override { return true; }
    // Gives no answer yet. The callback waits until the test calls it with a result, so the test
    // decides when the advert ends and how. A further Show replaces the callback that is waiting.
    void Show(ShowCallback callback) override { pending = std::move(callback); }
    ShowCallback pending;
};

// A label's writer that keeps the last key it was given.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    void Refresh() override {}
    // Keeps the second string and drops the first, as the two-argument SetKey does, so key reads
    // the same whichever of the calls a label makes.
    void Set(std::string, std::string given) override { key = std::move(given); }
    void SetKey(std::string_view, std::string_view given) override { key = std::string(given); }
    void SetKey(std::string_view given) override { key = std::string(given); }
    std::string key;
};

// Hands out a new writer for each request and keeps a share of it in order of creation. The
// fixture constructs the slot labels in slot order, which lets a test reach slot 0's key through
// made[0].
class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string, std::string) override {
        made.push_back(std::make_shared<KeyWriter>());
        return made.back();
    }
    std::vector<std::shared_ptr<KeyWriter>> made;
};

// The least a window needs to carry the panel: it adds the panel as its controller and passes on
// the station it is opened with.
class ScoutPanelWindow final : public Tarvesk::Windows::AWindow,
                               public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;
    const std::string& Name() const override { return _name; }
    // Dereferences both the panel and the station, so AddControllers must have run before and the
    // caller must give a station that is not null.
    void Open(StructureEntity* const& station) override { _panel->SetStation(*station); }

protected:
    void AddControllers() override { _panel = &AddController<ScoutStationPanel>(); }

private:
    std::string _name = "Scout";
    ScoutStationPanel* _panel = nullptr;
};

// Shows the panel in a window opened through a windows controller, with three fake states behind
// it. Tests drive it by Open, Tick and clicks, and read the outcome from the shared log, the view
// or the station. The view pointer is null until the panel's template has been built, so Slot and
// other uses of the view need Open first.
class ScoutPanel : public ::testing::Test {
protected:
    ScoutPanel() {
        // Every colour role its own colour, so a slot's colour reads back as its role.
        for (std::int32_t i = 0; i <= 15; ++i)
            style.WindowStyle.LabelStyles.push_back(
                {static_cast<ETextType>(i), Platform::Color{static_cast<float>(i) / 16.0f, 0, 0, 1}});
        // Runs when the panel's object is made from its address. It captures the fixture to
        // publish the view, and gives the slot labels their key writers in the same step, before a
        // state can change a label.
        scene.engine.assets.RegisterTemplate(
            std::string(Stations::Ui::ScoutStationPanelAddress), [this](Platform::Engine::SceneObject& object) {
                view = &Stations::Ui::BuildScoutStationPanelView(object, scene.tweens, scene.scheduler, style);
                for (const auto& slot : view->Queue->Slots) slot->_buttonLabel->Construct(writers);
            });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.BindInstance<Ui::IIconDatabase>(parts.icons);
        container.BindInstance<Zelk::Analytics::IAnalytics>(parts.analytics);
        container.BindInstance<TradeImplementation::IRewardedAdvertise>(advert);
        // The order of binding is the order of the panel's list, so when several states apply,
        // first wins over second and second over third.
        for (FakeState* state : {&first, &second, &third}) container.BindInstance(*state);
        container.Bind<ScoutStationQueuePanel>();
        scene.BindPanel<ScoutStationPanel>(std::string(Stations::Ui::ScoutStationPanelAddress));
        container.Bind<Support::Windows::MainWindow>();
        container.Bind<ScoutPanelWindow>();
        OpenMainWindow(scene, controller);
        scout = &parts.Station(StationTests::Definition("Station.Scout.Dog", {}, Stations::EStationType::Scout), 1);
        // The states log the station by this id, which is where the #42 in the expected lines
        // comes from.
        scout->AddId(InstanceId{42});
    }
    // Ends the scene while everything it works with is still there. As the first member, scene
    // would otherwise be destroyed last, after the controller, the station parts and the states.
    ~ScoutPanel() override { scene.EndScene(); }

    // Opens the window and runs frames until it has settled. An error logged so far fails the test
    // without stopping it. The captured lines are then dropped, so a later Open in the same test
    // reports only what came after this one.
    void Open() {
        opener.OpenWindow<ScoutPanelWindow, StructureEntity*>(scout, Tarvesk::Windows::EOpenWindowType::Default);
        scene.Frames(20);
        for (const auto& line : scene.capture.Lines())
            if (line.level >= Platform::ELogLevel::Error) ADD_FAILURE() << line.text;
        scene.capture.Clear();
    }
    // Runs the way back to its end and a few frames more. The panel is hidden by this but not
    // destroyed: Panel still resolves it and the next Open shows it again.
    void Close() {
        RunTransition(scene, controller.OnBack());
        scene.Frames(5);
    }
    ScoutStationPanel& Panel() { return scene.container.Resolve<ScoutStationPanel>(); }
    ScoutStationQueuePanel& Queue() { return scene.container.Resolve<ScoutStationQueuePanel>(); }
    ScoutSlotElementBehaviour& Slot(std::size_t i) { return *view->Queue.Get()->Slots[i].Get(); }
    // Matches the end of the name only, so a test need not know the path of the window the element
    // stands in. It reads the name of every entity in the context, so each of them must have one.
    int ElementsEndingIn(const std::string& suffix) {
        int count = 0;
        for (DuderoEntity* element : scene.dudero.GetEntities()) {
            const std::string& name = element->name().Value;
            // The length is checked first because the subtraction is unsigned: a name of 10
            // characters against a suffix of 13 would wrap to a huge start position, and compare
            // would throw.
            if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++count;
        }
        return count;
    }
    std::vector<std::string> TakeLog() {
        // A vector that was moved from has no promised content, so it is cleared as well. The
        // states hold a reference to this very vector, which is why it is emptied in place.
        std::vector<std::string> taken = std::move(log);
        log.clear();
        return taken;
    }

    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Dudero::WindowOpenerFacade opener{controller};
    StationUiWorld parts{&scene.dudero};
    ItemsContext items;
    Ui::Styles::StyleConfig style;
    KeyWriters writers;
    FakeAdvert advert;
    // Declared before the three states, which keep a reference to it, so it is built before them
    // and destroyed after them.
    std::vector<std::string> log;
    FakeState first{"first", log};
    FakeState second{"second", log};
    FakeState third{"third", log};
    Stations::Ui::ScoutStationPanelView* view = nullptr;
    StructureEntity* scout = nullptr;
};

TEST_F(ScoutPanel, EveryStateGetsTheStationAndTheFirstActualOneInListOrderIsEntered) {
    second.actual = true;
    third.actual = true;
    EXPECT_FALSE(Panel().Available());
    Open();
    // All three states get the station before any is entered, whether they apply or not. Both
    // second and third apply here, and third is passed over because it comes later in the list.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first SetStation #42", "second SetStation #42",
                                                   "third SetStation #42", "second Enter"}));
    EXPECT_EQ(Panel().CurrentState(), &second);
    EXPECT_TRUE(Panel().Available());
    EXPECT_EQ(Panel().Order(), 50);
    EXPECT_EQ(first.queue, &Queue());
}

TEST_F(ScoutPanel, AStateThatStopsApplyingIsLeftAndTheNextEnteredInTheSameTick) {
    second.actual = true;
    third.actual = true;
    Open();
    TakeLog();
    // Ticked by hand: the frames run by Open do not reach the states, as the log of the test above
    // ends with Enter and has no Refresh.
    Panel().Tick();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"second Refresh"}));
    second.actual = false;
    Panel().Tick();
    // The state just entered is not refreshed in the same tick, so the switch gives two lines and
    // no more.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"second Exit", "third Enter"}));
    EXPECT_EQ(Panel().CurrentState(), &third);
    // None applies any more: the panel has no state and the frames do nothing.
    third.actual = false;
    Panel().Tick();
    Panel().Tick();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"third Exit"}));
    EXPECT_EQ(Panel().CurrentState(), nullptr);
}

TEST_F(ScoutPanel, SelectionsTheAcceptButtonAndSlotTapsGoToTheCurrentStateOnly) {
    first.actual = true;
    Open();
    TakeLog();
    ItemsEntity& bone = *items.CreateEntity();
    // The level serves as a mark that shows in the log which item reached the state, here as
    // Select 9.
    bone.AddLevel(9);
    Panel().OnSelect(bone);
    // Leaves no line: the expected log goes straight from the selection to the accept button.
    Panel().OnDeselect();
    view->AcceptButton->Button->Click();
    Slot(2).Button()->Click();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first Select 9", "first Accept", "first Click 2"}));
    // With no state applying, the same actions reach nobody.
    first.actual = false;
    // The panel learns only on a tick that first no longer applies. The Exit this logs is thrown
    // away below, so the final check covers just the three actions after it.
    Panel().Tick();
    TakeLog();
    Panel().OnSelect(bone);
    view->AcceptButton->Button->Click();
    Slot(0).Button()->Click();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ScoutPanel, HidingClearsEveryStateAndLeavesTheCurrentOne) {
    second.actual = true;
    Open();
    TakeLog();
    Close();
    // Clear reaches the states that were never entered too, and it comes before the current
    // state's Exit. A state's Exit must therefore work after its Clear.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"first Clear", "second Clear", "third Clear", "second Exit"}));
    EXPECT_FALSE(Panel().Available());
    EXPECT_EQ(Panel().CurrentState(), nullptr);
    Panel().Tick();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ScoutPanel, TheSlotsTheAcceptButtonAndTheAdvertButtonGetElementsOnce) {
    // Shown twice on purpose: a panel that built its elements at each showing would be counted
    // twice below.
    Open();
    Close();
    Open();
    for (std::size_t i = 0; i < Stations::Ui::ScoutSearchSlots; ++i) {
        const std::string name = ".Panel.SearchSlot" + std::to_string(i);
        EXPECT_EQ(ElementsEndingIn(name), 1) << name;
    }
    // The slots are numbered 0 to 3, so a 4 would be a fifth one.
    EXPECT_EQ(ElementsEndingIn(".Panel.SearchSlot4"), 0);
    EXPECT_EQ(ElementsEndingIn(".Panel.Accept"), 1);
    EXPECT_EQ(ElementsEndingIn(".Panel.AdButton"), 1);
    EXPECT_EQ(Queue().GetSlotsCount(), 4);
    // Only the panel makes a slot's element.
    EXPECT_THROW(Slot(0).BuildHierarchy(scene.dudero, nullptr), Platform::Exception);
}

TEST_F(ScoutPanel, OnlyAFinishedAdvertBoostsTheFirstSearchNotComplete) {
    struct Case {
        const char* name;
        EShowResult result;
        double boost;
        std::size_t events;
    };
    // Only a finished advert adds the 1800.0 and sends an event. The other three results must
    // leave both the queue and the analytics alone.
    const Case cases[] = {{"finished", EShowResult::Finished, 1800.0, 1},
                          {"skipped", EShowResult::Skipped, 0.0, 0},
                          {"failed", EShowResult::Failed, 0.0, 0},
                          {"none", EShowResult::None, 0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& queue = parts.Queue(*scout);
        // The cases share one fixture, so each fills the queue anew and closes the window at its
        // end. Otherwise the boost from the first case would still be there in the second.
        queue.clear();
        queue.push_back({Blueprints::BlueprintId("Search.Done"), 0.0, 0.0, true});
        // The boost must pass over the completed search before this one, go on top of the 30.0
        // already here to make 1830.0, and leave the search after it at 0.0.
        queue.push_back({Blueprints::BlueprintId("Search.Bones"), 0.0, 30.0, false});
        queue.push_back({Blueprints::BlueprintId("Search.Rope"), 0.0, 0.0, false});
        Open();
        // Emptied after the window is open, so only calls made from the click on are counted.
        parts.sent.calls.clear();
        view->AdButton->Button->Click();
        ASSERT_TRUE(advert.pending);
        advert.pending(c.result);
        EXPECT_EQ(parts.Queue(*scout)[0].BoostedDuration, 0.0);
        EXPECT_EQ(parts.Queue(*scout)[1].BoostedDuration, 30.0 + c.boost);
        EXPECT_EQ(parts.Queue(*scout)[2].BoostedDuration, 0.0);
        std::size_t events = 0;
        for (const std::string& call : parts.sent.calls) {
            // Other analytics calls are allowed and passed over. Those about adverts must name the
            // station and the search that was boosted.
            if (call.find("Ads") == std::string::npos) continue;
            ++events;
            EXPECT_NE(call.find("StationSkipTime"), std::string::npos) << call;
            EXPECT_NE(call.find("Station.Scout.Dog"), std::string::npos) << call;
            EXPECT_NE(call.find("Search.Bones"), std::string::npos) << call;
        }
        EXPECT_EQ(events, c.events);
        Close();
    }
}

TEST_F(ScoutPanel, AnAdvertWithEveryEarlierSearchCompleteAddsNothing) {
    parts.Queue(*scout).push_back({Blueprints::BlueprintId("Search.Done"), 0.0, 0.0, true});
    Open();
    parts.sent.calls.clear();
    // Hands the result to the panel directly, without the button. The only search in the queue is
    // complete, so even a finished advert finds nothing to boost and sends no event.
    Panel().OnAdvertResult(EShowResult::Finished);
    EXPECT_EQ(parts.Queue(*scout)[0].BoostedDuration, 0.0);
    EXPECT_TRUE(parts.sent.calls.empty());
}

TEST_F(ScoutPanel, TheSlotEditorRefusesAnEditBegunWhileAnotherIsOpen) {
    Open();
    ScoutStationQueuePanel& queue = Queue();
    // SetSlot opens an edit and Apply closes it. This one is left open so that the next SetSlot
    // has to be refused.
    queue.SetSlot(0, EScoutSlotState::Active);
    try {
        queue.SetSlot(1, EScoutSlotState::Active);
        ADD_FAILURE() << "a second edit began";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "oopos");
    }
    // The refusal leaves the first edit open, so it has to be closed before the next SetSlot can
    // begin.
    queue.Apply();
    // Two numbers are shown as a range, 2 and 5 giving 2-5, while one number stands alone. Without
    // a number the searching slot below keeps its question mark.
    queue.SetSlot(1, EScoutSlotState::Active).SetIcon("Bone", 2, 5).Apply();
    EXPECT_EQ(Slot(1).CountLabel()->Text(), "2-5");
    queue.SetSlot(2, EScoutSlotState::ReadyToClaim).SetIcon("Rope", 3).Apply();
    EXPECT_EQ(Slot(2).CountLabel()->Text(), "3");
    queue.SetSlot(3, EScoutSlotState::InProgressNow).SetIcon("Stick").SetProgress(0.25f).Apply();
    EXPECT_EQ(Slot(3).CountLabel()->Text(), "?");
    EXPECT_FLOAT_EQ(Slot(3)._progress->Value(), 0.25f);
    // An item's icon takes the place of the slot's own picture.
    EXPECT_EQ(Slot(1)._icon->GetSprite(), parts.icons.Find(std::string("Bone")));
    EXPECT_TRUE(Slot(1)._icon->Owner().ActiveSelf());
    EXPECT_FALSE(Slot(1)._slotIcon->Owner().ActiveSelf());
    // Steps outside an edit and slots the queue lacks are faults of the state that draws.
    EXPECT_THROW(queue.SetIcon("Bone"), Platform::Exception);
    EXPECT_THROW(queue.SetProgress(1.0f), Platform::Exception);
    // The last slot has index 3, so 4 is the first one out of range.
    EXPECT_THROW(queue.SetSlot(4, EScoutSlotState::Active), Platform::ArgumentOutOfRangeException);
    // A SetSlot that throws for a bad index must not leave an edit open, or the next valid one
    // would be refused.
    EXPECT_FALSE(queue.IsEditing());
}

TEST_F(ScoutPanel, AClearedQueueHearsNoSlotTaps) {
    first.actual = true;
    Open();
    TakeLog();
    // Only the queue is cleared. The state first is still the panel's current one, so the silence
    // after the tap is the queue's doing.
    Queue().Clear();
    Slot(1).Button()->Click();
    EXPECT_TRUE(TakeLog().empty());
}

// The panel outlives the scene's entities: holding the station past their end is a leak the scene reports.
TEST_F(ScoutPanel, ADisposedPanelNoLongerHoldsTheStationItShowed) {
    Open();
    ASSERT_EQ(Panel().Station(), scout);
    // Checks that the panel's name is listed while it holds the station. Without this, its absence
    // after Dispose would prove nothing.
    ASSERT_NE(scout->OwnerNames().find("ScoutStationPanel"), std::string::npos);
    Panel().Dispose();
    EXPECT_EQ(Panel().Station(), nullptr);
    EXPECT_EQ(scout->OwnerNames().find("ScoutStationPanel"), std::string::npos);
}

TEST_F(ScoutPanel, AStationDestroyedWhileShownIsLetGo) {
    Open();
    ASSERT_NE(scout->OwnerNames().find("ScoutStationPanel"), std::string::npos);
    // The window stays open and neither Close nor Dispose is called, so the panel itself has to
    // notice that its station is gone.
    scout->Destroy();
    EXPECT_EQ(Panel().Station(), nullptr);
    // With the station gone, a tick must still pass without an error.
    Panel().Tick();
}

TEST_F(ScoutPanel, EachStateGivesTheSlotItsLook) {
    // The picture a state gives the slot. Unchanged means the item's icon stays in view and the
    // slot's own picture stays hidden.
    enum Image { Unchanged, Lock, Available, NotAccept };
    // One state and the look it must give. A null key means the label's key is not touched, and
    // imageColor is compared only when image is not Unchanged.
    struct Row {
        EScoutSlotState state;
        bool count, buttonImage, progress;
        ETextType label;
        const char* key;
        Image image;
        ETextType imageColor;
    };
    const ETextType none = ETextType::None;
    const ETextType gray = ETextType::GrayB7B7B7;
    const Row rows[] = {
        {EScoutSlotState::None, false, false, false, none, nullptr, Unchanged, none},
        {EScoutSlotState::Locked, false, false, false, ETextType::Orange, "Ui.Scout.Buttons.Open", Lock,
         ETextType::Orange},
        {EScoutSlotState::Available, false, false, false, none, nullptr, Available, gray},
        {EScoutSlotState::NotAvailable, false, false, false, none, nullptr, Lock, gray},
        {EScoutSlotState::SelectedToAdd, true, true, false, ETextType::Black, "Ui.Scout.Buttons.Add", Available,
         ETextType::Orange},
        {EScoutSlotState::Active, true, false, false, ETextType::Red, "Ui.Scout.Buttons.Remove", Unchanged, none},
        {EScoutSlotState::InProgressWait, true, false, false, gray, "Ui.Scout.Buttons.Wait", Unchanged, none},
        {EScoutSlotState::InProgressNow, true, false, true, gray, "Ui.Scout.Buttons.Search", Unchanged, none},
        {EScoutSlotState::InProgressComplete, true, false, false, ETextType::Orange, "Ui.Scout.Buttons.Found",
         Unchanged, none},
        {EScoutSlotState::ReadyToClaim, true, true, false, ETextType::Black, "Ui.Scout.Buttons.Claim", Unchanged, none},
        {EScoutSlotState::ReadyToClaimNoFreeSpace, true, false, false, ETextType::Red, "Ui.Scout.Buttons.NoSpace",
         Unchanged, none},
        {EScoutSlotState::SelectedNotAccepted, false, false, false, ETextType::Red, "Ui.Scout.Buttons.NotAccept",
         NotAccept, ETextType::Red},
    };
    Open();
    ScoutSlotElementBehaviour& slot = Slot(0);
    const auto writer = [this](std::size_t i) { return writers.made.at(i); };
    for (const Row& row : rows) {
        SCOPED_TRACE(Stations::Ui::ToString(row.state));
        // From an item shown with a count, so what a look leaves alone is seen to stay.
        slot.SetIcon(parts.icons.Find(std::string("Bone")));
        slot.SetCount("7");
        // A mark no state writes, so a state without a key of its own can be seen to have left the
        // old one alone.
        writer(0)->key = "before";
        slot.SetState(row.state);
        EXPECT_EQ(slot.State(), row.state);
        EXPECT_EQ(slot._countLabel->Owner().ActiveSelf(), row.count);
        EXPECT_EQ(slot._buttonImage.Get()->Owner().ActiveSelf(), row.buttonImage);
        EXPECT_EQ(slot._progress->Owner().ActiveSelf(), row.progress);
        EXPECT_EQ(slot._label->Type, row.label);
        EXPECT_EQ(writer(0)->key, row.key != nullptr ? row.key : "before");
        // These two states replace the count with a question mark. The others keep the 7, even
        // those that hide the label: Locked switches it off but its text is still 7.
        const bool question =
            row.state == EScoutSlotState::InProgressWait || row.state == EScoutSlotState::InProgressNow;
        EXPECT_EQ(slot.CountLabel()->Text(), question ? "?" : "7");
        // Nothing of the slot's own picture was set, so there is no sprite or colour to compare
        // and the row ends here.
        if (row.image == Unchanged) {
            EXPECT_TRUE(slot._icon.Get()->Owner().ActiveSelf());
            EXPECT_FALSE(slot._slotIcon.Get()->Owner().ActiveSelf());
            continue;
        }
        // Some states share a sprite and differ only in colour: Locked and NotAvailable both show
        // the lock, one in orange and the other in gray. That is why the colour role is checked as
        // well.
        const Platform::Ui::SpriteRef& sprite = row.image == Lock        ? slot._lockIcon
                                                : row.image == Available ? slot._availableIcon
                                                                         : slot._notAcceptIcon;
        EXPECT_EQ(slot._slotIcon.Get()->GetSprite(), sprite);
        EXPECT_TRUE(slot._slotIcon.Get()->Owner().ActiveSelf());
        EXPECT_FALSE(slot._icon.Get()->Owner().ActiveSelf());
        EXPECT_EQ(slot._slotIconColor->Type, row.imageColor);
    }
    try {
        // The table above covers twelve states, and 12 is the first value after them. The -1 below
        // tries the other end of the range.
        slot.SetState(static_cast<EScoutSlotState>(12));
        ADD_FAILURE() << "a state past the enumeration was taken";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "state");
    }
    EXPECT_THROW(Stations::Ui::LookOf(static_cast<EScoutSlotState>(-1)), Platform::ArgumentOutOfRangeException);
}

// A give that takes everything: the searches here are chosen and queued, never claimed.
class TakesAll final : public Storekeeper::PickingUp::IGiveStrategy {
public:
    bool CanGive(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    bool TryGive(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    // The receiver is named as its own agent, so the out parameter holds an id whenever the call
    // reports success.
    bool TryGive(InstanceId receiver, const Zelk::Storekeeper::ItemId&, std::int32_t, InstanceId& agent) override {
        agent = receiver;
        return true;
    }
};

// The choice of a search, drawn on the panel's slots: a dog house whose one search finds tape.
class SearchChoice : public ScoutPanel {
protected:
    // Opens the panel first, since the state draws on its slots and the view does not exist before
    // that. None of the fake states applies, so none is entered. The real state is driven by the
    // tests directly and has a station of its own, not the one the panel shows.
    SearchChoice() {
        Open();
        dogHouse = &parts.Station(StationTests::Definition("Station.DogHouse",
                                                           {StationTests::Recipe("Search.Tape", {"DuctTape"})},
                                                           Stations::EStationType::Scout),
                                  1);
        // The state does not apply to a station that is not built, and Wished dereferences the
        // wish list, so the dog house gets both before the tests start.
        dogHouse->isBuilt(true);
        dogHouse->AddWishList(std::make_shared<std::vector<Blueprints::BlueprintId>>());
        // The station comes before Enter, in the same order in which the panel treats its states.
        state.SetStation(dogHouse, Queue(), *view);
        state.Enter();
    }
    ItemsEntity& Picked(const char* item) {
        ItemsEntity& entity = *items.CreateEntity();
        entity.AddItemId(Zelk::Storekeeper::ItemId(item));
        return entity;
    }
    // Draws before it reads, so a tap or a selection made just before is already in the slots'
    // states. It is therefore also a refresh of the state and not a plain look at it.
    std::vector<EScoutSlotState> Slots() {
        state.Refresh(false);
        std::vector<EScoutSlotState> states;
        for (std::size_t i = 0; i < Stations::Ui::ScoutSearchSlots; ++i) states.push_back(Slot(i).State());
        return states;
    }
    // Returns a copy of the list as it is now. It needs a living dog house, so it must not be
    // called once that has been destroyed.
    std::vector<Blueprints::BlueprintId> Wished() const { return *dogHouse->wishList().List; }

    static constexpr EScoutSlotState Free = EScoutSlotState::Available;
    TakesAll give;
    Stations::ScoutCraft craft{
        Stations::ScoutCraftNeeds{parts.clock, give, parts.umpire, parts.analytics, parts.statistics}};
    // Declared after craft, which it is given. Members of this class are destroyed before the base
    // fixture ends the scene, so the state goes while the queue panel and the view it was given
    // still exist.
    Stations::Ui::ScoutSearchChoiceState state{Stations::Ui::ScoutSearchChoiceStateNeeds{craft}};
    StructureEntity* dogHouse = nullptr;
};

TEST_F(SearchChoice, AnItemTheDogFindsIsOfferedInTheFirstFreeSlotWhoseTapWishesItsSearch) {
    EXPECT_TRUE(state.IsActual());
    EXPECT_EQ(Slots(), (std::vector<EScoutSlotState>{Free, Free, Free, Free}));
    // The dog house has one recipe and it yields DuctTape, so this item leads to Search.Tape. The
    // offer takes slot 0 as all four are free.
    state.OnSelect(Picked("DuctTape"));
    EXPECT_EQ(Slots(), (std::vector<EScoutSlotState>{EScoutSlotState::SelectedToAdd, Free, Free, Free}));
    state.OnClick(0);
    EXPECT_EQ(Wished(), (std::vector<Blueprints::BlueprintId>{Blueprints::BlueprintId("Search.Tape")}));
    // The tap turns the offer into a wish: the offer is used up and the slot goes from
    // SelectedToAdd to Active.
    EXPECT_FALSE(state.Offered().has_value());
    EXPECT_EQ(Slots(), (std::vector<EScoutSlotState>{EScoutSlotState::Active, Free, Free, Free}));
    // A wished slot's tap takes its search off again.
    state.OnClick(0);
    EXPECT_TRUE(Wished().empty());
    EXPECT_EQ(Slots(), (std::vector<EScoutSlotState>{Free, Free, Free, Free}));
}

TEST_F(SearchChoice, AnItemTheDogDoesNotFindOffersNothingAndTakesBackAnEarlierOffer) {
    state.OnSelect(Picked("DuctTape"));
    // No recipe of this dog house yields Rope. The offer made for the tape must go too, or a tap
    // would wish a search for an item that is no longer picked.
    state.OnSelect(Picked("Rope"));
    EXPECT_FALSE(state.Offered().has_value());
    EXPECT_EQ(Slots(), (std::vector<EScoutSlotState>{Free, Free, Free, Free}));
    // Taps on free slots, or outside the slots, wish nothing.
    for (std::int32_t index : {0, 1, 7, -1}) state.OnClick(index);
    EXPECT_TRUE(Wished().empty());
}

TEST_F(SearchChoice, AcceptQueuesTheWishedSearchesAndTheChoiceNoLongerApplies) {
    // With nothing wished yet, accepting must leave the queue empty.
    state.OnAccept();
    EXPECT_TRUE(parts.Queue(*dogHouse).empty());
    state.OnSelect(Picked("DuctTape"));
    state.OnClick(0);
    state.OnAccept();
    ASSERT_EQ(parts.Queue(*dogHouse).size(), 1u);
    EXPECT_EQ(parts.Queue(*dogHouse)[0].Blueprint, Blueprints::BlueprintId("Search.Tape"));
    EXPECT_TRUE(Wished().empty());
    // The accepted search has moved from the wish list to the queue, and a dog house with a search
    // in its queue offers no choice.
    EXPECT_FALSE(state.IsActual());
}

TEST_F(SearchChoice, ASearchTheQueueHasNoRoomForStaysWished) {
    // The same search may be wished more than once. The second offer stands in slot 1 because slot
    // 0 already holds the first wish.
    for (std::int32_t slot : {0, 1}) {
        state.OnSelect(Picked("DuctTape"));
        state.OnClick(slot);
    }
    ASSERT_EQ(Wished().size(), 2u);
    state.OnAccept(); // this dog house queues one search at a time
    EXPECT_EQ(parts.Queue(*dogHouse).size(), 1u);
    // Two were wished and one fitted, so exactly one is left. Emptying the whole list on accept
    // would lose it.
    EXPECT_EQ(Wished(), (std::vector<Blueprints::BlueprintId>{Blueprints::BlueprintId("Search.Tape")}));
}

TEST_F(SearchChoice, AnUnbuiltOrGoneDogHouseIsNoChoice) {
    dogHouse->isBuilt(false);
    EXPECT_FALSE(state.IsActual());
    // Set back so that the next check fails the choice for one reason only, the destruction, and
    // not because the house is unbuilt.
    dogHouse->isBuilt(true);
    dogHouse->Destroy();
    EXPECT_FALSE(state.IsActual());
    // The same three steps that queue a search on a living dog house must pass quietly here and
    // leave no offer behind.
    state.OnSelect(Picked("DuctTape"));
    state.OnClick(0);
    state.OnAccept();
    EXPECT_FALSE(state.Offered().has_value());
}

} // namespace

} // namespace ScoutStationPanelTest
