// The play screen in one scene, with the systems around its panels: the player walks by the
// joystick and stops when another window covers the HUD, taps and swipes on the free screen reach
// the scene's bus, the action buttons attack, crouch and interact through the contexts, and the
// interface input switch lets the joystick go.

#include "combat/autoattack/AutoAttackSystems.h"
#include "commands/selection/ActionInteractionSystems.h"
#include "commands/selection/HighlightIconUi.h"
#include "creatures/motion/RootMotionSystems.h"
#include "creatures/stealth/CrouchSystems.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/combatpower/CombatPowerPanel.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/framework/windows/WindowChangeControllerSystem.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/listeners/OnWindowChangeListener.h"
#include "ui/hud/HudScene.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/actions/WeaponHudPanelListener.h"
#include "ui/hud/keys/ScreenSignals.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HudTests::HudScene;
using Plan::EActionType;
using Platform::Vector2;
using Ui::Hud::ETouchState;

// Ends with a dot so that a child's name can be put straight after it: "AttackButton" gives
// "Root.Hud.ActionsHudPanel.AttackButton".
const std::string Panel = "Root.Hud.ActionsHudPanel.";
constexpr int PlayerId = 7;
constexpr int TargetId = 90;

// The constructor fills the contexts, opens the HUD window and picks out the two touch surfaces. A
// test then feeds input to those surfaces or to the buttons, calls Frame to run the systems once,
// and reads the outcome from the player, the command context or the list of heard signals.
class HudLoopScene : public ::testing::Test {
protected:
    HudLoopScene() {
        player.isPlayer(true);
        player.AddId(InstanceId(PlayerId));
        // Instance id 300 stands on the active weapon and on the item entity made next, so the
        // weapon in hand has a matching record in the items context.
        player.AddWeaponActive(300, Zelk::Storekeeper::ItemId("Pistol"), Ecs::Shared::EWeaponType::Ranged);
        hud.contexts.items().CreateEntity()->AddItemInstanceId(300, Zelk::Storekeeper::ItemId("Pistol"));
        hud.contexts.game().CreateEntity()->AddId(InstanceId(TargetId));
        // The target is held by id, not by pointer, which is why the entity carrying that id is
        // made first. The attack test expects the same id on the command.
        player.AddAttackTarget(InstanceId(TargetId));
        // The camera looks along the joystick's own axes.
        GameEntity* camera = hud.contexts.game().CreateEntity();
        camera->isCamera(true);
        camera->AddRotation(-45.0f);

        Platform::Di::SignalBus& bus = hud.scene.container.Bus();
        // The three signals are declared before they are subscribed to. Their handlers write to
        // one list, so the order between clicks, drags and swipes can be checked as well as their
        // content.
        bus.DeclareSignal<Ui::Hud::OnScreenClickSignal>();
        bus.DeclareSignal<Ui::Hud::OnScreenDragSignal>();
        bus.DeclareSignal<Ui::Hud::OnScreenSwipeSignal>();
        bus.Subscribe<Ui::Hud::OnScreenClickSignal>(
            [this](const Ui::Hud::OnScreenClickSignal& s) { heard.push_back("click " + X(s.Event.Position)); });
        bus.Subscribe<Ui::Hud::OnScreenDragSignal>(
            [this](const Ui::Hud::OnScreenDragSignal& s) { heard.push_back("drag " + X(s.Event.Position)); });
        bus.Subscribe<Ui::Hud::OnScreenSwipeSignal>([this](const Ui::Hud::OnScreenSwipeSignal& s) {
            heard.push_back("swipe " + std::to_string(static_cast<int>(s.Direction)));
        });

        // The current window's element is the one active window element, and its panels follow it.
        windowChanges.Initialize();
        // Opened after the window systems are initialised and before the views are fetched,
        // because the two pointers below come from the panels of this window.
        hud.Open<Ui::Hud::HudWindow>();
        joystick = hud.Get<Ui::Hud::MoveJoystickPanel>().GetView<Ui::Hud::MoveJoystickPanelView>()->Joystick.Get();
        surface = hud.Get<Ui::Hud::TapToGoPanel>().GetView<Ui::Hud::TapToGoPanelView>()->Panel.Get();
    }

    static std::string X(const Vector2& position) { return std::to_string(static_cast<int>(position.x)); }

