// The map's point views over their shipped templates, on the headless frame loop: the home point's
// scale animation in real time (also paused), a change within it, the upright icon, its icon, size
// and colour; the position points' scale by visibility and screen, their countdown and icon; the
// taps of the home point, the incident mark and the mutant attack's button.

#include "world/map/ui/MapPointViews.h"

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/engine/HeadlessEngine.h"
#include "world/map/ui/MapPointTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::WorldCanvas::EWorldCanvasUiType;
using Map::Ui::HomePointBehaviour;
using Map::Ui::MapPointBehaviour;
using Platform::Engine::SceneObject;

// The waits in these tests are whole multiples of this step, such as 0.125 s for five frames and
// 0.25 s for ten, so expected scales fall exactly on a frame.
constexpr double Frame = 0.025; // seconds of one headless frame

// Looks at direct children only and returns the first match, or null when there is none. A nested
// object takes one call per level, as with the icon inside "NonRotatable".
SceneObject* FindChild(const SceneObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) return &parent.Child(i);
    }
    return nullptr;
}

// Each call makes a new sprite, so a test can compare pointers to prove that a view shows the very
// sprite its element holds.
std::shared_ptr<const Platform::Ui::Sprite> Sprite(const char* name) {
    return std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
}

// Builds points from their templates, links them to elements of a real world canvas context and
// steps time by whole frames. Objects made through Object() are recorded and destroyed at the end
// of the test.
struct PointScene : ::testing::Test {
    PointScene() { engine.loop.Tweens(&tweens); }
    ~PointScene() override {
        // The destructor's body runs before any member is destroyed, so the objects go while the
        // tweens, the engine and the linked elements still exist.
        for (SceneObject* object : objects) object->Destroy();
        engine.host.CollectDestroyed();
    }

    WorldCanvasEntity& Element() { return *worldCanvas.CreateEntity(); }
    SceneObject& Object(const char* name) {
        SceneObject& object = engine.host.CreateObject(name);
        objects.push_back(&object);
        return object;
    }
    // The home point is built over the frame loop, while the position points below get the tween
    // manager.
    HomePointBehaviour& HomePoint() {
        SceneObject& object = Object("MapHomePoint");
        Map::Ui::BuildMapHomePoint(object, engine.loop);
        return *object.GetBehaviour<HomePointBehaviour>();
    }
    // Both templates carry the same behaviour class; the flag picks the template, and with it the
    // element type the view reports when linked.
    MapPointBehaviour& PositionPoint(bool attack = false) {
        SceneObject& object = Object(attack ? "MutantAttackPoint" : "MapPlayerPosition");
        if (attack) {
            Map::Ui::BuildMutantAttackPoint(object, tweens);
        } else {
            Map::Ui::BuildMapPlayerPosition(object, tweens);
        }
        return *object.GetBehaviour<MapPointBehaviour>();
    }
    // What the world canvas does with a new object: its main view, then every further part.
    static void LinkAll(SceneObject& object, WorldCanvasEntity& entity) {
        if (auto* main = object.GetBehaviour<Ecs::WorldCanvas::IWorldCanvasBehaviour>()) main->Link(entity);
        object.ForEachBehaviour<Ecs::WorldCanvas::IWorldCanvasChildBehaviour>(
            [&entity](Ecs::WorldCanvas::IWorldCanvasChildBehaviour& child) { child.Link(entity); });
    }
    void Frames(double seconds) {
        // Rounds instead of truncating, because a quotient such as 0.3 / 0.025 can land just under
        // 12 in floating point and would lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Frame)); i < n; ++i) engine.loop.RunFrame();
    }
    // Reads x alone, which stands for the whole scale as long as the views scale evenly on all
    // axes.
    static float Scale(const SceneObject& object) { return object.LocalScale().x; }
    static Platform::Ui::Button& ButtonOf(SceneObject& object, const char* child) {
        SceneObject* found = FindChild(object, child);
        EXPECT_NE(found, nullptr) << child;
        return *found->GetBehaviour<Platform::Ui::Button>();
    }

