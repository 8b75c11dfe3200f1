/*
 * Checks the end of a body and of its loot: destroyed bodies leave the game context, their
 * children follow one frame later, and emptied containers lock the structure that holds them.
 * Tests set a flag, isDestroyed on a body or isEmpty on a container, and run a frame to see the
 * result. Links between entities are ids, from child to parent and from container to structure, so
 * a link may lead to nothing. Two tests also look at the component objects themselves, which are
 * pooled and used again.
 */
#include "DeathWorld.h"

#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace DeathTests {
namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureOperate;

class RemovalTest : public ::testing::Test {
protected:
    void Frame() {
        world.frame.Execute();
        world.frame.Cleanup();
    }
    // The child is a full body of its own, so it stays findable by id after its parent is gone.
    GameEntity& Child(int id, int parent) {
        GameEntity& child = world.Body(id, ETeam::Mutants);
        child.AddParent(InstanceId(parent));
        return child;
    }
    bool Exists(int id) { return GetEntityWithId(world.game, InstanceId(id)) != nullptr; }

    // A structure holding a container of that kind, which starts full.
    std::pair<StructureEntity*, StorekeeperEntity*> Holder(EContainerType type, bool blockedWhenEmpty = false) {
        StructureEntity& structure = *world.structures.CreateEntity();
        // A new id for each call keeps several holders in one world apart. The container's owner
        // below is this same id, which is how the lock finds its structure.
        structure.AddId(InstanceId(++_nextStructure));
        structure.isBlockedWhenEmpty(blockedWhenEmpty);
        StorekeeperEntity& container = *world.storekeeper.CreateEntity();
        container.AddContainerType(type);
        container.AddOwner(structure.id().Value);
        return {&structure, &container};
    }
    static bool IsLocked(const StructureEntity& structure) {
        // A structure without the operate component counts as unlocked. The bit test ignores other
        // operate flags that may be set beside Locked.
        return structure.hasOperate() && (static_cast<std::int32_t>(structure.operate().Type) &
                                          static_cast<std::int32_t>(EStructureOperate::Locked));
    }

    DeathWorld world;

private:
    // The first holder gets 101, clear of the body ids used here and of 999, which stands for a
    // missing holder.
    int _nextStructure = 100;
};

TEST_F(RemovalTest, AParentGoesFirstAndItsChildrenOnTheNextFrame) {
    GameEntity& parent = world.Body(10, ETeam::Mutants);
    Child(11, 10);
    Child(12, 10);
    world.Body(13, ETeam::Mutants); // a bystander
    parent.isDestroyed(true);
    // This frame removes 10 and only marks 11 and 12 as destroyed; the next frame removes those
    // two. A chain of parents therefore goes one level per frame.
    Frame();
    EXPECT_FALSE(Exists(10));
    ASSERT_TRUE(Exists(11) && Exists(12));
    EXPECT_TRUE(GetEntityWithId(world.game, InstanceId(11))->isDestroyed());
    EXPECT_TRUE(GetEntityWithId(world.game, InstanceId(12))->isDestroyed());
    Frame();
    EXPECT_FALSE(Exists(11));
    EXPECT_FALSE(Exists(12));
    EXPECT_TRUE(Exists(13));
}

TEST_F(RemovalTest, AComponentBackInItsPoolHoldsNoStaleEntries) {
    GameEntity& body = world.Body(10, ETeam::Mutants);
    body.AddVisionList({Ecs::Games::LastKnown(InstanceId(3), 1.0f, 0.0f, {})});
    body.AddHostileTeams({ETeam::Player, ETeam::Pet});
    body.AddAttackTargetsInRadius({InstanceId(3)});
    body.AddCurrentPursueWeight({});
    body.currentPursueWeight().Dictionary.Set(InstanceId(3), 0.5f);
    // The addresses are taken while the body still has its components, since it can't be asked for
    // them after the frame.
    const auto* vision = &body.visionList();
    const auto* hostile = &body.hostileTeams();
    const auto* targets = &body.attackTargetsInRadius();
    const auto* weights = &body.currentPursueWeight();
    body.isDestroyed(true);
    Frame();
    ASSERT_FALSE(Exists(10));
    // The objects wait in their pools, constructed, for the next add.
    EXPECT_TRUE(vision->List.empty());
    EXPECT_TRUE(hostile->List.empty());
    EXPECT_TRUE(targets->List.empty());
    EXPECT_EQ(weights->Dictionary.Count(), 0u);

    GameEntity& next = world.Body(20, ETeam::Mutants);
    next.AddVisionList({});
    // The same address proves that the new body got the pooled object back. An entry left in it
    // would show up as something this body had never seen.
    EXPECT_EQ(&next.visionList(), vision);
    EXPECT_TRUE(next.visionList().List.empty());
}

