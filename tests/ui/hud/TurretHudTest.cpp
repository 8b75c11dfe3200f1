// The turret's play screen on hand-made contexts: manning hands the fire, the aim and the radar to
// the player, sideways drags turn the turret one finger at a time, and closing gives it all back,
// also when the turret is gone.

#include "ui/hud/turret/TurretHud.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "support/ui/hud/WorldCanvasFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Ui::Hud::ETouchState;
using Ui::Hud::TouchEvent;
using Ui::TurretHud::TurretRotationHandler;

// The turret entity, the target of its action and the presenter's target share this id, which is
// how they find each other.
constexpr std::int32_t TurretId = 40;

// A manned turret with a rifle of 12 + 3 rounds, its radar icon under its action, and the player's
// icon.
struct TurretSeat {
    TurretSeat() {
        // Drags are measured against the screen width, so with 1000 pixels a move of 50 is a share
        // of 0.05.
        input.SetScreenSize(1000, 500);
        // Drags may be fired with nobody listening, as at the end of the turning test once the
        // handler is disposed.
        bus.DeclareSignal<Ui::Hud::OnScreenDragSignal>().OptionalSubscriber();
        player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(1));
        player->isInteractableMode(true);
        turret = game.CreateEntity();
        turret->AddId(InstanceId(TurretId));
        // Close enough to a full turn that the second drag of 7.2 degrees crosses 360.
        turret->AddRotation(350.0f);
        ItemsEntity& rifle = *contexts.items().CreateEntity();
        // Instance id 7 ties this item to the turret's active weapon below; the ammunition shown
        // is the sum of both magazines, 12 + 3 = 15.
        rifle.AddItemInstanceId(7, Zelk::Storekeeper::ItemId("Weapon.TurretRifle"));
        rifle.AddItemId(Zelk::Storekeeper::ItemId("Weapon.TurretRifle"));
        rifle.AddWeaponMagazine(12, 30);
        rifle.AddAdditionalWeaponMagazine(3, 3);
        turret->AddWeaponActive(7, Zelk::Storekeeper::ItemId("Weapon.TurretRifle"), Ecs::Shared::EWeaponType::Ranged);
        ActionsEntity& action = *contexts.actions().CreateEntity();
        // The turret's radar icon is owned by this action, 41, and not by the turret, 40. The icon
        // can be reached from the turret only through the action that targets it.
        action.AddId(InstanceId(41));
        action.AddActionTarget(InstanceId(TurretId));
        // The camera starts on the player with an offset of 45 degrees, the values that closing
        // has to bring back.
        radar.SetCameraSettings(InstanceId(1), InstanceId(9), 45.0f);
        playerIcon = radar.CreateEntity();
        playerIcon->AddOwner(InstanceId(1));
        playerIcon->isActive(true);
        turretIcon = radar.CreateEntity();
        turretIcon->AddOwner(InstanceId(41));
        turretIcon->AddScale(Platform::Vector2{1.0f, 1.0f});
    }

    // The target is set first because OnOpen carries no id of its own.
    void Man() {
        presenter.Target.Value(InstanceId(TurretId));
        presenter.OnOpen.Fire();
    }
    // Clock and frame length are set before the signal is fired, as the handler runs on both: the
    // time since the last event tells a new drag from a running one, and the frame length scales
    // the turn.
    void Drag(std::int32_t finger, float x, float y, double at, float frame = 0.02f) {
        time.SetRealtimeSinceStartup(at);
        time.BeginFrame(frame);
        TouchEvent touch;
        touch.Finger = finger;
        touch.State = ETouchState::Drag;
        touch.Position = {x, y};
        bus.Fire(Ui::Hud::OnScreenDragSignal{touch});
    }
    float Angle() const { return turret->rotation().Angle; }

    ::Contexts contexts;
    // References into the contexts come before the model and the handler, which are constructed
    // from them and from the presenter, bus, time and input.
    GameContext& game = contexts.game();
    RadarContext& radar = contexts.radar();
    Support::WorldCanvas::NoIcons icons;
    Support::Windows::RecordingWindowOpener windows;
    Ui::TurretHud::TurretHudPanelPresenter presenter;
    Ui::TurretHud::TurretHudPanelModel model{
        {presenter, game, windows, contexts.items(), radar, contexts.actions(), icons}};
    Platform::Di::SignalBus bus{"TurretSeat"};
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    TurretRotationHandler turning{{bus, game, presenter, time, input}};
    // The initialisers run before the constructor body, so these are null until the body creates
    // the entities.
    GameEntity* player = nullptr;
    GameEntity* turret = nullptr;
    RadarEntity* playerIcon = nullptr;
    RadarEntity* turretIcon = nullptr;
};

