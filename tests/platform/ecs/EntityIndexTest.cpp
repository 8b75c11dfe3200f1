/*
 * Checks how entity indices follow the groups they watch: a primary index maps a key to one
 * entity, a multi index maps a key to a live set of entities. Changes are made through the
 * entities, and the tests then look up old and new keys to see that the entity is filed where it
 * belongs and nowhere else. An index retains what it files, so retain counts are checked along
 * with look-ups. Later tests cover the reuse of emptied sets, keys compared by identity, and the
 * hash map's removal of single keys.
 */
#include "support/ecs/TestContext.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/FlatHashMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace EntityIndexTest {
namespace {

using namespace TestEcs;
using Platform::Ecs::EntityIndex;
using Platform::Ecs::PrimaryEntityIndex;

// A context with a primary index by Name, a multi index by Owner and a multi index by the
// identity of the Items array, as the generated contexts set them up.
struct Indexed {
    TestContext context;
    // Plain pointers into indices that the context owns, valid for as long as the context lives.
    PrimaryEntityIndex<TestEntity, std::string>* byName;
    EntityIndex<TestEntity, int>* byOwner;
    EntityIndex<TestEntity, std::shared_ptr<std::vector<int>>>* byItems;

    Indexed() {
        auto name = std::make_unique<PrimaryEntityIndex<TestEntity, std::string>>(
            "Name", context.GetGroup(Only(Index::Name)),
            [](TestEntity*, IComponent* c) { return static_cast<NameComponent*>(c)->Value; });
        auto owner = std::make_unique<EntityIndex<TestEntity, int>>(
            "Owner", context.GetGroup(Only(Index::Owner)),
            [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; });
        auto items = std::make_unique<EntityIndex<TestEntity, std::shared_ptr<std::vector<int>>>>(
            "Items", context.GetGroup(Only(Index::Items)),
            [](TestEntity*, IComponent* c) { return static_cast<ItemsComponent*>(c)->Array; });
        // Taken before the moves below, which leave the unique_ptrs null.
        byName = name.get();
        byOwner = owner.get();
        byItems = items.get();
        context.AddEntityIndex(std::move(name));
        context.AddEntityIndex(std::move(owner));
        context.AddEntityIndex(std::move(items));
    }