    // One event object serves for all calls, so the returned reference is good for immediate use
    // only: the next call moves the same pointer.
    Platform::Ui::PointerEventData& At(float x, float y) {
        pointer.position = {x, y};
        return pointer;
    }
    // The finger on the joystick's base, moved half its radius to the right.
    void HoldJoystickRight() {
        // The press has to come first, as it sets the finger down at 500. The drag then ends 40 to
        // the right, which the tests read back as a desire of 0.5 along x and 0 along y.
        joystick->OnPointerDown(At(500, 500));
        joystick->OnDrag(At(540, 500));
    }
    void Touch(ETouchState state) {
        Ui::Hud::TouchEvent touch;
        touch.State = state;
        // The list is replaced, not added to, so the subscribers get this one touch. They run at
        // once, outside Frame, and the panel has therefore heard the state before the next frame
        // starts.
        Element("AttackButton").ReplaceTouchEvents({touch});
        touches.Execute();
    }
    // The child must exist under the panel, since the result of the search is dereferenced at
    // once.
    DuderoEntity& Element(const std::string& child) { return *hud.Find(Panel + child); }
    Ui::Hud::ActionHudPanelPresenter& Presenter() { return hud.Get<Ui::Hud::ActionHudPanelPresenter>(); }
    std::vector<CommandEntity*> Commands() { return hud.contexts.command().GetEntities(); }
    // A player without the component reads as a zero vector, so the tests treat a removed desire
    // and a desire of zero alike as standing still.
    Vector2 Desire() const { return player.hasMovementDesire() ? player.movementDesire().Direction : Vector2{}; }

    // One frame of the scene's systems around the HUD, in their order.
    void Frame() {
        // Window activity is settled before the stop system, the joystick's tick and the movement
        // system run. That order lets a window opened between two frames end the walk within the
        // very next one.
        static_cast<Platform::Ecs::IExecuteSystem&>(windows).Execute();
        stop.Execute();
        hud.Get<Ui::Hud::MoveJoystickPanel>().Tick();
        move.Execute();
        crouchIcon.Execute();
        highlight.Execute();
        interacted.Execute();
        autoAttack.Execute();
        // Ticks last, after the icon, highlight and command systems have done their work for this
        // frame.
        hud.Get<Ui::Hud::ActionHudPanelModel>().Tick();
    }

    // Has to stay the first member. Members are initialised in the order of declaration, and the
    // player, the systems and the listener below take references out of this scene.
    HudScene hud;
    GameEntity& player = *hud.contexts.game().CreateEntity();
    std::vector<std::string> heard;
    Ui::Controls::TouchAnchoredJoystickPanelView* joystick = nullptr;
    Ui::Controls::DragBehaviour* surface = nullptr;
    Platform::Ui::PointerEventData pointer;
    Ecs::Duderos::OnTouchSubscribersDuderoSystem touches{hud.scene.dudero};
    Tarvesk::Windows::Listeners::OnWindowChangeListener windowChange{hud.scene.dudero};
    // Keeps the address of the listener declared just above, which must therefore be built earlier
    // and live longer. The same holds for the highlight system and the weapon listener further
    // down.
    Tarvesk::Windows::WindowChangeControllerSystem windowChanges{{hud.controller, {&windowChange}}};
    Ecs::Duderos::WindowActivationSystem windows{{hud.scene.dudero}};
    Platform::Ecs::IExecuteSystem& stop = hud.Get<Ui::Hud::JoystickPanelClosedStopMovementSystem>();
    Ecs::Games::Agents::PlayerMovementJoystickExecuteSystem move{
        {hud.contexts.game(), hud.Get<Ui::Controls::MoveDoubleAxis>()}};
    Ui::Hud::WeaponHudPanelListener listener{Presenter(), hud.contexts.game()};
    Ecs::Games::CrouchStateChangeIconSystem crouchIcon{{Presenter()}, hud.contexts.game()};
    Ecs::Structures::HighlightIconUiSystem highlight{{{&listener}}, hud.contexts.actions()};
    Ecs::Structures::ActionInteractedSystem interacted{{hud.contexts.command()}, hud.contexts.actions()};
    Ecs::Games::PlayerAutoAttackSystem autoAttack{
        {hud.contexts.game(), hud.contexts.command(), hud.contexts.items(), hud.scene.engine.time}};
};

