// The anchored joystick: deflection inside and outside the ring, the movable and the fixed base,
// the axis it steers, blocking, releasing, the release animation and its element.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Platform::Vector2;
using Platform::Ui::PointerEventData;
using Ui::Controls::TouchAnchoredJoystickPanel;
using Ui::Controls::TouchAnchoredJoystickPanelView;

// Counts what the mediator relays.
class CountingMediator final : public Ui::Controls::IPassThroughMediator {
public:
    // Registering leaves no line, so the expected lists hold pointer events alone.
    void Register(Ui::Controls::ITouchObject&) override {}
    void Unregister(Ui::Controls::ITouchObject&) override {}
    void OnPointerDown(Ui::Controls::ITouchObject&, PointerEventData&) override { lines.push_back("down"); }
    void OnPointerUp(Ui::Controls::ITouchObject&, PointerEventData&) override { lines.push_back("up"); }
    void OnDrag(Ui::Controls::ITouchObject&, PointerEventData&) override { lines.push_back("drag"); }
    std::vector<std::string> lines;
};

// Tests fill this by position, as in {false, duration}, so the order of the fields matters.
struct Options {
    bool fixed = false;
    float releaseDuration = 0.2f;
};

// A joystick whose base rests at (300, 200) on an overlay canvas, with the knob as its child; the
// camera is turned so that the axis reads the deflection as it is.
class JoystickWorld {
public:
    static constexpr Vector2 Home{300.0f, 200.0f};

    explicit JoystickWorld(Options options = {}) {
        game.InitializeEntityIndices();
        player = game.CreateEntity();
        player->isPlayer(true);
        camera = game.CreateEntity();
        camera->isCamera(true);
        // Cancels the axis's default offset of -45 degrees, which leaves no turn.
        camera->AddRotation(-45.0f);

        Platform::Engine::SceneObject& base = host.CreateObject("Joystick");
        auto& rect = base.AddBehaviour<Platform::Ui::RectTransform>();
        auto& group = base.AddBehaviour<Platform::Ui::CanvasGroup>();
        // Set before the view and the panel are made, because this is the resting place to which a
        // released base returns.
        Platform::Engine::SetWorldPosition(base, {Home.x, Home.y, 0.0f});
        Platform::Engine::SceneObject& knob = base.CreateChild("Stick");
        auto& stick = knob.AddBehaviour<Platform::Ui::RectTransform>();
        image = &knob.AddBehaviour<Platform::Ui::Image>();

        TouchAnchoredJoystickPanelView::Fields fields;
        fields.TouchObject = base.GetBehaviourRefTo(group);
        fields.Stick = knob.GetBehaviourRefTo(stick);
        fields.StickImage = knob.GetBehaviourRefTo(*image);
        fields.TouchTransform = base.GetBehaviourRefTo(rect);
        fields.ReleaseDuration = options.releaseDuration;
        // On a straight line, progress equals the share of the time that has passed, so the
        // expected positions can be worked out by hand.
        fields.ReleaseCurve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        fields.Fixed = options.fixed;
        view = &base.AddBehaviour<TouchAnchoredJoystickPanelView>(std::move(fields));
        panel = std::make_unique<TouchAnchoredJoystickPanel>(
            Ui::Controls::TouchAnchoredJoystickPanelNeeds{*view, axis, time},
            std::vector<Ui::Controls::IPassThroughMediator*>{&mediator});
        panel->Initialize();
    }

    // Each call overwrites the same event object, and sets nothing but the position.
    PointerEventData& At(float x, float y) {
        data.position = {x, y};
        return data;
    }
    void Press(float x, float y) { view->OnPointerDown(At(x, y)); }
    void Drag(float x, float y) { view->OnDrag(At(x, y)); }
    // The place of the lift has no meaning: the release starts from where the last drag left the
    // knob, not from (0, 0).
    void Lift() { view->OnPointerUp(At(0.0f, 0.0f)); }
    // Takes absolute seconds and sets the clock before the tick, so that the panel sees exactly
    // the time the test names.
    void TickAt(double seconds) {
        time.SetRealtimeSinceStartup(seconds);
        panel->Tick();
    }

