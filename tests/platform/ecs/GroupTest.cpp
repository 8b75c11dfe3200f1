#include "support/ecs/EventCounter.h"
#include "support/ecs/TestContext.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace GroupTest {
namespace {

using namespace TestEcs;
using Platform::Ecs::Matcher;

std::vector<int> Xs(Platform::Ecs::Group<TestEntity>& group) {
    std::vector<int> xs;
    for (TestEntity* e : group) xs.push_back(e->position().X);
    return xs;
}

TEST(Matcher, EqualityHashAndDisplay) {
    const Matcher a = Matcher().AllOf({Index::Position, Index::Name}).NoneOf({Index::Dead});
    const Matcher b = Matcher().AllOf({Index::Name, Index::Position, Index::Name}).NoneOf({Index::Dead});
    const Matcher c = Matcher().AllOf({Index::Position, Index::Name});
    const Matcher d = Matcher().AnyOf({Index::Position, Index::Name});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(c == d); // the same indices in another set differ

    TestContext context;
    EXPECT_EQ(context.GetGroup(a).matcher().ToString(), "AllOf(Position, Name).NoneOf(Dead)");
    EXPECT_EQ(a.ToString(), "AllOf(0, 1).NoneOf(3)");
    const Matcher owner = Only(Index::Owner);
    EXPECT_EQ(Matcher().AllOf({std::cref(c), std::cref(owner)}).allOfIndices(), (std::vector<int>{0, 1, 2}));
}

TEST(Group, OneCachedGroupPerDistinctMatcherFilledWithExistingEntities) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    e->AddPosition(1, 0);
    auto& group = context.GetGroup(Matcher().AllOf({Index::Position}));
    EXPECT_EQ(&group, &context.GetGroup(Matcher().AllOf({Index::Position})));
    EXPECT_EQ(group.count(), 1);
    EXPECT_TRUE(group.ContainsEntity(e));
}

TEST(Group, AllAnyNoneMembershipFollowsComponentChanges) {
    TestContext context;
    auto& group =
        context.GetGroup(Matcher().AllOf({Index::Position}).AnyOf({Index::Name, Index::Owner}).NoneOf({Index::Dead}));
    TestEntity* e = context.CreateEntity();
    struct Step {
        std::function<void()> change;
        bool member;
    } steps[] = {
        {[&] { e->AddPosition(0, 0); }, false},
        {[&] { e->AddOwner(1); }, true},
        {[&] { e->AddName("a"); }, true},
        {[&] { e->RemoveOwner(); }, true},
        {[&] { e->isDead(true); }, false},
        {[&] { e->isDead(false); }, true}, // removing a none-of component lets it in
        {[&] { e->RemoveName(); }, false},
    };
    int step = 0;
    for (auto& s : steps) {
        s.change();
        EXPECT_EQ(group.ContainsEntity(e), s.member) << "step " << step;
        ++step;
    }
}

// A replace leaves the membership as it was: the subscribers hear it once, as an update with the
// old and the new object, never as a leave and a join; every kind of collector still counts it;
// a replace of a non-member is heard by nobody. The same whether the values go into the held
// object or a shared one is swapped for a new object.
TEST(Group, AReplaceIsHeardAsOneUpdateAndCollectedByEveryKind) {
    using Platform::Ecs::GroupEvent;
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "swapped" : "in place");
        TestContext context;
        const Matcher living = Matcher().AllOf({Index::Position}).NoneOf({Index::Dead});
        auto& group = context.GetGroup(living);
        TestEntity* member = context.CreateEntity();
        member->AddPosition(1, 0);
        TestEntity* outsider = context.CreateEntity();
        outsider->isDead(true);
        if (shared) {
            outsider->AddComponent(Index::Position, member->GetComponent(Index::Position));
        } else {
            outsider->AddPosition(2, 0);
        }
        auto added = context.CreateCollector(living, GroupEvent::Added);
        auto removed = context.CreateCollector(living, GroupEvent::Removed);
        auto either = context.CreateCollector(living, GroupEvent::AddedOrRemoved);
        std::vector<std::string> heard;
        const auto x = [](IComponent* c) { return std::to_string(static_cast<PositionComponent*>(c)->X); };
        group.OnEntityAdded.Subscribe(
            [&](auto&, auto*, int index, IComponent*) { heard.push_back("added by " + std::to_string(index)); });
        group.OnEntityRemoved.Subscribe(
            [&](auto&, auto*, int index, IComponent*) { heard.push_back("removed by " + std::to_string(index)); });
        group.OnEntityUpdated.Subscribe([&](auto&, Platform::Ecs::Entity* e, int index, IComponent* p, IComponent* n) {
            EXPECT_EQ(e, member);
            EXPECT_EQ(index, Index::Position);
            heard.push_back("updated " + x(p) + " to " + x(n) + (p == n ? " in place" : " swapped"));
        });
        IComponent* const held = member->GetComponent(Index::Position);

        member->ReplacePosition(5, 0);
        outsider->ReplacePosition(9, 0);

        EXPECT_EQ(heard, (std::vector<std::string>{shared ? "updated 1 to 5 swapped" : "updated 5 to 5 in place"}));
        EXPECT_EQ(member->GetComponent(Index::Position) == held, !shared);
        for (const auto* collector : {added.get(), removed.get(), either.get()}) {
            EXPECT_EQ(collector->count(), 1);
            EXPECT_TRUE(member->IsRetainedBy(collector));
            EXPECT_FALSE(outsider->IsRetainedBy(collector));
        }
        EXPECT_TRUE(group.ContainsEntity(member));
        EXPECT_EQ(Xs(group), (std::vector<int>{5}));
        for (auto [entity, position] : group.Each<PositionComponent>(Index::Position)) EXPECT_EQ(position.X, 5);

        // Leaving and joining are still heard as such.
        heard.clear();
        member->isDead(true);
        member->isDead(false);
        const std::string dead = std::to_string(Index::Dead);
        EXPECT_EQ(heard, (std::vector<std::string>{"removed by " + dead, "added by " + dead}));
    }
}

