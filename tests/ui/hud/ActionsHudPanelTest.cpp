// The actions panel: the attack button's touches, the primary button in step with the highlighted
// action, presses that must do nothing, the crouch and switch-target buttons, and the weapon readout
// in its elements.

#include "HudScene.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/keys/AnimationData.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/panels/ActionsHudPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Shared::EWeaponType;
using Ecs::Structures::EActionPriority;
using Ecs::Structures::EActionVisibility;
using HudTests::HudScene;
using Ui::Hud::ETouchState;
using Ui::Hud::HudWindow;
using Ui::Styles::ETextType;

// Drives the HUD's actions panel from both ends and checks what arrives at the other. Clicks and
// queued touches go in at the elements and are checked on the player, action and command entities,
// while values set on the presenter and reported highlights are checked on the elements. The
// fixture owns one scene with a player of id 7, and a test opens the HUD window before it touches
// an element. Loops over cases run in one scene, so each pass sets or clears the state that the
// pass before it left.
const std::string Panel = "Root.Hud.ActionsHudPanel.";

class ActionsPanel : public ::testing::Test {
protected:
    // Id 7 is what the tests later expect as the user of an action and as the owner of a command.
    // The body runs after the member initializers, so the player entity already exists here.
    ActionsPanel() {
        player.isPlayer(true);
        player.AddId(InstanceId(7));
    }

    Ui::Hud::ActionHudPanelPresenter& Presenter() { return hud.Get<Ui::Hud::ActionHudPanelPresenter>(); }
    Ui::Hud::ActionHudPanelModel& Model() { return hud.Get<Ui::Hud::ActionHudPanelModel>(); }
    // Stops the test with the child's name when the path finds nothing, so a missing element shows
    // up as a readable error and not as a null dereference. The path is looked up anew on each
    // call, so no test keeps a stale element.
    DuderoEntity& Element(const std::string& child) {
        DuderoEntity* element = hud.Find(Panel + child);
        if (element == nullptr) throw std::runtime_error("no element " + child);
        return *element;
    }
    // A touch on the attack button, as its widget queues it.
    void Touch(ETouchState state) {
        Ui::Hud::TouchEvent touch;
        touch.State = state;
        // The queue is replaced and not appended to, so exactly one event is waiting when the
        // subscriber system is run by hand on the next line. No frame has to pass.
        Element("AttackButton").ReplaceTouchEvents({touch});
        touches.Execute();
    }
    // The new action has only an id and an icon. Highlight, signal and visibility are left off,
    // and the tests that need them add them before they report the action.
    ActionsEntity& Action(int id, const std::string& icon) {
        ActionsEntity& action = *hud.contexts.actions().CreateEntity();
        action.AddId(InstanceId(id));
        action.AddIconId(icon);
        return action;
    }
    // The highlight moves to the action (or away from all) and the change is reported, as the
    // selection does it: the old one loses the flag first.
    void HighlightOnly(ActionsEntity* target, std::vector<ActionsEntity*> reported) {
        // Only the reported actions lose the flag, so the one highlighted before must be in the
        // list. With target b and {&a, &b}, a is cleared and b set; with a null target every
        // reported action is cleared.
        for (ActionsEntity* action : reported)
            if (action != target) action->isHighlighted(false);
        if (target != nullptr) target->isHighlighted(true);
        // Fired last, when all flags are final, so a listener that reads them sees the finished
        // move and not a moment with two highlighted actions.
        Presenter().OnHighlight.Fire(reported);
    }
    // The component's presence is tested first, because an action that has left the button has no
    // on-screen value to read.
    bool IsPrimaryOnScreen(const ActionsEntity& action) {
        return action.hasOnScreen() && action.onScreen().Value == EActionPriority::Primary;
    }

    // Must stay the first member: the player is created in its contexts and the touch system is
    // built on its dudero context, and members are initialized in the order of declaration.
    HudScene hud;
    GameEntity& player = *hud.contexts.game().CreateEntity();
    Ecs::Duderos::OnTouchSubscribersDuderoSystem touches{hud.scene.dudero};
};

