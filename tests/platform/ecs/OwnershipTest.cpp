#include "support/ecs/TestContext.h"

#include "platform/core/Assert.h"
#include "platform/ecs/EntityRef.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace TestEcs;
using Platform::Ecs::EntityOwner;
using Platform::Ecs::EntityRef;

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

TEST(EntityRef, KeepsADestroyedEntityFromBeingReusedUntilItLetsGo) {
    TestContext context;
    EntityRef<TestEntity> held("loader");
    TestEntity* entity = context.CreateEntity();
    held.Reset(entity);
    EXPECT_TRUE(entity->IsRetainedBy(&held.owner()));

    entity->Destroy();
    TestEntity* next = context.CreateEntity();
    EXPECT_NE(next, entity); // the held object is not handed out again
    EXPECT_FALSE(held->isEnabled());
    EXPECT_EQ(context.retainedEntitiesCount(), 1);

    held.Reset();
    EXPECT_FALSE(held);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity); // now it may be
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

} // namespace