    // Sorted by address, because removals may reorder a set; the expected list must be sorted the
    // same way if it has more than one entity.
    std::vector<TestEntity*> Owned(int id) {
        auto v = byOwner->GetEntities(id).ToVector();
        std::sort(v.begin(), v.end());
        return v;
    }
};

// Each case starts with a fresh entity filed under owner 1, applies one change, and lists the keys
// that should hold the entity afterwards.
TEST(EntityIndex, UpdateRulesOfAMultiIndex) {
    struct Case {
        const char* what;
        std::function<void(TestEntity*)> change;
        std::vector<int> filedUnder; // owner ids whose set holds the entity afterwards
    } cases[] = {
        {"add", [](TestEntity*) {}, {1}},
        {"replace with an equal key", [](TestEntity* e) { e->ReplaceOwner(1); }, {1}},
        {"replace with another key", [](TestEntity* e) { e->ReplaceOwner(2); }, {2}},
        {"remove", [](TestEntity* e) { e->RemoveOwner(); }, {}},
        {"destroy", [](TestEntity* e) { e->Destroy(); }, {}},
        {"key changed in place, then removed",
         [](TestEntity* e) {
             // Writes the field directly, so the index is not told and still has the entity under
             // 1. The removal must unfile it by the key it was filed with: working the key out
             // again would give 7 and leave a stale entry under 1.
             e->owner().Id = 7;
             e->RemoveOwner();
         },
         {}},
        {"flagged dead stays filed", [](TestEntity* e) { e->isDead(true); }, {1}},
    };
    for (const auto& c : cases) {
        Indexed world;
        TestEntity* e = world.context.CreateEntity();
        e->AddOwner(1);
        c.change(e);
        // All the ids used in any case are probed each time, so an entity left behind under its
        // old key is caught as well as one missing from its new key.
        for (int id : {1, 2, 7}) {
            const bool expected = std::find(c.filedUnder.begin(), c.filedUnder.end(), id) != c.filedUnder.end();
            EXPECT_EQ(world.byOwner->GetEntities(id).Contains(e), expected) << c.what << ", key " << id;
            EXPECT_EQ(world.byOwner->GetEntities(id).Count(), expected ? 1 : 0) << c.what << ", key " << id;
        }
        // One retain comes from the index while the entity is filed and one from the context while
        // it is enabled. A replaced owner gives 1 + 1 = 2, a removed one 0 + 1 = 1, a destroyed
        // entity 0 + 0 = 0.
        EXPECT_EQ(e->retainCount(), (c.filedUnder.empty() ? 0 : 1) + (e->isEnabled() ? 1 : 0)) << c.what;
    }
}

TEST(EntityIndex, UpdateRulesOfAPrimaryIndex) {
    Indexed world;
    TestEntity* a = world.context.CreateEntity();
    a->AddName("a");
    EXPECT_EQ(world.byName->GetEntity("a"), a);
    // Replacing a name by an equal one must not be taken for a conflict of the entity with itself.
    a->ReplaceName("a");
    EXPECT_EQ(world.byName->GetEntity("a"), a);
    a->ReplaceName("b");
    // A primary look-up of an unknown key gives null and does not throw.
    EXPECT_EQ(world.byName->GetEntity("a"), nullptr);
    EXPECT_EQ(world.byName->GetEntity("b"), a);
    a->Destroy();
    EXPECT_EQ(world.byName->GetEntity("b"), nullptr);
    EXPECT_EQ(world.context.reusableEntitiesCount(), 1); // the index let it go
}

TEST(EntityIndex, PrimaryConflictFailsTheChangeNamingTheKey) {
    Indexed world;
    TestEntity* a = world.context.CreateEntity();
    a->AddName("Root.Hud");
    TestEntity* b = world.context.CreateEntity();
    try {
        b->AddName("Root.Hud");
        FAIL();
    } catch (const Platform::Exception& e) {
        // The message has to quote the key, since that is what tells which two entities collide.
        EXPECT_NE(e.Message().find("'Root.Hud'"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(world.byName->GetEntity("Root.Hud"), a);
    // b holds a name it was never filed under, or none at all, so destroying it must not unfile a
    // by that key.
    b->Destroy(); // its failed filing leaves nothing to unfile
    EXPECT_EQ(world.byName->GetEntity("Root.Hud"), a);
    TestContext other; // another context has its own keys
    EXPECT_NO_THROW(other.CreateEntity()->AddName("Root.Hud"));
}

// A change that a primary index refuses must be all or nothing. The groups, the collectors and the
// multi index are created before the primary indices, so they would be the first to keep traces of
// a half-made change.
TEST(EntityIndex, ARefusedDuplicateKeyLeavesGroupsCollectorsAndIndicesAsTheyWere) {
    auto nameOf = [](TestEntity*, IComponent* c) { return static_cast<NameComponent*>(c)->Value; };
    // Reads the owner from the entity and ignores the component passed in. An entity can join the
    // living group because its Dead flag went, and then the component that triggered the change
    // need not be an owner.
    auto ownerOf = [](TestEntity* e, IComponent*) { return e->owner().Id; };
    // The first two cases collide on the name "taken". The third collides without adding anything:
    // clearing the flag lets b, with owner id 1, join the living group, where the holder already
    // has key 1.
    struct Case {
        const char* what;
        std::function<void(TestEntity*)> prepare;
        std::function<void(TestEntity*)> change;
    } cases[] = {
        {"add", [](TestEntity*) {}, [](TestEntity* e) { e->AddName("taken"); }},
        {"replace", [](TestEntity* e) { e->AddName("free"); }, [](TestEntity* e) { e->ReplaceName("taken"); }},
        {"removal that joins", [](TestEntity*) {}, [](TestEntity* e) { e->isDead(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext context;
        // Everything that would see the change is set up before the primary indices.
        auto& named = context.GetGroup(Only(Index::Name));
        auto& placedAndNamed = context.GetGroup(Platform::Ecs::Matcher().AllOf({Index::Position, Index::Name}));
        auto& living = context.GetGroup(Platform::Ecs::Matcher().AllOf({Index::Owner}).NoneOf({Index::Dead}));
        auto collector = context.CreateCollector(Only(Index::Name), Platform::Ecs::GroupEvent::AddedOrRemoved);
        auto livingCollector = context.CreateCollector(
            Platform::Ecs::Matcher().AllOf({Index::Owner}).NoneOf({Index::Dead}), Platform::Ecs::GroupEvent::Added);
        EntityIndex<TestEntity, std::string> allNames("Names", named, nameOf);
        PrimaryEntityIndex<TestEntity, std::string> byName("Name", named, nameOf);
        PrimaryEntityIndex<TestEntity, int> livingByOwner("Living", living, ownerOf);

        TestEntity* holder = context.CreateEntity();
        holder->AddName("taken");
        holder->AddOwner(1);
        TestEntity* b = context.CreateEntity();
        b->AddPosition(0, 0);
        b->isDead(true); // out of the living, so its owner id is no conflict yet
        b->AddOwner(1);
        c.prepare(b);
        // Preparing b has already filled the collectors in some cases. They are emptied here so
        // that the zero counts after the refusal speak only of the refused change.
        collector->ClearCollectedEntities();
        livingCollector->ClearCollectedEntities();
        const std::string bBefore = b->ToString();
        const int bOwners = b->retainCount();
        // These are copies, since plain auto drops the reference, and so they stay as they are if
        // a group changes later.
        const auto namedBefore = named.GetEntities();
        const auto placedAndNamedBefore = placedAndNamed.GetEntities();
        const auto livingBefore = living.GetEntities();
        int announced = 0;
        // Subscribed after the preparation, so the counter sees only the refused change. All three
        // kinds of event are watched, because none of them may announce something that did not
        // happen.
        b->OnComponentAdded().Subscribe([&](auto*, int, auto*) { ++announced; });
        b->OnComponentRemoved().Subscribe([&](auto*, int, auto*) { ++announced; });
        b->OnComponentReplaced().Subscribe([&](auto*, int, auto*, auto*) { ++announced; });

        EXPECT_THROW(c.change(b), Platform::Exception);

        EXPECT_EQ(b->ToString(), bBefore);
        EXPECT_EQ(b->retainCount(), bOwners);
        EXPECT_EQ(announced, 0);
        EXPECT_EQ(named.GetEntities(), namedBefore);
        EXPECT_EQ(placedAndNamed.GetEntities(), placedAndNamedBefore);
        EXPECT_EQ(living.GetEntities(), livingBefore);
        EXPECT_EQ(collector->count(), 0);
        EXPECT_EQ(livingCollector->count(), 0);
        EXPECT_EQ(allNames.GetEntities("taken").ToVector(), std::vector<TestEntity*>{holder});
        EXPECT_EQ(byName.GetEntity("taken"), holder);
        EXPECT_EQ(livingByOwner.GetEntity(1), holder);

        // Nothing stale was left behind: the entity can still take a free key and be let go.
        b->ReplaceName("another");
        // In two of the cases b has no name at this point, so the replace acts as an add; in the
        // other it also gives up the name "free".
        EXPECT_EQ(byName.GetEntity("another"), b);
        b->Destroy();
        // The collector has picked b up again through the rename and the destruction. It must let
        // go before the retained count can reach 0.
        collector->ClearCollectedEntities();
        EXPECT_EQ(byName.GetEntity("another"), nullptr);
        EXPECT_EQ(context.retainedEntitiesCount(), 0);
    }
}

// The look-up returns a reference to the set itself, not a snapshot. The reference taken while key
// 42 was empty shows the entity once it is filed and is empty again after the removal.
TEST(EntityIndex, MultiLookUpOfANewKeyCreatesAndKeepsItsLiveSet) {
    Indexed world;
    const auto& set = world.byOwner->GetEntities(42);
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(&world.byOwner->GetEntities(42), &set);
    TestEntity* e = world.context.CreateEntity();
    e->AddOwner(42);
    EXPECT_TRUE(set.Contains(e));
    e->RemoveOwner();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(&world.byOwner->GetEntities(42), &set); // an emptied set is kept
}

// Emptied sets are recycled in the order they emptied, which saves making a new one for every new
// key. A set that fills again leaves that order, so of keys 1 and 2 only the first is up for
// reuse.
TEST(EntityIndex, ANewKeyTakesOverTheLongestEmptySetAndNeverAFilledOne) {
    Indexed world;
    TestEntity* a = world.context.CreateEntity();
    a->AddOwner(1);
    TestEntity* b = world.context.CreateEntity();
    b->AddOwner(2);
    const auto* first = &world.byOwner->GetEntities(1);
    const auto* second = &world.byOwner->GetEntities(2);
    a->RemoveOwner(); // key 1 empties first
    b->RemoveOwner();
    b->AddOwner(2); // key 2 fills again: its set is not for the taking

    TestEntity* c = world.context.CreateEntity();
    c->AddOwner(3);
    // Key 3 now lives in the object that used to serve key 1. A reference kept for an emptied key
    // can therefore come to show another key's entities, so look the key up again instead of
    // holding on to it.
    EXPECT_EQ(&world.byOwner->GetEntities(3), first);
    EXPECT_TRUE(first->Contains(c));
    EXPECT_EQ(&world.byOwner->GetEntities(2), second);
    EXPECT_TRUE(second->Contains(b));
    // Key 1 is forgotten: looking it up again gives an empty set of its own.
    EXPECT_TRUE(world.byOwner->GetEntities(1).Empty());
    EXPECT_NE(&world.byOwner->GetEntities(1), first);
    EXPECT_EQ(world.Owned(3), std::vector<TestEntity*>{c});
}

TEST(EntityIndex, ATakenOverIdentityKeyIsLetGo) {
    Indexed world;
    auto array = std::make_shared<std::vector<int>>(std::vector<int>{1});
    std::weak_ptr<std::vector<int>> watch = array;
    TestEntity* e = world.context.CreateEntity();
    e->AddItems(array);
    e->RemoveItems();
    array.reset();
    // The test's own pointer is gone and the entity has no items, yet the array lives on: the
    // emptied set is kept together with its key, and the key is a shared_ptr.
    ASSERT_FALSE(watch.expired());
    e->AddItems(std::make_shared<std::vector<int>>()); // a new key takes the emptied set over
    EXPECT_TRUE(watch.expired());
}

// Enough keys for long probe runs in the index's table, which each taken-over key must close up.
TEST(EntityIndex, NewKeysTakingOverEmptiedSetsLeaveEveryOtherKeyFindable) {
    Indexed world;
    std::vector<TestEntity*> byKey;
    for (int key = 0; key < 64; ++key) {
        byKey.push_back(world.context.CreateEntity());
        byKey.back()->AddOwner(key);
    }
    // Emptied in the order 0, 2, 4 and so on. The next loop brings new keys in the same order, so
    // 1000 should receive the set of 0, 1002 that of 2.
    for (int key = 0; key < 64; key += 2) byKey[key]->RemoveOwner();
    const auto* firstEmptied = &world.byOwner->GetEntities(0);
    for (int key = 0; key < 64; key += 2) byKey[key]->AddOwner(1000 + key);
    EXPECT_EQ(&world.byOwner->GetEntities(1000), firstEmptied);
    for (int key = 0; key < 64; ++key) {
        // Odd keys never moved and even ones did: entity 5 is still under 5, entity 6 is now under
        // 1006.
        const int filedUnder = key % 2 != 0 ? key : 1000 + key;
        EXPECT_EQ(world.Owned(filedUnder), std::vector<TestEntity*>{byKey[key]}) << key;
    }
    // Comes last because looking up a forgotten key creates a set for it, which would change the
    // table under the checks above.
    for (int key = 0; key < 64; key += 2) EXPECT_TRUE(world.byOwner->GetEntities(key).Empty()) << key;
}

TEST(EntityIndex, SwapRemovalKeepsEveryOtherMemberFindable) {
    Indexed world;
    std::vector<TestEntity*> owned;
    for (int i = 0; i < 5; ++i) {
        owned.push_back(world.context.CreateEntity());
        owned.back()->AddOwner(3);
    }
    // If the last member fills each gap, the set goes from 0 1 2 3 4 to 0 4 2 3, then 0 3 2, then
    // 2 3. The second removal thus hits a member that has itself been moved, which fails if its
    // stored position was not updated.
    owned[1]->RemoveOwner();
    owned[4]->ReplaceOwner(4);
    owned[0]->Destroy();
    std::vector<TestEntity*> expected{owned[2], owned[3]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(world.Owned(3), expected);
    for (TestEntity* e : expected) EXPECT_TRUE(world.byOwner->GetEntities(3).Contains(e));
    EXPECT_FALSE(world.byOwner->GetEntities(3).Contains(owned[1]));
}

TEST(EntityIndex, IdentityKeysMatchOnlyTheVeryObjectAndAreHeldWhileKeys) {
    Indexed world;
    auto array = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    std::weak_ptr<std::vector<int>> watch = array;
    TestEntity* e = world.context.CreateEntity();
    e->AddItems(array);
    auto equalCopy = std::make_shared<std::vector<int>>(*array);
    // The copy has equal contents but is another object. Comparing contents would find the entity
    // under both.
    EXPECT_TRUE(world.byItems->GetEntities(array).Contains(e));
    EXPECT_FALSE(world.byItems->GetEntities(equalCopy).Contains(e));

    // Changing the contents does not change the key, so the removal still finds where the entity
    // was filed.
    e->items().Array->clear(); // emptied in place, then removed
    e->RemoveItems();
    array.reset();
    EXPECT_FALSE(watch.expired()); // still a key of the index, so never a reused address
}

// The index is built after the entity got its owner, so it must read the group's present members
// and not only wait for events.
TEST(EntityIndex, FilesWhatTheGroupHeldAtCreationAndEmptiesOnReset) {
    TestContext context;
    TestEntity* e = context.CreateEntity();
    e->AddOwner(5);
    auto index = std::make_unique<EntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; });
    auto* byOwner = index.get();
    context.AddEntityIndex(std::move(index));
    EXPECT_TRUE(byOwner->GetEntities(5).Contains(e));

    // Reset empties the index but leaves it registered and watching, so the pointer stays usable
    // and the next entity is filed as before. The old entity pointer must not be used from here
    // on.
    context.Reset();
    EXPECT_TRUE(byOwner->GetEntities(5).Empty());
    TestEntity* again = context.CreateEntity();
    again->AddOwner(5);
    EXPECT_TRUE(byOwner->GetEntities(5).Contains(again));
}

// Every key in one probe run, so a take has to close the run up behind it.
struct OneBucket {
    std::size_t operator()(int) const { return 0; }
};

TEST(FlatHashMap, TakeMovesTheValueOutAndClosesItsProbeRun) {
    for (int taken : {0, 3, 7}) { // first, inner and last of the run
        Platform::Ecs::FlatHashMap<int, std::unique_ptr<int>, OneBucket> map;
        // Each value is ten times its key, so an entry that is moved with the wrong value shows
        // up: key 4 must still give 40 after 3 was taken.
        for (int key = 0; key < 8; ++key) map.Insert(key, std::make_unique<int>(key * 10));
        std::unique_ptr<int> into;
        ASSERT_TRUE(map.Take(taken, into)) << taken;
        ASSERT_NE(into, nullptr) << taken;
        EXPECT_EQ(*into, taken * 10);
        EXPECT_EQ(map.size(), 7u);
        EXPECT_EQ(map.Find(taken), nullptr) << taken;
        // With one shared bucket, a bare gap left at 3 would end a look-up early and hide 4 to 7,
        // although they are still stored. That is why every remaining key is looked up and not
        // just counted.
        for (int key = 0; key < 8; ++key) {
            if (key == taken) continue;
            const std::unique_ptr<int>* found = map.Find(key);
            ASSERT_NE(found, nullptr) << taken << ", key " << key;
            EXPECT_EQ(**found, key * 10);
        }
    }
}

// A failed take returns false and must not touch the target. The empty map is tried first, then
// one that holds a different key; both times the target keeps its 5.
TEST(FlatHashMap, TakingAKeyItLacksLeavesMapAndTargetAsTheyWere) {
    Platform::Ecs::FlatHashMap<int, std::unique_ptr<int>> map;
    auto into = std::make_unique<int>(5);
    EXPECT_FALSE(map.Take(1, into)); // nothing held yet
    map.Insert(2, std::make_unique<int>(20));
    EXPECT_FALSE(map.Take(1, into));
    ASSERT_NE(into, nullptr);
    EXPECT_EQ(*into, 5);
    EXPECT_EQ(map.size(), 1u);
    ASSERT_NE(map.Find(2), nullptr);
    EXPECT_EQ(**map.Find(2), 20);
}

#if VARNHOLT_ASSERTS
// Replacing the owner takes the entity out of the very set the loop is walking. The check that
// throws exists only when asserts are on, hence the surrounding condition.
TEST(EntityIndex, ChangingASetWhileWalkingItIsCaughtInDebugBuilds) {
    Indexed world;
    for (int i = 0; i < 3; ++i) world.context.CreateEntity()->AddOwner(1);
    EXPECT_THROW(
        {
            for (TestEntity* e : world.byOwner->GetEntities(1)) e->ReplaceOwner(2);
        },
        Platform::Exception);
    // Walking a copy is the way.
    for (TestEntity* e : world.byOwner->GetEntities(1).ToVector()) e->ReplaceOwner(2);
    EXPECT_TRUE(world.byOwner->GetEntities(1).Empty());
}
#endif

} // namespace

} // namespace EntityIndexTest