    // Measured from the base, so a movable base that jumps does not change it; Base() below gives
    // a world position.
    Vector2 Knob() const {
        const auto& p = view->Stick()->Owner().LocalPosition();
        return {p.x, p.y};
    }
    Vector2 Base() const {
        const auto p = Platform::Engine::PoseOf(view->Owner()).position;
        return {p.x, p.y};
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    GameContext game;
    GameEntity* player = nullptr;
    GameEntity* camera = nullptr;
    Ui::Controls::MoveDoubleAxis::Settings settings;
    Ui::Controls::MoveDoubleAxis axis{{game}, settings};
    CountingMediator mediator;
    Platform::Ui::Image* image = nullptr;
    TouchAnchoredJoystickPanelView* view = nullptr;
    // Members are destroyed in reverse order, so the panel goes before the mediator, the axis, the
    // clock and the host that holds its view.
    std::unique_ptr<TouchAnchoredJoystickPanel> panel;
    PointerEventData data;
};

void ExpectNear(const Vector2& actual, const Vector2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

float Length(const Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

TEST(JoystickTest, TheDeflectionGrowsInsideTheRingAndIsAUnitVectorOutside) {
    struct Case {
        const char* name;
        bool fixed;
        Vector2 press;
        Vector2 drag; // the finger's move after the press, from the press
        Vector2 position;
        Vector2 knob;
        Vector2 base;
    };
    const Vector2 home = JoystickWorld::Home;
    // The ring's radius is 80. A move of 40 gives 40 / 80 = 0.5, and (48, 64) has length 80 and
    // gives (0.6, 0.8). Farther out the direction alone counts: (-300, 400) has length 500, so the
    // deflection is (-0.6, 0.8) and the knob stops at (-48, 64). A movable base jumps under the
    // press, while a fixed one stays home and measures the press from there.
    for (const Case& c : {
             Case{"200 units out", false, {500, 500}, {200, 0}, {1, 0}, {80, 0}, {500, 500}},
             Case{"40 units out", false, {500, 500}, {0, -40}, {0, -0.5f}, {0, -40}, {500, 500}},
             Case{"on the ring", false, {500, 500}, {48, 64}, {0.6f, 0.8f}, {48, 64}, {500, 500}},
             Case{"the press itself", false, {500, 500}, {0, 0}, {0, 0}, {0, 0}, {500, 500}},
             Case{"fixed: the press deflects", true, {340, 200}, {0, 0}, {0.5f, 0}, {40, 0}, home},
             Case{"fixed, far out", true, {300, 200}, {-300, 400}, {-0.6f, 0.8f}, {-48, 64}, home},
         }) {
        SCOPED_TRACE(c.name);
        JoystickWorld world({c.fixed});
        world.Press(c.press.x, c.press.y);
        // Rows without a move send no drag, so they show what the press does by itself.
        if (c.drag != Vector2{}) world.Drag(c.press.x + c.drag.x, c.press.y + c.drag.y);
        ExpectNear(world.panel->Position(), c.position, "deflection");
        EXPECT_LE(Length(world.panel->Position()), 1.0f + 1e-6f);
        ExpectNear(world.Knob(), c.knob, "knob");
        ExpectNear(world.Base(), c.base, "base");
        EXPECT_TRUE(world.panel->IsDragging());
    }
}

TEST(JoystickTest, TheHeldJoystickSteersTheAxisEveryFrameThroughTheCamera) {
    JoystickWorld world;
    world.Press(500, 500);
    world.Drag(540, 500);
    EXPECT_EQ(world.axis.Vector(), Vector2{}) << "the axis moves in the frame, not in the event";
    world.TickAt(1.0);
    ExpectNear(world.axis.Vector(), {0.5f, 0.0f}, "camera at -45: as it is");

    // No pointer event lies between the two ticks. The held deflection is sent through the camera
    // again each frame, and at 45 degrees the turn is -90, so right becomes down.
    world.camera->ReplaceRotation(45.0f);
    world.TickAt(1.1);
    ExpectNear(world.axis.Vector(), {0.0f, -0.5f}, "camera turned by 90 degrees");
}

TEST(JoystickTest, WhileAttackingTheJoystickDoesNotSteerButTheReleaseStops) {
    JoystickWorld world;
    world.Press(500, 500);
    world.Drag(580, 500);
    world.TickAt(1.0);
    ASSERT_NEAR(world.axis.X(), 1.0f, 1e-5f);
    world.player->isAttacks(true);
    // Straight down by the full radius, which would give (0, -1) if the attack did not hold the
    // axis back.
    world.Drag(500, 420);
    world.TickAt(1.1);
    ExpectNear(world.axis.Vector(), {1.0f, 0.0f}, "attacking");
    // Lifting writes the zero to the axis at once, without waiting for a tick and in spite of the
    // attack.
    world.Lift();
    ExpectNear(world.axis.Vector(), {0.0f, 0.0f}, "released");
}

TEST(JoystickTest, WithoutACameraEvenTheReleaseLeavesTheAxis) {
    JoystickWorld world;
    world.Press(500, 500);
    world.Drag(540, 500);
    world.TickAt(1.0);
    world.camera->Destroy();
    // The axis cannot take the zero without a camera, but the panel must still end its drag, or it
    // would count as held for good.
    world.Lift();
    ExpectNear(world.axis.Vector(), {0.5f, 0.0f}, "no camera");
    EXPECT_FALSE(world.panel->IsDragging());
}

TEST(JoystickTest, ReleasingTwiceDoesNothingTheSecondTimeAndReleaseRelaysNothing) {
    JoystickWorld world;
    world.Press(500, 500);
    world.Drag(520, 500);
    world.Lift();
    world.Lift();
    EXPECT_EQ(world.mediator.lines, (std::vector<std::string>{"down", "drag", "up"}));

    world.Press(500, 500);
    // Ends the press from the code's side: the mediator hears no "up", and the second call finds
    // nothing held.
    world.panel->Release();
    world.panel->Release();
    world.Drag(520, 500);
    EXPECT_EQ(world.mediator.lines, (std::vector<std::string>{"down", "drag", "up", "down"}))
        << "Release() relays nothing, and a drag after it is ignored";
    EXPECT_FALSE(world.panel->IsDragging());
}

TEST(JoystickTest, ABlockedJoystickIgnoresNewPressesButFinishesTheOneHeld) {
    JoystickWorld world;
    world.Press(500, 500);
    // Blocking is asked about when a press begins, so the finger already down keeps its control
    // until it lifts.
    world.panel->IsBlocked(true);
    world.Drag(540, 500);
    ExpectNear(world.panel->Position(), {0.5f, 0.0f}, "the press in progress goes on");
    world.Lift();
    world.Press(600, 600);
    EXPECT_FALSE(world.panel->IsDragging());
    // No tick has run since the lift, so the release animation has not moved the base either; it
    // stands where the first press put it.
    ExpectNear(world.Base(), {500, 500}, "the base did not jump under the new finger");
    world.panel->IsBlocked(false);
    world.Press(600, 600);
    EXPECT_TRUE(world.panel->IsDragging());
}

TEST(JoystickTest, TheReleaseAnimationSendsKnobAndBaseHomeAndFadesTheBase) {
    JoystickWorld world; // 0.2 s on a straight line
    world.TickAt(0.0);
    EXPECT_FLOAT_EQ(world.view->Opacity(), 0.5f) << "at rest the base shows at its released opacity";
    world.Press(400, 300);
    world.Drag(440, 300);
    // Each tick halves what is left to 1: from 0.5 to 0.75, then to 0.875. It goes by ticks, not
    // by elapsed time.
    world.TickAt(0.5);
    EXPECT_FLOAT_EQ(world.view->Opacity(), 0.75f) << "held: halfway to 1 each frame";
    world.TickAt(0.6);
    EXPECT_FLOAT_EQ(world.view->Opacity(), 0.875f);

    // The clock is set first, as the lift takes this moment as the start of the animation.
    world.time.SetRealtimeSinceStartup(1.0);
    world.Lift();
    struct Step {
        double at;
        Vector2 knob;
        Vector2 base;
        float opacity;
    };
    // At 1.05 a quarter of the 0.2 s has passed: the knob goes from 40 to 30, while the base moves
    // at double speed and is halfway from (400, 300) to (300, 200). The opacity keeps step with
    // the base and fades from 1, not from the 0.875 reached before: halfway to 0.5 is 0.75.
    for (const Step& s : {
             Step{1.05, {30, 0}, {350, 250}, 0.75f}, // a quarter of the knob's way, half the base's
             Step{1.1, {20, 0}, {300, 200}, 0.5f},   // the base is home
             Step{1.2, {0, 0}, {300, 200}, 0.5f},    // the knob too
             Step{1.25, {0, 0}, {300, 200}, 0.5f},   // the tail holds the end
         }) {
        SCOPED_TRACE(testing::Message() << "t = " << s.at);
        world.TickAt(s.at);
        ExpectNear(world.Knob(), s.knob, "knob");
        ExpectNear(world.Base(), s.base, "base");
        EXPECT_NEAR(world.view->Opacity(), s.opacity, 1e-5f);
    }
    // Past the tail the animation writes nothing more.
    world.view->Opacity(0.9f);
    world.TickAt(1.27);
    EXPECT_FLOAT_EQ(world.view->Opacity(), 0.9f);
}

TEST(JoystickTest, ANewPressCancelsTheReleaseAnimation) {
    JoystickWorld world;
    world.Press(400, 300);
    world.Drag(440, 300);
    world.time.SetRealtimeSinceStartup(1.0);
    world.Lift();
    world.TickAt(1.05);
    // Pressed midway through the animation. Left running, it would have the base home at (300,
    // 200) by the next tick.
    world.Press(450, 300);
    world.TickAt(1.1);
    ExpectNear(world.Base(), {450, 300}, "the base stays under the finger");
    ExpectNear(world.Knob(), {0, 0}, "the knob where the press put it");
}

TEST(JoystickTest, AReleaseDurationOfZeroPutsKnobAndBaseHomeAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        JoystickWorld world({false, duration});
        world.Press(400, 300);
        world.Drag(440, 300);
        world.time.SetRealtimeSinceStartup(5.0);
        world.Lift();
        // Ticks at the very moment of the lift, so elapsed time and duration can both be zero;
        // dividing one by the other would give NaN, which the last check looks for.
        world.TickAt(5.0);
        ExpectNear(world.Knob(), {0, 0}, "knob");
        ExpectNear(world.Base(), JoystickWorld::Home, "base");
        EXPECT_FLOAT_EQ(world.view->Opacity(), 0.5f);
        EXPECT_FALSE(std::isnan(world.Knob().x));
    }
}

TEST(JoystickTest, TheElementIsBuiltOnceAndItsBooleanShowsTheKnob) {
    JoystickWorld world;
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root.Hud.MoveJoystickPanel",
                                                                         Ecs::Duderos::EUiType::Panel);
    DuderoEntity* element = world.panel->BuildHierarchy(dudero, parent);
    ASSERT_NE(element, nullptr);
    // A second call must return the element already there instead of creating another with the
    // same name.
    EXPECT_EQ(world.panel->BuildHierarchy(dudero, parent), element);
    EXPECT_EQ(element->name().Value, "Root.Hud.MoveJoystickPanel.Joystick");
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Button);
    EXPECT_EQ(element->quadrant().Value, Zelk::Extensions::EQuadrant::Center);
    EXPECT_EQ(element->quadrant().Angle, 45.0f);
    EXPECT_EQ(element->joint().Value, "Root.Hud.MoveJoystickPanel.Joystick");
    EXPECT_EQ(element->pointerType().Value, Ecs::Duderos::EPointerType::MoveJoystick);
    EXPECT_TRUE(element->boolean().Value);
    ASSERT_TRUE(element->hasRectTransform());
    EXPECT_EQ(element->rectTransform().Reference.Get(), world.view->Stick()) << "bound to the knob";
    ASSERT_TRUE(element->hasOnBooleanChangedListener());

