/*
 * Drives collectors and reactive systems through component changes and checks what is collected,
 * who retains it and when it is let go. A change reaches the collector through its group, the
 * collector retains the entity, and executing the system filters what was collected and passes the
 * rest to React. Retain counts and owner names serve as the evidence, since a hold that is not
 * given back would keep a destroyed entity from being reused. The probe system lets each test
 * supply its own filter and body.
 */
#include "support/ecs/TestContext.h"

#include "platform/core/Exception.h"
#include "platform/ecs/ReactiveSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ReactiveTest {
namespace {

using namespace TestEcs;
using Platform::Ecs::Collector;
using Platform::Ecs::GroupEvent;

// Runs a system the way its group does, through the execute phase.
void RunOnce(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

TEST(Collector, WhatEachGroupEventCollects) {
    // Replacing a component counts both as a removal and as an addition, so it is collected
    // whichever of the two events is watched.
    struct Case {
        GroupEvent event;
        bool onAdd, onReplace, onRemove;
    } cases[] = {
        {GroupEvent::Added, true, true, false},
        {GroupEvent::Removed, false, true, true},
        {GroupEvent::AddedOrRemoved, true, true, true},
    };
    for (const auto& c : cases) {
        TestContext context;
        auto collector = context.CreateCollector(Only(Index::Position), c.event);
        TestEntity* e = context.CreateEntity();
        e->AddPosition(1, 1);
        EXPECT_EQ(collector->count(), c.onAdd ? 1 : 0) << static_cast<int>(c.event);
        // Emptied between the steps, so each count shows the latest change alone; the entity
        // collected before would otherwise still be counted.
        collector->ClearCollectedEntities();
        e->ReplacePosition(2, 2);
        EXPECT_EQ(collector->count(), c.onReplace ? 1 : 0) << static_cast<int>(c.event);
        collector->ClearCollectedEntities();
        e->RemovePosition();
        EXPECT_EQ(collector->count(), c.onRemove ? 1 : 0) << static_cast<int>(c.event);
    }
}

TEST(Collector, CollectsOnceInFirstSeenOrderAndRetains) {
    TestContext context;
    auto collector = context.CreateCollector(Only(Index::Position), GroupEvent::AddedOrRemoved);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->AddPosition(0, 0);
    a->AddPosition(0, 0);
    // The second and third change of b are collected too, but it is in the collection already, so
    // it keeps its first place and the result is b, a with no repeats.
    b->ReplacePosition(1, 1);
    b->RemovePosition();
    std::vector<TestEntity*> seen;
    for (TestEntity* e : collector->collectedEntities()) seen.push_back(e);
    EXPECT_EQ(seen, (std::vector<TestEntity*>{b, a}));
    EXPECT_TRUE(b->IsRetainedBy(collector.get()));

    b->Destroy(); // still held by the collector
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    collector->Deactivate(); // drops what it holds
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    // The collector is inactive here, so this change must leave no trace; only the one after
    // Activate counts.
    a->ReplacePosition(5, 5);
    EXPECT_EQ(collector->count(), 0);
    collector->Activate();
    a->ReplacePosition(6, 6);
    EXPECT_EQ(collector->count(), 1);
}

TEST(Collector, OverSeveralGroupsWithTheirOwnEvents) {
    TestContext context;
    auto& positions = context.GetGroup(Only(Index::Position));
    auto& names = context.GetGroup(Only(Index::Name));
    // Events pair with groups by position: positions are watched for additions, names for
    // removals. Adding a name therefore collects nothing, while removing it does.
    Collector<TestEntity> collector({&positions, &names}, {GroupEvent::Added, GroupEvent::Removed});
    TestEntity* e = context.CreateEntity();
    e->AddName("n");
    EXPECT_EQ(collector.count(), 0);
    e->AddPosition(0, 0);
    EXPECT_EQ(collector.count(), 1);
    collector.ClearCollectedEntities();
    e->RemoveName();
    EXPECT_EQ(collector.count(), 1);
    // The two lists must be of equal length; one group with no event is refused at construction.
    EXPECT_THROW(Collector<TestEntity>({&positions}, {}), Platform::Exception);
}

// A reactive system whose filter and body are set by the test.
class ProbeSystem : public Platform::Ecs::ReactiveSystem<TestEntity> {
public:
    // The collector is created from the context here and handed to the base class, which exposes
    // it again through collector().
    ProbeSystem(Platform::Ecs::Context<TestEntity>& context, GroupEvent event = GroupEvent::Added)
        : ReactiveSystem(context.CreateCollector(Only(Index::Position), event)) {}

    std::function<bool(TestEntity*)> filter = [](TestEntity*) { return true; };
    std::function<void(std::vector<TestEntity*>&)> body = [](std::vector<TestEntity*>&) {};
    // Holds the number of entities passed to each React call, so its size is the number of runs
    // that had work.
    std::vector<std::size_t> calls;

protected:
    bool Filter(TestEntity* entity) override { return filter(entity); }
    void React(std::vector<TestEntity*>& entities) override {
        // Recorded before the body runs, so a body that throws still leaves its entry.
        calls.push_back(entities.size());
        body(entities);
    }
};

TEST(ReactiveSystem, FiltersAtRunTimeAndNeverRunsEmpty) {
    TestContext context;
    ProbeSystem system(context);
    // The component is tested first because the filter runs later than the change that caused the
    // collecting, and the position may be gone by then.
    system.filter = [](TestEntity* e) { return e->hasPosition() && e->position().X > 0; };
    RunOnce(system); // nothing collected
    TestEntity* e = context.CreateEntity();
    e->AddPosition(1, 0);
    e->ReplacePosition(-1, 0); // by the time it runs the filter says no
    RunOnce(system);
    EXPECT_TRUE(system.calls.empty());
    // Now X is 2 here and 3 on the next entity, so both pass and React is called once with two
    // entities.
    e->ReplacePosition(2, 0);
    context.CreateEntity()->AddPosition(3, 0);
    RunOnce(system);
    EXPECT_EQ(system.calls, (std::vector<std::size_t>{2}));
    RunOnce(system); // the collector was cleared
    EXPECT_EQ(system.calls.size(), 1u);
}

TEST(ReactiveSystem, BufferIsReleasedWhenExecuteThrows) {
    TestContext context;
    ProbeSystem system(context);
    system.body = [](std::vector<TestEntity*>&) { throw std::runtime_error("boom"); };
    TestEntity* e = context.CreateEntity();
    e->AddPosition(1, 0);
    EXPECT_THROW(RunOnce(system), std::runtime_error);
    // The exception must not leave the pass holding the entity, or it could not return to its
    // context after Destroy.
    EXPECT_EQ(e->retainCount(), 1); // only the context
    e->Destroy();
    EXPECT_NO_THROW(context.Reset());
    system.body = [](std::vector<TestEntity*>&) {};
    context.CreateEntity()->AddPosition(1, 0);
    RunOnce(system);
    // The throwing run logged its call too, hence two.
    EXPECT_EQ(system.calls.size(), 2u); // it keeps working afterwards
}

// The pass takes the collector's hold over for what passes the filter and lets the rest go; a
// filter that throws part-way lets every entity go, and what changes during React is collected
// for the next run.
TEST(ReactiveSystem, HandsTheCollectorsHoldToThePassAndBack) {
    TestContext context;
    ProbeSystem system(context);
    Platform::Ecs::EntityOwner link("Link");
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 4; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(i, 0);
    }
    // Owners are listed in the order they came: context, collector, Link. During React the pass
    // must show up where the collector stood, before Link, and not at the end.
    entities[1]->Retain(&link); // after the collector: the pass takes the collector's place
    // The X values are 0 to 3, so entities 1 and 3 pass, while 0 and 2 are let go before React.
    system.filter = [](TestEntity* e) { return e->position().X % 2 == 1; };
    std::vector<std::string> owners;
    system.body = [&](std::vector<TestEntity*>& reacting) {
        for (TestEntity* e : reacting) owners.push_back(e->OwnerNames());
        // Entity 0 failed the filter and is not part of this pass; changing it here shows that the
        // collector is already collecting for the next run.
        entities[0]->ReplacePosition(10, 0);
    };
    RunOnce(system);
    EXPECT_EQ(owners,
              (std::vector<std::string>{"Context 'Test', Reactive system, Link", "Context 'Test', Reactive system"}));
    EXPECT_EQ(entities[1]->OwnerNames(), "Context 'Test', Link");
    EXPECT_EQ(entities[2]->retainCount(), 1);
    EXPECT_EQ(system.collector().count(), 1); // changed during React
    EXPECT_TRUE(entities[0]->IsRetainedBy(&system.collector()));

    // X becomes 11, 2, 3 and 4. Every entity changes, so all four are collected, entity 0 having
    // been so since the last run.
    for (TestEntity* e : entities) e->ReplacePosition(e->position().X + 1, 0);
    int filtered = 0;
    system.filter = [&](TestEntity*) {
        // Throws on the second entity, when one has already passed and two have not been looked
        // at; all three kinds must be let go.
        if (++filtered == 2) throw std::runtime_error("filter");
        return true;
    };
    EXPECT_THROW(RunOnce(system), std::runtime_error);
    // The context's own hold makes 1; entity 1 has Link as well, which makes 2.
    for (TestEntity* e : entities) EXPECT_EQ(e->retainCount(), e == entities[1] ? 2 : 1) << e->ToString();
    EXPECT_EQ(system.collector().count(), 0);
    // Link is destroyed before the context, and an owner must hold nothing by then.
    entities[1]->Release(&link);
}

TEST(ReactiveSystem, MayDeactivateItselfInsideExecute) {
    TestContext context;
    ProbeSystem system(context);
    system.body = [&](std::vector<TestEntity*>& entities) {
        // This drops the collector's entities while the pass is still working on its own, so the
        // pass must keep its hold until React returns and then release it, leaving only the
        // context.
        system.Deactivate();
        entities.front()->ReplacePosition(9, 9); // not collected any more
    };
    TestEntity* e = context.CreateEntity();
    e->AddPosition(1, 0);
    RunOnce(system);
    EXPECT_EQ(system.calls.size(), 1u);
    EXPECT_EQ(system.collector().count(), 0);
    EXPECT_EQ(e->retainCount(), 1);
    e->ReplacePosition(2, 2);
    RunOnce(system);
    EXPECT_EQ(system.calls.size(), 1u);
}

TEST(ReactiveSystem, WatchesAContextOfAnotherContainer) {
    NamedTestContext projectContext("Project");
    {
        // Lives in an inner block so that it is destroyed while the context it watches goes on.
        ProbeSystem sceneSystem(projectContext); // a scene's system over a project context
        projectContext.CreateEntity()->AddPosition(1, 0);
        RunOnce(sceneSystem);
        EXPECT_EQ(sceneSystem.calls.size(), 1u);
    }
    // The scene went away: its collector let go of the project's groups.
    projectContext.CreateEntity()->AddPosition(2, 0);
    auto& group = projectContext.GetGroup(Only(Index::Position));
    EXPECT_EQ(group.collectorCount(), 0);
    // A handler left on the event would still point to the destroyed collector when the next
    // position is added.
    EXPECT_EQ(group.OnEntityAdded.Count(), 0u);
}

} // namespace

} // namespace ReactiveTest
