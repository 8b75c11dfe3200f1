// The action icon over a structure or creature, built from its template: what linking reads from
// the action and registers on it, showing and hiding with the animator's clips, the hold bar's
// three regimes on the headless clock, the tap, the highlight, the craft progress and the timer.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/world/ActionIconAnimatorBehaviour.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Structures::EActionVisibility;
using Platform::Engine::SceneObject;
using Ui::Hud::ActionIconAnimatorBehaviour;
using Ui::Hud::ActionIconDrawerBehaviour;

// Prepares the entity indices at construction, before the first element is created in the context.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// Builds one icon from its template and one visible action, but does not link them. Each test
// links when it needs to, so it can set up the action's look first.
class ActionIconDrawer : public ::testing::Test {
protected:
    // 50 ms frames: the hold bar's 0.1 s and 0.8 s fall between frames, never on them.
    ActionIconDrawer() : engine(0.05) {
        // The loop is given the tween manager so that the fades and the punch advance with the
        // same frames as the rest.
        engine.loop.Tweens(&tweens);
        Ui::Hud::BuildActionIconDrawer(icon, tweens, engine.loop);
        drawer = icon.GetBehaviour<ActionIconDrawerBehaviour>();
        animator = icon.GetBehaviour<ActionIconAnimatorBehaviour>();
        player = icon.GetBehaviour<Platform::Anim::AnimationPlayer>();
        // A recognisable id, which lets the link test tell a linked icon from one that reports
        // None.
        action.AddId(InstanceId(7));
        action.isVisibleActionIcon(true);
    }
    // The icon is destroyed and collected while the tween manager and the action still exist. The
    // loop then lets go of the manager, which is declared after the engine and is therefore
    // destroyed before it.
    ~ActionIconDrawer() override {
        icon.Destroy();
        engine.host.CollectDestroyed();
        engine.loop.Tweens(nullptr);
    }

