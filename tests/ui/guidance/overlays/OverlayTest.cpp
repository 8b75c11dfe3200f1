// The tutorial overlay in a window: the pointers the presenter aims, the same element kept without a
// restart, the arrow sized and turned by its element, the joystick told while its finger shows, a
// target that goes away forgotten, the endless drag and the picture panels.

#include "ui/guidance/overlays/TutorialPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/core/CountingScope.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/guidance/hints/panels/HintPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::HeldElement;
using Ecs::Duderos::TutorialPanelPresenter;
using Platform::Engine::SceneObject;
using Tarvesk::Windows::EOpenWindowType;
using Ui::Hints::EQuadrant;
using Ui::Hints::HintHelper;
using Ui::Hints::TutorialPanelView;

// The panel type is a parameter so that the game's and the map's overlays can run in the same kind
// of window, under the same window name.
template <typename TPanel>
class OverlayWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<TPanel>(); }

private:
    std::string _name = "TutorialWindow";
};

// WithJoystick chooses the template's address and is also handed to the view builder, so it has to
// agree with TPanel. The two aliases below the class fix the valid pairs.
template <typename TPanel, bool WithJoystick>
class Overlay : public ::testing::Test {
protected:
    // The template is registered and the presenter and panel are bound before the window opens,
    // since opening resolves them and builds the view. The placement cache is cleared first,
    // because it is static and may hold values from another test's canvas.
    Overlay() {
        HintHelper::ResetCache();
        const std::string address(WithJoystick ? Ui::Hints::TutorialPanelAddress : Ui::Hints::MapTutorialPanelAddress);
        scene.engine.assets.RegisterTemplate(address, [this](SceneObject& object) {
            Ui::Hints::BuildTutorialPanelView(object, scene.tweens, scene.scheduler, scene.engine.loop, WithJoystick);
        });
        auto& container = scene.container;
        container.Bind<TutorialPanelPresenter>();
        scene.BindPanel<TPanel>(address);
        container.Bind<OverlayWindow<TPanel>>();
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        auto transition = controller.OnOpenWindow(Ui::WindowTypeKey::Of<OverlayWindow<TPanel>>(),
                                                  EOpenWindowType::Default, Tarvesk::Windows::WindowArgument());
        scene.Run(transition);
        // A fault stays in the transition unless it is asked for, so it is rethrown here with its
        // description.
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
        scene.Frames(5);
    }
    // The scene is ended first and the cache cleared last, so nothing computed while the scene
    // shuts down is left for the next test.
    ~Overlay() override {
        scene.EndScene();
        HintHelper::ResetCache();
    }

    // An element on the canvas whose rectangle has its corner at (x, y) and is 80 by 40.
    DuderoEntity& Target(const std::string& name, float x, float y) {
        SceneObject& object = scene.mainCanvas->CreateChild(name);
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        // Equal anchors at zero and a zero pivot make AnchoredPosition the rectangle's own lower
        // left corner, so x and y mean what the caller wrote.
        rect.AnchorMin({0.0f, 0.0f});
        rect.AnchorMax({0.0f, 0.0f});
        rect.Pivot({0.0f, 0.0f});
        rect.SizeDelta({80.0f, 40.0f});
        rect.AnchoredPosition({x, y});
        // The element is tied to the scene object whose rectangle was just set, and its full name
        // gets the "Root." prefix. Tests therefore compare with "Root.First" and not "First".
        DuderoEntity* element =
            DuderoContextExtensions::Create(scene.dudero, "Root." + name, Ecs::Duderos::EUiType::Panel, {}, &object);
        if (element == nullptr) throw std::runtime_error("no element " + name);
        return *element;
    }

    TutorialPanelPresenter& Presenter() { return scene.container.Resolve<TutorialPanelPresenter>(); }
    TPanel& Panel() { return scene.container.Resolve<TPanel>(); }
    // The view is dereferenced without a check, which relies on the constructor having opened the
    // window. The template keyword is required because the type of Panel() depends on TPanel.
    TutorialPanelView& View() { return *Panel().template GetView<TutorialPanelView>(); }

    // The default frame step applies here: a thousand frames are ten seconds, so one frame is 0.01
    // s. The frame counts in the tests below rest on that. The scene precedes the controller,
    // which uses its scheduler.
    Support::Windows::PanelScene scene;
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
};

using GameOverlay = Overlay<Ui::Hints::TutorialPanel, true>;
using MapOverlay = Overlay<Ui::Hints::MapTutorialPanel, false>;

