// Entities and components live in slabs; these are the ways that layout could go wrong.

#include "support/ecs/TestContext.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityOwner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LayoutTest {
namespace {

using namespace TestEcs;
using Platform::Ecs::EntityOwner;

// More than a slab of entities and of components is made while the group is walked: the members
// made before keep their objects and values, and no joiner is visited by the walk in progress.
TEST(Layout, SlabsGrowingWhileAGroupIsWalkedMoveNothing) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    std::vector<TestEntity*> first;
    for (int i = 0; i < 300; ++i) {
        first.push_back(context.CreateEntity());
        first.back()->AddPosition(i, -i);
    }
    std::vector<IComponent*> components;
    for (TestEntity* e : first) components.push_back(e->GetComponent(Index::Position));

    int visited = 0;
    for (TestEntity* e : group) {
        ASSERT_EQ(e, first[static_cast<std::size_t>(visited)]);
        ASSERT_EQ(e->position().X, visited);
        if (visited % 100 == 0) {
            for (int i = 0; i < 300; ++i) context.CreateEntity()->AddPosition(1000 + i, 0);
        }
        ++visited;
    }
    EXPECT_EQ(visited, 300);
    EXPECT_EQ(group.count(), 1200);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->GetComponent(Index::Position), components[i]);
        EXPECT_EQ(first[i]->position().Y, -static_cast<int>(i));
    }
}

// Components of the first slab and of a later one, held by a second context: the first context
// goes away, they stay readable, and the last one let go frees the slabs (the sanitizers see a
// read of freed memory or a leak).
TEST(Layout, ComponentsSharedByTwoContextsOutliveTheirSlabsOwner) {
    NamedTestContext scene("Scene");
    TestEntity* early = scene.CreateEntity();
    TestEntity* late = scene.CreateEntity();
    {
        Platform::LogCapture quiet;
        NamedTestContext project("Project");
        std::vector<TestEntity*> players;
        for (int i = 0; i < 40; ++i) {
            players.push_back(project.CreateEntity());
            players.back()->AddName("skin " + std::to_string(i));
        }
        early->AddComponent(Index::Name, players[1]->GetComponent(Index::Name));
        late->AddComponent(Index::Name, players[37]->GetComponent(Index::Name));
        players[2]->RemoveName(); // a free object of the pool when the pool closes
    }
    EXPECT_EQ(early->name().Value, "skin 1");
    EXPECT_EQ(late->name().Value, "skin 37");
    early->RemoveName();
    EXPECT_EQ(late->name().Value, "skin 37");
    late->Destroy();
}

// A destroyed entity a collector still holds is not made again; once let go, its object comes
// back with empty slots and only its context as owner.
TEST(Layout, AnEntityHeldByACollectorIsReusedOnlyAfterItIsLetGo) {
    TestContext context;
    auto collector = context.CreateCollector(Only(Index::Position));
    TestEntity* held = context.CreateEntity();
    held->AddPosition(1, 2);
    held->AddOwner(7);
    held->Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);

    TestEntity* other = context.CreateEntity();
    EXPECT_NE(other, held);
    EXPECT_TRUE(held->IsRetainedBy(collector.get()));
    EXPECT_FALSE(held->hasPosition());

    collector->ClearCollectedEntities();
    TestEntity* reused = context.CreateEntity();
    EXPECT_EQ(reused, held);
    EXPECT_TRUE(reused->isEnabled());
    EXPECT_EQ(reused->componentCount(), 0);
    EXPECT_FALSE(reused->hasPosition());
    EXPECT_FALSE(reused->hasOwner());
    EXPECT_EQ(reused->OwnerNames(), "Context 'Test'");
    reused->AddPosition(3, 4);
    EXPECT_EQ(collector->count(), 1);
    EXPECT_EQ(reused->position().X, 3);
}

// Past the owners an entity keeps inline, the rest keep their order whichever goes first.
TEST(Layout, ManyOwnersKeepTheirOrder) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    std::vector<std::unique_ptr<EntityOwner>> owners;
    for (int i = 0; i < 6; ++i) {
        owners.push_back(std::make_unique<EntityOwner>(std::string("o").append(std::to_string(i))));
        e->Retain(owners.back().get());
    }
    EXPECT_EQ(e->retainCount(), 7);
    e->Release(owners[0].get());
    e->Release(owners[5].get());
    e->Release(owners[2].get());
    EXPECT_EQ(e->OwnerNames(), "Context 'Test', o1, o3, o4");
    EXPECT_THROW(e->Release(owners[2].get()), Platform::Exception);
    EXPECT_THROW(e->Retain(owners[1].get()), Platform::Exception);
    for (int i : {1, 3, 4}) e->Release(owners[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(e->OwnerNames(), "Context 'Test'");
}

// A pool asked for an object of another size than its slabs' cells makes it on its own, and
// takes both kinds back.
TEST(Layout, APoolGivesObjectsOfAnotherSizeTheirOwnMemory) {
    TestContext context;
    auto& pool = context.GetComponentPool(Index::Name);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->AddComponent(Index::Name, pool.Acquire<NameComponent>());
    b->AddComponent(Index::Name, pool.Acquire<PositionComponent>());
    a->RemoveName();
    b->RemoveName();
    EXPECT_EQ(pool.FreeCount(), 2u);
    context.ClearComponentPool(Index::Name);
    EXPECT_EQ(pool.FreeCount(), 0u);
    a->AddName("again");
    EXPECT_EQ(a->name().Value, "again");
}

} // namespace

} // namespace LayoutTest
