// A held finger becomes a hint request and the release withdraws it; the pressed element is kept by
// its id; the hold button's two callbacks.

#include "HintsWorld.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/guidance/hints/HintInputInputSystem.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/inventory/cells/CellPressAndSelection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::EUiType;
using Tests::Hints::HintsWorld;
using Ui::Hints::HintInputInputSystem;

class HintInputTest : public ::testing::Test, protected HintsWorld {
protected:
    // The reactive pass, then the frame's tick, as the kernel runs them.
    void Frame() {
        // Execute takes the press and release records, and Tick turns a held press into a request.
        // In this order a press becomes a request within one frame, and a release cancels it
        // before the tick can make it.
        system.Execute();
        system.Tick();
    }
    // Replace sets the record whether or not one is already there, so a test may press the same
    // element repeatedly. The event data is left empty.
    static void Down(DuderoEntity& element) { element.ReplacePointerDown({}); }
    static void Up(DuderoEntity& element) { element.ReplacePointerUp({}); }

    // The system gets the dudero context of the HintsWorld base, which is constructed before this
    // member.
    HintInputInputSystem system{{dudero}};
};

TEST_F(HintInputTest, APressRequestsOnTheFirstTickAndTheReleaseWithdrawsIt) {
    DuderoEntity& a = Element("A", EUiType::Button);
    Down(a);
    system.Execute();
    EXPECT_FALSE(a.hasPointerDown()) << "the press record is taken";
    // After Execute alone the press is only remembered. The tests use this gap between the two
    // passes to slip in a release or a destruction.
    EXPECT_FALSE(a.isShowHint()) << "no request before the tick";
    system.Tick();
    EXPECT_TRUE(a.isShowHint());
    EXPECT_TRUE(system.Showed());

    a.isHint(true); // a show system put the hint up
    Up(a);
    Frame();
    EXPECT_FALSE(a.hasPointerUp());
    EXPECT_FALSE(a.isShowHint());
    // The release takes down Hint as well as the request, although another system is the one that
    // sets Hint.
    EXPECT_FALSE(a.isHint());
    EXPECT_EQ(system.Target(), nullptr);
}

TEST_F(HintInputTest, PressingBAfterAOnlyRequestsB) {
    DuderoEntity& a = Element("A", EUiType::Button);
    DuderoEntity& b = Element("B", EUiType::Label);
    Down(a);
    Frame();
    ASSERT_TRUE(a.isShowHint());
    // A is still held: no release comes between the two presses, so it is the new press that has
    // to withdraw A's request.
    Down(b);
    Frame();
    EXPECT_FALSE(a.isShowHint());
    EXPECT_TRUE(b.isShowHint());
    EXPECT_EQ(system.Target(), &b);
}

TEST_F(HintInputTest, ReleaseBeforeTheTickMakesNoRequest) {
    DuderoEntity& a = Element("A", EUiType::Button);
    Down(a);
    // Only the reactive pass runs, which leaves A pressed but not yet requested. The release is
    // then taken by the Execute in Frame, before its Tick, so the tick finds nothing held.
    system.Execute();
    Up(a);
    Frame();
    EXPECT_FALSE(a.isShowHint());
    EXPECT_EQ(system.Target(), nullptr);
}

TEST_F(HintInputTest, AWindowChangeWhileHeldWithdrawsTheHint) {
    DuderoEntity& a = Element("A", EUiType::Button);
    Down(a);
    Frame();
    a.isHint(true);
    // A null window is a valid argument; the change itself ends the hold, whichever window comes
    // next.
    system.OnWindowChange(nullptr);
    EXPECT_FALSE(a.isShowHint());
    EXPECT_FALSE(a.isHint());
    EXPECT_EQ(system.Target(), nullptr);
    system.OnWindowChange(nullptr); // nothing held: nothing happens
}

TEST_F(HintInputTest, ATaskElementMakesNoRequestAndKeepsItsRecords) {
    DuderoEntity& task = Element("Task", EUiType::Task);
    Down(task);
    Frame();
    // The press record stays on a task element, unlike on a button, where Execute removes it.
    // Another reader can still find it.
    EXPECT_TRUE(task.hasPointerDown());
    EXPECT_FALSE(task.isShowHint());
    EXPECT_EQ(system.Target(), nullptr);
}

