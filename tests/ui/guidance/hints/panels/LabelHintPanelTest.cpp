// The label hint panels in a window: their element built once under the window's, shown and
// hidden with its Active flag, the label hidden for an empty key, the kinds each accepts, the
// tracking form's hide after a pause, and the pointer rule over the group's alpha.

#include "ui/guidance/hints/panels/HintPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/guidance/hints/panels/HintPanelTemplates.h"
#include "ui/guidance/hints/panels/HintPlacement.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace LabelHintPanelTest {

namespace {

using Ecs::Duderos::EUiType;
using Tarvesk::Windows::EOpenWindowType;
using Ui::Hints::HorizontalHintPanel;
using Ui::Hints::LabelHintPanelView;
using Ui::Hints::TrackingHorizontalHintPanel;
using Ui::Hints::TrackingHorizontalHintPanelView;

// Adds nothing to its base; the placement test needs a concrete drawer whose address it can
// compare with the view's current hint.
class Drawer final : public Ui::Inventory::AUiDrawerBehaviour {};

// Both panels join the window as its controllers, so opening the window is what builds their
// elements. Its name is the middle part of the element names the tests look up: "Hud" gives
// "Root.Hud.HorizontalHint". A change of name here breaks those lookups.
class HintsWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {
        AddController<HorizontalHintPanel>();
        AddController<TrackingHorizontalHintPanel>();
    }

private:
    std::string _name = "Hud";
};

class LabelHintPanelTest : public ::testing::Test {
protected:
    // The order matters: templates and bindings come first, because opening the window resolves
    // the panels and builds their views from the registered addresses. Only then is the window
    // opened and the transition driven to its end, so a test body starts with both views in place.
    LabelHintPanelTest() {
        auto& assets = scene.engine.assets;
        assets.RegisterTemplate(
            std::string(Ui::Hints::HorizontalHintPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Hints::BuildHorizontalHintPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
            });
        assets.RegisterTemplate(
            std::string(Ui::Hints::TrackingHorizontalHintPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Hints::BuildTrackingHorizontalHintPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
            });
        scene.BindPanel<HorizontalHintPanel>(std::string(Ui::Hints::HorizontalHintPanelAddress));
        scene.BindPanel<TrackingHorizontalHintPanel>(std::string(Ui::Hints::TrackingHorizontalHintPanelAddress));
        scene.container.Bind<HintsWindow>();
        // The initializer takes the windows the container can resolve at this moment, so
        // HintsWindow has to be bound before this call.
        Tarvesk::Windows::WindowsInitializer(
            {controller, scene.container.ResolveAll<Tarvesk::Windows::IWindow>(), scene.container, scene.dudero})
            .Initialize();
        auto transition = controller.OnOpenWindow(Ui::WindowTypeKey::Of<HintsWindow>(), EOpenWindowType::Default,
                                                  Tarvesk::Windows::WindowArgument());
        scene.Run(transition);
        // A failed opening is kept inside the transition. Turning it into an exception stops the
        // fixture here with its text, instead of letting a test fail later on a view that was
        // never built.
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
        // Ten frames of 0.05 s let half a second pass before the test body begins.
        scene.Frames(10);
    }
    ~LabelHintPanelTest() override { scene.EndScene(); }

