// The blood overlay: a flash per hit on the player, the larger of two hits in one fade, the fade on
// game time, and the element float that asks for a flash.

#include "ui/hud/panels/BloodPanel.h"
#include "HudScene.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/listeners/ListenerSystems.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

// Hands out the listed values in turn, each clamped into the asked range.
class ListedRandom final : public Platform::IRandom {
public:
    // The integer overload answers the low end and records nothing, so `ranges` speaks for the
    // float draws alone.
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override {
        // Once the list is used up the low end of the asked range is handed out, so a test that
        // lists no values still gets a draw within its limits.
        const float value = values.empty() ? min : values.front();
        if (!values.empty()) values.pop_front();
        // The limits are noted as asked, apart from the value given back. A test can check them
        // exactly, and an empty `ranges` proves that nothing was drawn.
        ranges.emplace_back(min, max);
        return value < min ? min : (value > max ? max : value);
    }
    float Value() override { return Range(0.0f, 1.0f); }
    std::deque<float> values;
    std::vector<std::pair<float, float>> ranges;
};

// Works on the built panel without opening a window. A test either calls the view's Increase
// directly or writes the element's float and passes the element to the panel, then steps frames
// and reads the group's alpha.
class BloodOverlay : public ::testing::Test {
protected:
    BloodOverlay() {
        hud.Prebuild();
        panel = &hud.Get<Ui::Hud::BloodPanel>();
        view = panel->GetView<Ui::Hud::BloodPanelView>();
        element = hud.Find("Root.Hud.BloodPanel");
    }

    float Alpha() const { return view->Group->Alpha(); }
    // The scene's frames are 0.05 s of game time each.
    void Seconds(double seconds) { hud.scene.Frames(static_cast<int>(seconds * 20.0 + 0.5)); }

    HudTests::HudScene hud;
    Ui::Hud::BloodPanel* panel = nullptr;
    Ui::Hud::BloodPanelView* view = nullptr;
    DuderoEntity* element = nullptr;
};