TEST_F(ActionsPanel, HoldingTheAttackButtonAttacksUntilReleaseOrLeavingAndAClickAloneDoesNot) {
    hud.Open<HudWindow>();
    struct Case {
        ETouchState state;
        bool before;
        bool after;
    };
    // Each row gives the touch, the auto-attack flag before it and the flag expected after it.
    // Click appears with both starting values, which shows that it keeps the flag as it is;
    // starting from false alone could not tell that apart from clearing it.
    const Case cases[] = {
        {ETouchState::Pressed, false, true}, {ETouchState::Released, true, false}, {ETouchState::Exit, true, false},
        {ETouchState::Click, false, false},  {ETouchState::Click, true, true},     {ETouchState::BeginDrag, true, true},
        {ETouchState::Drag, false, false},   {ETouchState::EndDrag, true, true},
    };
    for (const Case& c : cases) {
        // Set directly, so a row starts from its own state and does not depend on the result of
        // the row above.
        player.isAutoAttack(c.before);
        Touch(c.state);
        EXPECT_EQ(player.isAutoAttack(), c.after) << static_cast<int>(c.state) << " from " << c.before;
        // The presenter passes on every touch, also those that leave the flag alone.
        EXPECT_EQ(Presenter().OnAttackTouch.Value().State, c.state);
    }
}

TEST_F(ActionsPanel, ATouchStateOutsideTheKnownOnesIsAnOutOfRangeError) {
    hud.Open<HudWindow>();
    Ui::Hud::TouchEvent touch;
    touch.State = static_cast<ETouchState>(7);
    // The model is called directly, without the queue and the subscriber system, so the exception
    // comes straight to the assertion.
    EXPECT_THROW(Model().OnAttack(touch), Platform::ArgumentOutOfRangeException);
    EXPECT_FALSE(player.isAutoAttack());
}

TEST_F(ActionsPanel, HidingTheHudWhileHeldStopsAttackingAndEmptiesThePrimaryButtonUntilShownAgain) {
    hud.Open<HudWindow>();
    ActionsEntity& door = Action(40, "Door");
    HighlightOnly(&door, {&door});
    Touch(ETouchState::Pressed);
    // Both states are confirmed before the HUD is hidden; otherwise the checks for false below
    // could pass without anything having been stopped or emptied.
    ASSERT_TRUE(player.isAutoAttack());
    ASSERT_TRUE(IsPrimaryOnScreen(door));

    // Another window takes the HUD's place. The door keeps its highlight flag all the while; only
    // the panel's hold on it ends, which is why its on-screen mark goes.
    hud.Open<HudTests::LocationResultWindow>();
    EXPECT_FALSE(player.isAutoAttack());
    EXPECT_EQ(Presenter().PrimaryAction.Value(), InstanceId::None());
    EXPECT_FALSE(door.hasOnScreen());
    EXPECT_FALSE(Element("PrimaryIcon").isVisible());
    EXPECT_TRUE(Element("PrimaryIconDefault").isVisible());

    // No highlight is reported on the way back, so the panel must find the still highlighted door
    // by itself: the primary action goes from none to 40 again.
    hud.Finish(hud.controller.OnRoot());
    EXPECT_EQ(Presenter().PrimaryAction.Value(), InstanceId(40));
    EXPECT_TRUE(IsPrimaryOnScreen(door));
    EXPECT_TRUE(Element("PrimaryIcon").isVisible());
    EXPECT_EQ(Element("PrimaryIcon").iconId().Value, "Door");
}

TEST_F(ActionsPanel, AShowWithNothingHighlightedLeavesTheButtonEmpty) {
    hud.Open<HudWindow>();
    EXPECT_EQ(Presenter().PrimaryAction.Value(), InstanceId::None());
    EXPECT_TRUE(Element("PrimaryIconDefault").isVisible());
    EXPECT_FALSE(Element("PrimaryIcon").isVisible());
    // The progress must be a written zero, since an element without the value could not be read
    // here.
    EXPECT_FLOAT_EQ(Element("PrimaryProgress").float_().Value, 0.0f);
}