    WorldCanvasContext worldCanvas; // outlives the objects' views
    Support::Engine::HeadlessEngine engine{Frame};
    // Takes the engine's clock, so it has to be declared after the engine; members are built in
    // order of declaration and destroyed in reverse.
    Platform::Tween::TweenManager tweens{engine.time};
    std::vector<SceneObject*> objects;
};

// ---- The home point

TEST_F(PointScene, AHomePointOnTheScreenShrinksToNothingWithinAQuarterSecondAndStaysHidden) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    // Set before linking, so the view has to start its animation from the state it finds and not
    // from a change event.
    point.isOnScreen(true);
    view.Link(point);

    ASSERT_TRUE(point.hasElementType());
    EXPECT_EQ(point.elementType().Value, EWorldCanvasUiType::HousePoint);
    EXPECT_TRUE(point.hasOnScreenChangedListener() && point.hasOnIconChangedListener() &&
                point.hasOnFloatChangedListener() && point.hasOnColorChangedListener());
    Frames(0.125);
    EXPECT_NEAR(Scale(view.Owner()), 0.5f, 1e-3f); // linear, from the template's full size
    Frames(0.125);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 0.0f);
    // A further second of frames shows that the finished animation neither restarts nor
    // overshoots.
    Frames(1.0);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 0.0f);

    // Panned off the screen: it grows to full size in the same time.
    point.isOnScreen(false);
    // Goes through the listener stored on the element, which proves that linking registered one
    // that drives this view.
    point.onScreenChangedListener().Reference->OnScreenChanged(point);
    Frames(0.25);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 1.0f);
}

TEST_F(PointScene, ASecondChangeWithinTheAnimationStartsFromTheScaleReachedWithTheFullDuration) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    point.isOnScreen(true);
    view.Link(point);
    // Four frames of the 0.25 s animation cover 40 percent of the way from 1 to 0.
    Frames(0.1); // 1 -> 0 reached 0.6

    point.isOnScreen(false);
    view.OnScreenChanged(point);
    Frames(0.125);
    // Half of the new 0.25 s has passed, so the scale is halfway from 0.6 to 1, which is 0.8.
    // Growing at the first animation's speed would have reached 1 by now.
    EXPECT_NEAR(Scale(view.Owner()), 0.6f + 0.4f * 0.5f, 1e-3f);
    Frames(0.1);
    // At 0.225 s the scale should be about 0.96. The first animation had 0.15 s left, so reusing
    // that remainder would already have finished; the last frame below completes the full 0.25 s.
    EXPECT_LT(Scale(view.Owner()), 1.0f); // not done after the first change's remaining time
    Frames(0.025);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 1.0f);
}

TEST_F(PointScene, TheHomePointAnimatesOnRealTimeWhileTheGameIsPaused) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    // Scaled game time stands still from here, so the scale can reach zero only if the animation
    // runs on unscaled time.
    engine.time.TimeScale(0.0f);
    point.isOnScreen(true);
    view.Link(point);
    Frames(0.25);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 0.0f);
}

TEST_F(PointScene, TheDurationIsNeverBelowTheShortestAnimation) {
    HomePointBehaviour& view = HomePoint();
    EXPECT_FLOAT_EQ(view.Duration(), 0.25f);
    // NaN is in the list because every ordering comparison with it is false, so a plain "less than
    // the minimum" check would let it through. The value 0.01 shows that small positive durations
    // are raised too.
    for (float given : {0.0f, -1.0f, 0.01f, std::numeric_limits<float>::quiet_NaN()}) {
        view.Duration(given);
        EXPECT_FLOAT_EQ(view.Duration(), HomePointBehaviour::MinDuration) << given;
    }
    view.Duration(0.5f);
    EXPECT_FLOAT_EQ(view.Duration(), 0.5f);
}