TEST_F(HintInputTest, BothRecordsAtOnceAreAReleaseThatKeepsThePointerDown) {
    DuderoEntity& a = Element("A", EUiType::Button);
    Down(a);
    Frame();
    ASSERT_TRUE(a.isShowHint());
    // The first press record was consumed by the frame above, so this is a new one, set together
    // with the release before the system runs again.
    Down(a);
    Up(a);
    system.Execute();
    EXPECT_FALSE(a.hasPointerUp());
    // The release wins and is the only record taken; the press stays on the element and does not
    // start a new hold in this pass.
    EXPECT_TRUE(a.hasPointerDown());
    EXPECT_FALSE(a.isShowHint());
    EXPECT_EQ(system.Target(), nullptr);
}

// The mend: the held element goes away while the finger is down.
TEST_F(HintInputTest, AHeldElementDestroyedIsLetGoAsGone) {
    // Two ways of letting go are tried, a release from another element and a window change. Each
    // round uses its own names, so no element of one round is mistaken for one of the other.
    for (const bool byWindow : {false, true}) {
        DuderoEntity& a = Element(byWindow ? "A1" : "A2", EUiType::Button);
        DuderoEntity& other = Element(byWindow ? "O1" : "O2", EUiType::Button);
        Down(a);
        Frame();
        a.Destroy();
        // Target is resolved through the id at the time of the call, so it turns null as soon as
        // the element is destroyed, before any pass has run.
        EXPECT_EQ(system.Target(), nullptr) << byWindow;
        if (byWindow) {
            system.OnWindowChange(nullptr);
        } else {
            Up(other); // a release reported by another element
            Frame();
        }
        // The system must also forget that it had shown something, although the element it showed
        // can no longer be reached.
        EXPECT_FALSE(system.Showed()) << byWindow;
        // The next press works as ever.
        Down(other);
        Frame();
        EXPECT_TRUE(other.isShowHint()) << byWindow;
        // Released again so that the next round begins with nothing held.
        Up(other);
        Frame();
    }
}

TEST_F(HintInputTest, AnElementGoneBeforeItsFirstTickIsForgotten) {
    DuderoEntity& a = Element("A", EUiType::Button);
    Down(a);
    system.Execute();
    // The element is destroyed between being remembered and its first tick, so Tick has to cope
    // with an id that resolves to nothing.
    a.Destroy();
    system.Tick();
    EXPECT_FALSE(system.Showed());
    EXPECT_EQ(system.Target(), nullptr);
}

// A cell reports its press only after its countdown; the hint input then takes the record.
TEST_F(HintInputTest, ACellsPressIsTakenOnceTheCountdownEnds) {
    DuderoEntity& cell = Element("Cell", EUiType::InventoryCell);
    // The cell system works on the same context, and only here: it turns the cell's preliminary
    // record into the pointer-down record that the hint input reads.
    Ui::InventoryUi::SetPointerDownSystem cells{dudero};
    cell.AddBeforePointerDown(Ecs::Duderos::PointerEventDataRef{}, 0);
    // The loop is bounded at three runs, so a countdown that does not end shows up as a failed
    // assertion and not as an endless test.
    for (int run = 0; run < 3 && !cell.hasPointerDown(); ++run) cells.Execute();
    ASSERT_TRUE(cell.hasPointerDown());
    Frame();
    EXPECT_FALSE(cell.hasPointerDown()) << "consumed";
    EXPECT_TRUE(cell.isShowHint());
    Up(cell);
    Frame();
    EXPECT_FALSE(cell.hasPointerUp()) << "consumed";
    EXPECT_FALSE(cell.isShowHint());
}

// --- The interface components ---

class HintElementsTest : public ::testing::Test, protected HintsWorld {
protected:
    HintElementsTest() { engine.host.AddScene("Ui"); }

    Support::Engine::HeadlessEngine engine;
    // The scheduler reads the engine's clock and is therefore declared after the engine.
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
};

