#include "support/ecs/TestContext.h"

#include "platform/core/Assert.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/EntityRefList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OwnershipTest {
namespace {

using namespace TestEcs;
using Platform::Ecs::EntityOwner;
using Platform::Ecs::EntityRef;
using Platform::Ecs::EntityRefList;

class OwnershipDeath : public testing::Test {
protected:
    void SetUp() override {
        if (!VARNHOLT_ASSERTS) GTEST_SKIP() << "checks are compiled out in this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(OwnershipDeath, ContextDestroyedWhileOthersRetainItsEntitiesNamesThem) {
    auto destroyHeldContext = [] {
        auto context = std::make_unique<NamedTestContext>("Held");
        auto collector = context->CreateCollector(Only(Index::Position));
        EntityOwner keeper("keeper");
        TestEntity* live = context->CreateEntity();
        live->AddPosition(1, 2); // collected
        TestEntity* destroyed = context->CreateEntity();
        destroyed->Retain(&keeper);
        destroyed->Destroy();
        context.reset();
    };
    EXPECT_DEATH(destroyHeldContext(), "Context 'Held' is destroyed while 2 of its entities are still retained by "
                                       "other owners: .*keeper.*Collector\\(Group\\(AllOf\\(Position\\)\\)\\)");
}

TEST_F(OwnershipDeath, OwnerDestroyedWhileItRetainsIsCaught) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    auto dieHolding = [&] {
        EntityOwner keeper("keeper");
        entity->Retain(&keeper);
    };
    EXPECT_DEATH(dieHolding(), "Entity owner 'keeper' is destroyed while it retains 1 entities");
}

TEST(Ownership, ContextDestroyedAfterItsOwnersLetGoIsQuiet) {
    EntityOwner keeper("keeper");
    {
        TestContext context;
        auto collector = context.CreateCollector(Only(Index::Position));
        TestEntity* entity = context.CreateEntity();
        entity->AddPosition(0, 0);
        entity->Retain(&keeper);
        entity->Release(&keeper);
        collector->Deactivate();
    }
    EXPECT_EQ(keeper.retainedEntities(), 0);
}

TEST(Ownership, OwnersCountWhatTheyRetainAndAreNamed) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    EntityOwner keeper("keeper");
    a->Retain(&keeper);
    b->Retain(&keeper);
    EXPECT_EQ(keeper.retainedEntities(), 2);
    EXPECT_EQ(context.retainedEntities(), 2);
    EXPECT_EQ(a->OwnerNames(), "Context 'Test', keeper");
    a->Destroy();
    EXPECT_EQ(context.retainedEntities(), 1);
    EXPECT_EQ(a->OwnerNames(), "keeper");
    a->Release(&keeper);
    b->Release(&keeper);
    EXPECT_EQ(keeper.retainedEntities(), 0);
}

// A destroyed entity nobody else holds goes straight back to its context; one that an owner
// retains, also one that took hold of it while it was being destroyed, waits among the retained
// until the last owner lets go.
TEST(Ownership, ADestroyedEntityWaitsAmongTheRetainedOnlyWhileSomeoneHoldsIt) {
    TestContext context;
    TestEntity* alone = context.CreateEntity();
    alone->Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    EXPECT_EQ(context.CreateEntity(), alone);

    EntityOwner holder("Holder");
    TestEntity* taken = context.CreateEntity();
    taken->OnDestroyEntity().Subscribe([&](auto* entity) {
        EXPECT_TRUE(entity->isEnabled());
        entity->Retain(&holder);
    });
    taken->Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    EXPECT_EQ(taken->OwnerNames(), "Holder");
    taken->Release(&holder);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
}