TEST_F(PointScene, TheIconStaysUprightWhileThePointIsTurnedTowardsItsPlace) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    LinkAll(view.Owner(), point);
    EXPECT_TRUE(point.isRotatable()) << "the placement may turn it";
    view.Owner().LocalRotation(Platform::Tween::FromEuler({0.0f, 0.0f, 70.0f}));
    // One frame has to run after the turn before the icon's counter-rotation is checked.
    Frames(Frame);
    SceneObject* upright = FindChild(view.Owner(), "NonRotatable");
    ASSERT_NE(upright, nullptr);
    // The child's local rotation must cancel the parent's 70 degrees. Angles are read back in the
    // range from 0 to 360, so -70 appears as 290.
    EXPECT_NEAR(Platform::Tween::ToEuler(upright->LocalRotation()).z, 290.0f, 1e-2f); // -70 degrees
}

TEST_F(PointScene, TheHomePointShowsItsIconSizeAndColourAndHandsItsColourIdOnOnce) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    auto sprite = Sprite("Icon.Home");
    point.AddIcon(sprite);
    point.AddFloat(2.0f);
    point.AddColorId(Ui::Styles::ETextType::GrayDBDBDB);
    // Created after the colour id was added and before linking, so what it collects comes from the
    // link itself.
    auto collector = worldCanvas.CreateCollector(WorldCanvasMatcher::ColorId());
    view.Link(point);

    auto* icon = FindChild(*FindChild(view.Owner(), "NonRotatable"), "Icon");
    EXPECT_EQ(icon->GetBehaviourRef<Platform::Ui::Image>()->GetSprite().get(), sprite.get());
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 2.0f);
    EXPECT_EQ(collector->count(), 1); // replaced with the same id, for the colour-id system

    const Platform::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
    point.AddColor(orange);
    // The colour arrives after linking, so the view is told directly, as a change event would tell
    // it.
    view.OnColorChanged(point);
    EXPECT_EQ(FindChild(view.Owner(), "Point")->GetBehaviourRef<Platform::Ui::Image>()->GetColor(), orange);
}

TEST_F(PointScene, ATapOnTheHomePointFlagsItClickedUntilTheViewIsDisposed) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    view.Link(point);
    Platform::Ui::Button& disc = ButtonOf(view.Owner(), "Point");
    disc.Click();
    EXPECT_TRUE(point.isClicked());

    // Cleared by hand so that a second flag could come only from the click after disposal.
    point.isClicked(false);
    view.Dispose();
    disc.Click();
    EXPECT_FALSE(point.isClicked());
}

TEST_F(PointScene, ATapAfterThePointsElementIsGoneDoesNothing) {
    HomePointBehaviour& view = HomePoint();
    WorldCanvasEntity& point = Element();
    view.Link(point);
    // The view is not disposed here, so its tap handler is still subscribed when the button is
    // clicked and has to notice by itself that the element is gone.
    point.Destroy();
    ButtonOf(view.Owner(), "Point").Click(); // must not touch the released element
    EXPECT_EQ(worldCanvas.count(), 0);
}

// ---- The position points

TEST_F(PointScene, APositionPointIsShownOnlyWhileVisibleAndOnTheScreen) {
    struct Case {
        bool visible;
        bool onScreen;
        float scale;
    };
    for (const Case& c :
         {Case{true, true, 1.0f}, Case{true, false, 0.0f}, Case{false, true, 0.0f}, Case{false, false, 0.0f}}) {
        MapPointBehaviour& view = PositionPoint();
        WorldCanvasEntity& point = Element();
        point.isVisible(c.visible);
        point.isOnScreen(c.onScreen);
        // Starts halfway so that each case has to move: a view that ignored its flags would stay
        // at 0.5 and fail whether 1 or 0 is expected.
        view.Owner().LocalScale({0.5f, 0.5f, 0.5f});
        view.Link(point);
        // One frame more than the duration, so that the last step is surely finished.
        Frames(MapPointBehaviour::ScaleDuration + Frame);
        EXPECT_FLOAT_EQ(Scale(view.Owner()), c.scale) << c.visible << c.onScreen;
    }
}