TEST_F(HintElementsTest, AButtonReportsPressesAndEndsThemOnExitAndDisable) {
    auto& object = engine.host.CreateObject("Claim");
    auto& button = object.AddBehaviour<Ui::Hints::UiButtonElement>();
    DuderoEntity& element = *button.BuildHierarchy(dudero, root);
    // The element's name is the parent's name, a dot and the object's name.
    EXPECT_EQ(element.name().Value, "Root.Claim");
    EXPECT_EQ(element.uiType().Value, EUiType::Button);
    EXPECT_TRUE(element.isActive());
    EXPECT_EQ(button.BuildHierarchy(dudero, root), &element) << "built once";

    // The element holds the event data weakly, as the lock calls below show, so the test keeps the
    // shared owner alive while it compares.
    auto data = std::make_shared<Platform::Ui::PointerEventData>();
    button.OnPointerUp(*data);
    EXPECT_FALSE(element.hasPointerUp()) << "no press, no release";
    button.OnPointerDown(*data);
    EXPECT_EQ(element.pointerDown().Data.lock(), data);
    // Leaving the button ends the press like a release. After that the later pointer-up has no
    // press to end and must leave no second record.
    button.OnPointerExit(*data);
    EXPECT_TRUE(element.hasPointerUp()) << "leaving is a release";
    // No input system runs in this test, so the record is taken away by hand; otherwise the check
    // after the next pointer-up would see the old one.
    element.RemovePointerUp();
    button.OnPointerUp(*data);
    EXPECT_FALSE(element.hasPointerUp()) << "only once";

    button.OnPointerDown(*data);
    // Disabled while pressed: no further pointer event may come, so the button itself has to
    // report the release, using the data kept from the press.
    button.SetActive(false);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(element.isActive());
    EXPECT_EQ(element.pointerUp().Data.lock(), data) << "disabling releases with the stored press";
}

TEST_F(HintElementsTest, AButtonWithAnAdditiveNameAndAnInactiveObject) {
    auto& object = engine.host.CreateObject("Claim");
    object.SetActive(false);
    auto& first = object.AddBehaviour<Ui::Hints::UiButtonElement>();
    EXPECT_EQ(first.BuildHierarchy(dudero, root, "2")->name().Value, "Root.Claim[2]");
    // The object is off and yet its element is active: with an additive name the active state is
    // taken from the parent.
    EXPECT_TRUE(first.Element()->isActive()) << "follows the parent";
    auto& other = engine.host.CreateObject("Other");
    other.SetActive(false);
    auto& second = other.AddBehaviour<Ui::Hints::UiButtonElement>();
    EXPECT_EQ(second.BuildHierarchy(dudero, root, "")->name().Value, "Root.Other");
    auto& third = engine.host.CreateObject("Third");
    third.SetActive(false);
    // Without the additive argument the element takes the state of its own object, which is off.
    EXPECT_FALSE(third.AddBehaviour<Ui::Hints::UiButtonElement>().BuildHierarchy(dudero, root)->isActive());
}

TEST_F(HintElementsTest, AHoldButtonHoldsOnceAndTellsOnlyLongPresses) {
    // Releases are given in seconds after the press. At 0.2 neither callback runs, at 0.5 and 0.8
    // only the hold, and at 1.2 both. The hold therefore needs more than 0.2 s, and the release
    // callback more than 0.8 s.
    const struct {
        double releaseAt;
        int holds;
        int ups;
    } rows[] = {{0.5, 1, 0}, {0.8, 1, 0}, {1.2, 1, 1}, {0.2, 0, 0}};
    int n = 0;
    for (const auto& row : rows) {
        auto& object = engine.host.CreateObject("Hold" + std::to_string(n++));
        auto& button = object.AddBehaviour<Ui::Hints::UiHoldButtonElement>(
            Ui::Hints::UiHoldButtonElementNeeds{engine.time, scheduler});
        DuderoEntity& element = *button.BuildHierarchy(dudero, root);
        int holds = 0;
        int ups = 0;
        button.OnHold([&] { ++holds; });
        button.OnPointerUp([&] { ++ups; });
        auto data = std::make_shared<Platform::Ui::PointerEventData>();
        engine.time.SetRealtimeSinceStartup(10.0);
        button.OnPointerDown(*data);
        EXPECT_TRUE(element.isSelected());
        // The clock moves in steps of 0.1 s and stops before the release: for 0.5 the scheduler
        // runs at 10.1, 10.2, 10.3 and 10.4. The tiny margin keeps rounding in the sums from
        // adding a step at the release itself.
        for (double at = 10.1; at < 10.0 + row.releaseAt - 1e-9; at += 0.1) {
            engine.time.SetRealtimeSinceStartup(at);
            scheduler.Update();
        }
        engine.time.SetRealtimeSinceStartup(10.0 + row.releaseAt);
        button.OnPointerUp(*data);
        EXPECT_FALSE(element.isSelected());
        // The count must be exactly one even for 1.2 s, where many more updates follow the moment
        // of the hold.
        EXPECT_EQ(holds, row.holds) << row.releaseAt;
        EXPECT_EQ(ups, row.ups) << row.releaseAt;
    }
}

