// The trigger-radius attack on the player, the camera flag of NPCs and the corpses hidden out of view.

#include "SensorsWorld.h"

#include "ai/npc/keys/NpcId.h"
#include "ai/npc/sensors/NpcViewSystems.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/keys/ERagdollState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/math/Plane.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SensorsTests {
namespace {

using Ecs::Games::ERagdollState;

// Checks what depends on where the player and the camera are: attacks set off by a player coming
// close, the flag for NPCs in view, and the corpses hidden out of view. Each test places creatures
// by hand, executes one system and reads flags or commands back. Attacks are found through the
// command context by their owner, while the two camera tests share a box-shaped frustum stored on
// the game context. As long as none is stored, the world has no camera, and the tests use that
// state too.
class NpcViewSystemsTest : public testing::Test {
protected:
    GameEntity& Npc(int id, const Vector3& position) {
        GameEntity& npc = world.Creature(id, position, ETeam::Mutants);
        npc.AddNpc(Ecs::Npc::NpcId("Mutant"));
        return npc;
    }
    GameEntity& Player(const Vector3& position) {
        GameEntity& player = world.Creature(9000, position, ETeam::Player);
        player.isPlayer(true);
        return player;
    }
    // Counts commands of any type, so a test has to look at the action to tell an attack from
    // another order.
    std::vector<CommandEntity*> CommandsOf(const GameEntity& agent) {
        std::vector<CommandEntity*> owned;
        for (CommandEntity* command : GetEntitiesWithOwner(world.contexts.command(), agent.id().Value))
            owned.push_back(command);
        return owned;
    }
    // A box-shaped view: x within 0..10, y within -10..10, z within 0..4.
    void CameraOverTheFloor() {
        // The normals point inwards, and a point is inside a plane when normal times point plus
        // distance is not negative. The second plane gives 10 - x, so x = 5 is inside and x = 30
        // is not.
        world.game.SetCameraFrustum(
            std::make_shared<std::vector<Platform::Plane>>(std::vector<Platform::Plane>{{{1.0f, 0.0f, 0.0f}, 0.0f},
                                                                                        {{-1.0f, 0.0f, 0.0f}, 10.0f},
                                                                                        {{0.0f, 1.0f, 0.0f}, 10.0f},
                                                                                        {{0.0f, -1.0f, 0.0f}, 10.0f},
                                                                                        {{0.0f, 0.0f, 1.0f}, 0.0f},
                                                                                        {{0.0f, 0.0f, -1.0f}, 4.0f}}));
    }

