// The touch visualiser and the log panel over their shipped views: which markers show where, what
// a hidden panel leaves alone, how a screen position scales to the container, and the log panel's
// buttons and text.

#include "debug/views/TouchLogPanel.h"
#include "debug/views/DebugLogPanel.h"
#include "debug/views/UiLog.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/engine/Input.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/controls/TouchController.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TouchLogPanelTest {

using Behaviours::Touch;
using Platform::Vector2;
using Ui::DebugView::TouchLogPanel;
using Ui::DebugView::TouchLogPanelView;

// The touch controller's fingers, as a test sets them.
class Fingers final : public Ui::Controls::ITouchController {
public:
    using Injection = Platform::Di::Interfaces<Ui::Controls::ITouchController>;

    // Tests fill touches directly. A third entry raises the count, but the interface has no
    // accessor that could return it.
    int Count() const override { return static_cast<int>(touches.size()); }
    // at() throws std::out_of_range when the vector is too short, so a panel that read a finger
    // without asking Count first would fail the test.
    const Ui::Hud::TouchEvent& TouchA() const override { return touches.at(0); }
    const Ui::Hud::TouchEvent& TouchB() const override { return touches.at(1); }
    // The three changing calls do nothing, so the panel under test can't alter the fingers a test
    // has set.
    void SetTouch(const Ui::Hud::TouchEvent&) override {}
    void RemoveTouch(const Ui::Hud::TouchEvent&) override {}
    void PutAnchor(const Ui::Hud::TouchEvent&) override {}

    std::vector<Ui::Hud::TouchEvent> touches;
};

// The device with a screen size a test sets freely, 0 too, as a device not yet sized reports it.
class Screen final : public Behaviours::IInput {
public:
    // Keys, mouse, safe area and touches go straight to the headless device, so touches given to
    // device.SetTouches reach the panel through this class.
    bool GetKey(Behaviours::EKeyCode key) const override { return device.GetKey(key); }
    bool GetKeyDown(Behaviours::EKeyCode key) const override { return device.GetKeyDown(key); }
    bool AnyKey() const override { return device.AnyKey(); }
    int TouchCount() const override { return device.TouchCount(); }
    Touch GetTouch(int index) const override { return device.GetTouch(index); }
    // The size comes from the two fields and not from the device, which lets one test put 0 on a
    // single axis.
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    Platform::Rect SafeArea() const override { return device.SafeArea(); }
    bool MousePresent() const override { return device.MousePresent(); }
    bool GetMouseButton(int button) const override { return device.GetMouseButton(button); }
    bool GetMouseButtonDown(int button) const override { return device.GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) const override { return device.GetMouseButtonUp(button); }
    Vector2 MousePosition() const override { return device.MousePosition(); }

    Behaviours::HeadlessInput device;
    int width = 1920;
    int height = 1080;
};

// Holds one scene with both panels bound and a window for them to be built under. A test picks its
// panel with Built or Shown; a panel it doesn't ask for is not loaded by the fixture.
class Panels : public ::testing::Test {
protected:
    // Views are registered and instances bound before a panel is resolved, since resolving is when
    // the container has to supply them.
    Panels() {
        Ui::DebugView::RegisterDebugViewPanels(scene.engine.assets, scene.tweens, scene.scheduler);
        scene.container.BindInstance(fingers);
        // The interface is named here because Screen declares no Injection list of its own, as
        // Fingers does.
        scene.container.BindInstance(input).As<Behaviours::IInput>();
        scene.container.BindInstance(presenter);
        scene.container.BindInstance(log);
        scene.BindPanel<TouchLogPanel>(std::string(Ui::DebugView::TouchLogPanelAddress));
        scene.BindPanel<Ui::DebugView::DebugLogPanel>(std::string(Ui::DebugView::DebugLogPanelAddress));
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Debug",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        window->isActive(true);
    }
    // The body of a destructor runs before members are destroyed, so the scene ends while the
    // window, the log and the input still exist.
    ~Panels() override { scene.EndScene(); }