    // Each frame is 50 ms, so Frames(2) is 0.1 s and Frames(15) is 0.75 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }
    // Asking for a state may create it, so a clip that was never played answers false. A missing
    // state answers false as well.
    bool Playing(const Platform::Anim::AnimationClipPtr& clip) const {
        Platform::Anim::AnimationState* state = player->GetOrCreateState(clip);
        return state != nullptr && state->IsPlaying();
    }
    float HoldFill() const { return drawer->_progressBar->FillAmount(); }
    static Platform::Ui::SpriteRef Sprite(const std::string& name) {
        return std::make_shared<const Platform::Ui::Sprite>(name, 64.0f, 64.0f);
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tween::TweenManager tweens{engine.time};
    SceneObject& icon = engine.host.CreateObject("Icon");
    ActionIconDrawerBehaviour* drawer = nullptr;
    ActionIconAnimatorBehaviour* animator = nullptr;
    Platform::Anim::AnimationPlayer* player = nullptr;
    ActionsContext actions;
    ActionsEntity& action = *actions.CreateEntity();
};

// The pointers are asserted first because the checks below read through them. A part added to the
// template needs its own entry in the list.
TEST_F(ActionIconDrawer, TheTemplateGivesTheIconEveryPart) {
    ASSERT_NE(drawer, nullptr);
    ASSERT_NE(animator, nullptr);
    for (bool part :
         {drawer->_backgroundContainer.IsAlive(), drawer->_onlyIconContainer.IsAlive(), drawer->_icon.IsAlive(),
          drawer->_onlyIcon.IsAlive(), drawer->_button.IsAlive(), drawer->_progressBar.IsAlive(),
          drawer->_background.IsAlive(), drawer->_craftProgressBarParent.IsAlive(), drawer->_craftProgressBar.IsAlive(),
          drawer->_active.IsAlive(), drawer->_animator.IsAlive(), drawer->_timerGroup.IsAlive(),
          drawer->_timer.IsAlive(), animator->_animationPlayer.IsAlive()})
        EXPECT_TRUE(part);
    for (const auto* clip : {&animator->_show, &animator->_hide, &animator->_success, &animator->_reject})
        EXPECT_NE(*clip, nullptr);
    EXPECT_EQ(drawer->_craftProgressBar->FillMethod(), Platform::Ui::EFillMethod::Horizontal);
    EXPECT_EQ(drawer->_craftProgressBar->FillOrigin(), 0) << "fills from the left";
}

TEST_F(ActionIconDrawer, LinkReadsTheActionsLookAndRegistersItsListenersWhichUnlinkTakesOffAgain) {
    const Platform::Ui::SpriteRef picture = Sprite("Search");
    const Platform::Ui::SpriteRef bare = Sprite("SearchBare");
    action.AddIcon(picture);
    action.AddNoBackgroundIcon(bare);
    action.isHideBackgroundIcon(true);
    // A colour unlike the one expected after linking, so the check for transparent white proves
    // that Link resets the highlight.
    drawer->_active->SetColor({0.2f, 0.3f, 0.4f, 1.0f});

    drawer->Link(action);
    EXPECT_EQ(drawer->Linked(), InstanceId(7));
    EXPECT_EQ(drawer->_icon->GetSprite(), picture);
    EXPECT_EQ(drawer->_onlyIcon->GetSprite(), bare);
    // With the background hidden, the bare icon's container takes the place of the one with the
    // background; exactly one of the two is active.
    EXPECT_FALSE(drawer->_backgroundContainer->ActiveSelf());
    EXPECT_TRUE(drawer->_onlyIconContainer->ActiveSelf());
    EXPECT_EQ(drawer->_active->GetColor(), (Platform::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    ASSERT_TRUE(action.hasOnIconChangedListener());
    ASSERT_TRUE(action.hasOnHideBackgroundIconChangedListener());
    ASSERT_TRUE(action.hasOnNoBackgroundIconChangedListener());

    // The action calls back through what it holds.
    action.isHideBackgroundIcon(false);
    // Goes through the listener stored on the action, as a change of the action would, so it also
    // proves that the registered reference leads back to this icon.
    action.onHideBackgroundIconChangedListener().Reference->OnHideBackgroundChanged(action);
    EXPECT_TRUE(drawer->_backgroundContainer->ActiveSelf());
    EXPECT_FALSE(drawer->_onlyIconContainer->ActiveSelf());

    // Unlinking must undo each registration, or the action would go on calling an icon that no
    // longer shows it.
    drawer->Unlink();
    EXPECT_EQ(drawer->Linked(), InstanceId::None());
    EXPECT_FALSE(action.hasOnIconChangedListener());
    EXPECT_FALSE(action.hasOnHideBackgroundIconChangedListener());
    EXPECT_FALSE(action.hasOnNoBackgroundIconChangedListener());
    // Unlinked, a tap marks nothing.
    drawer->_button->Click();
    EXPECT_FALSE(action.isInteracted());
}

TEST_F(ActionIconDrawer, UnlinkLeavesAListenerThatAnotherIconTookOver) {
    SceneObject& other = engine.host.CreateObject("Other");
    Ui::Hud::BuildActionIconDrawer(other, tweens, engine.loop);
    auto* second = other.GetBehaviour<ActionIconDrawerBehaviour>();
    drawer->Link(action);
    // The second link replaces the listeners of the first icon on the same action. The first
    // icon's unlink must therefore check that a listener is its own before removing it.
    second->Link(action);
    drawer->Unlink();
    ASSERT_TRUE(action.hasOnIconChangedListener());
    EXPECT_EQ(action.onIconChangedListener().Reference, second);
    // Unlinked before its object is destroyed, so the action keeps no listener that refers to a
    // destroyed icon.
    second->Unlink();
    other.Destroy();
}

TEST_F(ActionIconDrawer, LinkShowsTheIconOnlyWhenTheActionIsVisibleAndHasNoReasonToHide) {
    struct Case {
        bool visibleFlag;
        // The value is a set of flags: 0 is a record without any reason and shows the icon, while
        // one flag or several combined hide it.
        int reasons; // -1: no visibility record
        bool shown;
    };
    const std::vector<Case> cases = {
        {true, -1, true},
        {true, 0, true},
        {false, 0, false},
        {true, static_cast<int>(EActionVisibility::Radius), false},
        {true, static_cast<int>(EActionVisibility::Room) | static_cast<int>(EActionVisibility::Inactive), false},
    };
    for (const Case& test : cases) {
        // A new icon and a new action for each case, so visibility left by the previous case
        // cannot decide the next.
        SceneObject& object = engine.host.CreateObject("Case");
        Ui::Hud::BuildActionIconDrawer(object, tweens, engine.loop);
        auto* made = object.GetBehaviour<ActionIconDrawerBehaviour>();
        ActionsEntity& subject = *actions.CreateEntity();
        subject.isVisibleActionIcon(test.visibleFlag);
        // Case -1 skips this, which separates an action without the component from one whose
        // component holds no reason.
        if (test.reasons >= 0) subject.AddActionVisibility(static_cast<EActionVisibility>(test.reasons));
        made->Link(subject);
        EXPECT_EQ(made->IsVisible(), test.shown) << test.visibleFlag << " " << test.reasons;
        // The link is taken off while both sides exist; the icon and the action are destroyed
        // afterwards.
        made->Unlink();
        object.Destroy();
        subject.Destroy();
    }
}

// OnActive reacts to a change of visibility, whereas UpdateVisibility replays the clip for an icon
// that is already shown.
TEST_F(ActionIconDrawer, ShowingAVisibleIconAgainDoesNotReplayTheShowClipButAVisibilityUpdateDoes) {
    drawer->Link(action);
    ASSERT_TRUE(drawer->IsVisible());
    EXPECT_FALSE(Playing(animator->_show)) << "linking a visible icon changes nothing";
    drawer->OnActive(true);
    EXPECT_FALSE(Playing(animator->_show));

    drawer->UpdateVisibility();
    EXPECT_TRUE(Playing(animator->_show));
    // Moves the clip away from its start; without this, a time of 0 after the next call would not
    // prove a replay.
    Frames(2);
    const float partway = player->GetOrCreateState(animator->_show)->NormalizedTime();
    EXPECT_GT(partway, 0.0f);
    drawer->UpdateVisibility();
    EXPECT_FLOAT_EQ(player->GetOrCreateState(animator->_show)->NormalizedTime(), 0.0f) << "replayed from the start";

    // A hidden icon's visibility update shows nothing.
    drawer->OnActive(false);
    // Ten frames are 0.5 s, long enough for the 0.2 s hide clip to end and deactivate the icon.
    Frames(10);
    EXPECT_FALSE(icon.ActiveSelf());
    drawer->UpdateVisibility();
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(Playing(animator->_show));
}

// Deactivation waits for the end of the hide clip. Showing again must stop that clip, or its end
// would switch off an icon that has just been shown.
TEST_F(ActionIconDrawer, HidingPlaysTheHideClipWhoseEndDeactivatesTheIconAndShowingBringsItBack) {
    drawer->Link(action);
    drawer->OnActive(false);
    EXPECT_TRUE(Playing(animator->_hide));
    EXPECT_TRUE(icon.ActiveSelf()) << "still fading out";
    Frames(5); // 0.25 s, past the 0.2 s clip
    EXPECT_FALSE(icon.ActiveSelf());

    drawer->OnActive(true);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_TRUE(Playing(animator->_show));
    EXPECT_FALSE(Playing(animator->_hide));
    Frames(5);
    EXPECT_TRUE(icon.ActiveSelf()) << "the stopped hide clip's end does not come";
}

// Under an inactive parent the icon is not in the scene, so the hide is applied directly and does
// not wait for the end of a clip.
TEST_F(ActionIconDrawer, HidingAnIconThatIsNotInTheSceneDeactivatesItWithoutTheHideClip) {
    SceneObject& parent = engine.host.CreateObject("Panel");
    icon.SetParent(&parent);
    drawer->Link(action);
    parent.SetActive(false);
    drawer->OnActive(false);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(Playing(animator->_hide));
    // The icon is taken out before its parent is destroyed, because the fixture's destructor still
    // uses it.
    icon.SetParent(nullptr);
    parent.Destroy();
}

TEST_F(ActionIconDrawer, AfterTenFramesTheIconTakesItsVisibility) {
    SceneObject& object = engine.host.CreateObject("Late");
    Ui::Hud::BuildActionIconDrawer(object, tweens, engine.loop);
    auto* made = object.GetBehaviour<ActionIconDrawerBehaviour>();
    auto* madeAnimator = object.GetBehaviour<ActionIconAnimatorBehaviour>();
    madeAnimator->_hide = nullptr; // leaves the deactivation to the start wait
    madeAnimator->_animationPlayer = {};
    ActionsEntity& hidden = *actions.CreateEntity();
    made->Link(hidden); // not VisibleActionIcon: deactivated at once without a hide clip
    // Undoes the deactivation made by Link. With no hide clip and no player, the start wait is all
    // that is left to switch the object off, on the tenth frame.
    object.SetActive(true);
    Frames(9);
    EXPECT_TRUE(object.ActiveSelf());
    Frames(1);
    EXPECT_FALSE(object.ActiveSelf());
    made->Unlink();
    object.Destroy();
}

// A signal's age decides whether its value is still shown. At 50 ms the bar keeps 0.6; at 150 ms
// it is past the limit and reads 0.
TEST_F(ActionIconDrawer, TheHoldBarFollowsLiveSignalsAndEmptiesOnceTheyAreOlderThan100Milliseconds) {
    drawer->Link(action);
    drawer->OnSignal(0.4, true);
    Frames(1);
    EXPECT_FLOAT_EQ(HoldFill(), 0.4f);
    drawer->OnSignal(0.6, true);
    Frames(1); // 50 ms old
    EXPECT_FLOAT_EQ(HoldFill(), 0.6f);
    Frames(2); // 150 ms old
    EXPECT_FLOAT_EQ(HoldFill(), 0.0f);
    drawer->OnSignal(0.2, true);
    Frames(1);
    EXPECT_FLOAT_EQ(HoldFill(), 0.2f) << "live again with the next signal";
}

TEST_F(ActionIconDrawer, ACommandResultHoldsTheBarFor800Milliseconds) {
    struct Case {
        bool success;
        // A success fills the bar completely whatever the last signal was, while a rejection
        // freezes it at the last value, here 0.45.
        float held;
    };
    for (const Case& test : {Case{false, 0.45f}, Case{true, 1.0f}}) {
        drawer->Link(action);
        drawer->OnSignal(0.45, true);
        Frames(1);
        ASSERT_FLOAT_EQ(HoldFill(), 0.45f);
        drawer->SetCommand(test.success);
        EXPECT_TRUE(Playing(test.success ? animator->_success : animator->_reject));
        EXPECT_FALSE(Playing(test.success ? animator->_reject : animator->_success));
        // No signal meanwhile: without the hold the bar would be empty after two frames.
        Frames(15); // 0.75 s
        EXPECT_FLOAT_EQ(HoldFill(), test.held) << test.success;
        // Two more frames bring the total from 0.75 s to 0.85 s and so cross the 0.8 s limit. The
        // last signal is long out of date by then, and the bar drops to 0.
        Frames(2); // 0.85 s
        EXPECT_FLOAT_EQ(HoldFill(), 0.0f) << test.success;
        // The next case links the same action again, so the icon is released first.
        drawer->Unlink();
    }
}

TEST_F(ActionIconDrawer, ATapMarksTheActionInteractedAndPunchesTheIconsScaleBackToOne) {
    drawer->Link(action);
    SceneObject& picture = drawer->_icon->Owner();
    drawer->_button->Click();
    EXPECT_TRUE(action.isInteracted());
    // Collected over five frames because a punch swings around its resting scale and a single
    // sample could fall on exactly 1.
    bool punched = false;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        punched = punched || picture.LocalScale().x != 1.0f;
    }
    EXPECT_TRUE(punched);
    // A second tap restarts the punch from scale 1.
    drawer->_button->Click();
    // Read before another frame runs, so the scale must be reset by the tap itself. Starting from
    // a scale still in mid-swing would make the punch settle in the wrong place.
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 1.0f);
    // Twenty-two frames are 1.1 s, so the second punch is over and no tween is left on the
    // picture's object.
    Frames(22); // past the 1 s punch
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(picture.LocalScale().y, 1.0f);
    EXPECT_FALSE(tweens.IsTweening(&picture));
}

// Halfway through the 0.2 s fade the alpha lies between 0 and 1; three more frames make 0.25 s, by
// which time it has reached 1.
TEST_F(ActionIconDrawer, TheHighlightFadesInAndOutOver200Milliseconds) {
    drawer->Link(action);
    Platform::Ui::Image& active = *drawer->_active;
    drawer->SetHighlight(true);
    Frames(2); // 0.1 s
    EXPECT_GT(active.GetColor().a, 0.0f);
    EXPECT_LT(active.GetColor().a, 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(active.GetColor().a, 1.0f);
    // Turned off mid-fade, the fade in stops and the fade out runs from where it stood.
    drawer->SetHighlight(false);
    drawer->SetHighlight(true);
    drawer->SetHighlight(false);
    Frames(5);
    EXPECT_FLOAT_EQ(active.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(active.GetColor().r, 1.0f) << "only the alpha fades";
}

// Values outside the range are clamped before use: -2 acts as 0 and 5 as 1. The bar is hidden at
// both ends, but the fill and the background colour are still set.
TEST_F(ActionIconDrawer, CraftProgressShowsTheBarOnlyBetweenEmptyAndFullAndTintsTheBackground) {
    struct Case {
        float value;
        bool barShown;
        float fill;
    };
    const Platform::Ui::SpriteRef crafting = Sprite("Crafting");
    for (const Case& test : {Case{0.0f, false, 0.0f}, Case{0.5f, true, 0.5f}, Case{1.0f, false, 1.0f},
                             Case{-2.0f, false, 0.0f}, Case{5.0f, false, 1.0f}}) {
        drawer->SetCraftProgress(test.value, crafting);
        EXPECT_EQ(drawer->_craftProgressBarParent->ActiveSelf(), test.barShown) << test.value;
        EXPECT_FLOAT_EQ(drawer->_craftProgressBar->FillAmount(), test.fill) << test.value;
        // The background colour is taken at the clamped fill, so 5 gives the same colour as 1.
        EXPECT_EQ(drawer->_background->GetColor(), drawer->_gradient.Evaluate(test.fill)) << test.value;
        EXPECT_EQ(drawer->_icon->GetSprite(), crafting);
    }
    // The loop ends with a full value and a hidden bar. Going back to the middle gives
    // HideProgress a visible bar, a fill and a tint to clear.
    drawer->SetCraftProgress(0.5f, crafting);
    EXPECT_EQ(drawer->_background->GetColor(), drawer->_gradient.Evaluate(0.5f));
    // Without this difference the colour checks would pass even if the background were never
    // tinted.
    EXPECT_NE(drawer->_gradient.Evaluate(0.5f), drawer->_gradient.Evaluate(0.0f)) << "the middle colour differs";

    const Platform::Ui::SpriteRef idle = Sprite("Idle");
    drawer->HideProgress(idle);
    EXPECT_FALSE(drawer->_craftProgressBarParent->ActiveSelf());
    EXPECT_FLOAT_EQ(drawer->_craftProgressBar->FillAmount(), 0.0f);
    EXPECT_EQ(drawer->_background->GetColor(), drawer->_gradient.Evaluate(0.0f));
    EXPECT_EQ(drawer->_icon->GetSprite(), idle);
}

TEST_F(ActionIconDrawer, TheTimerShowsTheTimeAndFadesOnlyWhenItsVisibilityChanges) {
    // The expected text comes from the same formatter, so this checks that the time and format are
    // passed on, not how 75 seconds are written.
    drawer->SetTime(75.0, Zelk::Extensions::ETimeFormat::Digital);
    EXPECT_EQ(drawer->_timer->Text(),
              Zelk::Extensions::TimeFormatExtensions::AsTimeString(75, Zelk::Extensions::ETimeFormat::Digital));
    Platform::Ui::CanvasGroup& group = *drawer->_timerGroup;
    // The group starts hidden, so asking for hidden again must not start a tween.
    drawer->SetTimerVisibility(false);
    EXPECT_FALSE(tweens.IsTweening(&group)) << "already hidden";
    drawer->SetTimerVisibility(true);
    Frames(5); // 0.25 s
    const float half = group.Alpha();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // Repeating the same state must not restart the fade. Together with the six frames below the
    // first fade gets 0.55 s; one restarted here would get only 0.3 s.
    drawer->SetTimerVisibility(true);
    Frames(6);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    drawer->SetTimerVisibility(false);
    Frames(11);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

// The element's name is its parent's name, a dot and the action's text, so the icon is linked
// before the hierarchy is built.
TEST_F(ActionIconDrawer, BuildHierarchyMakesAnActionIconElementNamedAfterTheAction) {
    IndexedDudero dudero;
    DuderoEntity* root = Ecs::Duderos::DuderoContextExtensions::Create(dudero, "Root", Ecs::Duderos::EUiType::Root);
    // A missing parent is reported as an exception, since there would be nothing to place the
    // element under.
    EXPECT_THROW(drawer->BuildHierarchy(dudero, nullptr), Platform::Exception);
    drawer->Link(action);
    const std::string name = action.ToString();
    DuderoEntity* element = drawer->BuildHierarchy(dudero, root);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name().Value, "Root." + name);
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::ActionIcon);
    // The element leads back to this very behaviour, so whoever finds the element can reach the
    // icon that made it.
    EXPECT_EQ(element->uiElement().Reference.Get(), drawer);
    drawer->Unlink();
}

} // namespace