    SensorsWorld world;
};

// The distance is measured on the ground and the radius is inclusive. The first player is 2 away
// from the creature on the ground and about 3.6 with the height counted, and is attacked. The
// diagonal one is 1.2 off on both axes, about 1.7 in all; 2.01 is too far.
TEST_F(NpcViewSystemsTest, APlayerWithinTheRadiusOnTheGroundIsAttackedAtTheNearestWalkablePoint) {
    struct Case {
        const char* name;
        Vector3 player;
        bool attacked;
    };
    for (const Case& c : {Case{"exactly at the radius, higher up", {7.0f, 3.0f, 2.0f}, true},
                          Case{"inside on the diagonal", {6.2f, -1.0f, 3.2f}, true},
                          Case{"just outside", {7.01f, 0.0f, 2.0f}, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own instead of the fixture's, so an attack or a player
        // from one case cannot affect the next.
        SensorsWorld fresh;
        GameEntity& creature = fresh.Creature(1, {5.0f, 0.0f, 2.0f}, ETeam::Mutants);
        creature.AddNpc(Ecs::Npc::NpcId("Mutant"));
        creature.AddRadius(2.0f);
        creature.isActive(true);
        GameEntity& player = fresh.Creature(9000, c.player, ETeam::Player);
        player.isPlayer(true);
        Ecs::Npc::PlayerTriggerNpcSystem system({fresh.game, fresh.contexts.command(), fresh.navigation, fresh.active});
        system.Execute();
        std::vector<CommandEntity*> owned;
        for (CommandEntity* command : GetEntitiesWithOwner(fresh.contexts.command(), creature.id().Value))
            owned.push_back(command);
        ASSERT_EQ(owned.size(), c.attacked ? 1u : 0u);
        if (!c.attacked) continue;
        const CommandEntity& attack = *owned[0];
        EXPECT_EQ(attack.interactAction().Type, Plan::EActionType::AttackPlayer);
        // The target is the player's position moved to the navmesh. For the player 3 units up, the
        // raw position would be a point in the air that fails the height check below.
        EXPECT_EQ(attack.position().Vector,
                  fresh.navigation.ClosestPointOnNavmesh(fresh.active.Service(), player.position().Vector));
        EXPECT_LT(attack.position().Vector.y, 0.5f) << "on the floor, not in the air";
    }
}

// Any command blocks the attack, not just another attack: the walk order holds it back over two
// runs.
TEST_F(NpcViewSystemsTest, ACreatureWithAnyCommandGetsNoAttackUntilItsCommandsAreGone) {
    GameEntity& creature = Npc(1, {5.0f, 0.0f, 2.0f});
    creature.AddRadius(2.0f);
    creature.isActive(true);
    // Stands about 1.4 from the player with a radius of 2, so it is near enough and owns no
    // command. It is left inactive, and that alone keeps it from attacking.
    GameEntity& idle = Npc(2, {5.0f, 0.0f, 3.0f});
    idle.AddRadius(2.0f);
    Player({6.0f, 0.0f, 2.0f});
    CommandEntity& walk = Ecs::Handlers::CommandContextExtensions::CreateCommand(
        world.contexts.command(), creature.id().Value, Plan::EActionType::Goto);
    Ecs::Npc::PlayerTriggerNpcSystem system({world.game, world.contexts.command(), world.navigation, world.active});
    system.Execute();
    system.Execute();
    ASSERT_EQ(CommandsOf(creature).size(), 1u);
    EXPECT_EQ(CommandsOf(creature)[0], &walk);
    EXPECT_TRUE(CommandsOf(idle).empty()) << "an inactive creature does not attack";
    // Destroys the entity itself, so the command also leaves the owner lookup. The reference must
    // not be used after this.
    walk.Destroy();
    system.Execute();
    ASSERT_EQ(CommandsOf(creature).size(), 1u);
    EXPECT_EQ(CommandsOf(creature)[0]->interactAction().Type, Plan::EActionType::AttackPlayer);
    system.Execute();
    EXPECT_EQ(CommandsOf(creature).size(), 1u) << "while the attack exists, no second one";
}

TEST_F(NpcViewSystemsTest, WithoutAPlayerNothingIsTriggered) {
    GameEntity& creature = Npc(1, {5.0f, 0.0f, 2.0f});
    // So large that distance cannot be the reason why nothing happens.
    creature.AddRadius(100.0f);
    creature.isActive(true);
    Ecs::Npc::PlayerTriggerNpcSystem system({world.game, world.contexts.command(), world.navigation, world.active});
    system.Execute();
    EXPECT_TRUE(CommandsOf(creature).empty());
}

// The first run has no camera, so every flag stays false; the second shows that the same system
// sets them once a frustum exists.
TEST_F(NpcViewSystemsTest, NpcsKnowWhetherTheCameraSeesThemAndNoCameraSeesNone) {
    GameEntity& inView = Npc(1, {5.0f, 0.0f, 2.0f});
    // The centre is outside, 1.5 beyond the plane at x = 10, but the box reaches 2 units to each
    // side, so its near edge at 9.5 is in view.
    GameEntity& crossing = Npc(2, {11.5f, 0.0f, 2.0f});
    GameEntity& away = Npc(3, {30.0f, 0.0f, 30.0f});
    // Stands exactly where the first NPC does and lacks just the Npc component, so its flag shows
    // that other creatures are left out.
    GameEntity& notNpc = world.Creature(4, {5.0f, 0.0f, 2.0f}, ETeam::Mutants);
    Ecs::Npc::SetGameInCameraFrustumSystem system({world.game});
    system.Execute();
    EXPECT_FALSE(inView.isInCameraFrustum() || crossing.isInCameraFrustum() || away.isInCameraFrustum());
    CameraOverTheFloor();
    system.Execute();
    EXPECT_TRUE(inView.isInCameraFrustum());
    EXPECT_TRUE(crossing.isInCameraFrustum()) << "the 4-unit box reaches into the view";
    EXPECT_FALSE(away.isInCameraFrustum());
    EXPECT_FALSE(notNpc.isInCameraFrustum());
}

// Hiding a corpse takes three steps together: the visible flag goes, the permanent mark is set and
// the ragdoll is disabled.
TEST_F(NpcViewSystemsTest, VisibleCorpsesOutOfViewAreHiddenForGood) {
    auto corpse = [this](int id, const Vector3& position, bool visible) -> GameEntity& {
        GameEntity& body = world.Creature(id, position, ETeam::Mutants);
        body.isDead(true);
        body.isVisible(visible);
        body.AddRagdoll(ERagdollState::Enabled);
        return body;
    };
    GameEntity& inView = corpse(1, {5.0f, 0.0f, 2.0f}, true);
    GameEntity& away = corpse(2, {30.0f, 0.0f, 30.0f}, true);
    // Out of view like the one before, but not visible to begin with. The system passes it over,
    // so it gets no mark and its ragdoll stays enabled.
    GameEntity& invisible = corpse(3, {30.0f, 0.0f, 30.0f}, false);
    // Dead, visible and out of view, so it meets the same conditions as the hidden corpse, and yet
    // the player's body must stay.
    GameEntity& deadPlayer = Player({30.0f, 0.0f, 31.0f});
    deadPlayer.isDead(true);
    deadPlayer.isVisible(true);
    Ecs::Npc::HideCorpsesProvider system({world.game});
    CameraOverTheFloor();
    system.Execute();
    EXPECT_TRUE(inView.isVisible() && !inView.isHiddenForever());
    EXPECT_TRUE(away.isHiddenForever() && !away.isVisible());
    EXPECT_EQ(away.ragdoll().Value, ERagdollState::Disabled);
    EXPECT_FALSE(invisible.isHiddenForever());
    EXPECT_EQ(invisible.ragdoll().Value, ERagdollState::Enabled);
    EXPECT_TRUE(deadPlayer.isVisible());

    // The component is still there but holds null, which has to count as no camera, just like a
    // frustum that was never set. The corpse that stayed in view so far now goes too.
    world.game.ReplaceCameraFrustum(nullptr);
    system.Execute();
    EXPECT_TRUE(inView.isHiddenForever() && !inView.isVisible()) << "no camera: every visible corpse goes";
}

} // namespace
} // namespace SensorsTests
