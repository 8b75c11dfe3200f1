// Per-frame paths of the entity framework allocate nothing once warmed up: replaces watched by
// groups, collectors and indices, and entity create/destroy churn.

#include "support/ecs/TestContext.h"

#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/ReactiveSystem.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace AllocationTest {
namespace {

using namespace TestEcs;
using Platform::Ecs::EntityIndex;
using Platform::Ecs::PrimaryEntityIndex;

// Runs a system the way its group does, through the execute phase.
void RunOnce(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

class Mover : public Platform::Ecs::ReactiveSystem<TestEntity> {
public:
    explicit Mover(TestContext& c) : ReactiveSystem(c.CreateCollector(Only(Index::Position))) {}
    int seen = 0;

protected:
    bool Filter(TestEntity* e) override { return e->hasPosition(); }
    void React(std::vector<TestEntity*>& entities) override { seen += static_cast<int>(entities.size()); }
};

TEST(Allocation, AFrameOfReplacesAndChurnAllocatesNothingAfterWarmUp) {
    TestContext context;
    context.GetGroup(Only(Index::Position));
    auto& owned = context.GetGroup(Platform::Ecs::Matcher().AllOf({Index::Position, Index::Owner}));
    context.GetGroup(Platform::Ecs::Matcher().AllOf({Index::Position}).NoneOf({Index::Dead}));
    auto byOwner = std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; });
    auto byPosition = std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
        "PositionX", context.GetGroup(Only(Index::Position)),
        [](TestEntity*, IComponent* c) { return static_cast<PositionComponent*>(c)->X; });
    context.AddEntityIndex(std::move(byOwner));
    context.AddEntityIndex(std::move(byPosition));
    Mover mover(context);

    std::vector<TestEntity*> live;
    long long walked = 0;
    auto frame = [&](int frameNumber) {
        for (std::size_t i = 0; i < live.size(); ++i) {
            TestEntity* e = live[i];
            e->ReplaceOwner(static_cast<int>(i % 4));
            e->ReplacePosition(static_cast<int>(i) + frameNumber * 1000, 0);
        }
        for (int i = 0; i < 16; ++i) {
            live.back()->Destroy();
            live.pop_back();
        }
        for (int i = 0; i < 16; ++i) {
            TestEntity* e = context.CreateEntity();
            e->AddOwner(i % 4);
            e->AddPosition(static_cast<int>(live.size()) + frameNumber * 1000, 0);
            e->isDead(i % 2 == 0);
            live.push_back(e);
        }
        RunOnce(mover);
        for (auto [e, position, owner] : owned.Each<PositionComponent, OwnerComponent>(Index::Position, Index::Owner))
            walked += position.X + owner.Id;
    };

    for (int i = 0; i < 64; ++i) {
        TestEntity* e = context.CreateEntity();
        e->AddOwner(i % 4);
        e->AddPosition(i - 1000, 0);
        live.push_back(e);
    }
    for (int f = 0; f < 8; ++f) frame(f);

    {
        Support::Counting::Scope allocations;
        for (int f = 8; f < 24; ++f) frame(f);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_GT(mover.seen, 0);
    EXPECT_NE(walked, 0);
}

// Commands of a batch are filed under the batch's id, and every batch has a new one: once warm,
// the emptied sets of spent batches serve the new ones.
// A component pool's free list has room for every object its slabs hold: the first time a crowd lets
// go of its components all at once, none of them grows it.
TEST(Allocation, ReleasingMoreComponentsAtOnceThanEverBeforeAllocatesNothing) {
    TestContext context;
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 40; ++i) { // beyond the first slab
        TestEntity* e = context.CreateEntity();
        e->AddPosition(i, 0);
        entities.push_back(e);
    }
    const Support::Counting::Scope counted;
    for (TestEntity* e : entities) e->RemovePosition();
    EXPECT_EQ(counted.Count(), 0u);
    for (TestEntity* e : entities) EXPECT_FALSE(e->hasPosition());
}

TEST(Allocation, KeysThatComeAndGoForGoodAllocateNothingAfterWarmUp) {
    TestContext context;
    auto index = std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; });
    EntityIndex<TestEntity, int>& byBatch = *index;
    context.AddEntityIndex(std::move(index));
    int batch = 0;
    auto frame = [&] {
        std::vector<TestEntity*> made;
        made.reserve(3);
        ++batch;
        for (int i = 0; i < 3; ++i) {
            made.push_back(context.CreateEntity());
            made.back()->AddOwner(batch);
        }
        EXPECT_EQ(byBatch.GetEntities(batch).Count(), 3);
        EXPECT_TRUE(byBatch.GetEntities(batch + 1000).Empty()); // a look-up of a key never filed
        for (TestEntity* e : made) e->Destroy();
    };
    for (int f = 0; f < 8; ++f) frame();
    Support::Counting::Scope allocations;
    for (int f = 0; f < 64; ++f) frame();
    EXPECT_EQ(allocations.Count(), 64u); // the test's own list, one a frame
}