TEST_F(BloodOverlay, BuildsItsElementWithAFloatOfNothingAndShowsNothing) {
    ASSERT_NE(element, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(element->float_().Value, 0.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(view->IsFading());
    // Building again, even with a null parent, gives back the element that is already there
    // instead of a second one.
    EXPECT_EQ(panel->BuildHierarchy(hud.scene.dudero, nullptr), element);
}

TEST_F(BloodOverlay, AFlashFadesAlongItsCurveAndEndsIdle) {
    element->ReplaceFloat(0.8f);
    // The listener is called by hand, so the flash starts without a listener system having to run.
    panel->OnFloatChanged(*element);
    EXPECT_FLOAT_EQ(view->Current(), 0.8f);
    EXPECT_TRUE(view->IsFading());
    Seconds(0.1);
    const float early = Alpha();
    EXPECT_GT(early, 0.0f);
    EXPECT_LE(early, 0.8f);
    Seconds(0.2);
    EXPECT_LT(Alpha(), early);
    // The three waits make 2 + 4 + 6 = 12 frames, 0.6 s in all, by which time the default fade has
    // to be over.
    Seconds(0.3);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(view->Current(), 0.0f);
    EXPECT_FALSE(view->IsFading());
}

TEST_F(BloodOverlay, ASecondHitInOneFadeKeepsTheLargerAndRestartsTheFade) {
    view->Increase(0.8f);
    // The fade must still be running after these 0.3 s. Had it ended, Current would be back at 0
    // and the weaker hit of 0.3 would win.
    Seconds(0.3);
    view->Increase(0.3f);
    EXPECT_FLOAT_EQ(view->Current(), 0.8f);
    // The weaker hit leaves the strength alone but still puts the timeout back to the full
    // duration.
    EXPECT_FLOAT_EQ(view->Timeout(), view->Duration());
    view->Increase(0.9f);
    EXPECT_FLOAT_EQ(view->Current(), 0.9f);
    // Never above full.
    view->Increase(3.0f);
    EXPECT_FLOAT_EQ(view->Current(), 1.0f);
}

TEST_F(BloodOverlay, TheFadeStandsStillWhileTheGameIsPaused) {
    view->Increase(0.6f);
    Seconds(0.1);
    const float timeout = view->Timeout();
    hud.scene.engine.time.TimeScale(0.0f);
    // 40 frames run here, far more than a fade needs, yet at a time scale of 0 they add no game
    // time.
    Seconds(2.0);
    EXPECT_FLOAT_EQ(view->Timeout(), timeout);
    EXPECT_TRUE(view->IsFading());
    hud.scene.engine.time.TimeScale(1.0f);
    // With the scale back at 1 the fade runs out, so the pause held it and did not cancel it.
    Seconds(1.0);
    EXPECT_FALSE(view->IsFading());
}

TEST_F(BloodOverlay, ATooShortFadeIsRaisedToATenthOfASecond) {
    view->Duration(0.01f);
    EXPECT_FLOAT_EQ(view->Duration(), 0.1f);
}

// Adds the asking side. `system` turns applied damage on a player into a drawn strength on the
// element's float, and `floats` hands that float to the panel. Tests run them in this order, since
// the second passes on what the first wrote.
class BloodSystem : public BloodOverlay {
protected:
    UmpireEntity& Creature(bool player) {
        UmpireEntity* entity = umpire.CreateEntity();
        entity->isPlayer(player);
        return *entity;
    }
    // The entries are default-made, so only their number matters. Zero hits still puts the
    // component on the entity, with an empty list in it.
    void Hit(UmpireEntity& entity, std::size_t hits) {
        entity.ReplaceAppliedDamage(std::make_shared<std::vector<Ecs::Umpire::DamageApplied>>(hits));
    }

    UmpireContext umpire;
    ListedRandom random;
    // Both systems are built from members declared above them. Members are initialised from top to
    // bottom, so they must stay below the contexts and the random source.
    Ui::Hud::BloodPanelSystem system{{hud.scene.dudero, random}, umpire};
    Ecs::Duderos::OnFloatChangedDuderoSystem floats{hud.scene.dudero};
};

TEST_F(BloodSystem, AHitOnThePlayerAsksForAFlashBetweenAQuarterAndFull) {
    UmpireEntity& player = Creature(true);
    random.values = {0.7f};
    Hit(player, 1);
    system.Execute();
    floats.Execute();
    EXPECT_FLOAT_EQ(element->float_().Value, 0.7f);
    // Exactly one draw, with the limits 0.25 and 1. The listed 0.7 lies between them and so comes
    // through the clamp unchanged.
    EXPECT_EQ(random.ranges, (std::vector<std::pair<float, float>>{{0.25f, 1.0f}}));
    EXPECT_FLOAT_EQ(view->Current(), 0.7f);
}

TEST_F(BloodSystem, TwoRequestsBeforeTheListenersRunGiveOneFlashOfTheSecond) {
    UmpireEntity& player = Creature(true);
    random.values = {0.9f, 0.4f};
    Hit(player, 1);
    system.Execute();
    // Two entries in one list still ask for one flash. A draw for each would use up the listed
    // values and end on the low limit, 0.25, instead of 0.4.
    Hit(player, 2);
    system.Execute();
    floats.Execute();
    // Increase keeps the larger strength, so 0.9 would stand here if both requests had reached the
    // view. Reading 0.4 shows that only the float's last value did.
    EXPECT_FLOAT_EQ(view->Current(), 0.4f);
}

TEST_F(BloodSystem, ACreaturesHitOrAnEmptyListShowsNothing) {
    Hit(Creature(false), 1);
    Hit(Creature(true), 0);
    system.Execute();
    floats.Execute();
    // Neither case gets as far as drawing a strength, so the element's float keeps its first value
    // too.
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_EQ(element->float_().Value, 0.0f);
    EXPECT_EQ(view->Current(), 0.0f);
}

TEST_F(BloodSystem, AHitOnThePlayerAsksForItsFlashWithoutAllocating) {
    UmpireEntity& player = Creature(true);
    random.values = {0.5f, 0.6f};
    // The first pass runs uncounted, so that what is set up once is already there when counting
    // starts.
    Hit(player, 1);
    system.Execute();
    // Hit makes a new shared list, which allocates, so it has to stand before the counted scope.
    Hit(player, 2);
    random.ranges.reserve(4); // the stand-in's own notes
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        system.Execute();
        // The count is taken inside the scope and checked after it, which keeps the check's own
        // work out of the number.
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    floats.Execute();
    EXPECT_FLOAT_EQ(element->float_().Value, 0.6f);
}

} // namespace