TEST_F(ActionsPanel, WhenTheHighlightMovesFromAToBALosesItsMarkAndBIsOnThePrimaryButton) {
    // Both orders in which the change may be reported.
    for (bool newFirst : {false, true}) {
        hud.Open<HudWindow>();
        // The passes use ids 60 and 61, then 50 and 51, because the actions of the first pass are
        // still alive in the second and must not be mistaken for the new ones.
        ActionsEntity& a = Action(newFirst ? 50 : 60, "Crate");
        ActionsEntity& b = Action(newFirst ? 51 : 61, "Door");
        HighlightOnly(&a, {&a});
        ASSERT_TRUE(IsPrimaryOnScreen(a));
        // With {&b, &a} the loser comes after the winner. Handling a must then not empty the
        // button that b has just taken.
        HighlightOnly(&b, newFirst ? std::vector<ActionsEntity*>{&b, &a} : std::vector<ActionsEntity*>{&a, &b});
        EXPECT_FALSE(a.hasOnScreen()) << newFirst;
        EXPECT_TRUE(IsPrimaryOnScreen(b)) << newFirst;
        EXPECT_EQ(Presenter().PrimaryAction.Value(), b.id().Value);
        EXPECT_EQ(Element("PrimaryIcon").iconId().Value, "Door");
        EXPECT_TRUE(Element("PrimaryIcon").isVisible());
        // Besides checking that the button empties, this leaves nothing highlighted for the next
        // pass, whose window would otherwise open with the old b.
        HighlightOnly(nullptr, {&b});
        EXPECT_FALSE(b.hasOnScreen());
        EXPECT_EQ(Presenter().PrimaryAction.Value(), InstanceId::None());
    }
}

TEST_F(ActionsPanel, ThePrimaryIconSpringsWhenItChanges) {
    hud.Open<HudWindow>();
    ActionsEntity& door = Action(40, "Door");
    HighlightOnly(&door, {&door});
    ASSERT_TRUE(Element("PrimaryIcon").hasButtonAnimation());
    // The reference points into the element's current animation, so it must not be used after
    // another icon change.
    const Ecs::Duderos::AnimationData& spring = *Element("PrimaryIcon").buttonAnimation().Animation;
    EXPECT_EQ(spring.Animation.Type, Ui::Styles::EButtonAnimationType::InPointSpring);
    EXPECT_FLOAT_EQ(spring.Delay, 0.0f);
    EXPECT_FLOAT_EQ(spring.Duration, 0.3f);
}

// Only the first row may use the action; the other two each break one condition alone, so a
// failure names the condition that was missed.
TEST_F(ActionsPanel, APressUsesThePrimaryActionOnlyWithoutAPendingCommandAndWhileItIsFullyVisible) {
    struct Case {
        const char* name;
        bool pending;
        bool hidden;
        bool used;
    };
    const Case cases[] = {
        {"free and visible", false, false, true},
        {"a command pending", true, false, false},
        {"hidden by radius", false, true, false},
    };
    int id = 40;
    for (const Case& c : cases) {
        hud.Open<HudWindow>();
        ActionsEntity& door = Action(++id, "Door");
        // Zero stands for no reason to hide, so the door is fully visible; any hiding reason, here
        // the radius, must block the press.
        door.AddActionVisibility(c.hidden ? EActionVisibility::Radius : static_cast<EActionVisibility>(0));
        HighlightOnly(&door, {&door});
        // The command has nothing but the player's id as its owner, so that alone must be enough
        // to count as pending.
        if (c.pending) hud.contexts.command().CreateEntity()->AddOwner(InstanceId(7));
        hud.Click(Panel + "PrimaryButton");
        EXPECT_EQ(door.hasInteractedBy(), c.used) << c.name;
        if (c.used) {
            EXPECT_EQ(door.interactedBy().Id, InstanceId(7));
        }
        // Nothing else shows the press.
        EXPECT_TRUE(IsPrimaryOnScreen(door)) << c.name;
        // Clearing up keeps the rows apart. A command left from the second row would block the
        // third one too, and the radius case would pass for the wrong reason.
        door.Destroy();
        for (CommandEntity* command : hud.contexts.command().GetEntities()) command->Destroy();
    }
}

TEST_F(ActionsPanel, APrimaryActionWhoseEntityIsGoneCountsAsNone) {
    hud.Open<HudWindow>();
    ActionsEntity& door = Action(40, "Door");
    HighlightOnly(&door, {&door});
    door.Destroy();
    // Destroying the door reports no highlight change, so the presenter still holds 40. The press
    // must look the id up and cope with finding no entity.
    ASSERT_EQ(Presenter().PrimaryAction.Value(), InstanceId(40));
    hud.Click(Panel + "PrimaryButton");
    EXPECT_EQ(hud.contexts.command().GetEntities().size(), 0u);

    ActionsEntity& crate = Action(41, "Crate");
    // Only the crate is reported. The panel has to replace 40 although the old action can no
    // longer be found to take its mark away.
    HighlightOnly(&crate, {&crate});
    EXPECT_TRUE(IsPrimaryOnScreen(crate));
    EXPECT_EQ(Presenter().PrimaryAction.Value(), InstanceId(41));
    hud.Click(Panel + "PrimaryButton");
    EXPECT_TRUE(crate.hasInteractedBy());
}

