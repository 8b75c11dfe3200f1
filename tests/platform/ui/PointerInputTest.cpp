/*
 * Drives taps, drags, two fingers and a mouse through the UI and checks which objects hear about
 * them, in what order, and what the controls make of them. Recorder behaviours append
 * "object:event" lines to the fixture's shared log, so one list shows the order across several
 * objects, while CountingButton counts finished clicks. The driver feeds the input and runs the
 * frames that deliver it, so results can be read as soon as a driver call returns.
 * FilteringRaycaster shows that a derived raycaster can change who is hit.
 */
#include "support/ui/UiFixture.h"

#include "platform/ui/Controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace PointerInputTest {
namespace {

using Platform::Vector2;
using namespace Platform::Ui;

// Writes every pointer event it hears.
class Recorder final : public Platform::Engine::ABehaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IDropHandler {
public:
    // The log is held by reference and must outlive the recorder; recorders on several objects
    // share one log so that their events interleave in it.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // The click count goes into the text, so a second quick click reads "click2" and can be told
    // from two single ones.
    void OnPointerClick(PointerEventData& data) override { Write("click" + std::to_string(data.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }

private:
    void Write(const std::string& what) { _log.push_back(Owner().Name() + ":" + what); }
    std::vector<std::string>& _log;
};

class PointerInputTest : public Tests::UiFixture {
protected:
    // A 50-pixel button at a screen point whose clicks count into clicks.
    Platform::Engine::SceneObject& CountingButton(float x, float y) {
        auto& box = Box(*canvasObject, "Button", x, y, 50, 50);
        box.AddBehaviour<Button>().OnClick().Subscribe([this] { ++clicks; });
        return box;
    }

    // A new fixture is built for each test, so the log starts empty and the count at 0.
    std::vector<std::string> log;
    int clicks = 0;
};

TEST_F(PointerInputTest, ATapGivesDownUpAndClick) {
    auto& box = Box(*canvasObject, "Box", 100, 100, 50, 50);
    box.AddBehaviour<Recorder>(log);
    driver.Tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Box:down", "Box:up", "Box:click1"}));
}

TEST_F(PointerInputTest, AMovePastTheThresholdDragsAndDropsWithoutAClick) {
    auto& from = Box(*canvasObject, "From", 100, 100, 50, 50);
    auto& to = Box(*canvasObject, "To", 300, 100, 50, 50);
    from.AddBehaviour<Recorder>(log);
    to.AddBehaviour<Recorder>(log);
    driver.Press({100, 100});
    driver.Move({105, 100}); // under the threshold of 10 pixels
    EXPECT_EQ(log, (std::vector<std::string>{"From:down"}));
    // The first move past the threshold gives both the begin and a drag. The 5 pixels moved before
    // it gave no event.
    driver.Move({200, 100});
    driver.Move({300, 100});
    driver.Release({300, 100});
    // On release the source hears up first, then the target hears the drop, and the source's end
    // comes last, so a drop handler runs while the drag is still open. No click follows, although
    // the same object was pressed and released.
    EXPECT_EQ(log, (std::vector<std::string>{"From:down", "From:begin", "From:drag", "From:drag", "From:up", "To:drop",
                                             "From:end"}));
}

TEST_F(PointerInputTest, TheTopmostGraphicWinsAndANonBlockingGroupLetsTheOneBelowHaveIt) {
    auto& below = Box(*canvasObject, "Below", 100, 100, 50, 50);
    // Both boxes cover the same pixels; the later sibling lies on top.
    auto& above = Box(*canvasObject, "Above", 100, 100, 50, 50);
    below.AddBehaviour<Recorder>(log);
    above.AddBehaviour<Recorder>(log);
    driver.Tap({100, 100});
    EXPECT_EQ(log.front(), "Above:down");
    log.clear();
    above.AddBehaviour<CanvasGroup>().BlocksRaycasts(false);
    driver.Tap({100, 100});
    EXPECT_EQ(log.front(), "Below:down");
    log.clear();
    // A later canvas of higher order is above both.
    auto& overlay = engine.host.CreateObject("Overlay");
    overlay.AddBehaviour<Canvas>().SortingOrder(5);
    overlay.AddBehaviour<GraphicRaycaster>();
    Box(overlay, "Top", 100, 100, 50, 50).AddBehaviour<Recorder>(log);
    driver.Tap({100, 100});
    EXPECT_EQ(log.front(), "Top:down");
}

// Lets only listed objects be touched.
class FilteringRaycaster final : public GraphicRaycaster {
public:
    // Instance ids that may be hit; an empty list means no filter, not that everything is refused.
    std::vector<std::int32_t> allowed;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        // The list may already hold hits from other raycasters, so only those added by the base
        // call are filtered. With two hits there before and Above and Below added, allowing Below
        // leaves the first two and Below. Removing this way keeps the order of the rest, which
        // decides who is hit first.
        const auto start = results.size();
        GraphicRaycaster::Raycast(data, results);
        if (allowed.empty()) return;
        results.erase(std::remove_if(results.begin() + static_cast<std::ptrdiff_t>(start), results.end(),
                                     [&](const RaycastResult& hit) {
                                         return std::find(allowed.begin(), allowed.end(),
                                                          hit.gameObject->InstanceId()) == allowed.end();
                                     }),
                      results.end());
    }
};

TEST_F(PointerInputTest, ADerivedRaycasterFiltersTheHits) {
    auto& other = engine.host.CreateObject("Filtered");
    other.AddBehaviour<Canvas>().SortingOrder(1);
    auto& raycaster = other.AddBehaviour<FilteringRaycaster>();
    auto& below = Box(other, "Below", 100, 100, 50, 50);
    auto& above = Box(other, "Above", 100, 100, 50, 50);
    below.AddBehaviour<Recorder>(log);
    above.AddBehaviour<Recorder>(log);
    // The ids exist once the boxes do, so the list is filled after them. Above would win the tap
    // without it.
    raycaster.allowed = {below.InstanceId()};
    driver.Tap({100, 100});
    EXPECT_EQ(log.front(), "Below:down");
}

TEST_F(PointerInputTest, TheSwitchOffDropsEverythingAndOnAgainTheNextTapWorks) {
    CountingButton(100, 100);
    module->Enabled(false);
    driver.Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    module->Enabled(true);
    driver.Tap({100, 100});
    // One click and not two: the tap made while the module was off is lost, not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, MultiTouchOffKeepsOnlyTheFirstFinger) {
    Box(*canvasObject, "Left", 100, 100, 50, 50).AddBehaviour<Recorder>(log);
    Box(*canvasObject, "Right", 500, 100, 50, 50).AddBehaviour<Recorder>(log);
    module->MultiTouchEnabled(false);
    driver.TwoFingers({100, 100}, {500, 100}, Behaviours::ETouchPhase::Began);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down"}));
    module->MultiTouchEnabled(true);
    log.clear();
    // Both fingers are lifted before they go down again, so that the next touch is a fresh press
    // for each. The log is cleared after it because the lift may write events of its own.
    driver.TwoFingers({100, 100}, {500, 100}, Behaviours::ETouchPhase::Ended);
    log.clear();
    driver.TwoFingers({100, 100}, {500, 100}, Behaviours::ETouchPhase::Began);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Right:down"}));
}

TEST_F(PointerInputTest, OneInjectedTouchIsSeenByAButtonAndByTheDevice) {
    CountingButton(100, 100);
    int touchesSeen = 0;
    const Behaviours::IInput& device = input;
    engine.loop.OnFrameEnd().Subscribe([&] { touchesSeen += device.TouchCount(); });
    driver.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // A tap spans two frames with one touch in each, and the device still reports the touch in
    // both although the button has used it.
    EXPECT_EQ(touchesSeen, 2);
}

TEST_F(PointerInputTest, TheMouseClicksAndCountsQuickClicks) {
    Box(*canvasObject, "Box", 100, 100, 50, 50).AddBehaviour<Recorder>(log);
    input.SetMousePresent(true);
    input.SetMousePosition({100, 100});
    for (int i = 0; i < 2; ++i) {
        input.SetMouseButton(0, true);
        // Each change of the button gets a step of its own; a press and release set without one
        // between them would leave the button up when it is next read.
        driver.Step({});
        input.SetMouseButton(0, false);
        driver.Step({});
    }
    EXPECT_EQ(log.back(), "Box:click2");
}

TEST_F(PointerInputTest, AnInteractableGroupOffLocksTheButton) {
    auto& box = CountingButton(100, 100);
    // The group sits on the canvas object, an ancestor of the button, so the lock has to reach
    // down the tree.
    canvasObject->AddBehaviour<CanvasGroup>().Interactable(false);
    driver.Tap(box);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerInputTest, TogglesOfAGroupKeepOneOnAndSlidersClamp) {
    // The group lives on an object beside the toggles, not above them, so it can be destroyed
    // while they stay.
    auto& holder = canvasObject->CreateChild("Group");
    auto& group = holder.AddBehaviour<ToggleGroup>();
    auto& a = Box(*canvasObject, "A", 100, 100, 50, 50).AddBehaviour<Toggle>();
    auto& b = Box(*canvasObject, "B", 300, 100, 50, 50).AddBehaviour<Toggle>();
    a.Group(&group);
    b.Group(&group);
    a.IsOn(true);
    driver.Tap(b.Owner());
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    b.IsOn(false); // the last one on stays on
    EXPECT_TRUE(b.IsOn());
    holder.Destroy(); // the group goes first: its toggles are on their own
    engine.loop.RunFrame();
    EXPECT_EQ(b.Group(), nullptr);
    b.IsOn(false);
    EXPECT_FALSE(b.IsOn());

    auto& slider = Box(*canvasObject, "Slider", 960, 500, 200, 20).AddBehaviour<Slider>();
    slider.MaxValue(10);
    slider.WholeNumbers(true);
    std::vector<float> values;
    slider.OnValueChanged().Subscribe([&](float v) { values.push_back(v); });
    // The slider is 200 wide around x = 960, so it starts at 860 and the tap lies at (1010 - 860)
    // / 200 = 0.75. That gives 7.5 of 10, which whole numbers turn into 8. The 42 set next is cut
    // to the maximum, and listeners hear the cut value, 10.
    driver.Tap({1010, 500}); // three quarters along
    slider.Value(42);
    EXPECT_EQ(values, (std::vector<float>{8, 10}));
}

} // namespace

} // namespace PointerInputTest