    HorizontalHintPanel& Horizontal() { return scene.container.Resolve<HorizontalHintPanel>(); }
    TrackingHorizontalHintPanel& Tracking() { return scene.container.Resolve<TrackingHorizontalHintPanel>(); }
    // Throws when there is no view, so that callers can use the reference without a check of their
    // own.
    TrackingHorizontalHintPanelView& TrackingView() {
        auto* view = Tracking().GetView<TrackingHorizontalHintPanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    // Frames of 0.05 s.
    void Seconds(double seconds) { scene.Frames(static_cast<int>(seconds / 0.05 + 0.5)); }

    // The step given here must match the 0.05 that Seconds divides by. Seconds(0.2) gives 4.5
    // before the cast and so 4 frames; the added half rounds to the nearest frame where a plain
    // cast could lose one. The scene is also declared before the controller, which takes its
    // scheduler from it and is destroyed first.
    Support::Windows::PanelScene scene{0.05};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

TEST_F(LabelHintPanelTest, EachPanelHasOneTaskPanelElementNamedByItsView) {
    for (const char* name : {"Root.Hud.HorizontalHint", "Root.Hud.TrackingHorizontalHint"}) {
        SCOPED_TRACE(name);
        DuderoEntity* element = Find(name);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->uiType().Value, EUiType::TaskPanel);
        EXPECT_TRUE(element->hasOnActiveChangedListener());
    }
    EXPECT_EQ(Horizontal().UiElement(), Find("Root.Hud.HorizontalHint"));
    // Asked again, the element is the same.
    DuderoEntity* window = Find("Root.Hud");
    ASSERT_NE(window, nullptr);
    // BuildHierarchy has already run while the window opened. A second call with the same parent
    // must return the existing element, or the window would hold two of the same name.
    EXPECT_EQ(Horizontal().BuildHierarchy(scene.dudero, window), Find("Root.Hud.HorizontalHint"));
}

// The flag is set and OnActiveChanged is called by hand, so the test covers the panel's answer to
// the flag and does not depend on how listeners are notified. Showing is checked after 0.1 s,
// hiding only after a full second.
TEST_F(LabelHintPanelTest, TheElementsActiveFlagShowsAndHidesTheView) {
    DuderoEntity& element = *Find("Root.Hud.HorizontalHint");
    element.isActive(true);
    Horizontal().OnActiveChanged(element);
    scene.Frames(2);
    EXPECT_TRUE(Horizontal().IsVisible());
    element.isActive(false);
    Horizontal().OnActiveChanged(element);
    scene.Frames(20);
    EXPECT_FALSE(Horizontal().IsVisible());
}

TEST_F(LabelHintPanelTest, AnEmptyKeyHidesTheLabelAndAKeyShowsIt) {
    LabelHintPanelView* horizontal = Horizontal().GetView<LabelHintPanelView>();
    ASSERT_NE(horizontal, nullptr);
    LabelHintPanelView& view = *horizontal;
    Platform::Engine::SceneObject& label = view._text->Owner();
    // The text type travels with the key: the colouring behaviour must hold the type passed here.
    // After the empty key below only the label's active state is checked.
    Horizontal().SetLabel("Hints.Craft", Ui::Styles::ETextType::GrayDBDBDB);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_EQ(view._colored->Type, Ui::Styles::ETextType::GrayDBDBDB);
    Horizontal().SetLabel("", Ui::Styles::ETextType::White);
    EXPECT_FALSE(label.ActiveSelf());
}

// Tracking blueprints belong to the tracking panel alone, while buttons and task panels belong to
// the horizontal one. In these rows no kind is accepted by both panels, nor refused by both.
TEST_F(LabelHintPanelTest, EachPanelAcceptsItsKindsOnly) {
    const struct {
        EUiType type;
        bool horizontal;
        bool tracking;
    } cases[] = {
        {EUiType::BlueprintTracking, false, true},
        {EUiType::Button, true, false},
        {EUiType::TaskPanel, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Horizontal().Accepts(c.type), c.horizontal);
        EXPECT_EQ(Tracking().Accepts(c.type), c.tracking);
    }
}

// With a pause of 0.3 s the running fade is cut, so alpha is still 1 after 0.2 s. With 0.8 s the
// fade towards 0.5 goes on, so alpha is already below 1 at that point, and its 0.6 s are over
// before the hide starts. Either way alpha must reach 0 in the end.
TEST_F(LabelHintPanelTest, TheTrackingHideCutsRunningFadesOnlyForAShortPause) {
    const struct {
        float pause;
        bool fadeKept;
    } cases[] = {{0.3f, false}, {0.8f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        TrackingHorizontalHintPanelView& view = TrackingView();
        view.Show(1.0f);
        EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
        // A fade of the group under way when the hide comes, over before the long pause ends.
        view.Fade(0.5f, 0.6f);
        Tracking().Hide(c.pause);
        Seconds(0.2);
        if (c.fadeKept)
            EXPECT_LT(view.Alpha(), 1.0f);
        else
            EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
        // The wait is counted on top of the 0.2 s already run: for the 0.3 s pause that makes 0.9
        // s in total, for the 0.8 s pause 1.4 s. Both leave 0.6 s after the pause for the view to
        // fade out.
        Seconds(c.pause + 0.4);
        EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
        // Both cases use the same view, so tweens left from the first must not reach into the
        // second.
        view.KillGroupTweens(false);
    }
}

TEST_F(LabelHintPanelTest, AShownHintIsPlacedBesideItsElementSixFramesLaterWithTheOffsets) {
    Platform::Engine::SceneObject& canvasObject = *scene.mainCanvas;
    auto& canvasRect = *canvasObject.GetBehaviourRef<Platform::Ui::RectTransform>();
    // With the pivot at zero the canvas is measured from its lower left corner, which lets the
    // target's position and the expected corners be read as plain canvas coordinates.
    canvasRect.Pivot({0, 0});
    canvasRect.SizeDelta({1920, 1080});
    // The helper's cache is reached through a static call and is not tied to this scene. It is
    // reset here so that nothing measured for another canvas is used, and again at the end so that
    // this canvas does not leak into later tests.
    Ui::Hints::HintHelper::ResetCache();
    Platform::Engine::SceneObject& target = canvasObject.CreateChild("Target");
    auto& rect = target.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0, 0});
    rect.AnchorMax({0, 0});
    rect.Pivot({0, 0});
    rect.SizeDelta({80, 80});
    rect.AnchoredPosition({100, 500});
    DuderoEntity& element = *scene.dudero.CreateEntity();
    element.AddRectTransform(target.GetBehaviourRefTo(rect));
    Platform::Engine::SceneObject& drawerObject = canvasObject.CreateChild("Drawer");
    drawerObject.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({300, 200});
    auto& drawer = drawerObject.AddBehaviour<Drawer>();

