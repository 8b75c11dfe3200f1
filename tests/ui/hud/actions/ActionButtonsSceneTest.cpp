// The action buttons in a HUD scene with the systems around them: holding attack makes the
// auto-attack issue an attack at the target, the crouch button crouches and shows what the next
// press does, and the primary button uses the action the selection highlighted, once.

#include "combat/autoattack/AutoAttackSystems.h"
#include "commands/selection/ActionInteractionSystems.h"
#include "commands/selection/HighlightIconUi.h"
#include "creatures/stealth/CrouchSystems.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/hud/HudScene.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/actions/WeaponHudPanelListener.h"
#include "ui/hud/panels/ActionsHudPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ActionButtonsSceneTest {

namespace {

using HudTests::HudScene;
using Plan::EActionType;
using Ui::Hud::ETouchState;

// Ends with a dot so that a child's name can be appended: "CrouchButton" gives
// "Root.Hud.ActionsHudPanel.CrouchButton".
const std::string Panel = "Root.Hud.ActionsHudPanel.";
constexpr int PlayerId = 7;
constexpr int TargetId = 90;

// Joins the HUD's action panel to the systems that act on it, all over the same contexts. A test
// touches or clicks a button, runs Frame and then looks at the commands, the player and the icons.
// Nothing runs on its own between these steps, so a click has to be followed by Frame before its
// result is checked.
class ActionButtonsScene : public ::testing::Test {
protected:
    ActionButtonsScene() {
        player.isPlayer(true);
        player.AddId(InstanceId(PlayerId));
        // A loaded pistol in hand and somebody to shoot at.
        player.AddWeaponActive(300, Zelk::Storekeeper::ItemId("Pistol"), Ecs::Shared::EWeaponType::Ranged);
        // Carries the same instance id and kind as the weapon in the player's hand, so the weapon
        // can be traced to an item.
        hud.contexts.items().CreateEntity()->AddItemInstanceId(300, Zelk::Storekeeper::ItemId("Pistol"));
        hud.contexts.game().CreateEntity()->AddId(InstanceId(TargetId));
        player.AddAttackTarget(InstanceId(TargetId));
        // Opened last, when the player already has an id, a weapon and a target.
        hud.Open<Ui::Hud::HudWindow>();
    }

    Ui::Hud::ActionHudPanelPresenter& Presenter() { return hud.Get<Ui::Hud::ActionHudPanelPresenter>(); }
    DuderoEntity& Element(const std::string& child) { return *hud.Find(Panel + child); }
    void Touch(ETouchState state) {
        Ui::Hud::TouchEvent touch;
        touch.State = state;
        // Replaces the element's whole event list with this one touch, so no earlier touch is
        // delivered again. The subscriber system is then run at once, and the button has heard the
        // touch before Frame begins.
        Element("AttackButton").ReplaceTouchEvents({touch});
        touches.Execute();
    }
    // One frame of the systems around the buttons, in the scene's order.
    void Frame() {
        crouchIcon.Execute();
        highlight.Execute();
        interacted.Execute();
        autoAttack.Execute();
        // The model ticks after the systems. What a click left behind before Frame is thus seen by
        // the systems first.
        hud.Get<Ui::Hud::ActionHudPanelModel>().Tick();
    }
    // Returns every command in the context, whoever made it. A test that wants to see only new
    // ones must destroy the old ones itself.
    std::vector<CommandEntity*> Commands() { return hud.contexts.command().GetEntities(); }

    // Declared first because the player and all the systems below are built from its contexts and
    // scene, and must be destroyed before it.
    HudScene hud;
    GameEntity& player = *hud.contexts.game().CreateEntity();
    Ecs::Duderos::OnTouchSubscribersDuderoSystem touches{hud.scene.dudero};
    Ui::Hud::WeaponHudPanelListener listener{Presenter(), hud.contexts.game()};
    Ecs::Games::CrouchStateChangeIconSystem crouchIcon{{Presenter()}, hud.contexts.game()};
    // Holds a pointer to the listener above, so the listener has to be declared earlier and
    // outlive this system.
    Ecs::Structures::HighlightIconUiSystem highlight{{{&listener}}, hud.contexts.actions()};
    Ecs::Structures::ActionInteractedSystem interacted{{hud.contexts.command()}, hud.contexts.actions()};
    Ecs::Games::PlayerAutoAttackSystem autoAttack{
        {hud.contexts.game(), hud.contexts.command(), hud.contexts.items(), hud.scene.engine.time}};
};

TEST_F(ActionButtonsScene, HoldingAttackShootsAtTheTargetAndReleasingStops) {
    Touch(ETouchState::Pressed);
    Frame();
    std::vector<CommandEntity*> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->owner().Id, InstanceId(PlayerId));
    EXPECT_EQ(commands[0]->target().Id, InstanceId(TargetId));
    EXPECT_EQ(commands[0]->interactAction().Type, EActionType::Attack);
    // Cleared away so that a command found after the release could only be a new attack.
    commands[0]->Destroy();

    Touch(ETouchState::Released);
    Frame();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ActionButtonsScene, TheCrouchButtonCrouchesAndShowsTheNextPress) {
    hud.Click(Panel + "CrouchButton");
    Frame();
    EXPECT_TRUE(player.isCrouch());
    // The icon names what the next press will do, not the present state: a crouching player sees
    // "CrouchState.Stand".
    EXPECT_EQ(Element("CrouchButton").iconId().Value, "CrouchState.Stand");
    hud.Click(Panel + "CrouchButton");
    Frame();
    EXPECT_FALSE(player.isCrouch());
    EXPECT_EQ(Element("CrouchButton").iconId().Value, "CrouchState.Crouch");
}

TEST_F(ActionButtonsScene, ThePrimaryButtonUsesTheHighlightedActionOnceUntilItsCommandIsDone) {
    ActionsEntity& door = *hud.contexts.actions().CreateEntity();
    door.AddId(InstanceId(40));
    door.AddAction(EActionType::DoorOpening);
    door.AddIconId("Action.DoorOpening");
    // The component is present but empty, as this test builds no icon object in the world.
    door.AddIconBehaviour({}, {});
    // The signal shows up unchanged as the progress of the primary button, 0.5 in the check below.
    door.AddSignal(0.5);
    door.isHighlighted(true);
    Frame();
    EXPECT_EQ(Element("PrimaryIcon").iconId().Value, "Action.DoorOpening");
    EXPECT_TRUE(door.hasOnScreen());
    EXPECT_FLOAT_EQ(Element("PrimaryProgress").float_().Value, 0.5f);

    hud.Click(Panel + "PrimaryButton");
    Frame();
    std::vector<CommandEntity*> commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->owner().Id, InstanceId(PlayerId));
    EXPECT_EQ(commands[0]->target().Id, InstanceId(40));
    EXPECT_EQ(commands[0]->interactAction().Type, EActionType::DoorOpening);
    // The mark left by the press is gone by the end of the frame, so the same press cannot give
    // rise to a second command later.
    EXPECT_FALSE(door.hasInteractedBy());

    // Pending: a second press asks for nothing.
    hud.Click(Panel + "PrimaryButton");
    Frame();
    // The first command was left in the context on purpose. While it is there, the second press
    // must add nothing, so the count stays at 1.
    EXPECT_EQ(Commands().size(), 1u);

    // Without a highlighted action the button falls back to its default icon, and the door loses
    // its on-screen mark.
    door.isHighlighted(false);
    Frame();
    EXPECT_FALSE(door.hasOnScreen());
    EXPECT_TRUE(Element("PrimaryIconDefault").isVisible());
}

} // namespace

} // namespace ActionButtonsSceneTest