    element->ReplaceBoolean(false);
    // No system passes the change on in this test, so the listener is called by hand, first
    // through the element's reference and later on the panel itself.
    element->onBooleanChangedListener().Reference->OnBooleanChanged(*element);
    EXPECT_FALSE(world.image->Enabled());
    element->ReplaceBoolean(true);
    world.panel->OnBooleanChanged(*element);
    EXPECT_TRUE(world.image->Enabled());

    world.Press(500, 500);
    // The element follows the press: selected while the joystick is held, and cleared by the lift.
    EXPECT_TRUE(element->isSelected());
    world.Lift();
    EXPECT_FALSE(element->isSelected());

    // The element outlives the panel here. A listener left on it would point to a destroyed
    // object, so the panel's destructor has to remove it. It also has to run while the element
    // context exists, which is declared after the world and is destroyed first.
    world.panel.reset();
    EXPECT_FALSE(element->hasOnBooleanChangedListener()) << "a panel that goes takes itself out";
}

TEST(JoystickTest, DisposingDropsTheCallbacksAndCentresTheKnob) {
    JoystickWorld world;
    world.Press(500, 500);
    world.Drag(540, 500);
    // Starts the release animation, but no tick follows, so the knob still stands at 40 and its
    // return to the centre is the work of Dispose().
    world.panel->Release();
    world.panel->Dispose();
    ExpectNear(world.Knob(), {0, 0}, "knob");
    world.Press(500, 500);
    EXPECT_FALSE(world.panel->IsDragging()) << "the view no longer calls the panel";
}

} // namespace