TEST(TurretHud, MannedTheTurretShowsItsWeaponTakesThePlayersCommandsAndLeadsTheRadar) {
    TurretSeat seat;
    seat.Man();
    EXPECT_EQ(seat.presenter.WeaponIcon.Value(), "Weapon.TurretRifle");
    EXPECT_EQ(seat.presenter.AmmoCount.Value(), 15);
    EXPECT_TRUE(seat.turret->isControlledByPlayer());
    EXPECT_EQ(seat.radar.cameraSettings().Target, InstanceId(TurretId));
    EXPECT_EQ(seat.radar.cameraSettings().Camera, InstanceId(9));
    EXPECT_FLOAT_EQ(seat.radar.cameraSettings().AngleOffset, 180.0f);
    EXPECT_FALSE(seat.playerIcon->isActive());
    EXPECT_FLOAT_EQ(seat.turretIcon->scale().Vector.x, 1.25f);

    // Held, the button fires on its own; a click alone does not, a release or leaving stops it.
    struct Touch {
        ETouchState state;
        bool firing;
    };
    // The touches run in this order on one turret, so each result builds on the one before: Drag
    // only has to keep the fire that Pressed began. The second Pressed gives Released something to
    // stop.
    for (const Touch& touch :
         {Touch{ETouchState::Click, false}, Touch{ETouchState::Pressed, true}, Touch{ETouchState::Drag, true},
          Touch{ETouchState::Exit, false}, Touch{ETouchState::Pressed, true}, Touch{ETouchState::Released, false}}) {
        TouchEvent event;
        event.State = touch.state;
        seat.presenter.OnAttackTouch.Value(event);
        EXPECT_EQ(seat.turret->isAutoAttack(), touch.firing) << static_cast<int>(touch.state);
    }
    TouchEvent odd;
    // 9 is none of the touch states used here; the model must refuse it with an exception instead
    // of ignoring it.
    odd.State = static_cast<ETouchState>(9);
    EXPECT_THROW(seat.model.OnAttack(odd), Platform::ArgumentOutOfRangeException);

    // Starts the fire again, so that closing has something to stop.
    seat.presenter.OnAttackTouch.Value(TouchEvent{0, ETouchState::Pressed, {}, {}, {}});
    seat.presenter.OnClose.Fire();
    EXPECT_FALSE(seat.turret->isAutoAttack());
    EXPECT_FALSE(seat.turret->isControlledByPlayer());
    EXPECT_EQ(seat.radar.cameraSettings().Target, InstanceId(1));
    EXPECT_FLOAT_EQ(seat.radar.cameraSettings().AngleOffset, 45.0f);
    EXPECT_TRUE(seat.playerIcon->isActive());
    EXPECT_FLOAT_EQ(seat.turretIcon->scale().Vector.x, 1.0f);
    EXPECT_EQ(seat.presenter.Target.Value(), InstanceId::None());
    // The seat switched this mode on for the player, so closing must have cleared it.
    EXPECT_FALSE(seat.player->isInteractableMode());
    EXPECT_EQ(seat.windows.roots, 1);
}

TEST(TurretHud, ClosingWithTheTurretGoneStillHandsThePlayerBack) {
    TurretSeat seat;
    seat.Man();
    seat.turret->Destroy();
    // Nulled so that nothing in the test can reach the destroyed entity; the presenter still holds
    // the id, which no longer leads to a turret.
    seat.turret = nullptr;
    seat.presenter.OnClose.Fire();
    EXPECT_EQ(seat.presenter.Target.Value(), InstanceId::None());
    EXPECT_FALSE(seat.player->isInteractableMode());
    EXPECT_EQ(seat.windows.roots, 1);
}

