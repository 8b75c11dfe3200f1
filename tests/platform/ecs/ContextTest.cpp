/*
 * Checks what an entity context promises about lifetimes: which entities it lists, when it may be
 * reset, and who keeps a component alive. Entities and components are both counted by their
 * holders, so a destroyed entity or a removed component is recycled only after the last holder
 * lets go. Several tests put one component object into two contexts to show that the count, not
 * the context, decides its fate. The remaining tests cover pooling, the registration of indices by
 * name, and the arguments a context refuses.
 */
#include "support/ecs/TestContext.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace ContextTest {
namespace {

using namespace TestEcs;
using Platform::Exception;

// Removing from the middle must not reorder the rest: of five entities, destroying 1 and 3 leaves
// 0, 2, 4 in that order. Membership belongs to one context, so a live entity is still unknown to
// another.
TEST(Context, EnumeratesLiveEntitiesInCreationOrder) {
    TestContext context;
    std::vector<TestEntity*> made;
    for (int i = 0; i < 5; ++i) made.push_back(context.CreateEntity());
    made[1]->Destroy();
    made[3]->Destroy();
    EXPECT_EQ(context.GetEntities(), (std::vector<TestEntity*>{made[0], made[2], made[4]}));
    EXPECT_EQ(context.count(), 3);
    EXPECT_TRUE(context.HasEntity(made[0]));
    EXPECT_FALSE(context.HasEntity(made[1]));
    TestContext other;
    EXPECT_FALSE(other.HasEntity(made[0]));
}

TEST(Context, ResetIsRefusedWhileADestroyedEntityIsRetainedAndAcceptedAfterRelease) {
    TestContext context;
    TestEntity* held = context.CreateEntity();
    context.CreateEntity();
    Platform::Ecs::EntityOwner owner("test");
    held->Retain(&owner);

    try {
        context.Reset();
        FAIL() << "reset should have failed";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("'Test'"), std::string::npos) << e.Message();
        EXPECT_FALSE(e.Hint().empty());
    }
    // Reset throws only after it has destroyed the entities, so a failed reset still empties the
    // context. What remains is the one entity its outside owner holds, counted as retained.
    EXPECT_EQ(context.count(), 0); // every entity was destroyed all the same
    EXPECT_EQ(context.retainedEntitiesCount(), 1);

    held->Release(&owner);
    EXPECT_NO_THROW(context.Reset());
    // Two entities were made before the reset, so an index of 0 shows that numbering starts over.
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
}

TEST(Context, AComponentHeldByTwoContextsSurvivesOneContextsReset) {
    NamedTestContext project("Project");
    NamedTestContext scene("Scene");
    TestEntity* player = project.CreateEntity();
    player->AddName("skin");
    IComponent* skin = player->GetComponent(Index::Name);
    TestEntity* body = scene.CreateEntity();
    body->AddComponent(Index::Name, skin); // one object in two contexts
    EXPECT_EQ(skin->refCount(), 2);

    project.Reset();
    // The project entity's reference is dropped and the body's remains, taking the count from 2 to
    // 1. The object must therefore not be in the free list yet.
    EXPECT_EQ(skin->refCount(), 1);
    EXPECT_EQ(body->GetComponent(Index::Name)->ToString(""), "skin");
    EXPECT_EQ(project.GetComponentPool(Index::Name).FreeCount(), 0u);

    body->Destroy(); // the last holder lets go: back to the pool it came from
    EXPECT_EQ(project.GetComponentPool(Index::Name).FreeCount(), 1u);
}

TEST(Context, AComponentOutlivesTheContextItCameFrom) {
    NamedTestContext scene("Scene");
    TestEntity* body = scene.CreateEntity();
    {
        // Declared before the project context and so destroyed after it, which keeps the log
        // captured while that context is torn down.
        Platform::LogCapture quiet;
        NamedTestContext project("Project");
        TestEntity* player = project.CreateEntity();
        player->AddName("skin");
        body->AddComponent(Index::Name, player->GetComponent(Index::Name));
    }
    EXPECT_EQ(body->GetComponent(Index::Name)->ToString(""), "skin");
    body->RemoveName(); // deleted, as its pool is gone (the sanitizers check this)
}

TEST(Context, ComponentObjectsAreReusedFromThePool) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    e->AddPosition(1, 1);
    IComponent* first = e->GetComponent(Index::Position);
    e->RemovePosition();
    e->AddPosition(2, 2);
    // The same address comes back with new values, so a component pointer kept across a removal
    // may later show another component's data.
    EXPECT_EQ(e->GetComponent(Index::Position), first);
    e->RemovePosition();
    context.ClearComponentPools();
    EXPECT_EQ(context.GetComponentPool(Index::Position).FreeCount(), 0u);
}

TEST(Context, EntityIndicesByName) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Name));
    // Builds a fresh index on each call, because AddEntityIndex takes ownership. The second one is
    // a distinct object and is refused for its name alone.
    auto index = [&] {
        return std::make_unique<Platform::Ecs::PrimaryEntityIndex<TestEntity, std::string>>(
            "Name", group, [](TestEntity*, IComponent* c) { return static_cast<NameComponent*>(c)->Value; });
    };
    context.AddEntityIndex(index());
    EXPECT_EQ(context.GetEntityIndex("Name").name(), "Name");
    EXPECT_THROW(context.AddEntityIndex(index()), Exception);
    EXPECT_THROW(context.GetEntityIndex("Owner"), Exception);
}

TEST(Context, BadContextInfoAndMatchersAreRefused) {
    EXPECT_THROW(Platform::Ecs::Context<TestEntity>(3, 0, TestContextInfo()), Exception);
    TestContext context;
    // A matcher without any clause is refused, as is one that names TotalComponents, which is the
    // count and not a component.
    EXPECT_THROW(context.GetGroup(Platform::Ecs::Matcher()), Exception);
    EXPECT_THROW(context.GetGroup(Only(Index::TotalComponents)), Exception);
}

} // namespace

} // namespace ContextTest
