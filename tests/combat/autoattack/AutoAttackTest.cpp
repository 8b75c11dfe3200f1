/*
 * Sets up an attacker with a weapon and a target, runs the auto-attack rules and checks three
 * results: the attack requests issued, whether the target is kept and what the player is told. A
 * table covers single frames for the player and for a turret, whose rules differ in what blocks
 * them and in when a target is dropped. The other tests follow state across frames: a pending
 * request holds back the next one, and messages are limited by time or by press. Within a frame
 * the player's rule runs before the agent rule, and a callback given to Frame runs between them.
 */
#include "AutoAttackWorld.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "creatures/keys/EMessageType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AutoAttackTest {
namespace {

using namespace AutoAttackTests;
using Ecs::Humans::Enums::EHumanState;
using Plan::EActionType;

class AutoAttack : public testing::Test, protected AutoAttackWorld {};

// Gone means the target entity is never made, so the attacker holds the id of something that does
// not exist.
enum class ETarget { Alive, Dead, Gone };

// Who attacks, its target, what else is in the world, and what one frame leaves.
struct AttackCase {
    std::string name;
    bool player; // the player, else a turret
    ETarget target;
    std::function<void(AutoAttackWorld&, GameEntity&)> setup; // after the attacker and its target exist
    // Counts attacks alone: the turret with a pending reload request of its own still expects 0.
    int issued;                                               // attack requests the attacker has afterwards
    // Also false where the setup itself took the target away, as in the last row.
    bool keepsTarget;
    std::vector<std::string> said;
};

TEST_F(AutoAttack, OneFrame) {
    using W = AutoAttackWorld;
    using Setup = std::function<void(W&, GameEntity&)>;
    const Setup none = [](W&, GameEntity&) {};
    const Setup broken = [](W& w, GameEntity& a) { w.Weapon(a).isBroken(true); };
    const Setup emptied = [](W& w, GameEntity& a) {
        w.Weapon(a).AddWeaponAmmo(Zelk::Storekeeper::ItemId("Rounds"));
        w.Weapon(a).AddWeaponMagazine(0, 10);
    };
    const Setup noWeapon = [](W& w, GameEntity& a) { w.Weapon(a).Destroy(); };
    const Setup attacking = [](W&, GameEntity& a) { a.isAttacks(true); };
    const Setup reloading = [](W&, GameEntity& a) { a.isWeaponReloading(true); };
    const Setup dead = [](W&, GameEntity& a) { a.isDead(true); };
    const Setup noTarget = [](W&, GameEntity& a) { a.RemoveAttackTarget(); };
    // Builds a setup that places a request of the given owner. It captures by value because the
    // setup is called long after these parameters are gone.
    const auto request = [](int owner, EActionType action) -> Setup {
        return [=](W& w, GameEntity&) { w.Request(owner, action); };
    };
    const auto planned = [](int owner, EHumanState state) -> Setup {
        return [=](W& w, GameEntity&) { w.Planned(owner, state); };
    };
    const Setup ownReload = request(TurretId, EActionType::WeaponReload);
    const Setup playerReload = request(PlayerId, EActionType::WeaponReload);
    // Planned by another creature, unlike the pending reload above, which is the turret's own.
    // Either one holds a turret back.
    const Setup plannedReload = planned(OtherId, EHumanState::WeaponReload);
    const Setup otherAttack = request(OtherId, EActionType::Attack);
    const Setup ownChange = planned(PlayerId, EHumanState::ChangeWeapon);
    const std::string broke = "Message.WeaponIsBroken";
    const std::string empty = "Message.NotEnoughBullets";
    const std::string lost = "Message.AttackTargetNotFound";
    // Some rows fix the order of the checks. A dead attacker and a broken turret both keep a dead
    // target, so those two checks come before the one that drops it. Pairs of rows with the same
    // setup show where the player and a turret part ways, as with another creature's attack.
    const std::vector<AttackCase> cases{
        {"the player attacks", true, ETarget::Alive, none, 1, true, {}},
        {"a turret attacks", false, ETarget::Alive, none, 1, true, {}},
        {"a turret's dead target is dropped", false, ETarget::Dead, none, 0, false, {}},
        {"a turret's vanished target is dropped", false, ETarget::Gone, none, 0, false, {}},
        {"its own pending reload blocks a turret", false, ETarget::Alive, ownReload, 0, true, {}},
        {"a pending reload does not block the player", true, ETarget::Alive, playerReload, 1, true, {}},
        {"anybody's planned reload blocks a turret", false, ETarget::Alive, plannedReload, 0, true, {}},
        {"another creature's attack blocks a turret", false, ETarget::Alive, otherAttack, 0, true, {}},
        {"another creature's attack does not block the player", true, ETarget::Alive, otherAttack, 1, true, {}},
        {"the player's own weapon change blocks the player", true, ETarget::Alive, ownChange, 0, true, {}},
        {"an attack playing blocks", false, ETarget::Alive, attacking, 0, true, {}},
        {"a reloading weapon blocks the player", true, ETarget::Alive, reloading, 0, true, {}},
        {"a dead attacker does nothing", false, ETarget::Dead, dead, 0, true, {}},
        {"no weapon item", true, ETarget::Alive, noWeapon, 0, true, {}},
        {"a broken weapon: told, no attack", true, ETarget::Alive, broken, 0, true, {broke}},
        {"an empty magazine: told, no attack", true, ETarget::Alive, emptied, 0, true, {empty}},
        {"a broken turret keeps its dead target", false, ETarget::Dead, broken, 0, true, {}},
        {"no target: the player says so", true, ETarget::Alive, noTarget, 0, false, {lost}},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row, so requests, messages and targets do not carry over; the
        // fixture's own world is not used here.
        AutoAttackWorld w;
        GameEntity& attacker = w.Attacker(c.player ? PlayerId : TurretId, c.player);
        // Target() makes the entity, so it is not called at all for Gone.
        if (c.target != ETarget::Gone) w.Target().isDead(c.target == ETarget::Dead);
        c.setup(w, attacker);
        w.Frame();
        EXPECT_EQ(w.IssuedAttacks(c.player ? PlayerId : TurretId), c.issued);
        EXPECT_EQ(attacker.hasAttackTarget(), c.keepsTarget);
        EXPECT_EQ(AutoAttackWorld::Said(attacker), c.said);
    }
}

// The first frame issues a request, and while it is pending the second frame adds none.
TEST_F(AutoAttack, TheIssuedRequestIsOneFreshCommandAndBlocksTheNextFrames) {
    GameEntity& turret = Attacker(TurretId, false);
    Target();
    Frame();
    Frame();
    ASSERT_EQ(IssuedAttacks(TurretId), 1);
    // The iterator yields a pointer, hence two dereferences. The assertion before it guarantees
    // that there is an element to read.
    CommandEntity& request = **GetEntitiesWithOwner(commands, InstanceId(TurretId)).begin();
    EXPECT_TRUE(request.hasId());
    EXPECT_NE(request.id().Value, InstanceId(0));
    // Once the planners have taken it, the next one goes out.
    request.Destroy();
    Frame();
    EXPECT_EQ(IssuedAttacks(TurretId), 1);
    EXPECT_TRUE(turret.hasAttackTarget());
}

TEST_F(AutoAttack, ThePlayersDeadTargetIsDroppedOnceTheAttackBatchEnds) {
    GameEntity& player = Attacker(PlayerId, true);
    Target().isDead(true);
    // The player's own rule does not look at death: it sends the attack.
    Frame();
    ASSERT_EQ(IssuedAttacks(PlayerId), 1);
    // The agent rule runs later in the same frame and finds the new request pending, so it leaves
    // the dead target alone.
    EXPECT_TRUE(player.hasAttackTarget());
    // The planned attack fails on the dead body and its commands go while the frame runs, before the
    // agent rule: the agent rule drops the target.
    CommandEntity& request = **GetEntitiesWithOwner(commands, InstanceId(PlayerId)).begin();
    // The player's rule has already run by then and was held back by the pending request, so
    // destroying it leaves no attack behind for the agent rule to wait for.
    Frame([&] { request.Destroy(); });
    EXPECT_FALSE(player.hasAttackTarget());
    Frame();
    EXPECT_EQ(IssuedAttacks(PlayerId), 0);
    EXPECT_EQ(Said(player), (std::vector<std::string>{"Message.AttackTargetNotFound"}));
}

// The wait counts from the last message and not from whole seconds. After 0.0 the next comes at
// 1.0, then at 2.2, so 3.19 is 0.99 later and stays silent while 3.2 speaks. Messages pile up
// because nothing here takes them away, which makes the size a running count.
TEST_F(AutoAttack, TheMissingTargetMessageComesAtMostOnceASecond) {
    GameEntity& player = Attacker(PlayerId, true);
    player.RemoveAttackTarget();
    std::vector<int> heard;
    for (double now : {0.0, 0.4, 0.99, 1.0, 1.5, 2.2, 3.19, 3.2}) {
        time.SetRealtimeSinceStartup(now);
        playerRule.Execute();
        heard.push_back(static_cast<int>(Said(player).size()));
    }
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 1, 2, 2, 3, 3, 4}));
    const auto& message = player.speak().Messages.front();
    EXPECT_EQ(message.Type, Ecs::Games::EMessageType::Error);
    EXPECT_FALSE(message.Localized);
    EXPECT_FLOAT_EQ(message.Duration, 2.0f);
}

TEST_F(AutoAttack, AnUnusableWeaponIsToldOncePerPress) {
    GameEntity& player = Attacker(PlayerId, true);
    Target();
    Weapon(player).isBroken(true);
    Frame();
    Frame();
    EXPECT_EQ(Said(player), (std::vector<std::string>{"Message.WeaponIsBroken"}));
    // Letting go and pressing again tells again; a turret is never told.
    player.isAutoAttack(false);
    // This frame lets the rule see the button released; it is what makes the next press a new one.
    Frame();
    player.isAutoAttack(true);
    Frame();
    EXPECT_EQ(Said(player).size(), 2u);
    GameEntity& turret = Attacker(TurretId, false);
    Weapon(turret).isBroken(true);
    Frame();
    // The turret does not even get the component that holds messages.
    EXPECT_FALSE(turret.hasSpeak());
    EXPECT_EQ(IssuedAttacks(PlayerId) + IssuedAttacks(TurretId), 0);
}

} // namespace

} // namespace AutoAttackTest