// A component changed in place passes by the groups nobody hears, so who hears must be kept
// right as subscribers and collectors come and go; the entity's own event hears every replace.
TEST(Group, AnInPlaceReplaceReachesWhoeverHearsTheGroupAtTheTime) {
    using Platform::Ecs::GroupEvent;
    TestContext context;
    TestEntity* e = context.CreateEntity();
    e->AddPosition(0, 0);
    auto& positions = context.GetGroup(Only(Index::Position));
    auto& owned = context.GetGroup(Matcher().AllOf({Index::Position, Index::Owner}));
    int updates = 0;
    int ownedUpdates = 0;
    (void)owned.OnEntityUpdated.Subscribe([&](auto&&...) { ++ownedUpdates; });
    Support::Ecs::EventCounter entityEvents(*e);
    Platform::Ecs::Collector<TestEntity> collector(positions, GroupEvent::Added);
    collector.Deactivate();
    struct Step {
        const char* what;
        std::function<void()> change;
        int updates; // heard by the subscriber of `positions` so far
        bool collected;
    } steps[] = {
        {"nobody hears", [] {}, 0, false},
        {"a subscriber", [&] { (void)positions.OnEntityUpdated.Subscribe([&](auto&&...) { ++updates; }); }, 1, false},
        {"the subscriber gone", [&] { positions.OnEntityUpdated.Clear(); }, 1, false},
        {"a collector", [&] { collector.Activate(); }, 1, true},
        {"the collector gone", [&] { collector.Deactivate(); }, 1, false},
    };
    int x = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        e->ReplacePosition(++x, 0);
        EXPECT_EQ(updates, step.updates);
        EXPECT_EQ(collector.count(), step.collected ? 1 : 0);
        EXPECT_EQ(e->IsRetainedBy(&collector), step.collected);
        EXPECT_EQ(entityEvents.replaced, x);
        EXPECT_EQ(Xs(positions), (std::vector<int>{x}));
        collector.ClearCollectedEntities();
    }
    EXPECT_EQ(ownedUpdates, 0); // not a member
    e->AddOwner(1);
    e->ReplacePosition(++x, 0);
    EXPECT_EQ(ownedUpdates, 1);
}

TEST(Group, KeepsInsertionOrderAfterRemovals) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 8; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(i, 0);
    }
    entities[0]->RemovePosition();
    entities[3]->Destroy();
    entities[6]->RemovePosition();
    EXPECT_EQ(Xs(group), (std::vector<int>{1, 2, 4, 5, 7}));
    entities[0]->AddPosition(0, 0); // rejoins at the end
    EXPECT_EQ(Xs(group), (std::vector<int>{1, 2, 4, 5, 7, 0}));
    EXPECT_EQ(group.GetEntities().front(), entities[1]);
}

TEST(Group, IteratingWhileChangingSkipsLeaversAndDefersJoiners) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 6; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(i, 0);
    }
    std::vector<int> visited;
    for (TestEntity* e : group) {
        visited.push_back(e->position().X);
        if (e->position().X == 1) {
            entities[2]->Destroy();        // a later member leaves
            entities[0]->RemovePosition(); // an earlier one too
            TestEntity* joiner = context.CreateEntity();
            joiner->AddPosition(100, 0);
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(Xs(group), (std::vector<int>{1, 3, 4, 5, 100}));
}

TEST(Group, SingleEntityIsNullOneOrAnError) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Name));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    TestEntity* a = context.CreateEntity();
    a->AddName("a");
    EXPECT_EQ(group.GetSingleEntity(), a);
    context.CreateEntity()->AddName("b");
    try {
        group.GetSingleEntity();
        FAIL();
    } catch (const Platform::Exception& e) {
        EXPECT_NE(e.Message().find("Group(AllOf(Name))"), std::string::npos) << e.Message();
    }
}

