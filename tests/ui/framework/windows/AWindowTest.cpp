// Windows over their panels: the exact calls of a first show, a second show, a hide and a back;
// the edge cases of loading, sharing, hiding while loading and failing panels; and that a window
// or scene that goes away mid-load leaves nothing to resume into it.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingPanels.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace AWindowTest {
namespace {

using namespace Support::Windows;
using Platform::ELogLevel;
using Platform::Engine::EAssetOperation;
using Platform::Tasks::Task;
using Tarvesk::Windows::AWindow;

// The inventory window of a title and a currency panel, the currency's view with nothing to wait
// for; not initialized yet.
RecordingWindow& TitleAndCurrency(PanelScene& scene, ViewShape title = {}) {
    // The view name given here is the prefix of the view's own log lines, such as
    // "TitleView.Show". Only the title's shape can be varied by the caller; it is moved on, since
    // this function has no further use for it.
    scene.AddViewTemplate("Ui/Title", "TitleView", std::move(title));
    scene.AddViewTemplate("Ui/Currency", "CurrencyView");
    scene.BindPanel<TitlePanel>("Ui/Title");
    scene.BindPanel<CurrencyPanel>("Ui/Currency");
    RecordingWindow& window = scene.MakeWindow("Inventory");
    // The callback runs inside Initialize, which is why the first test finds
    // "Inventory.AddControllers" in the log right after that call. The order of the Add calls is
    // the order the traces expect for loading, showing and hiding: title first, then currency.
    window.addControllers = [](RecordingWindow& w) {
        w.Add<TitlePanel>();
        w.Add<CurrencyPanel>();
    };
    return window;
}

// Both views with nothing to wait for.
class WindowTraces : public ::testing::Test {
protected:
    // Hands over the lines logged so far and leaves the log empty, so each comparison covers just
    // the calls made since the previous Take. A test that wants to skip the lines of its setup
    // calls it and drops the result.
    PanelLog Take() { return std::exchange(scene.log.lines, {}); }
    // Drives the scene's frames until the task ends, then reports the exception's text if it
    // failed. ASSERT_TRUE and FAIL return from the function they stand in, so this helper must
    // return void, and a failure here ends the helper but not the test that called it.
    void Succeeds(const Task<>& task) {
        scene.Run(task);
        ASSERT_TRUE(task.IsDone());
        if (task.IsFaulted()) FAIL() << Platform::Tasks::DescribeException(task.Exception());
    }