TEST_F(HintElementsTest, ALabelsHintPointsAtItsTextWhereverTheLabelStands) {
    auto& object = engine.host.CreateObject("Caption");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({400.0f, 100.0f});
    auto& text = object.AddBehaviour<Platform::Ui::Label>();
    text.Text("Cloth");
    auto& label = object.AddBehaviour<Ui::Hints::UiLabelElement>();
    EXPECT_EQ(label.BuildHierarchy(dudero, root)->uiType().Value, EUiType::Label);
    const Platform::Rect own = label.ContentRect();
    EXPECT_FLOAT_EQ(own.width, 400.0f) << "no text component given: the object's rectangle";

    // Once a text is given, its bounds replace the object's rectangle of 400 by 100 measured
    // above.
    label.SetTarget(Platform::Ui::TemplateParts::RefTo(text));
    const Platform::Rect bounds = text.TextBounds();
    const Platform::Rect before = label.ContentRect();
    EXPECT_FLOAT_EQ(before.width, bounds.width);
    EXPECT_FLOAT_EQ(before.height, bounds.height);
    // Only the position changes. The rectangle has to be worked out anew on each call and shift by
    // the same 30 and -20; a stored one would point at the old place.
    object.LocalPosition({30.0f, -20.0f, 0.0f});
    const Platform::Rect after = label.ContentRect();
    EXPECT_FLOAT_EQ(after.x - before.x, 30.0f);
    EXPECT_FLOAT_EQ(after.y - before.y, -20.0f);
}

TEST_F(HintElementsTest, AVisibleLayoutFadesInOverHalfASecondAndOutAtOnce) {
    Platform::Tween::TweenManager tweens{engine.time};
    // The loop advances the tweens in RunFrame. Without this the fade would be started but would
    // make no progress.
    engine.loop.Tweens(&tweens);
    auto& object = engine.host.CreateObject("Layout");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    group.Alpha(0.0f);
    auto& layout =
        object.AddBehaviour<Ui::Hints::UiVisibleLayoutElement>(Ui::Hints::UiVisibleLayoutElementNeeds{tweens});
    layout.SetGroup(Platform::Ui::TemplateParts::RefTo(group));
    DuderoEntity& element = *layout.BuildHierarchy(dudero, root);
    EXPECT_EQ(element.uiType().Value, EUiType::Layout);
    // Building the element registers the layout as its listener for changes of visibility.
    EXPECT_EQ(element.onVisibleChangedListener().Reference, &layout);

    element.isVisible(true);
    layout.OnVisibleChanged(element); // as the listener pass tells it
    // Input is opened at once, before any frame has run, while the alpha is still on its way up.
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(group.BlocksRaycasts());
    engine.loop.RunFrame();
    engine.loop.RunFrame();
    engine.loop.RunFrame();
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f) << "still fading in";
    // Together with the three frames above this makes eight, enough to carry the fade past its
    // end, where alpha must stand at 1.
    for (int i = 0; i < 5; ++i) engine.loop.RunFrame();
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    element.isVisible(false);
    layout.OnVisibleChanged(element);
    // Input is closed at once as well, so a layout that is disappearing takes no more clicks.
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    engine.loop.RunFrame();
    engine.loop.RunFrame();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // The order matters: the layout goes first, while the tween manager it uses still exists. The
    // loop then lets go of the manager, a local that dies at the end of this test, before the
    // engine does.
    object.Destroy();
    engine.host.CollectDestroyed();
    engine.loop.Tweens(nullptr);
}

} // namespace