TEST_F(RemovalTest, AComponentAnotherEntityStillHoldsKeepsItsEntries) {
    GameEntity& body = world.Body(10, ETeam::Mutants);
    body.AddHostileTeams({ETeam::Player});
    GameEntity& follower = *world.game.CreateEntity();
    // Hands the follower the very same component object, not a copy. Emptying it when the body
    // goes would also wipe the follower's team.
    follower.AddComponent(GameComponentsLookup::HostileTeams, &body.hostileTeams());
    body.isDestroyed(true);
    Frame();
    ASSERT_FALSE(Exists(10));
    EXPECT_EQ(follower.hostileTeams().List, std::vector<ETeam>{ETeam::Player});
}

TEST_F(RemovalTest, ACorpseIsLockedExactlyWhileItsContainerIsEmpty) {
    for (const EContainerType type : {EContainerType::Corpse, EContainerType::PlayerCorpse}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto [structure, container] = Holder(type);
        // Holder doesn't set the empty flag, so this change is what triggers the lock; the lock
        // then follows the flag in both directions.
        container->isEmpty(true);
        Frame();
        EXPECT_TRUE(IsLocked(*structure));
        container->isEmpty(false); // an item put back
        Frame();
        EXPECT_FALSE(IsLocked(*structure));
    }
}

TEST_F(RemovalTest, AShelfLocksOnlyWhenItBlocksWhenEmpty) {
    struct Case {
        const char* name;
        EContainerType type;
        bool blockedWhenEmpty;
        bool locked;
    };
    // The lock needs both the shelf type and the structure's flag: the plain shelf lacks the flag,
    // and the loot container has it but is of another type.
    const Case cases[] = {
        {"a shelf that blocks when empty", EContainerType::Shelf, true, true},
        {"a plain shelf", EContainerType::Shelf, false, false},
        {"another kind of container", EContainerType::Loot, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [structure, container] = Holder(c.type, c.blockedWhenEmpty);
        container->isEmpty(true);
        Frame();
        EXPECT_EQ(IsLocked(*structure), c.locked);
    }
}

TEST_F(RemovalTest, AContainerWhoseHolderIsGoneChangesNothing) {
    StorekeeperEntity& container = *world.storekeeper.CreateEntity();
    container.AddContainerType(EContainerType::Corpse);
    // No structure has this id, so the lookup for the lock comes back with nothing and the frame
    // must carry on.
    container.AddOwner(InstanceId(999));
    container.isEmpty(true);
    EXPECT_NO_THROW(Frame());
}

// A fight's end from the killing hit to the body's removal: the body dies, the player gains the
// experience, a save is asked for, the corpse locks once emptied and the body goes with its
// weapon a frame apart.
TEST_F(RemovalTest, FromTheKillingHitToTheBodysRemoval) {
    UmpireEntity& player = world.PlayerCharacter();
    world.Body(DeathWorld::PlayerId, ETeam::Player);
    GameEntity& body = world.Body(3, ETeam::Mutants);
    // The weapon, a child of the body: it outlives body 3 by one frame.
    Child(30, 3);
    UmpireEntity& enemy = world.Character(3, {.experienceMaximum = 25});
    // The corpse structure has the id 101 and no link to body 3, so its lock depends on the
    // container alone.
    auto [corpse, loot] = Holder(EContainerType::Corpse);

    DeathWorld::Hit(enemy, DeathWorld::PlayerId, WeaponId("Rifle"));
    enemy.isDead(true);
    Frame();
    EXPECT_TRUE(body.isDead());
    EXPECT_EQ(DeathWorld::Experience(player), std::vector<float>{25});
    EXPECT_EQ(world.saves.requests, std::vector<bool>{false});

    loot->isEmpty(true);
    Frame();
    EXPECT_TRUE(IsLocked(*corpse));

    // Death by itself doesn't remove the body: it was still there after the frames above and goes
    // only once this flag is set.
    body.isDestroyed(true);
    Frame();
    EXPECT_FALSE(Exists(3));
    EXPECT_TRUE(Exists(30));
    Frame();
    EXPECT_FALSE(Exists(30));
    EXPECT_TRUE(world.pool.returned.empty()); // neither had a view
}

} // namespace
} // namespace DeathTests