TEST_F(GameOverlay, TheOverlayNeverCatchesTouchesAndWaitsHidden) {
    TutorialPanelView& view = View();
    EXPECT_FALSE(view._group->BlocksRaycasts());
    for (float alpha : {view.TapAt->Alpha(), view.PointAt->Alpha(), view.MoveJoystickAt->Alpha()})
        EXPECT_EQ(alpha, 0.0f);
    // An empty name stands for no pointer being aimed.
    EXPECT_EQ(Panel().CurrentPoint(), "");
}

// The same element again keeps the finger as it is; another one restarts its fade-in.
TEST_F(GameOverlay, TheSameElementKeepsItsFadeAnotherRestartsIt) {
    DuderoEntity& first = Target("First", 100.0f, 100.0f);
    DuderoEntity& second = Target("Second", 400.0f, 100.0f);
    Ui::Hints::TapAtBehaviour& tap = *View().TapAt;
    // Setting the presenter's value reaches the panel at once: the current point is read on the
    // next line with no frame between.
    Presenter().TapAt.Value(HeldElement(&first));
    EXPECT_EQ(Panel().CurrentPoint(), "Root.First");
    EXPECT_EQ(tap.Alpha(), 0.0f);
    // Twenty frames are 0.2 s, still inside the opening wait. The forty after them bring the total
    // to 0.6 s, by which time the finger is fully shown.
    scene.Frames(20);
    EXPECT_EQ(tap.Alpha(), 0.0f) << "the finger waits a quarter of a second first";
    scene.Frames(40);
    EXPECT_FLOAT_EQ(tap.Alpha(), 1.0f);
    Presenter().TapAt.Value(HeldElement(&first));
    EXPECT_FLOAT_EQ(tap.Alpha(), 1.0f) << "already shown: no restart";
    Presenter().TapAt.Value(HeldElement(&second));
    EXPECT_EQ(Panel().CurrentPoint(), "Root.Second");
    EXPECT_EQ(tap.Alpha(), 0.0f) << "another element fades in anew";
}

// A step aims at its element every frame: aimed at the one it already shows, the finger costs no
// allocation (a name past the short-string size is not copied to be compared).
TEST_F(GameOverlay, AimingAtTheShownElementAgainAllocatesNothing) {
    // The full name has 30 characters, more than common string implementations keep inline, so a
    // copy of it would show up as an allocation.
    DuderoEntity& target = Target("MoveJoystickPanelJoystick", 100.0f, 100.0f);
    // The first aim stays outside the count, since it may allocate while it stores the name. The
    // assertion then makes sure that the counted calls really repeat the element already shown.
    Presenter().TapAt.Value(HeldElement(&target));
    ASSERT_EQ(Panel().CurrentPoint(), "Root.MoveJoystickPanelJoystick");
    // The held element is built before counting starts, so that only the presenter's and the
    // panel's own work is measured.
    const HeldElement held(&target);
    const Support::Counting::Scope counted;
    for (int frame = 0; frame < 10; ++frame) Presenter().TapAt.Value(held);
    EXPECT_EQ(counted.Count(), 0u);
}