TEST(Group, FillsACallersListWithoutKeepingOldContents) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    context.CreateEntity()->AddPosition(1, 0);
    std::vector<TestEntity*> buffer{nullptr, nullptr, nullptr};
    group.GetEntities(buffer);
    ASSERT_EQ(buffer.size(), 1u);
    EXPECT_EQ(buffer[0]->position().X, 1);
}

} // namespace

namespace {

// What the group's own walk reads, as "x:id" per member.
std::vector<std::string> Walked(Platform::Ecs::Group<TestEntity>& group) {
    std::vector<std::string> rows;
    for (auto [entity, position, owner] :
         group.Each<PositionComponent, OwnerComponent>(Index::Position, Index::Owner)) {
        EXPECT_EQ(&position, &entity->position());
        EXPECT_EQ(&owner, &entity->owner());
        rows.push_back(std::to_string(position.X) + ":" + std::to_string(owner.Id));
    }
    return rows;
}

// The rows the group keeps follow every change that reaches its members: joins in order, leaves,
// swapped objects, holes closed up, and values changed in place.
TEST(GroupWalk, ReadsWhatTheEntitiesHoldThroughEveryChange) {
    TestContext context;
    auto& group = context.GetGroup(Matcher().AllOf({Index::Position, Index::Owner}).NoneOf({Index::Dead}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 6; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(i, 0);
        if (i != 4) entities.back()->AddOwner(10 + i);
    }
    EXPECT_EQ(Walked(group), (std::vector<std::string>{"0:10", "1:11", "2:12", "3:13", "5:15"}));

    entities[1]->isDead(true); // leaves through a none-of component
    entities[2]->RemoveOwner();
    entities[3]->Destroy();
    entities[4]->AddOwner(14); // joins at the end
    EXPECT_EQ(Walked(group), (std::vector<std::string>{"0:10", "5:15", "4:14"}));

    // A shared component is swapped for a new object by a replace; the row takes the new one.
    entities[0]->ReplacePosition(7, 0);
    TestEntity* sharer = context.CreateEntity();
    sharer->AddComponent(Index::Position, entities[5]->GetComponent(Index::Position));
    entities[5]->ReplacePosition(8, 0);
    entities[4]->position().X = 9; // in place, unannounced: the row points at the same object
    entities[1]->isDead(false);    // rejoins after the holes were closed up
    EXPECT_EQ(Walked(group), (std::vector<std::string>{"7:10", "8:15", "9:14", "1:11"}));
    EXPECT_EQ(sharer->position().X, 5);
}

// Leavers from the front close the list up several times over, the last time after a destroyed
// entity's object came back for a new entity under its old slot; every member keeps its place, its
// membership and its row.
TEST(GroupWalk, ClosingUpManyHolesKeepsEveryMembersPlaceAndRow) {
    TestContext context;
    auto& group = context.GetGroup(Matcher().AllOf({Index::Position, Index::Owner}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 64; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(i, 0);
        entities.back()->AddOwner(i);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 64; ++i) {
        if (i % 4 == 3) {
            expected.push_back(std::to_string(i) + ":" + std::to_string(i));
        } else if (i == 0) {
            entities[i]->Destroy();
        } else {
            entities[i]->RemoveOwner();
        }
    }
    TestEntity* reused = context.CreateEntity();
    ASSERT_EQ(reused, entities[0]);
    reused->AddPosition(100, 0);
    reused->AddOwner(100);
    expected.push_back("100:100");
    entities[63]->ReplaceOwner(6); // in place: the row reads the same object
    expected[15] = "63:6";
    EXPECT_EQ(Walked(group), expected);
    for (int i = 1; i < 64; ++i) EXPECT_EQ(group.ContainsEntity(entities[i]), i % 4 == 3) << i;
    EXPECT_TRUE(group.ContainsEntity(reused));
}

TEST(GroupWalk, LeaversAreSkippedAndJoinersWaitDuringAWalk) {
    TestContext context;
    auto& group = context.GetGroup(Only(Index::Position));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 6; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(i, 0);
    }
    std::vector<int> visited;
    for (auto [entity, position] : group.Each<PositionComponent>(Index::Position)) {
        visited.push_back(position.X);
        if (position.X == 1) {
            entities[2]->Destroy();
            entities[0]->RemovePosition();
            entities[4]->ReplacePosition(40, 0);
            for (int i = 0; i < 300; ++i) context.CreateEntity()->AddPosition(100 + i, 0); // the rows grow
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, 40, 5}));
    EXPECT_EQ(group.count(), 304);
    EXPECT_EQ(Xs(group).front(), 1);
}

TEST(GroupWalk, RefusesComponentsTheGroupDoesNotRequireOrOfAnotherClass) {
    TestContext context;
    auto& group = context.GetGroup(Matcher().AllOf({Index::Position}).AnyOf({Index::Name, Index::Owner}));
    EXPECT_THROW(group.Each<NameComponent>(Index::Name), Platform::Exception);      // any-of only
    EXPECT_THROW(group.Each<OwnerComponent>(Index::Position), Platform::Exception); // wrong class
    EXPECT_NO_THROW(group.Each<PositionComponent>(Index::Position));
}

} // namespace

} // namespace GroupTest