    TrackingHorizontalHintPanelView& view = TrackingView();
    Tracking().Show(element, drawer);
    EXPECT_EQ(view._currentHint.Get(), &drawer);
    // After five frames the panel must still be invisible; two more take it past the sixth, where
    // it is placed and shown.
    scene.Frames(5);
    EXPECT_FLOAT_EQ(view.Alpha(), 0.0f);
    scene.Frames(2);
    // Right of the element, the arrow gap and the panel offset (0, 10) added; shown at once.
    const auto corners = view.Owner().GetBehaviourRef<Platform::Ui::RectTransform>()->GetWorldCorners();
    // The target spans 100 to 180 across, so its right edge plus a gap of 30 gives 210. Upwards it
    // spans 500 to 580 with its middle at 540; a height of 200 centred there starts at 440, and
    // the offset of 10 makes 450.
    EXPECT_NEAR(corners[0].x, 210.0f, 1e-3);
    EXPECT_NEAR(corners[0].y, 450.0f, 1e-3);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
    Ui::Hints::HintHelper::ResetCache();
}

TEST_F(LabelHintPanelTest, AShowStopsTheTrackingHide) {
    TrackingHorizontalHintPanelView& view = TrackingView();
    view.Show(1.0f);
    Tracking().Hide(0.3f);
    // Only 0.1 s of the 0.3 s pause has passed when the view is shown again. The second that
    // follows is long enough for a hide still pending to have run, so an alpha of 1 proves it was
    // stopped.
    Seconds(0.1);
    view.Show(1.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
}

TEST_F(LabelHintPanelTest, ThePanelBlocksPointersOnlyWhenOpaqueEnoughAndInteractable) {
    LabelHintPanelView* horizontal = Horizontal().GetView<LabelHintPanelView>();
    ASSERT_NE(horizontal, nullptr);
    LabelHintPanelView& view = *horizontal;
    view.SetActive(true);
    const struct {
        float alpha;
        bool interactable;
        bool blocks;
    } cases[] = {{1.0f, true, true}, {0.5f, true, false}, {1.0f, false, false}, {0.0f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        view.Alpha(c.alpha);
        Horizontal().IsInteractable(c.interactable);
        EXPECT_EQ(Horizontal().IsInteractable(), c.interactable);
        // A frame is run between the change and the check, so the blocking flag is read after the
        // panel has had its turn to update.
        scene.Frames(1);
        EXPECT_EQ(view._group->BlocksRaycasts(), c.blocks);
    }
}

} // namespace

} // namespace LabelHintPanelTest