TEST_F(GameOverlay, TheArrowIsSizedByScaleAndTurnedOnItsQuadrant) {
    DuderoEntity& target = Target("Target", 100.0f, 200.0f);
    target.AddScale(1.5f);
    target.AddQuadrant(EQuadrant::Forward, -90.0f);
    Ui::Hints::PointAtBehaviour& arrow = *View().PointAt;
    // The default size is replaced with known numbers so that the scale can be checked: 100 by 60
    // times 1.5 gives 150 by 90.
    arrow._defaultSize = {100.0f, 60.0f};
    Presenter().PointAt.Value(HeldElement(&target));
    scene.Frames(2);
    EXPECT_EQ(arrow._icon->SizeDelta(), (Platform::Vector2{150.0f, 90.0f}));
    // The expected place is derived from the helper's own rectangle and not from the 100 and 200
    // above, so the check does not depend on where the canvas has its origin.
    const Platform::Rect rect = HintHelper::GetElementRect(target);
    const Platform::Vector3& at = arrow._arrowTransform->Owner().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, rect.x + rect.width / 2.0f) << "the middle of the top edge";
    EXPECT_FLOAT_EQ(at.y, rect.y + rect.height);
    const Platform::Quaternion turn = arrow._arrowTransform->Owner().LocalRotation();
    // A turn of -90 degrees about z has z near -0.707 and w near 0.707. The parts are compared one
    // by one, so the same turn written with both signs flipped would fail.
    const Platform::Quaternion expected = Platform::Quaternion::AngleAxis(-90.0f, {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(turn.z, expected.z, 1e-5f);
    EXPECT_NEAR(turn.w, expected.w, 1e-5f);
    EXPECT_FALSE(Presenter().TapAt.Value()) << "pointing clears the finger";
}

TEST_F(GameOverlay, TheJoystickIsToldWhileItsFingerShows) {
    DuderoEntity& hud = Target("Hud", 0.0f, 0.0f);
    DuderoEntity& panel =
        *DuderoContextExtensions::Create(scene.dudero, hud, "MoveJoystickPanel", Ecs::Duderos::EUiType::Panel);
    DuderoEntity& joystick =
        *DuderoContextExtensions::Create(scene.dudero, panel, "Joystick", Ecs::Duderos::EUiType::Panel);
    // The elements are nested step by step so that the full name comes out as the one the panel
    // declares for the joystick. If either side changes, the test stops here with the cause in
    // plain view.
    ASSERT_EQ(joystick.name().Value, Ui::Hints::TutorialPanel::JoystickName);
    // Starts as true so that both changes can be seen: false while the joystick finger shows, true
    // again after OnStop.
    joystick.AddBoolean(true);
    DuderoEntity& target = Target("Stick", 100.0f, 100.0f);
    // A tap is aimed first only so that there is something for the joystick finger to clear.
    Presenter().TapAt.Value(HeldElement(&Target("Other", 300.0f, 100.0f)));
    Presenter().MoveJoystickAt.Value(HeldElement(&target));
    EXPECT_FALSE(joystick.boolean().Value);
    EXPECT_FALSE(Presenter().TapAt.Value()) << "the joystick finger clears the tap";
    Presenter().OnStop();
    EXPECT_TRUE(joystick.boolean().Value);
    EXPECT_FALSE(Presenter().MoveJoystickAt.Value());
    EXPECT_EQ(Panel().CurrentPoint(), "");
}

// A target that goes away is dropped, not read: the pointer hides once it is fully shown.
TEST_F(GameOverlay, AGoneTargetIsForgottenAndThePointerHides) {
    DuderoEntity& target = Target("Doomed", 100.0f, 100.0f);
    Ui::Hints::TapAtBehaviour& tap = *View().TapAt;
    Presenter().TapAt.Value(HeldElement(&target));
    // 0.6 s is enough for the wait and the fade-in. The pointer has to be fully shown first,
    // because that is the state in which it hides when its target is gone.
    scene.Frames(60);
    ASSERT_FLOAT_EQ(tap.Alpha(), 1.0f);
    target.Destroy();
    scene.Frames(2);
    // The reference must read as empty after the element is destroyed; two frames are given for
    // the behaviour to notice.
    EXPECT_FALSE(tap._target);
    EXPECT_EQ(tap.Alpha(), 0.0f);
}

// An arrow whose target lost its rectangle stays where it was and hides once fully shown.
TEST_F(GameOverlay, AnArrowWhoseTargetLostItsRectangleHides) {
    DuderoEntity& target = Target("Moved", 100.0f, 100.0f);
    Ui::Hints::PointAtBehaviour& arrow = *View().PointAt;
    Presenter().PointAt.Value(HeldElement(&target));
    scene.Frames(60);
    ASSERT_FLOAT_EQ(arrow.Alpha(), 1.0f);
    // The element itself lives on and only its rectangle is removed, so a check for a live target
    // alone would not catch this case.
    target.RemoveRectTransform();
    scene.Frames(2);
    EXPECT_EQ(arrow.Alpha(), 0.0f);
}

TEST_F(GameOverlay, TheDragLoopsForeverAtTwoSecondsSeventeen) {
    DuderoEntity& from = Target("From", 100.0f, 100.0f);
    DuderoEntity& to = Target("To", 500.0f, 300.0f);
    Panel().DragAndDrop(from, to);
    Ui::Hints::DndAnimationBehaviour& drag = *View().DragAndDrop;
    // The length read is that of a single pass, 2.17 s, although the sequence repeats without end.
    EXPECT_NEAR(drag._sequence.Duration(false), 0.5f + 0.75f + 0.42f + 0.5f, 1e-4f);
    // Ten seconds are four full passes of 8.68 s and about 1.32 s of the fifth. That falls in the
    // third part, which runs from 1.25 s to 1.67 s, where the group is expected to be opaque.
    // Changing the frame count could move the alpha check into another part.
    scene.Frames(1000);
    EXPECT_TRUE(drag._sequence.IsActive()) << "ten seconds on it still runs";
    EXPECT_FLOAT_EQ(drag._group->Alpha(), 1.0f);
    // Stopping takes effect at once: the sequence is dead and the group invisible without another
    // frame.
    Panel().StopDragAndDrop();
    EXPECT_FALSE(drag._sequence.IsActive());
    EXPECT_EQ(drag._group->Alpha(), 0.0f);
}

TEST_F(GameOverlay, APicturePanelShowsByItsName) {
    // The first entry of the view's list is taken to be the panel named "RotateCamera", so the
    // test depends on the order in which the view is built.
    SceneObject& rotate = *View()._tutorialPanel.front().Get();
    Panel().ActivatePanel("RotateCamera");
    EXPECT_TRUE(rotate.ActiveSelf());
    // A name that matches no picture still hides the one on show.
    Panel().ActivatePanel("Elsewhere");
    EXPECT_FALSE(rotate.ActiveSelf());
    Panel().ActivatePanel("RotateCamera");
    Panel().DeactivatePanel();
    EXPECT_FALSE(rotate.ActiveSelf());
}

// The short-lived line: in over a quarter of a second, three seconds shown, then out; the same text
// while shown changes nothing.
TEST_F(GameOverlay, ATemporaryMessageFadesInStaysAndGoes) {
    SceneObject& object = scene.mainCanvas->CreateChild("Toast");
    // The behaviour is put together by hand, without a template, so its group and label must be
    // assigned before Show is called.
    auto& message = object.AddBehaviour<Ui::Hints::TemporaryMessageBehaviour>(scene.tweens);
    message._group = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
    message._message = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Ui::Label>());
    Platform::Ui::CanvasGroup& group = *message._group;
    message.Show("Saved");
    EXPECT_EQ(message._message->Text(), "Saved");
    EXPECT_EQ(group.Alpha(), 0.0f);
    // 0.3 s, just past the quarter-second fade-in.
    scene.Frames(30);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    message.Show("Saved");
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f) << "shown already";
    // The total is now 3.2 s, shortly before the fade-out is due at 3.25 s. The last forty frames
    // bring it to 3.6 s. Had the second Show restarted the message at 0.3 s, the text would have
    // stayed until 3.55 s and hardly begun to fade.
    scene.Frames(290);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f) << "three seconds shown";
    scene.Frames(40);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

