// The bar's view over its element: the drawing rule, what it draws when it links, the damage and
// heal animations, the fade that switches its object, its marks and texts, on the real time of a
// headless frame loop.

#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"

#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/worldcanvas/bars/HealthBarTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Ecs::WorldCanvas::EHealthBarFlag;
using Ecs::WorldCanvas::HealthBarWorldBehaviour;
using Ecs::WorldCanvas::WorldCanvasExtensions;
using Platform::Engine::SceneObject;

// The base context leaves its entity indices unbuilt, so this constructor builds them. As
// `worldCanvas` is declared before `element` in the fixture, they exist before the first entity is
// created.
struct IndexedWorldCanvas : WorldCanvasContext {
    IndexedWorldCanvas() { InitializeEntityIndices(); }
};

// Each test gets one bar and one element that already pass the drawing rule but are not yet
// linked, so a test can change the element before it calls `Link`. After that, a test changes the
// element's value first and then calls the bar's matching handler, or lets frames run to move the
// animations.
class BarView : public testing::Test {
protected:
    // Frames of 0.05 s; the bar's animations take 0.25 s.
    BarView() {
        engine.host.AddScene("Bars");
        object = &engine.host.CreateObject("HealthBar");
        bar = &Ecs::WorldCanvas::BuildHealthBar(*object, engine.loop);
        // The pair is current health, then maximum. The element starts full, so a linked bar
        // begins with a share of 100 / 100 = 1.
        element.AddNumbers(std::make_shared<std::vector<double>>(std::vector<double>{100.0, 100.0}));
        // One entry for each flag, indexed by the numeric value of `EHealthBarFlag`.
        element.AddFlags(std::make_shared<std::vector<bool>>(9, false));
        Drawn(true);
    }

    // Whether the drawing rule holds: visible, on screen, alive, hostile and its Visible bit set.
    void Drawn(bool drawn) {
        // `drawn` switches the Hostile bit alone; the other conditions are set to hold. Dead and
        // the other reasons to show are left as they are, so `Drawn(false)` hides the bar only
        // while no other reason bit is set. It changes the element and tells the bar nothing: the
        // bar notices at its next `Link` or handler call.
        element.isVisible(true);
        element.isOnScreen(true);
        WorldCanvasExtensions::SetFlags(element, EHealthBarFlag::Hostile, drawn);
        WorldCanvasExtensions::SetFlags(element, EHealthBarFlag::Visible, true);
    }
    // Stores the new pair before calling the handler, because the handler gets just the element
    // and reads the numbers from there. The direct call stands in for the listener event, so the
    // effect can be checked without running a frame.
    void Health(double current, double maximum) {
        element.ReplaceNumbers(std::make_shared<std::vector<double>>(std::vector<double>{current, maximum}));
        bar->OnNumbersChanged(element);
    }
    // Same order as `Health`: first the bit, then the handler that reads it.
    void Flag(EHealthBarFlag flag, bool value) {
        WorldCanvasExtensions::SetFlags(element, flag, value);
        bar->OnFlagsChanged(element);
    }
    float BarFill() const { return bar->_bar.Get()->FillAmount(); }
    float AdditionalFill() const { return bar->_barAdditional.Get()->FillAmount(); }
    float Alpha() const { return bar->_group.Get()->Alpha(); }
    // Searches the direct children only. An unknown name records a failure but does not end the
    // test, so the root object is returned to keep the reference valid.
    SceneObject& Part(std::string_view name) const {
        for (std::size_t i = 0; i < object->ChildCount(); ++i) {
            if (object->Child(i).Name() == name) return object->Child(i);
        }
        ADD_FAILURE() << "no part " << name;
        return *object;
    }

    // Members are built in this order: `element` refers to an entity owned by `worldCanvas`, and
    // the constructor body uses both the engine and the element. With 0.05 s frames a 0.25 s
    // animation needs five, so tests run 2 frames (0.10 s) to look midway and 6 in total (0.30 s)
    // to be past the end.
    Support::Engine::HeadlessEngine engine{0.05};
    IndexedWorldCanvas worldCanvas;
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    SceneObject* object = nullptr;
    HealthBarWorldBehaviour* bar = nullptr;
};