    // Resolves the panel, runs its loading to the end and then builds it under the window. The
    // panel is not shown yet, which is enough for tests that only need its view.
    template <typename TPanel>
    TPanel& Built() {
        auto& panel = scene.container.Resolve<TPanel>();
        scene.Run(panel.LoadPanel());
        panel.BuildHierarchy(scene.dudero, window);
        return panel;
    }
    TouchLogPanel& Shown() {
        TouchLogPanel& panel = Built<TouchLogPanel>();
        scene.Run(panel.Show());
        return panel;
    }
    // The view pointer is dereferenced unchecked, so the panel must have been through Built first.
    static TouchLogPanelView& View(const TouchLogPanel& panel) { return *panel.GetView<TouchLogPanelView>(); }
    // Which markers of a kind are shown, and where.
    static std::vector<Vector2>
    ShownAt(const std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>>& markers) {
        // The result keeps the order of the markers and drops inactive ones, so a comparison
        // checks count, order and position together.
        std::vector<Vector2> shown;
        for (const auto& marker : markers)
            if (marker->Owner().ActiveSelf()) shown.push_back(marker->AnchoredPosition());
        return shown;
    }

    // The bound objects are declared before the scene. Members are destroyed in reverse, so the
    // container goes first and its references to them stay valid until then.
    Fingers fingers;
    Screen input;
    Ui::DebugView::TouchLogPanelPresenter presenter;
    Platform::Engine::EngineTime time;
    // The log is constructed from time, so time has to stay declared above it.
    Ui::DebugView::UiLog log{time};
    Support::Windows::PanelScene scene;
    DuderoEntity* window = nullptr;
};

TEST_F(Panels, ShowingAndHidingTheTouchPanelIsWhatItsPresenterTells) {
    // Show and Hide are run to completion by the scene, so the presenter's flag is read after each
    // has finished.
    TouchLogPanel& panel = Shown();
    EXPECT_TRUE(presenter.IsActive.Value());
    scene.Run(panel.Hide());
    EXPECT_FALSE(presenter.IsActive.Value());
}

TEST_F(Panels, RawTouchesBeyondTheMarkersAreNotShownAndTheRestAreScaledToTheContainer) {
    TouchLogPanel& panel = Shown();
    // The container covers half the screen each way, so every position halves.
    View(panel).Container->SizeDelta({960.0f, 540.0f});
    std::vector<Touch> touches;
    for (float x : {100.0f, 200.0f, 300.0f}) touches.emplace_back(Vector2{x, 50.0f}, Behaviours::ETouchPhase::Moved);
    input.device.SetTouches(touches);
    // Two corner markers only: the third touch has none.
    auto& corners = View(panel).TouchCornerPoints;
    // corners is a reference into the view, so the resize shortens the list the panel itself
    // walks.
    corners.resize(2);
    // Switches the source from the controller, which the other tests read without toggling, to the
    // raw touches of the device.
    panel.ToggleInput();
    panel.Tick();
    // The factors are 960 / 1920 and 540 / 1080, both 0.5: x 100 gives 50, x 200 gives 100, and y
    // 50 gives 25.
    EXPECT_EQ(ShownAt(corners), (std::vector<Vector2>{{50.0f, 25.0f}, {100.0f, 25.0f}}));
    EXPECT_TRUE(ShownAt(View(panel).TouchCenterPoints).empty());
    // The panel still holds all three touches; the limit lies in the markers, not in what was
    // read.
    EXPECT_EQ(panel.Touches().size(), 3u);
}

