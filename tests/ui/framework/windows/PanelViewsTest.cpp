// Panel views, their factories and the container helper that binds a builder with its factory:
// what a show and a hide wait for on the headless clock, where a view is created and what runs
// over it, and that every builder gets a factory no one else sees.

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingPanels.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace PanelViewsTest {
namespace {

using namespace Support::Windows;
using Platform::Tasks::Task;

// One kind of view: what its show gives to wait for, counted in frames of 10 ms.
struct ViewCase {
    // Also becomes the end of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    ViewShape shape;
    // Whether Show returns a valid task. When false, frames is not looked at.
    bool waits;
    int frames; // until the wait ends, when there is one
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ViewCase& tested, std::ostream* out) { *out << tested.name; }

class ViewShows : public ::testing::TestWithParam<ViewCase> {
protected:
    // The step is in seconds: 0.01 makes a frame 10 ms, and the frame counts in the cases hold
    // only for that step.
    PanelScene scene{0.01};
};

TEST_P(ViewShows, WaitWholeMillisecondsOfTheirAnimationOrFade) {
    const ViewCase& tested = GetParam();
    RecordingView& view = scene.MakeView("View", tested.shape);
    // Turned off first, so that the active check below proves that Show itself switched the object
    // on.
    view.Owner().SetActive(false);

    const Task<> show = view.Show();
    EXPECT_TRUE(view.IsActive());
    // An assertion that ends the test, because the checks further down call into the task and need
    // a valid one.
    ASSERT_EQ(show.IsValid(), tested.waits);
    if (!tested.waits) return;
    EXPECT_FALSE(show.IsDone());
    EXPECT_EQ(scene.Run(show), tested.frames);
    EXPECT_FALSE(show.IsFaulted());
}

// Frames are the wait divided by 10 ms. Joined steps run side by side, so {0.1f, 0.3f} waits 300
// ms, which is 30 frames and not the 40 of their sum. A length of 0.005 s is treated as none and
// gives no task at all.
const ViewCase ViewCases[] = {
    // 0.2509 s is 250 ms, truncated: done in frame 25, not 26.
    {"AnimatedWaitsItsLength", ViewShape::AnimatedBy({0.2509f}), true, 25},
    {"AnimatedWithJoinedStepsWaitsTheLongest", ViewShape::AnimatedBy({0.1f, 0.3f}), true, 30},
    {"AnimatedWithinAHundredthOfZeroGivesNoWait", ViewShape::AnimatedBy({0.005f}), false, 0},
    {"AnimatedWithoutStepsGivesNoWait", ViewShape::AnimatedBy({}), false, 0},
    {"CanvasGroupWaitsItsFadeIn", ViewShape::Faded(), true, 25},
    {"NeitherOnlyActivates", ViewShape{}, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Views, ViewShows, ::testing::ValuesIn(ViewCases),
                         [](const ::testing::TestParamInfo<ViewCase>& tested) {
                             // Names each test after its case; the default would be a bare index.
                             return std::string(tested.param.name);
                         });

TEST(ViewFades, CanvasGroupFadesFromZeroToOneAndTakesPointers) {
    PanelScene scene;
    RecordingView& view = scene.MakeView("View", ViewShape::Faded());
    auto* group = view.Owner().GetBehaviour<Platform::Ui::CanvasGroup>();
    // The group starts with both flags off and an alpha of 0.6, so the checks after Show can pass
    // only if Show sets all three itself and does not fade on from the current alpha.
    group->Interactable(false);
    group->BlocksRaycasts(false);
    group->Alpha(0.6f);

    const Task<> show = view.Show();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    // Ten frames are 0.4 of the fade, and out-quad gives 1 - (1 - 0.4)^2 = 0.64. A linear fade
    // would stand at 0.40, well outside the tolerance.
    scene.Frames(10);
    // 0.1 s of 0.25 on the library's default ease (out-quad).
    EXPECT_NEAR(group->Alpha(), 0.64f, 0.02f);
    scene.Run(show);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-4f);
}

TEST(ViewFades, AViewShownWhileTheGameIsPausedStillFadesIn) {
    PanelScene scene;
    // With a scale of zero, scaled game time stands still. Both the waits and the alpha changes
    // must therefore run on unscaled time, or the runs below would not bring the alphas to 1.
    scene.engine.time.TimeScale(0.0f);
    RecordingView& faded = scene.MakeView("Faded", ViewShape::Faded());
    RecordingView& animated = scene.MakeView("Animated", ViewShape::AnimatedBy({0.2f}));
    const Task<> fade = faded.Show();
    const Task<> open = animated.Show();
    scene.Run(fade);
    scene.Run(open);
    // One frame past both waits, so the alphas are read once the animations have settled.
    scene.Frames(1);
    EXPECT_NEAR(faded.Owner().GetBehaviour<Platform::Ui::CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
    EXPECT_NEAR(animated.Owner().GetBehaviour<Platform::Ui::CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
}

TEST(ViewHides, PlainViewDeactivatesAndTurnsItsGroupOff) {
    PanelScene scene;
    RecordingView& view = scene.MakeView("View", ViewShape::Faded());
    // Shown to the end first, so the hide has a visible group to turn off.
    scene.Run(view.Show());

    const Task<> hide = view.Hide();
    // No valid task means there is nothing to wait for, so the state is checked straight after the
    // call with no frame in between.
    EXPECT_FALSE(hide.IsValid());
    EXPECT_FALSE(view.IsActive());
    auto* group = view.Owner().GetBehaviour<Platform::Ui::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST(ViewHides, AnimatedViewClosesAndItsAnimatorDeactivatesTheObjectAtTheEnd) {
    PanelScene scene;
    RecordingView& view = scene.MakeView("View", ViewShape::AnimatedBy({0.2f}));
    scene.Run(view.Show());

    const Task<> hide = view.Hide();
    ASSERT_TRUE(hide.IsValid());
    // The hide itself leaves the object on: the close animation turns it off when it ends.
    EXPECT_TRUE(view.IsActive());
    // The close lasts as long as the open, 0.2 s or 20 frames. Ten pass here with the object still
    // on, which leaves exactly ten for the run below.
    scene.Frames(10);
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(scene.Run(hide), 10);
    // The object is required to be off only one frame after the wait has ended.
    scene.Frames(1);
    EXPECT_FALSE(view.IsActive());
}

TEST(PanelFactories, CreateTheViewOnceUnderItsCanvasInactiveAndRunTheObjectBuildersInOrder) {
    // Records the panel objects it is given, and whether they were still inactive.
    struct Stamp final : Tarvesk::Windows::IPanelObjectBuilder {
        Stamp(std::vector<std::string>& into, std::string called) : calls(into), name(std::move(called)) {}
        void Build(Platform::Engine::SceneObject& object) override {
            calls.push_back(name + ":" + object.Name() + (object.ActiveSelf() ? ":active" : ":inactive"));
        }
        // A reference to the test's list, which is declared before the stamps and so outlives
        // them.
        std::vector<std::string>& calls;
        std::string name;
    };
    PanelScene scene;
    std::vector<std::string> calls;
    Stamp first(calls, "first");
    Stamp second(calls, "second");
    // The order of these two bindings is the order in which the builders are expected to run on
    // each view.
    scene.container.BindInstance<Tarvesk::Windows::IPanelObjectBuilder>(first);
    scene.container.BindInstance<Tarvesk::Windows::IPanelObjectBuilder>(second);
    scene.AddViewTemplate("Ui/Title", "TitleView");
    scene.AddViewTemplate("Ui/Notice", "NoticeView");
    scene.BindPanel<TitlePanel>("Ui/Title");
    // The true marks a message panel, whose view goes under the message canvas instead of the main
    // one.
    scene.BindPanel<CurrencyPanel>("Ui/Notice", true);

    auto& title = scene.container.Resolve<TitlePanel>();
    auto& notice = scene.container.Resolve<CurrencyPanel>();
    scene.Run(title.LoadPanel());
    scene.Run(notice.LoadPanel());
    // The created object carries the asset key as its name, not the "TitleView" given to the
    // template. Both builders finish with one view before the next panel loads, and both see it
    // inactive.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Ui/Title:inactive", "second:Ui/Title:inactive",
                                               "first:Ui/Notice:inactive", "second:Ui/Notice:inactive"}));
    ASSERT_NE(title.View(), nullptr);
    EXPECT_EQ(title.View()->GetTransform().Parent(), scene.mainCanvas);
    EXPECT_EQ(notice.View()->GetTransform().Parent(), scene.messageCanvas);
    EXPECT_FALSE(title.View()->IsActive());

    // Loaded once per scene.
    Tarvesk::Windows::IElementsPanelView* view = title.View();
    // A second load keeps the same view and asks for no asset: the requests stay at two, one for
    // each panel.
    scene.Run(title.LoadPanel());
    EXPECT_EQ(title.View(), view);
    EXPECT_EQ(scene.engine.assets.Requests().size(), 2u);
}

// Nothing is loaded here, so no view templates are needed: the test only compares the factories
// that the container gave to the two panels.
TEST(PanelFactories, EveryBuilderGetsAFactoryOfItsOwnThatNoOtherClassSees) {
    PanelScene scene;
    scene.BindPanel<TitlePanel>("Ui/Title");
    scene.BindPanel<CurrencyPanel>("Ui/Currency", true);
    auto& title = scene.container.Resolve<TitlePanel>();
    auto& currency = scene.container.Resolve<CurrencyPanel>();
    ASSERT_NE(title.Reference(), nullptr);
    ASSERT_NE(currency.Reference(), nullptr);
    EXPECT_NE(title.Reference(), currency.Reference());
    EXPECT_EQ(title.Reference()->Reference().Key, "Ui/Title");
    EXPECT_FALSE(title.Reference()->IsMessage());
    EXPECT_EQ(currency.Reference()->Reference().Key, "Ui/Currency");
    EXPECT_TRUE(currency.Reference()->IsMessage());
    // The factories are bound for their own builders only, so asking the container for one
    // directly throws.
    EXPECT_THROW(scene.container.Resolve<Tarvesk::Windows::AsyncPanelFactory>(), Platform::Exception);
}

TEST(PanelFactories, AnAssetWithoutAPanelViewLeavesTheBuilderWithoutOne) {
    PanelScene scene;
    // The template has a transform but no panel view component.
    scene.engine.assets.RegisterTemplate(
        "Ui/Broken", [](Platform::Engine::SceneObject& object) { object.AddBehaviour<Platform::Ui::RectTransform>(); });
    scene.BindPanel<TitlePanel>("Ui/Broken");
    auto& title = scene.container.Resolve<TitlePanel>();
    const Task<> load = title.LoadPanel();
    scene.Run(load);
    // The load ends without a fault and leaves View() null; the problem surfaces only at Show, as
    // a faulted task whose text says that the panel has no view.
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_EQ(title.View(), nullptr);
    const Task<> show = title.Show();
    ASSERT_TRUE(show.IsFaulted());
    EXPECT_NE(Platform::Tasks::DescribeException(show.Exception()).find("has no view"), std::string::npos);
}

} // namespace

} // namespace PanelViewsTest