// `IsVisible` is static and judges the element alone, so this test neither links the bar nor runs
// a frame.
TEST_F(BarView, IsDrawnOnlyWhenEveryPartOfTheRuleHolds) {
    // Each row breaks one condition of an element that otherwise passes. The lambdas capture
    // nothing, which lets them convert to the plain function pointer.
    const struct Case {
        const char* name;
        void (*change)(WorldCanvasEntity&);
        bool drawn;
    } cases[] = {
        {"visible, on screen, alive, hostile, on the floor", [](WorldCanvasEntity&) {}, true},
        {"hidden outright", [](WorldCanvasEntity& e) { e.isVisible(false); }, false},
        {"off screen", [](WorldCanvasEntity& e) { e.isOnScreen(false); }, false},
        {"dead", [](WorldCanvasEntity& e) { WorldCanvasExtensions::SetFlags(e, EHealthBarFlag::Dead, true); }, false},
        {"its Visible bit clear",
         [](WorldCanvasEntity& e) { WorldCanvasExtensions::SetFlags(e, EHealthBarFlag::Visible, false); }, false},
        {"no reason to show",
         [](WorldCanvasEntity& e) { WorldCanvasExtensions::SetFlags(e, EHealthBarFlag::Hostile, false); }, false},
        {"no flags at all", [](WorldCanvasEntity& e) { e.RemoveFlags(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn(true);
        // Undoes what an earlier row may have left. Removed flags come back as nine clear bits,
        // Dead is cleared by hand because `Drawn` does not touch it, and the second `Drawn` sets
        // Hostile and Visible in the new vector. The row that removes the flags is last now, so
        // the first step matters once a row is added after it.
        if (!element.hasFlags()) element.AddFlags(std::make_shared<std::vector<bool>>(9, false));
        WorldCanvasExtensions::SetFlags(element, EHealthBarFlag::Dead, false);
        Drawn(true);
        c.change(element);
        EXPECT_EQ(HealthBarWorldBehaviour::IsVisible(element), c.drawn);
    }
    // Each reason alone is enough; vigilance or the instant-kill mark is none.
    element.ReplaceFlags(std::make_shared<std::vector<bool>>(9, false));
    element.isVisible(true);
    element.isOnScreen(true);
    for (EHealthBarFlag reason : {EHealthBarFlag::NearPlayer, EHealthBarFlag::Hostile, EHealthBarFlag::HostileToPlayer,
                                  EHealthBarFlag::TackingDamage, EHealthBarFlag::ForceVisible, EHealthBarFlag::Vigilant,
                                  EHealthBarFlag::InstantKill}) {
        // A new vector for each reason, so that no bit of the previous round remains: just Visible
        // and the one under test are set.
        auto flags = std::make_shared<std::vector<bool>>(9, false);
        (*flags)[static_cast<std::size_t>(EHealthBarFlag::Visible)] = true;
        (*flags)[static_cast<std::size_t>(reason)] = true;
        element.ReplaceFlags(flags);
        // Five of the seven bits are reasons to show. Vigilant and InstantKill only choose marks
        // on a bar that is shown for another reason.
        const bool reasonToShow = reason != EHealthBarFlag::Vigilant && reason != EHealthBarFlag::InstantKill;
        EXPECT_EQ(HealthBarWorldBehaviour::IsVisible(element), reasonToShow) << static_cast<int>(reason);
    }
}

TEST_F(BarView, LinkListensToItsNineValuesAndDrawsWhatTheElementHeldAlready) {
    element.AddLabel("Dider");
    element.AddBoolean(true);
    element.AddLevel(7);
    element.AddColorId(Ui::Styles::ETextType::Red);
    // 30 of 60 gives the share 0.5 expected below.
    element.ReplaceNumbers(std::make_shared<std::vector<double>>(std::vector<double>{30.0, 60.0}));
    // Hidden before the link, so that `Link` has to set the fill directly instead of animating it.
    Drawn(false);
    // A collector gathers changes from its creation on. Made after `AddColorId` and before `Link`,
    // it can only catch a ColorId change that `Link` itself causes.
    auto colorIds = worldCanvas.CreateCollector(WorldCanvasMatcher::ColorId());
    bar->Link(element);

    // The nine listeners must all refer to this bar. The presence check comes first so that a
    // missing component is not read.
    EXPECT_TRUE(element.hasOnIconChangedListener() && element.onIconChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onScreenChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onVisibleChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onNumbersChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onLevelChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onFlagsChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onLabelChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onBooleanChangedListener().Reference.Is(bar));
    EXPECT_TRUE(element.onColorChangedListener().Reference.Is(bar));
    // The element can carry a rotation listener too, but the bar does not register for it.
    EXPECT_FALSE(element.hasOnRotationChangedListener());

    // Not drawn: the bar jumps to the share and nothing stands behind it.
    EXPECT_FLOAT_EQ(BarFill(), 0.5f);
    EXPECT_FLOAT_EQ(AdditionalFill(), 0.0f);
    EXPECT_EQ(bar->_text.Get()->Text(), "Dider");
    EXPECT_EQ(bar->_level.Get()->Text(), "7");
    // Boolean is true, so the name is shown and the level is off, although the level's text has
    // been written already.
    EXPECT_TRUE(Part("Name").ActiveSelf());
    EXPECT_FALSE(Part("Level").ActiveSelf());
    // The id goes round again, so the colour converter colours the bar for the listener now there.
    EXPECT_EQ(colorIds->collectedEntities().size(), 1u);
    // A bar that is not drawn fades out from its full alpha and then switches off.
    EXPECT_TRUE(object->ActiveSelf());
    // 6 frames are 0.30 s, one frame more than the 0.25 s fade.
    engine.loop.RunFrames(6);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(BarView, DamageDropsTheBarAtOnceAndShrinksThePartBehindIt) {
    bar->Link(element);
    // The link drew the bar at 1, so 40 of 100 is a loss. The front bar takes 0.4 at once while
    // the part behind stays at the old share and marks what was lost.
    Health(40.0, 100.0);
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    EXPECT_FLOAT_EQ(AdditionalFill(), 1.0f);
    EXPECT_FALSE(bar->Enlarge());
    engine.loop.RunFrames(2);
    // 0.10 s into 0.25 s. The test checks only that the value lies between the old and the new
    // share, so it does not depend on the shape of the curve.
    const float midway = AdditionalFill();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.4f);
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    // 0.30 s since the hit: the part behind has reached the front bar and the damage animation is
    // over.
    engine.loop.RunFrames(4);
    EXPECT_FLOAT_EQ(AdditionalFill(), 0.4f);
    EXPECT_TRUE(bar->Damage().IsComplete());
}

TEST_F(BarView, HealingGrowsTheBarTowardsThePartAlreadyAtTheNewValue) {
    bar->Link(element);
    // The first loss runs to its end, so that both parts stand at 0.4 before the healing begins.
    Health(40.0, 100.0);
    engine.loop.RunFrames(6);
    Health(90.0, 100.0);
    // `Enlarge` tells the two directions apart. On a gain the roles swap: the part behind jumps to
    // 0.9 and the front bar grows up to it from 0.4.
    EXPECT_TRUE(bar->Enlarge());
    EXPECT_FLOAT_EQ(AdditionalFill(), 0.9f);
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    engine.loop.RunFrames(2);
    EXPECT_GT(BarFill(), 0.4f);
    EXPECT_LT(BarFill(), 0.9f);
    engine.loop.RunFrames(4);
    EXPECT_FLOAT_EQ(BarFill(), 0.9f);
    EXPECT_FLOAT_EQ(AdditionalFill(), 0.9f);
}

TEST_F(BarView, ABarNotDrawnJumpsToItsHealth) {
    bar->Link(element);
    Health(60.0, 100.0);
    // One frame into the loss from 1 to 0.6, so an animation is still running when the bar gets
    // hidden.
    engine.loop.RunFrame();
    // Hidden halfway through the loss: the bar jumps, and the rest of the animation keeps it there.
    Drawn(false);
    // `Drawn(false)` only changed the element; this handler call is where the bar sees that it is
    // no longer drawn and jumps.
    Health(25.0, 100.0);
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
    EXPECT_FLOAT_EQ(AdditionalFill(), 0.0f);
    // Runs past the time the interrupted animation had left. If it still wrote its own values, the
    // fill would move off 0.25 here.
    engine.loop.RunFrames(6);
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
    EXPECT_FLOAT_EQ(AdditionalFill(), 0.0f);
}

TEST_F(BarView, AMaximumOfNothingOrLessFillsNothing) {
    bar->Link(element);
    const struct {
        double current;
        double maximum;
    } cases[] = {{50.0, 0.0}, {0.0, 0.0}, {50.0, -10.0}, {-5.0, 100.0}};
    // Plain division would give an infinity for 50 / 0, NaN for 0 / 0, -5 for 50 / -10 and -0.05
    // for -5 / 100. Each must end as exactly 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.maximum));
        // Hidden, the bar jumps, so the result can be read without running frames.
        Drawn(false);
        Health(c.current, c.maximum);
        EXPECT_EQ(BarFill(), 0.0f);
        // The comparison with 0 above would already fail on a NaN; the part behind is checked for
        // it separately.
        EXPECT_FALSE(std::isnan(AdditionalFill()));
    }
    // Drawn, the loss animates towards nothing, never towards a NaN.
    Drawn(false);
    // Set while hidden, so the bar is full at once. The change to a maximum of 0 is then a loss
    // from 1 to 0 seen on a drawn bar.
    Health(100.0, 100.0);
    Drawn(true);
    Health(100.0, 0.0);
    engine.loop.RunFrames(6);
    EXPECT_EQ(AdditionalFill(), 0.0f);
    EXPECT_EQ(BarFill(), 0.0f);
}

TEST_F(BarView, FadesOutAndBackInAsTheRuleChanges) {
    bar->Link(element);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Off screen: the fade runs on the active object, which goes off once faded.
    element.isOnScreen(false);
    bar->OnScreenChanged(element);
    // 0.10 s of the 0.25 s fade. The object has to stay active until the end, because the fade
    // advances with its frames.
    engine.loop.RunFrames(2);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(object->ActiveSelf());
    engine.loop.RunFrames(4);
    EXPECT_FALSE(object->ActiveSelf());
    // A change that keeps it hidden does nothing more.
    Flag(EHealthBarFlag::NearPlayer, true);
    // NearPlayer is a reason to show, yet the element is still off screen, so the whole rule still
    // fails.
    EXPECT_FALSE(object->ActiveSelf());
    // Back on screen: on again, fading in from nothing.
    element.isOnScreen(true);
    bar->OnScreenChanged(element);
    // The handler switches the object on itself, before any frame has run: an inactive object
    // could not play its fade-in.
    EXPECT_TRUE(object->ActiveSelf());
    engine.loop.RunFrames(6);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(object->ActiveSelf());
    // Hidden outright: the same fade.
    element.isVisible(false);
    bar->OnVisibleChanged(element);
    engine.loop.RunFrames(6);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(BarView, ItsMarksFollowTheirBitsAndTheInstantKillMarkerPulses) {
    bar->Link(element);
    EXPECT_FALSE(Part("Icon").ActiveSelf());
    EXPECT_FALSE(Part("InstantKill").ActiveSelf());
    Flag(EHealthBarFlag::Vigilant, true);
    EXPECT_TRUE(Part("Icon").ActiveSelf());
    // The vigilance mark uses the first of the bar's icons.
    EXPECT_EQ(bar->_icon.Get()->GetSprite(), bar->_icons.front());
    Flag(EHealthBarFlag::Vigilant, false);
    EXPECT_FALSE(Part("Icon").ActiveSelf());

    Flag(EHealthBarFlag::InstantKill, true);
    EXPECT_TRUE(Part("InstantKill").ActiveSelf());
    // Lets the pulse write a colour once before the first sample, so that two values of the
    // running pulse are compared.
    engine.loop.RunFrame();
    const Platform::Color first = bar->_instantKill.Get()->GetColor();
    engine.loop.RunFrames(5);
    const Platform::Color later = bar->_instantKill.Get()->GetColor();
    EXPECT_NE(first.r, later.r) << "the pulse moves along its gradient";
    Flag(EHealthBarFlag::InstantKill, false);
    EXPECT_FALSE(Part("InstantKill").ActiveSelf());

    // An icon of its own shows it; none hides it.
    auto picture = std::make_shared<const Platform::Ui::Sprite>("Quest", 32.0f, 32.0f);
    element.ReplaceIcon(picture);
    bar->OnIconChanged(element);
    EXPECT_TRUE(Part("Icon").ActiveSelf());
    EXPECT_EQ(bar->_icon.Get()->GetSprite(), picture);
    // An empty pointer stands for no icon. Vigilant is clear here, so nothing else keeps the mark
    // on.
    element.ReplaceIcon({});
    bar->OnIconChanged(element);
    EXPECT_FALSE(Part("Icon").ActiveSelf());
}

TEST_F(BarView, BooleanChoosesNameOrLevelAndColourTintsTheBar) {
    bar->Link(element);
    // The element had no Boolean, Level, Color or Label at the link, so these Replace calls also
    // create the values. False shows the level in place of the name.
    element.ReplaceBoolean(false);
    bar->OnBooleanChanged(element);
    EXPECT_FALSE(Part("Name").ActiveSelf());
    EXPECT_TRUE(Part("Level").ActiveSelf());
    element.ReplaceLevel(12);
    bar->OnLevelChanged(element);
    EXPECT_EQ(bar->_level.Get()->Text(), "12");
    element.ReplaceColor(Platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
    bar->OnColorChanged(element);
    EXPECT_EQ(bar->_bar.Get()->GetColor().g, 0.0f);
    element.ReplaceLabel("Rex");
    bar->OnLabelChanged(element);
    EXPECT_EQ(bar->_text.Get()->Text(), "Rex");
}

TEST_F(BarView, ItsAnimationsTakeAtLeastTheShortestReaction) {
    // Set before `Link`, so that the animations the link prepares are checked with the raised
    // value.
    bar->Reaction(0.0f);
    EXPECT_EQ(bar->Reaction(), HealthBarWorldBehaviour::MinReaction);
    bar->Link(element);
    EXPECT_EQ(bar->Damage().Duration(), HealthBarWorldBehaviour::MinReaction);
    EXPECT_EQ(bar->Fade().Duration(), HealthBarWorldBehaviour::MinReaction);
    // -1 means endless loops. The pulse already runs after the link, even though the InstantKill
    // bit is clear and its marker is hidden.
    EXPECT_EQ(bar->InstantKillTween().Loops, -1);
    EXPECT_FALSE(bar->InstantKillTween().IsComplete());
}

} // namespace