TEST_F(Panels, TheControllerGivesAtMostTwoTouchesUnconvertedOnTheChosenMarkers) {
    TouchLogPanel& panel = Shown();
    // The container is again half the screen, so a conversion applied by mistake would turn 10
    // into 5 and be noticed.
    View(panel).Container->SizeDelta({960.0f, 540.0f});
    for (float x : {10.0f, 20.0f, 30.0f}) fingers.touches.push_back({0, Ui::Hud::ETouchState::Drag, {x, 5.0f}, {}, {}});
    // Moves the display from the corner markers, used by default, to the centre ones.
    panel.TogglePoints();
    panel.Tick();
    // The third finger at 30 is counted by the controller but can't be read through TouchA or
    // TouchB.
    EXPECT_EQ(ShownAt(View(panel).TouchCenterPoints), (std::vector<Vector2>{{10.0f, 5.0f}, {20.0f, 5.0f}}));
    EXPECT_TRUE(ShownAt(View(panel).TouchCornerPoints).empty());
    // The fingers lift: the markers go with them next frame.
    fingers.touches.clear();
    panel.Tick();
    EXPECT_TRUE(ShownAt(View(panel).TouchCenterPoints).empty());
}

TEST_F(Panels, AHiddenPanelLeavesItsMarkersAsTheyWere) {
    TouchLogPanel& panel = Shown();
    fingers.touches.push_back({0, Ui::Hud::ETouchState::Drag, {10.0f, 5.0f}, {}, {}});
    // This tick, while the panel is shown, activates one corner marker at (10, 5).
    panel.Tick();
    scene.Run(panel.Hide());
    fingers.touches.clear();
    // The finger is gone by now, so a tick that still updated the markers would switch this one
    // off.
    panel.Tick();
    EXPECT_EQ(ShownAt(View(panel).TouchCornerPoints), (std::vector<Vector2>{{10.0f, 5.0f}}));
}

TEST_F(Panels, AScreenOfNoSizeOnAnAxisPlacesOnZeroThere) {
    // The panel is built but not shown: the conversion needs just the container's size and the
    // screen's.
    TouchLogPanel& panel = Built<TouchLogPanel>();
    View(panel).Container->SizeDelta({960.0f, 540.0f});
    const struct {
        int width, height;
        Vector2 expected;
    } cases[] = {
        {1920, 1080, {50.0f, 25.0f}}, {0, 1080, {0.0f, 25.0f}}, {1920, 0, {50.0f, 0.0f}}, {0, 0, {0.0f, 0.0f}}};
    // A zero width or height must not reach the division, where a float would turn into infinity
    // instead of failing. The other axis is still scaled, so 0x1080 gives (0, 25).
    for (const auto& c : cases) {
        input.width = c.width;
        input.height = c.height;
        EXPECT_EQ(panel.ConvertTouchCoordinate({100.0f, 50.0f}), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(Panels, TheLogPanelOpensAndClearsByItsButtonsAndShowsTheLogWhenItChanged) {
    auto& panel = Built<Ui::DebugView::DebugLogPanel>();
    scene.Run(panel.Show());
    auto& view = *panel.GetView<Ui::DebugView::DebugLogPanelView>();
    // The container starts closed, and the open button works as a toggle: the first click opens it
    // and the second closes it.
    EXPECT_FALSE(view.Container->ActiveSelf());
    view.OpenButton->Click();
    EXPECT_TRUE(view.Container->ActiveSelf());
    view.OpenButton->Click();
    EXPECT_FALSE(view.Container->ActiveSelf());

    // The clock moves between the write and the tick, because the log tells a change by comparing
    // the times of writes and reads.
    time.AdvanceRealtime(1.0);
    log.Warning("low");
    time.AdvanceRealtime(1.0);
    panel.Tick();
    EXPECT_EQ(view.Text->Text(), "<color=yellow>low</color>");
    // Unchanged since that read: a text set by hand stays.
    view.Text->Text("kept");
    panel.Tick();
    EXPECT_EQ(view.Text->Text(), "kept");

    // Clearing counts as a later write than the last read, so the next tick replaces the hand-set
    // text with the empty one.
    time.AdvanceRealtime(1.0);
    view.ClearButton->Click();
    time.AdvanceRealtime(1.0);
    panel.Tick();
    EXPECT_EQ(view.Text->Text(), "");
}

} // namespace TouchLogPanelTest