// The first four owners sit in the entity; more move them all to a heap array that the entity
// keeps for its later lives. Either way they keep the order they came in.
TEST(Ownership, OwnersKeepTheirOrderInlineOnTheHeapAndInALaterLife) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    const std::string byContext = entity->OwnerNames();
    std::vector<std::unique_ptr<EntityOwner>> owners;
    for (int i = 0; i < 6; ++i) owners.push_back(std::make_unique<EntityOwner>("o" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) entity->Retain(owners[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(entity->OwnerNames(), byContext + ", o0, o1, o2");
    for (int i = 3; i < 6; ++i) entity->Retain(owners[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(entity->OwnerNames(), byContext + ", o0, o1, o2, o3, o4, o5");
    entity->Release(owners[1].get());
    entity->Release(owners[4].get());
    EXPECT_EQ(entity->OwnerNames(), byContext + ", o0, o2, o3, o5");
    EXPECT_FALSE(entity->IsRetainedBy(owners[1].get()));
    EXPECT_TRUE(entity->IsRetainedBy(owners[5].get()));
    for (int i : {0, 2, 3, 5}) entity->Release(owners[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(entity->retainCount(), 1);

    entity->Destroy();
    TestEntity* again = context.CreateEntity();
    ASSERT_EQ(again, entity);
    for (int i = 5; i >= 0; --i) again->Retain(owners[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(again->OwnerNames(), byContext + ", o5, o4, o3, o2, o1, o0");
    for (auto& owner : owners) again->Release(owner.get());
    EXPECT_EQ(again->OwnerNames(), byContext);
}

TEST(EntityRef, KeepsADestroyedEntityFromBeingReusedUntilItLetsGo) {
    TestContext context;
    EntityRef<TestEntity> held("loader");
    TestEntity* entity = context.CreateEntity();
    held = entity;
    entity->Destroy();
    TestEntity* next = context.CreateEntity();
    EXPECT_NE(next, entity); // the held object is not handed out again
    EXPECT_FALSE(held->isEnabled());
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    held.Reset();
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity); // now it may be
}

// A holder that outlives its context's reset (a panel, a scene behaviour) must not keep the context
// from being emptied: made so, the reference lets go the moment its entity is destroyed, and the
// object may be handed out again, never through the reference.
TEST(EntityRef, MadeToLetGoItLetsGoTheMomentItsEntityIsDestroyed) {
    TestContext context;
    EntityRef<TestEntity> held("loader", Platform::Ecs::EOnDestroyed::LetGo);
    TestEntity* entity = context.CreateEntity();
    held.Reset(entity);
    EXPECT_TRUE(entity->IsRetainedBy(&held.owner()));

    entity->Destroy();
    EXPECT_FALSE(held);
    EXPECT_EQ(held.owner().retainedEntities(), 0);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_NO_THROW(context.DestroyAllEntities());

    // Held again later, the reused object is followed in its new life.
    TestEntity* next = context.CreateEntity();
    EXPECT_EQ(next, entity);
    held.Reset(next);
    context.DestroyAllEntities();
    EXPECT_FALSE(held);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
}

// Given one that was destroyed already, it holds it as it is until it lets go: the object is not
// handed out again meanwhile, and a held entity it let go of is no longer followed.
TEST(EntityRef, KeepsAnEntityGivenDestroyedFromBeingReusedUntilItLetsGo) {
    TestContext context;
    EntityOwner keeper("keeper");
    TestEntity* entity = context.CreateEntity();
    entity->Retain(&keeper);
    entity->Destroy();
    EntityRef<TestEntity> held("loader", entity);
    entity->Release(&keeper);
    TestEntity* next = context.CreateEntity();
    EXPECT_NE(next, entity);
    EXPECT_FALSE(held->isEnabled());
    EXPECT_EQ(context.retainedEntitiesCount(), 1);

    held.Reset();
    EXPECT_FALSE(held);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity); // now it may be

    EntityRef<TestEntity> other("other", next);
    other.Reset(entity);
    next->Destroy(); // no longer followed: nothing to let go of twice
    EXPECT_TRUE(other == entity);
    EXPECT_EQ(entity->retainCount(), 2);
}

TEST(EntityRef, RetainsTheNewEntityBeforeLettingTheOldGoAndReleasesOnDestruction) {
    TestContext context;
    TestEntity* first = context.CreateEntity();
    TestEntity* second = context.CreateEntity();
    {
        EntityRef<TestEntity> held("holder", first);
        held.Reset(first); // the same entity again: retained once
        EXPECT_EQ(first->retainCount(), 2);
        held = second;
        EXPECT_EQ(first->retainCount(), 1);
        EXPECT_EQ(second->retainCount(), 2);
        EXPECT_TRUE(held == second);
    }
    EXPECT_EQ(second->retainCount(), 1);
}

// A list of held entities keeps their order, lets each go the moment it is destroyed (so the context
// can be emptied while the list outlives it), and gives the last back on a pop.
TEST(EntityRefList, KeepsOrderAndLetsEachGoWhenItIsDestroyed) {
    TestContext context;
    EntityRefList<TestEntity> list("pool");
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    TestEntity* c = context.CreateEntity();
    list.Add(*a);
    list.Add(*b);
    list.Add(*c);
    EXPECT_EQ(list.Entities(), (std::vector<TestEntity*>{a, b, c}));
    EXPECT_EQ(b->retainCount(), 2);

    b->Destroy();
    EXPECT_EQ(list.Entities(), (std::vector<TestEntity*>{a, c}));
    EXPECT_EQ(context.retainedEntitiesCount(), 0);

    EXPECT_EQ(list.PopBack(), c);
    EXPECT_EQ(c->retainCount(), 1); // the context's own
    c->Destroy();                   // no longer followed: nothing is let go twice
    EXPECT_EQ(list.Count(), 1u);

    EXPECT_NO_THROW(context.DestroyAllEntities());
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.PopBack(), nullptr);
}

// One added after it was destroyed is held as it is, so it is not handed out again meanwhile.
TEST(EntityRefList, HoldsAnEntityAddedDestroyedUntilCleared) {
    TestContext context;
    EntityOwner keeper("keeper");
    TestEntity* entity = context.CreateEntity();
    entity->Retain(&keeper);
    entity->Destroy();
    EntityRefList<TestEntity> list("pool");
    list.Add(*entity);
    entity->Release(&keeper);
    EXPECT_NE(context.CreateEntity(), entity);
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    list.Clear();
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity);
}

} // namespace

} // namespace OwnershipTest