TEST(TurretHud, TheNextTargetWrapsAndATargetOutOfSightChangesNothing) {
    TurretSeat seat;
    seat.Man();
    // Two enemies in sight, 5 then 6, with the last one targeted: the next is 5 again, then 6. Id
    // 8 is not in the list, so there is no place to step on from and the target stays.
    seat.turret->AddVisionList(
        std::vector<Ecs::Games::LastKnown>{{InstanceId(5), 1.0f, 0.0f, {}}, {InstanceId(6), 1.0f, 0.0f, {}}});
    seat.turret->AddAttackTarget(InstanceId(6));
    seat.presenter.OnSwitchTarget.Fire();
    EXPECT_EQ(seat.turret->attackTarget().Id, InstanceId(5));
    seat.presenter.OnSwitchTarget.Fire();
    EXPECT_EQ(seat.turret->attackTarget().Id, InstanceId(6));
    seat.turret->ReplaceAttackTarget(InstanceId(8));
    seat.presenter.OnSwitchTarget.Fire();
    EXPECT_EQ(seat.turret->attackTarget().Id, InstanceId(8));
}

TEST(TurretHud, SidewaysDragsTurnTheTurretOneFingerAtATime) {
    TurretSeat seat;
    // Hooks the handler up to the drag signal; until then it hears nothing, and the other tests do
    // without it.
    seat.turning.Initialize();
    // Nobody at the turret: nothing turns.
    seat.Drag(0, 100, 100, 10.0);
    // The same 50 pixels would turn a manned turret by 7.2 degrees.
    seat.Drag(0, 150, 100, 10.05);
    EXPECT_FLOAT_EQ(seat.Angle(), 350.0f);

    seat.Man();
    // The first event after a pause only sets where the drag starts.
    seat.Drag(0, 100, 100, 20.0);
    EXPECT_FLOAT_EQ(seat.Angle(), 350.0f);
    // 50 of 1000 pixels in a frame of 0.02 s: 0.05 x 7200 x 0.02 = 7.2 degrees, past 360 wrapped.
    seat.Drag(0, 150, 100, 20.05);
    EXPECT_NEAR(seat.Angle(), std::fmod(357.2f, 360.0f), 1e-3);
    seat.Drag(0, 200, 100, 20.1);
    EXPECT_NEAR(seat.Angle(), std::fmod(364.4f, 360.0f), 1e-3);
    // A steep move turns nothing but is where the next one starts from.
    seat.Drag(0, 210, 160, 20.15);
    EXPECT_NEAR(seat.Angle(), 4.4f, 1e-3);
    // A second finger during the drag is not heard.
    seat.Drag(1, 900, 160, 20.2);
    EXPECT_NEAR(seat.Angle(), 4.4f, 1e-3);
    // Leftwards the other way, below zero the remainder keeps its sign.
    seat.Drag(0, 100, 160, 20.25);
    EXPECT_NEAR(seat.Angle(), 4.4f - 15.84f, 1e-3);
    seat.turning.Dispose();
    // 400 pixels to the right would add 57.6 degrees if the handler were still listening.
    seat.Drag(0, 500, 160, 20.3);
    EXPECT_NEAR(seat.Angle(), 4.4f - 15.84f, 1e-3);
}

TEST(TurretHud, TheSwipeDirectionIsTheLongerAxis) {
    using Behaviours::ESwipeDirection;
    EXPECT_EQ(TurretRotationHandler::GetSwipeDirection(3, 2), ESwipeDirection::Right);
    EXPECT_EQ(TurretRotationHandler::GetSwipeDirection(-3, 2), ESwipeDirection::Left);
    // A tie counts as vertical: sideways wins only when it is strictly longer. Positive y is up.
    EXPECT_EQ(TurretRotationHandler::GetSwipeDirection(2, 2), ESwipeDirection::Up);
    EXPECT_EQ(TurretRotationHandler::GetSwipeDirection(2, -3), ESwipeDirection::Down);
}

} // namespace