TEST_F(ActionsPanel, ThePrimaryProgressFollowsTheSignalWhileTheActionStaysHighlighted) {
    hud.Open<HudWindow>();
    ActionsEntity& well = Action(40, "Well");
    well.AddSignal(0.25);
    HighlightOnly(&well, {&well});
    Model().Tick();
    EXPECT_FLOAT_EQ(Element("PrimaryProgress").float_().Value, 0.25f);
    // The flag is dropped without a report, so the door to the old value stays open: the primary
    // action is still the well. The tick itself must check the highlight, and so 0.25 stays
    // although the signal is now 0.5.
    well.isHighlighted(false);
    well.ReplaceSignal(0.5);
    Model().Tick();
    EXPECT_FLOAT_EQ(Element("PrimaryProgress").float_().Value, 0.25f);
}

TEST_F(ActionsPanel, TheCrouchButtonTogglesUnlessCrouchingIsAutomaticOrBlocked) {
    hud.Open<HudWindow>();
    struct Case {
        bool autoCrouch;
        bool blocked;
        bool toggles;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        player.isAutoCrouch(c.autoCrouch);
        player.isBlockCrouch(c.blocked);
        // Each row starts standing, so the flag after the click equals whether the press toggled.
        player.isCrouch(false);
        hud.Click(Panel + "CrouchButton");
        EXPECT_EQ(player.isCrouch(), c.toggles) << c.autoCrouch << c.blocked;
    }
    // The last row left crouching blocked. Both flags are cleared before the way back, from
    // crouching to standing, is tried.
    player.isAutoCrouch(false);
    player.isBlockCrouch(false);
    player.isCrouch(true);
    hud.Click(Panel + "CrouchButton");
    EXPECT_FALSE(player.isCrouch());
}

TEST_F(ActionsPanel, TheCrouchButtonShowsWhatAPressWillDoAndSprings) {
    hud.Open<HudWindow>();
    // The repeated false is deliberate: the second one changes nothing in the value, yet must
    // start the spring again.
    for (bool crouching : {true, false, false}) {
        const Ecs::Duderos::AnimationData* before = Element("CrouchButton").hasButtonAnimation()
                                                        ? Element("CrouchButton").buttonAnimation().Animation.get()
                                                        : nullptr;
        Presenter().Crouch.Value(crouching);
        // The icon names the result of the next press and not the present state: while crouching
        // it shows Stand.
        EXPECT_EQ(Element("CrouchButton").iconId().Value, crouching ? "CrouchState.Stand" : "CrouchState.Crouch");
        // Also an unchanged value springs the button again: a new animation from its start.
        ASSERT_TRUE(Element("CrouchButton").hasButtonAnimation());
        EXPECT_NE(Element("CrouchButton").buttonAnimation().Animation.get(), before);
    }
}

TEST_F(ActionsPanel, SwitchingTargetAsksForACommandOnlyWithATargetAndWhileNotAttacking) {
    hud.Open<HudWindow>();
    struct Case {
        bool target;
        bool attacking;
        bool asks;
    };
    // The order matters for the target: the first two rows leave one on the player, and the third
    // has to remove it. Only the first row meets both conditions.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        if (c.target)
            player.ReplaceAttackTarget(InstanceId(90));
        else if (player.hasAttackTarget())
            player.RemoveAttackTarget();
        player.isAttacks(c.attacking);
        hud.Click(Panel + "SwitchTargetButton");
        const auto commands = hud.contexts.command().GetEntities();
        // An assertion that ends the test, because the first command is indexed below.
        ASSERT_EQ(commands.size(), c.asks ? 1u : 0u) << c.target << c.attacking;
        if (!c.asks) continue;
        EXPECT_EQ(commands[0]->owner().Id, InstanceId(7));
        EXPECT_EQ(commands[0]->interactAction().Type, Plan::EActionType::SwitchTarget);
        EXPECT_TRUE(commands[0]->hasId());
        // The other rows expect an empty context, so the command must not live into the next one.
        commands[0]->Destroy();
    }
}