// Without a hint placement of its own the labelled arrow stands above the element's middle.
TEST_F(GameOverlay, TheLabelledArrowNamesItsElementAndStandsAboveIt) {
    DuderoEntity& target = Target("Button", 100.0f, 100.0f);
    SceneObject& object = scene.mainCanvas->CreateChild("ShowMe");
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& arrow = object.AddBehaviour<Ui::Hints::ShowMeBehaviour>();
    arrow._rectTransform = object.GetBehaviourRefTo(rect);
    arrow._message = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Ui::Label>());
    // Switching the behaviour off and on makes its enabling step run with the references above
    // already assigned. The zero pivot is checked right after it.
    arrow.Enabled(false);
    arrow.Enabled(true);
    EXPECT_EQ(rect.Pivot(), (Platform::Vector2{0.0f, 0.0f}));
    arrow.SetTarget(target);
    EXPECT_EQ(arrow._message->Text(), "Root.Button");
    const Platform::Rect box = HintHelper::GetElementRect(target);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, box.x + box.width / 2.0f);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, box.y + box.height + Ui::Hints::ShowMeBehaviour::Raise);
}

// The map's overlay has no joystick finger: a tap clears only the arrow and the arrow only the tap.
TEST_F(MapOverlay, TheMapsPointersClearEachOther) {
    // Built without a joystick, the view leaves this reference empty, so code shared by both
    // overlays has to allow for that.
    EXPECT_EQ(View().MoveJoystickAt.Get(), nullptr);
    DuderoEntity& first = Target("First", 100.0f, 100.0f);
    DuderoEntity& second = Target("Second", 300.0f, 100.0f);
    Presenter().PointAt.Value(HeldElement(&first));
    EXPECT_EQ(Panel().CurrentPoint(), "Root.First");
    Presenter().TapAt.Value(HeldElement(&second));
    // The clearing is checked on both sides: the presenter's value is empty, and the view's arrow
    // has let go of its target while the finger holds the new one.
    EXPECT_FALSE(Presenter().PointAt.Value());
    EXPECT_EQ(View().PointAt->_target.Get(), nullptr);
    EXPECT_EQ(View().TapAt->_target.Get(), &second);
    Presenter().OnStop();
    EXPECT_EQ(Panel().CurrentPoint(), "");
    EXPECT_FALSE(Presenter().TapAt.Value());
}

} // namespace