TEST_F(PointScene, AVisiblePointOffTheScreenGrowsBackWhenItComesOntoIt) {
    MapPointBehaviour& view = PositionPoint();
    WorldCanvasEntity& point = Element();
    // The on-screen flag is left unset, which counts as off the screen, so the point shrinks to
    // zero first even though it is visible.
    point.isVisible(true);
    view.Link(point);
    ASSERT_TRUE(point.hasElementType());
    EXPECT_EQ(point.elementType().Value, EWorldCanvasUiType::PlayerPoint);
    Frames(0.625);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 0.0f);

    point.isOnScreen(true);
    point.onScreenChangedListener().Reference->OnScreenChanged(point);
    Frames(0.3);
    // Checks bounds instead of an exact value, so the test holds for any easing curve that is
    // still under way after 0.3 s. The next 0.325 s bring the total to 0.625 s.
    EXPECT_GT(Scale(view.Owner()), 0.0f);
    EXPECT_LT(Scale(view.Owner()), 1.0f);
    Frames(0.325);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 1.0f);

    // Hidden in the middle of growing: it turns back from where it got to.
    point.isVisible(false);
    view.OnVisibleChanged(point);
    Frames(0.625);
    EXPECT_FLOAT_EQ(Scale(view.Owner()), 0.0f);
}

TEST_F(PointScene, TheCountdownShowsTheSecondsLeftRoundedUp) {
    MapPointBehaviour& view = PositionPoint();
    WorldCanvasEntity& point = Element();
    // Linked before the element has any float value, so linking must cope without one; the loop
    // supplies the first.
    view.Link(point);
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c :
         {Case{59.2f, "1:00"}, Case{60.0f, "1:00"}, Case{0.4f, "0:01"}, Case{0.0f, "0:00"}, Case{3600.5f, "1:00:01"}}) {
        point.ReplaceFloat(c.seconds);
        view.OnFloatChanged(point);
        EXPECT_EQ(view._timer->Text(), c.shown) << c.seconds;
    }
}

TEST_F(PointScene, TheCountdownShowsExactlyWhileBooleanIsTrueAndTheIconFollows) {
    MapPointBehaviour& view = PositionPoint(true);
    WorldCanvasEntity& point = Element();
    view.Link(point);
    EXPECT_EQ(point.elementType().Value, EWorldCanvasUiType::MutantAttackPoint);
    // Shown, hidden and shown again, so both directions of the switch are covered, and not just
    // the state the template starts in.
    for (bool shown : {true, false, true}) {
        point.ReplaceBoolean(shown);
        view.OnBooleanChanged(point);
        EXPECT_EQ(view._timerContainer->ActiveSelf(), shown);
    }

    auto sprite = Sprite("Icon.Home");
    point.AddIcon(sprite);
    view.OnIconChanged(point);
    EXPECT_EQ(view._icon->GetSprite().get(), sprite.get());
}

// ---- Marks and buttons

TEST_F(PointScene, TheMutantAttacksButtonAndTheIncidentMarkReportTaps) {
    SceneObject& attack = PositionPoint(true).Owner();
    WorldCanvasEntity& attackPoint = Element();
    // Links the further parts as well as the main view, as the world canvas would, before the tap
    // is tried.
    LinkAll(attack, attackPoint);
    ButtonOf(attack, "Button").Click();
    EXPECT_TRUE(attackPoint.isClicked());

    SceneObject& mark = Object("EventMarkPosition");
    Map::Ui::BuildEventMarkPosition(mark);
    WorldCanvasEntity& incident = Element();
    LinkAll(mark, incident);
    ASSERT_TRUE(incident.hasElementType());
    EXPECT_EQ(incident.elementType().Value, EWorldCanvasUiType::IncidentPoint);
    Platform::Ui::Button& button = ButtonOf(mark, "Button");
    // A second, unrelated subscriber on the same button, used to tell removing one handler from
    // clearing them all.
    int others = 0;
    button.OnClick().Subscribe([&others] { ++others; });
    button.Click();
    EXPECT_TRUE(incident.isClicked());

    // Disposing takes back only the mark's own subscription.
    incident.isClicked(false);
    mark.GetBehaviour<Map::Ui::EventMarkBehaviour>()->Dispose();
    button.Click();
    EXPECT_FALSE(incident.isClicked());
    // One click came before the disposal and one after, and the other subscriber must have heard
    // both. Had disposal cleared every handler, the count would have stopped at 1.
    EXPECT_EQ(others, 2);
}

} // namespace