TEST_F(ActionsPanel, AnEmptyMagazineOrReserveTurnsItsNumberRedAndOneTurnsItBack) {
    hud.Open<HudWindow>();
    // Zero comes first and again after 1, so both changes of color are seen and not just the
    // starting one. The reserve is twice the count, 0, 2, 0 and 60, so the two labels differ
    // whenever they are not zero.
    for (int count : {0, 1, 0, 30}) {
        const ETextType color = count == 0 ? ETextType::Red : ETextType::GrayDBDBDB;
        Presenter().AmmoCurrent.Value(count);
        Presenter().AmmoTotal.Value(count * 2);
        EXPECT_EQ(hud.Label(Panel + "AmmoCurrent"), std::to_string(count));
        EXPECT_EQ(hud.Label(Panel + "AmmoTotal"), std::to_string(count * 2));
        EXPECT_EQ(Element("AmmoCurrentColor").colorId().Value, color) << count;
        EXPECT_EQ(Element("BulletColor").colorId().Value, color) << count;
        EXPECT_EQ(Element("AmmoTotalColor").colorId().Value, color) << count;
    }
}

TEST_F(ActionsPanel, TheSwitchTargetButtonIsVisibleOnlyWithARangedWeapon) {
    hud.Open<HudWindow>();
    // Ranged comes back after Melee, which shows that a hidden button can return.
    for (EWeaponType type :
         {EWeaponType::Ranged, EWeaponType::Melee, EWeaponType::Ranged, EWeaponType::Fists, EWeaponType::None}) {
        Presenter().WeaponType.Value(type);
        EXPECT_EQ(Element("SwitchTargetButton").isVisible(), type == EWeaponType::Ranged) << static_cast<int>(type);
    }
}

TEST_F(ActionsPanel, TheWeaponReadoutReachesItsElements) {
    hud.Open<HudWindow>();
    auto& presenter = Presenter();
    presenter.WeaponIcon.Value("Weapon.Axe");
    EXPECT_EQ(Element("WeaponIcon").iconId().Value, "Weapon.Axe");
    EXPECT_TRUE(Element("WeaponIcon").hasButtonAnimation());
    presenter.WeaponDurability.Value(0.75f);
    EXPECT_FLOAT_EQ(Element("WeaponDurability").float_().Value, 0.75f);
    // On first and then off, so no check can pass merely because an element started in the wanted
    // state.
    for (bool on : {true, false}) {
        presenter.ShowAmmo.Value(on);
        presenter.Reloading.Value(on);
        presenter.CanExecute.Value(on);
        EXPECT_EQ(Element("AmmoContainer").isVisible(), on);
        EXPECT_EQ(Element("ReloadProgress").isVisible(), on);
        EXPECT_EQ(Element("ExecuteIcon").isVisible(), on);
    }
    // Reloading is off by now, so the value must reach the element even while it is hidden.
    presenter.ReloadProgress.Value(0.4f);
    EXPECT_FLOAT_EQ(Element("ReloadProgress").float_().Value, 0.4f);
}

TEST_F(ActionsPanel, RoundsCountedBeforeTheFirstShowAppearWhenItShows) {
    // The values are set before the window opens and not again, so the panel must take over the
    // current ones when it shows and not wait for a change. An empty magazine beside a reserve of
    // 45 also shows that the bullet's color follows the magazine.
    Presenter().AmmoCurrent.Value(0);
    Presenter().AmmoTotal.Value(45);
    Presenter().ShowAmmo.Value(true);
    hud.Open<HudWindow>();
    EXPECT_EQ(hud.Label(Panel + "AmmoTotal"), "45");
    EXPECT_EQ(Element("BulletColor").colorId().Value, ETextType::Red);
    EXPECT_TRUE(Element("AmmoContainer").isVisible());
}

TEST_F(ActionsPanel, ADisposedPanelNoLongerActsAndThePresenterIsDisposedAfterIt) {
    hud.Open<HudWindow>();
    Presenter().AmmoCurrent.Value(3);
    // Only the panel goes; the presenter lives on and its values can still change. The label must
    // stay at 3 when the count drops to 0.
    hud.Get<Ui::Hud::ActionsHudPanel>().Dispose();
    Presenter().AmmoCurrent.Value(0);
    EXPECT_EQ(hud.Label(Panel + "AmmoCurrent"), "3");
    // The elements outlive the panel and still take touches and clicks, but these must no longer
    // reach the player.
    Touch(ETouchState::Pressed);
    hud.Click(Panel + "CrouchButton");
    EXPECT_FALSE(player.isAutoAttack());
    EXPECT_FALSE(player.isCrouch());
    // The presenter goes after the panel that listened to it, and this order must not throw.
    EXPECT_NO_THROW(Presenter().Dispose());
}

} // namespace