struct NeverSetFlag final : IComponent {};

// What an entity does for the first time in the middle of play, long after its context made it:
// it joins a group (one made before it and one made after), is filed under a key beside fifteen
// others, gains a third and a fourth owner, and a flag nobody set before is set. Its context made
// room for its slot when it made its record, and the pools were made ahead.
TEST(Allocation, AnEntitysFirstsLateInPlayAllocateNothing) {
    TestContext context;
    auto index = std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; });
    EntityIndex<TestEntity, int>& byOwner = *index;
    context.AddEntityIndex(std::move(index));
    auto& owned = context.GetGroup(Only(Index::Owner));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 200; ++i) entities.push_back(context.CreateEntity());
    auto& named = context.GetGroup(Only(Index::Name));
    context.GetComponentPool(Index::Owner).Prepare<OwnerComponent>(32);
    context.GetComponentPool(Index::Name).Prepare<NameComponent>(1);
    entities[0]->AddOwner(7); // the key's set is made, then emptied
    entities[0]->RemoveOwner();
    Platform::Ecs::EntityOwner watcher("Watcher");
    Platform::Ecs::EntityOwner marker("Marker");
    TestEntity* late = entities.back();

    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        for (std::size_t i = entities.size() - 16; i < entities.size(); ++i) entities[i]->AddOwner(7);
        late->AddName("late");
        late->Retain(&watcher);
        late->Retain(&marker);
        (void)Platform::Ecs::FlagInstance<NeverSetFlag>();
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(byOwner.GetEntities(7).Count(), 16);
    EXPECT_TRUE(byOwner.GetEntities(7).Contains(late));
    EXPECT_EQ(owned.count(), 16);
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(late->retainCount(), 4); // its context, the index, the watcher, the marker
    late->Release(&watcher);
    late->Release(&marker);
}

// Reacts to entities flagged dead and reads the flagged group into a list of its own.
class Mourner : public Platform::Ecs::ReactiveSystem<TestEntity> {
public:
    explicit Mourner(TestContext& c)
        : ReactiveSystem(c.CreateCollector(Only(Index::Dead))), _dead(c.GetGroup(Only(Index::Dead))) {}
    int seen = 0;
    std::size_t listed = 0;

protected:
    bool Filter(TestEntity* e) override { return e->isDead(); }
    void React(std::vector<TestEntity*>& entities) override {
        seen += static_cast<int>(entities.size());
        listed += _dead.GetEntities(_list).size();
    }

private:
    Platform::Ecs::Group<TestEntity>& _dead;
    std::vector<TestEntity*> _list;
};

// A frame flags some entities, a reactive pass sees them and lists the group, and the flags go
// again. The collector and the pass trade their lists every pass, so one pass at the peak must
// leave both big enough; small groups, collectors and lists start at a size that a few entities
// more than the warm-up had do not outgrow.
TEST(Allocation, ReactivePassesAllocateNothingOnceWarm) {
    struct Case {
        const char* name;
        int warm;
        int counted;
    };
    for (const Case& c : {Case{"the same peak again", 40, 40}, Case{"a few more than the warm-up", 1, 12}}) {
        SCOPED_TRACE(c.name);
        TestContext context;
        Mourner mourner(context);
        std::vector<TestEntity*> entities;
        for (int i = 0; i < 40; ++i) entities.push_back(context.CreateEntity());
        auto frame = [&](int count) {
            for (int i = 0; i < count; ++i) entities[static_cast<std::size_t>(i)]->isDead(true);
            mourner.Execute();
            for (int i = 0; i < count; ++i) entities[static_cast<std::size_t>(i)]->isDead(false);
        };
        frame(c.warm);
        {
            Support::Counting::Scope allocations;
            frame(c.counted);
            frame(c.counted);
            EXPECT_EQ(allocations.Count(), 0u);
        }
        EXPECT_EQ(mourner.seen, c.warm + 2 * c.counted);
        EXPECT_EQ(mourner.listed, static_cast<std::size_t>(c.warm + 2 * c.counted));
    }
}

} // namespace

} // namespace AllocationTest