TEST_F(HudLoopScene, ThePlayerWalksByTheJoystickAndStopsWhenAnotherWindowOpensOverTheHud) {
    ASSERT_NE(joystick, nullptr);
    HoldJoystickRight();
    Frame();
    EXPECT_NEAR(Desire().x, 0.5f, 1e-5f);
    EXPECT_NEAR(Desire().y, 0.0f, 1e-5f);

    hud.Open<Ui::CombatPowerPanel::CombatPowerWindow>();
    Frame();
    EXPECT_TRUE(hud.Get<Ui::Hud::MoveJoystickPanel>().IsBlocked());
    EXPECT_EQ(Desire(), Vector2{}) << "let go with the HUD";
    // The finger goes down again while the other window is open, to show that new presses are
    // refused and not merely that the old one was dropped.
    HoldJoystickRight();
    Frame();
    EXPECT_EQ(Desire(), Vector2{}) << "a press over the other window does not steer";

    hud.Finish(hud.controller.OnRoot());
    Frame();
    EXPECT_FALSE(hud.Get<Ui::Hud::MoveJoystickPanel>().IsBlocked());
    // A fresh press is made here because the earlier hold ended when the HUD was covered.
    HoldJoystickRight();
    Frame();
    EXPECT_NEAR(Desire().x, 0.5f, 1e-5f) << "the HUD back: it steers again";
}

TEST_F(HudLoopScene, TapsAndSwipesOnTheFreeScreenReachTheBusAsSignals) {
    ASSERT_NE(surface, nullptr);
    surface->OnPointerDown(At(40, 50));
    surface->OnPointerUp(At(40, 50));
    surface->OnPointerClick(At(40, 50));
    // The second gesture runs from (100, 100) to (160, 130): 60 across against 30 down, so it
    // counts as a swipe to the right. Its begin, move and end give the drags at 100, 130 and 160.
    surface->OnPointerDown(At(100, 100));
    surface->OnBeginDrag(At(100, 100));
    surface->OnDrag(At(130, 115));
    surface->OnEndDrag(At(160, 130));
    surface->OnPointerUp(At(160, 130));
    EXPECT_TRUE(heard.empty()) << "handed over in the surface's frame";
    hud.scene.Frames(1);
    // Right is 3: the swipe comes before the drag's last step.
    EXPECT_EQ(heard, (std::vector<std::string>{"click 40", "drag 100", "drag 130", "swipe 3", "drag 160"}));
}

TEST_F(HudLoopScene, TheActionButtonsAttackCrouchAndInteractThroughTheContexts) {
    Touch(ETouchState::Pressed);
    Frame();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0]->target().Id, InstanceId(TargetId));
    EXPECT_EQ(Commands()[0]->interactAction().Type, EActionType::Attack);
    // Destroyed by hand, so that the empty list after the release shows that no further attack was
    // ordered.
    Commands()[0]->Destroy();
    Touch(ETouchState::Released);
    Frame();
    EXPECT_TRUE(Commands().empty());

    hud.Click(Panel + "CrouchButton");
    Frame();
    EXPECT_TRUE(player.isCrouch());
    // The icon names the state the next press leads to: while the player crouches, the button
    // offers to stand.
    EXPECT_EQ(Element("CrouchButton").iconId().Value, "CrouchState.Stand");
    hud.Click(Panel + "CrouchButton");
    Frame();
    EXPECT_FALSE(player.isCrouch());

    ActionsEntity& door = *hud.contexts.actions().CreateEntity();
    door.AddId(InstanceId(40));
    door.AddAction(EActionType::DoorOpening);
    door.AddIconId("Action.DoorOpening");
    door.AddIconBehaviour({}, {});
    door.isHighlighted(true);
    // This frame carries the highlighted door to the panel, so that the primary button has an
    // action to run when it is clicked. The frame after the click turns it into a command.
    Frame();
    hud.Click(Panel + "PrimaryButton");
    Frame();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0]->owner().Id, InstanceId(PlayerId));
    EXPECT_EQ(Commands()[0]->target().Id, InstanceId(40));
    EXPECT_EQ(Commands()[0]->interactAction().Type, EActionType::DoorOpening);
}

TEST_F(HudLoopScene, TheInputSwitchOffLetsTheJoystickGoAndTheWalkStops) {
    HoldJoystickRight();
    Frame();
    // Asserted before the switch is touched, since a player who never walked would pass the check
    // for standing still.
    ASSERT_NEAR(Desire().x, 0.5f, 1e-5f);
    hud.input.IsEnabled(false);
    Frame();
    EXPECT_EQ(Desire(), Vector2{});
    // The stick itself has been let go, beyond the desire being zero, so the old hold does not
    // come back with the input.
    EXPECT_TRUE(hud.Get<Ui::Hud::MoveJoystickPanel>().IsReleased());
    hud.input.IsEnabled(true);
    HoldJoystickRight();
    Frame();
    EXPECT_NEAR(Desire().x, 0.5f, 1e-5f);
}

} // namespace