    // Must stay declared before inventory: members are initialized in declaration order, and the
    // window's initializer below already uses the scene.
    PanelScene scene;
    RecordingWindow& inventory = TitleAndCurrency(scene);
};

TEST_F(WindowTraces, FirstShowLoadsEveryPanelBeforeThePollThenOpensBuildsShowsAndReorders) {
    inventory.Initialize();
    EXPECT_EQ(Take(), (PanelLog{"Inventory.AddControllers"}));
    // Initialize alone has to create the UI root entity and the window's element beneath it. The
    // lookup by dotted path follows the names from the root down, so "Root.Inventory" is the
    // window and "Root.Inventory.TitlePanel" one of its panels.
    ASSERT_NE(scene.dudero.uiRootEntity(), nullptr);
    EXPECT_NE(Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Inventory"), nullptr);
    // Already true here, before any show was asked for and with no panel loaded.
    EXPECT_TRUE(inventory.InProcessLoaded());

    // The task is kept instead of being run at once, so the test can look at the window between
    // the call and the first frame. OnShow runs up to its first wait inside the call itself.
    const Task<> show = inventory.OnShow();
    // Both loads asked for their views before any frame ran.
    EXPECT_EQ(Take(), (PanelLog{"TitlePanel.LoadPanel", "CurrencyPanel.LoadPanel"}));
    // Two requests at this point mean the loads run side by side. If the window waited for the
    // title before asking for the currency, the count would still be 1.
    EXPECT_EQ(scene.engine.assets.Requests().size(), 2u);
    EXPECT_EQ(inventory.State(), AWindow::EState::LoadingPanels);
    Succeeds(show);
    EXPECT_EQ(inventory.State(), AWindow::EState::Builded);
    // The whole list is compared, so an extra, missing or swapped call fails the test. The window
    // opens once, before its panels, and the title goes through all its steps before the currency
    // begins. As each view is made the last sibling in turn, the views end up in the order the
    // panels were added.
    EXPECT_EQ(Take(), (PanelLog{
                          "Inventory.Open",
                          "TitlePanel.BuildHierarchy",
                          "TitlePanel.BindViews",
                          "TitlePanel.BindModels",
                          "TitlePanel.Activate",
                          "TitlePanel.Show",
                          "TitlePanel.OnShowBegin",
                          "TitleView.Show",
                          "TitlePanel.OnShow",
                          "TitleView.SetAsLastSibling",
                          "CurrencyPanel.BuildHierarchy",
                          "CurrencyPanel.BindViews",
                          "CurrencyPanel.BindModels",
                          "CurrencyPanel.Activate",
                          "CurrencyPanel.Show",
                          "CurrencyPanel.OnShowBegin",
                          "CurrencyView.Show",
                          "CurrencyPanel.OnShow",
                          "CurrencyView.SetAsLastSibling",
                      }));
    DuderoEntity* title = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.Inventory.TitlePanel");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->hasRectTransform());
    EXPECT_TRUE(title->hasCompositeDisposable());
    // The panel's element refers to the same disposable as the window's element, and the flag
    // tells the two apart: genuine on the window, not genuine on the panel. The last check of this
    // test compares the references themselves.
    EXPECT_FALSE(title->compositeDisposable().IsGenuine);
    DuderoEntity* window = inventory.UiElement();
    EXPECT_TRUE(window->compositeDisposable().IsGenuine);
    EXPECT_EQ(window->compositeDisposable().Reference, title->compositeDisposable().Reference);
}

TEST_F(WindowTraces, SecondShowOpensAgainShowsNoPanelTwiceAndReordersAll) {
    inventory.Initialize();
    Succeeds(inventory.OnShow());
    // Drops the lines of the first show, so that the comparison below starts with the second one.
    Take();

    Succeeds(inventory.OnShow());
    // BuildHierarchy and Show are still called on each panel, but none of the calls that followed
    // them the first time: no binding, no Activate, no OnShowBegin and no Show of the view.
    // Reordering does repeat, which restores the sibling order on every show.
    EXPECT_EQ(Take(), (PanelLog{
                          "Inventory.Open",
                          "TitlePanel.BuildHierarchy",
                          "TitlePanel.Show",
                          "TitleView.SetAsLastSibling",
                          "CurrencyPanel.BuildHierarchy",
                          "CurrencyPanel.Show",
                          "CurrencyView.SetAsLastSibling",
                      }));
    // Requests are counted from the start of the scene, so 2 is the pair made by the first show
    // and the second show asked for nothing.
    EXPECT_EQ(scene.engine.assets.Requests().size(), 2u);
}

TEST_F(WindowTraces, HideStartsEveryPanelHideBeforeItsHookAndBackCallsTheBackHook) {
    inventory.Initialize();
    Succeeds(inventory.OnShow());
    Take();

    Succeeds(inventory.OnHide());
    EXPECT_FALSE(inventory.IsVisible());
    // The window's BeforeHide comes first and its own Hide last, after each panel has got as far
    // as OnHide. The views here have no animation, so every panel finishes its hide before the
    // next one starts.
    EXPECT_EQ(Take(), (PanelLog{
                          "Inventory.BeforeHide",
                          "TitlePanel.Hide",
                          "TitlePanel.OnHideBegin",
                          "TitleView.Hide",
                          "TitlePanel.OnHide",
                          "CurrencyPanel.Hide",
                          "CurrencyPanel.OnHideBegin",
                          "CurrencyView.Hide",
                          "CurrencyPanel.OnHide",
                          "Inventory.Hide",
                      }));

    // OnBack is called on the hidden window, and its two arguments appear in the logged line in
    // the order they were passed.
    inventory.OnBack(true, false);
    Succeeds(inventory.OnShow());
    // The back line must come before anything the show logs. front() refers into the temporary
    // that Take returns, which lives until the end of this statement, so the comparison has to
    // stay in the same expression.
    EXPECT_EQ(Take().front(), "Inventory.Back(true,false)");
}

// One edge case on its own scene.
struct EdgeCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::function<void(PanelScene&)> run;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EdgeCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const EdgeCase& tested, std::ostream* out) { *out << tested.name; }

class WindowEdges : public ::testing::TestWithParam<EdgeCase> {};

// Compares whole lines, not parts of them: "TitlePanel.OnShowBegin" does not count as
// "TitlePanel.OnShow". The lifetime tests depend on that difference.
bool Contains(const PanelLog& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Level and text must match on the same captured line. The level is compared for equality, so a
// line logged as Error does not satisfy a search for Exception.
bool Logged(const Platform::LogCapture& capture, ELogLevel level, const std::string& part) {
    return std::any_of(capture.Lines().begin(), capture.Lines().end(), [&](const Platform::LogCapture::Line& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

// A prebuilt window of one stash panel whose view takes that many frames to create, two frames
// into its prebuild.
PrebuiltWindow& PrebuildingStash(PanelScene& scene, int loadFrames) {
    scene.AddViewTemplate("Ui/Stash", "StashView");
    scene.BindPanel<StashPanel>("Ui/Stash");
    // The delay has to be scripted before Prebuild starts the load. Both callers pass more than
    // the two frames run below, 6 and 5, so they get the window back with its load still in
    // progress.
    scene.engine.assets.ScriptDelay(EAssetOperation::Instantiate, "Ui/Stash", loadFrames);
    PrebuiltWindow& prebuilt = scene.MakeWindow<PrebuiltWindow>();
    prebuilt.addControllers = [](PrebuiltWindow& window) { window.Add<StashPanel>(); };
    prebuilt.Initialize();
    prebuilt.Prebuild();
    scene.Frames(2);
    return prebuilt;
}

// Each case gets a scene of its own, so logs, request counts and scripted delays start empty and
// no case depends on another having run.
TEST_P(WindowEdges, Holds) {
    PanelScene scene;
    GetParam().run(scene);
}

// A new case needs just an entry here, since the instantiation below takes the array whole.
const EdgeCase EdgeCases[] = {
    {"WithoutPanelsIsBuildedWithNoFrameWaited",
     [](PanelScene& scene) {
         RecordingWindow& empty = scene.MakeWindow("Empty");
         empty.Initialize();
         const Task<> show = empty.OnShow();
         // Checked without running a single frame: with no panel to load, OnShow has nothing to
         // wait for and its task is complete when the call returns.
         EXPECT_TRUE(show.IsDone());
         EXPECT_EQ(empty.State(), AWindow::EState::Builded);
         EXPECT_TRUE(Contains(scene.log.lines, "Empty.Open"));
     }},
    {"PrebuiltWindowOpenedMidPrebuildWaitsFrameByFrame",
     [](PanelScene& scene) {
         PrebuiltWindow& prebuilt = PrebuildingStash(scene, 6);
         const Task<> show = prebuilt.OnShow();
         // Together with the two frames of the prebuild this makes four of the six, so the show
         // must still be waiting and the window must not have opened.
         scene.Frames(2);
         EXPECT_FALSE(show.IsDone());
         EXPECT_FALSE(Contains(scene.log.lines, "Prebuilt.Open"));
         EXPECT_EQ(prebuilt.State(), AWindow::EState::LoadingPanels);
         // The load ends in frame 6 (the asset system advances at frame begin); the show follows
         // within a frame, once.
         const int frames = scene.Run(show);
         // Two frames of the load are left, and the show needs up to one more to notice its end.
         // The bound of 4 leaves a little slack but would fail if the show had started a new
         // six-frame load.
         EXPECT_LE(frames, 4);
         EXPECT_FALSE(show.IsFaulted());
         EXPECT_EQ(std::count(scene.log.lines.begin(), scene.log.lines.end(), "Prebuilt.Open"), 1);
         // One LoadPanel for both the prebuild and the show: the show waits for the load already
         // under way and does not start a second one.
         EXPECT_EQ(std::count(scene.log.lines.begin(), scene.log.lines.end(), "StashPanel.LoadPanel"), 1);
     }},
    {"AFailedPrebuildReachesTheLogAsAnUnobservedTaskFailure",
     [](PanelScene& scene) {
         // The template has a rectangle but no view behaviour. Creating the object therefore
         // succeeds, and the failure comes later, when the panel looks for its view.
         scene.engine.assets.RegisterTemplate("Ui/Broken", [](Platform::Engine::SceneObject& object) {
             object.AddBehaviour<Platform::Ui::RectTransform>();
         });
         scene.BindPanel<StashPanel>("Ui/Broken");
         PrebuiltWindow& prebuilt = scene.MakeWindow<PrebuiltWindow>();
         prebuilt.addControllers = [](PrebuiltWindow& window) { window.Add<StashPanel>(); };
         prebuilt.Initialize();
         // Nothing here keeps or awaits a task of the prebuild, so its failure has no receiver and
         // can be seen only in the captured log.
         prebuilt.Prebuild();
         scene.Frames(3);
         EXPECT_TRUE(Logged(scene.capture, ELogLevel::Exception, "Unobserved task failure"));
         EXPECT_TRUE(Logged(scene.capture, ELogLevel::Exception, "StashPanel has no view"));
     }},
    {"TwoWindowsSharingABuilderHaveOneViewAndOneElementUnderTheFirst",
     [](PanelScene& scene) {
         scene.AddViewTemplate("Ui/Currency", "CurrencyView");
         scene.BindPanel<CurrencyPanel>("Ui/Currency");
         RecordingWindow& shop = scene.MakeWindow("Shop");
         RecordingWindow& stash = scene.MakeWindow("Stash");
         for (RecordingWindow* window : {&shop, &stash}) {
             window->addControllers = [](RecordingWindow& w) { w.Add<CurrencyPanel>(); };
             window->Initialize();
         }
         // Each window ran its own Add, yet both hold the same builder object. The single request,
         // element and view checked below follow from this.
         EXPECT_EQ(shop.Builders().front(), stash.Builders().front());
         const Task<> first = shop.OnShow();
         // Started before any frame has run, so the second show meets a load that is still pending
         // and must wait for it without asking again.
         const Task<> second = stash.OnShow();
         scene.Run(first);
         scene.Run(second);
         EXPECT_FALSE(first.IsFaulted());
         EXPECT_FALSE(second.IsFaulted());
         EXPECT_EQ(scene.engine.assets.Requests().size(), 1u);
         using Ecs::Duderos::DuderoContextExtensions;
         EXPECT_NE(DuderoContextExtensions::Find(scene.dudero, "Root.Shop.CurrencyPanel"), nullptr);
         // The shared panel has one element, and it stays under Shop, which was both initialized
         // and shown first. Stash gets no element of its own for it.
         EXPECT_EQ(DuderoContextExtensions::Find(scene.dudero, "Root.Stash.CurrencyPanel"), nullptr);
         EXPECT_EQ(scene.mainCanvas->GetBehavioursInChildren<RecordingView>(true).size(), 1u);
     }},
    {"HiddenWhileLoadingLogsTheLineAndTheNextShowWorks",
     [](PanelScene& scene) {
         scene.AddViewTemplate("Ui/Title", "TitleView");
         scene.BindPanel<TitlePanel>("Ui/Title");
         // Keeps the load pending for three frames, so that the hide below falls in the middle of
         // it.
         scene.engine.assets.ScriptDelay(EAssetOperation::Instantiate, "Ui/Title", 3);
         RecordingWindow& window = scene.MakeWindow("Inventory");
         window.addControllers = [](RecordingWindow& w) { w.Add<TitlePanel>(); };
         window.Initialize();
         const Task<> show = window.OnShow();
         const Task<> hide = window.OnHide();
         // The hide does not wait for the load; it is complete when the call returns. The pending
         // show is the one that notices the hide later and ends without fault, calling neither the
         // window's open hook nor its hide hook.
         EXPECT_TRUE(hide.IsDone());
         scene.Run(show);
         EXPECT_FALSE(show.IsFaulted());
         EXPECT_FALSE(Contains(scene.log.lines, "Inventory.Open"));
         EXPECT_FALSE(Contains(scene.log.lines, "Inventory.BeforeHide"));
         // The text is matched literally, so its spelling and the two spaces after the window's
         // name are part of what is expected.
         EXPECT_TRUE(
             Logged(scene.capture, ELogLevel::Error, "[AWindow] Inventory  окно было выключено в момент инциализации"));
         const Task<> again = window.OnShow();
         scene.Run(again);
         EXPECT_FALSE(again.IsFaulted());
         EXPECT_TRUE(Contains(scene.log.lines, "Inventory.Open"));
         EXPECT_TRUE(Contains(scene.log.lines, "TitleView.Show"));
     }},
    {"FailedLoadStillEndsLoadingAndALaterLoadRetries",
     [](PanelScene& scene) {
         scene.AddViewTemplate("Ui/Title", "TitleView");
         scene.BindPanel<TitlePanel>("Ui/Title");
         // The failure meets the first request only: the retry at the end of this case makes a
         // second request for the same path and succeeds.
         scene.engine.assets.ScriptFailure(EAssetOperation::Instantiate, "Ui/Title", "bundle missing");
         RecordingWindow& window = scene.MakeWindow("Inventory");
         window.addControllers = [](RecordingWindow& w) { w.Add<TitlePanel>(); };
         window.Initialize();
         const Task<> show = window.OnShow();
         scene.Run(show);
         // A failed load does not leave the window stuck in LoadingPanels. The state moves on to
         // Builded, and it is the show's task that carries the error, because the title has no
         // view to build with.
         EXPECT_EQ(window.State(), AWindow::EState::Builded);
         ASSERT_TRUE(show.IsFaulted());
         EXPECT_NE(Platform::Tasks::DescribeException(show.Exception()).find("TitlePanel has no view"),
                   std::string::npos);
         EXPECT_TRUE(Logged(scene.capture, ELogLevel::Error, "[Error!] "));
         EXPECT_TRUE(Logged(scene.capture, ELogLevel::Error, "bundle missing"));
         auto& title = scene.container.Resolve<TitlePanel>();
         // The loading flag must be cleared on failure as well. The retry below needs a panel that
         // counts as neither loading nor loaded.
         EXPECT_FALSE(title.IsLoading());
         EXPECT_EQ(title.View(), nullptr);
         const Task<> retry = title.LoadPanel();
         scene.Run(retry);
         EXPECT_FALSE(retry.IsFaulted());
         EXPECT_NE(title.View(), nullptr);
         EXPECT_EQ(scene.engine.assets.Requests().size(), 2u);
     }},
    {"FailingPanelHideLogsAndTheWindowHideCompletes",
     [](PanelScene& scene) {
         RecordingWindow& window = TitleAndCurrency(scene);
         window.Initialize();
         const Task<> show = window.OnShow();
         scene.Run(show);
         // The view exists only once the show has ended, so the flag can be set no earlier than
         // here. The failure then happens inside the view's Hide, during the window's hide.
         scene.container.Resolve<TitlePanel>().GetView<RecordingView>()->failHide = true;
         const Task<> hide = window.OnHide();
         scene.Run(hide);
         ASSERT_TRUE(hide.IsDone());
         // The error of a single panel is written to the log and goes no further, so whoever
         // awaits the window's hide sees it succeed.
         EXPECT_FALSE(hide.IsFaulted());
         EXPECT_TRUE(Logged(scene.capture, ELogLevel::Error, "[Error!] the hide animation broke"));
         // The other panels hid all the same.
         EXPECT_TRUE(Contains(scene.log.lines, "CurrencyPanel.OnHide"));
         EXPECT_TRUE(Contains(scene.log.lines, "Inventory.Hide"));
     }},
    {"ShowTwiceCompletesAtOnce",
     [](PanelScene& scene) {
         // The fade gives the first Show something to wait for. With a plain view both tasks would
         // be complete at once, and the case could not tell the second call from the first.
         scene.AddViewTemplate("Ui/Title", "TitleView", ViewShape::Faded());
         scene.BindPanel<TitlePanel>("Ui/Title");
         auto& title = scene.container.Resolve<TitlePanel>();
         const Task<> load = title.LoadPanel();
         scene.Run(load);
         const Task<> first = title.Show();
         EXPECT_FALSE(first.IsDone()); // the fade in
         const Task<> second = title.Show();
         EXPECT_TRUE(second.IsDone());
         EXPECT_EQ(std::count(scene.log.lines.begin(), scene.log.lines.end(), "TitlePanel.OnShowBegin"), 1);
     }},
    {"ShowWithoutAViewFailsClearlyAndHideDoesNothing",
     [](PanelScene& scene) {
         // The panel is bound, but its path has no template and LoadPanel is never called, so it
         // has no view in either call below.
         scene.BindPanel<TitlePanel>("Ui/Title");
         auto& title = scene.container.Resolve<TitlePanel>();
         const Task<> hide = title.Hide();
         EXPECT_TRUE(hide.IsDone());
         EXPECT_FALSE(hide.IsFaulted());
         const Task<> show = title.Show();
         // The error arrives in the returned task and is not thrown from the call. The panel must
         // not count as visible after it.
         ASSERT_TRUE(show.IsFaulted());
         EXPECT_NE(Platform::Tasks::DescribeException(show.Exception()).find("has no view"), std::string::npos);
         EXPECT_FALSE(title.IsVisible());
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowEdges, ::testing::ValuesIn(EdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& tested) {
                             return std::string(tested.param.name);
                         });

// The scene goes while a window still waits: nothing resumes into the window, its builders or
// the factories (the address sanitizer catches any that does).
TEST(WindowLifetime, ContainerDisposedDuringAPrebuildResumesNothing) {
    PanelScene scene;
    // Two of the five load frames have passed when this returns, so the scene ends with three
    // still to go.
    PrebuildingStash(scene, 5);
    scene.EndScene();
    // Runs well past the frame in which the load would have ended, to give any leftover wait the
    // chance to resume.
    scene.Frames(10);
    EXPECT_EQ(scene.scheduler.WaitingCount(), 0u);
    EXPECT_EQ(std::count(scene.log.lines.begin(), scene.log.lines.end(), "StashPanel.BuildHierarchy"), 0);
    // A prebuild that failed because of the teardown would be logged at this level, as in the
    // failed prebuild case above, so zero also rules that out.
    EXPECT_EQ(scene.capture.Count(ELogLevel::Exception), 0u);
}

TEST(WindowLifetime, ContainerDisposedDuringAPanelLoadAndShowResumesNothing) {
    PanelScene scene;
    RecordingWindow& window = TitleAndCurrency(scene, ViewShape::Faded());
    // The title can load straight away while the currency takes five frames. After the two frames
    // below the show is still waiting for the panels, and the window has not opened.
    scene.engine.assets.ScriptDelay(EAssetOperation::Instantiate, "Ui/Currency", 5);
    window.Initialize();
    const Task<> show = window.OnShow();
    scene.Frames(2);
    EXPECT_FALSE(show.IsDone());
    // The window reference is not used after this; the checks read the log and the scheduler,
    // which belong to the scene object.
    scene.EndScene();
    scene.Frames(10);
    EXPECT_FALSE(Contains(scene.log.lines, "Inventory.Open"));
    EXPECT_EQ(scene.scheduler.WaitingCount(), 0u);

    // And a show that waits on a panel's fade when the window goes.
    PanelScene fading;
    fading.AddViewTemplate("Ui/Title", "TitleView", ViewShape::Faded());
    fading.BindPanel<TitlePanel>("Ui/Title");
    RecordingWindow& hud = fading.MakeWindow("Hud");
    hud.addControllers = [](RecordingWindow& w) { w.Add<TitlePanel>(); };
    hud.Initialize();
    const Task<> fade = hud.OnShow();
    // No delay is scripted in this scene, so within five frames the load is over and the view's
    // fade has begun. The check on "TitleView.Show" confirms it before the scene ends.
    fading.Frames(5);
    EXPECT_TRUE(Contains(fading.log.lines, "TitleView.Show"));
    fading.EndScene();
    fading.Frames(40);
    // OnShow is logged after the view's Show has finished, so its absence means the wait on the
    // fade was never resumed. OnShowBegin is in the log by now, but it is a different line.
    EXPECT_FALSE(Contains(fading.log.lines, "TitlePanel.OnShow"));
    EXPECT_EQ(fading.scheduler.WaitingCount(), 0u);
}

} // namespace

} // namespace AWindowTest
