/*
 * Checks what an entity does through its life inside a context: numbering, adding, replacing and
 * removing components, retaining, destroying, reuse and printing. Each test builds its own
 * context, so pools, groups and indexes start empty and no test depends on another. Changes go
 * through the entity, and their effects are read back from the entity itself, from its events or a
 * group's, from component reference counts, and from the context's pool and entity counters.
 * Entity pointers stay usable after a destroy because the context keeps the object for reuse.
 */
#include "support/ecs/TestContext.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EntityTest {
namespace {

using namespace TestEcs;
using Platform::Exception;

TEST(Entity, CreationIndexCountsUpFromTheStartIndex) {
    // The second argument is the index the first entity gets, not the last one used: 7, then 8.
    Platform::Ecs::Context<TestEntity> context(Index::TotalComponents, 7, TestContextInfo());
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 7);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 8);
}

TEST(Entity, MisusedComponentOperationsThrowWithHints) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1, 2);

    // The cases share one entity that holds only Position, so adding Position again is the
    // duplicate, while Name and Owner are the absent ones. TotalComponents is 5 here, one past the
    // last valid index.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* messageStart;
    } cases[] = {
        {"add twice", [&] { entity->AddPosition(3, 4); }, "Cannot add component 'Position'"},
        {"remove absent", [&] { entity->RemoveName(); }, "Cannot remove component 'Name'"},
        {"get absent", [&] { entity->GetComponent(Index::Owner); }, "Cannot get component 'Owner'"},
        {"index out of range", [&] { entity->GetComponent(Index::TotalComponents); },
         "Component index 5 is out of range"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const Exception& e) {
            // With a start position of 0, rfind can match only at the beginning: 0 means the
            // message has this prefix, anything else fails.
            EXPECT_EQ(e.Message().rfind(c.messageStart, 0), 0u) << c.what << ": " << e.Message();
            // Every misuse must carry a hint except the out-of-range index, which may leave it
            // empty.
            EXPECT_FALSE(e.Hint().empty() && std::string(c.what) != "index out of range") << c.what;
        }
    }
    EXPECT_EQ(entity->position().X, 1); // the failed add changed nothing
}

TEST(Entity, ReplaceAddsWhenAbsentAndAssignsInPlaceWhenHeldAlone) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    int added = 0, replaced = 0;
    entity->OnComponentAdded().Subscribe([&](auto*, int, auto*) { ++added; });
    // Previous and next are the same object because the new values are written into the one
    // already held, so a subscriber can't read the old values here.
    entity->OnComponentReplaced().Subscribe([&](auto*, int, IComponent* previous, IComponent* next) {
        EXPECT_EQ(previous, next);
        ++replaced;
    });

    entity->ReplacePosition(1, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(replaced, 0);
    // Taken after the first replace, which acted as an add; before it there was no component to
    // fetch.
    IComponent* first = entity->GetComponent(Index::Position);
    entity->ReplacePosition(2, 3);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(entity->position().X, 2);
    EXPECT_EQ(entity->position().Y, 3);
    EXPECT_EQ(entity->GetComponent(Index::Position), first);
    EXPECT_EQ(context.GetComponentPool(Index::Position).FreeCount(), 0u); // nothing made, nothing back
}

// A component another entity holds too, or one a primary index has to compare old and new keys
// of, is swapped for a new object: the other holder keeps its values, a refused key changes
// nothing.
TEST(Entity, ReplaceSwapsObjectsWhenSharedOrGuarded) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->AddName("shared");
    // Adds the very object a holds, not a copy, which makes it shared.
    b->AddComponent(Index::Name, a->GetComponent(Index::Name));
    IComponent* shared = a->GetComponent(Index::Name);
    a->ReplaceName("own");
    EXPECT_EQ(a->name().Value, "own");
    EXPECT_EQ(b->name().Value, "shared");
    EXPECT_EQ(b->GetComponent(Index::Name), shared);
    // Only b's reference is left, since a let go of the object when it was swapped.
    EXPECT_EQ(shared->refCount(), 1);

    // From here on a replace of Owner needs the old and new key side by side, so it swaps objects
    // even though no other entity shares them.
    context.AddEntityIndex(std::make_unique<Platform::Ecs::PrimaryEntityIndex<TestEntity, int>>(
        "Owner", context.GetGroup(Only(Index::Owner)),
        [](TestEntity*, IComponent* c) { return static_cast<OwnerComponent*>(c)->Id; }));
    a->AddOwner(1);
    b->AddOwner(2);
    IComponent* guarded = a->GetComponent(Index::Owner);
    // Key 2 belongs to b, so the replace is refused and a must still hold 1.
    EXPECT_THROW(a->ReplaceOwner(2), Platform::Exception);
    EXPECT_EQ(a->owner().Id, 1);
    a->ReplaceOwner(3);
    EXPECT_NE(a->GetComponent(Index::Owner), guarded);
    EXPECT_EQ(a->owner().Id, 3);
}

TEST(Entity, ReplaceWithItselfNotifiesAndDoesNotPool) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1, 1);
    // The group is fetched and subscribed to after the add, so joining it leaves no entry in
    // events.
    auto& group = context.GetGroup(Only(Index::Position));
    std::vector<std::string> events;
    group.OnEntityRemoved.Subscribe([&](auto&, auto*, int, IComponent* c) {
        events.push_back("removed " + std::to_string(static_cast<PositionComponent*>(c)->X));
    });
    group.OnEntityAdded.Subscribe([&](auto&, auto*, int, IComponent* c) {
        events.push_back("added " + std::to_string(static_cast<PositionComponent*>(c)->X));
    });
    group.OnEntityUpdated.Subscribe([&](auto&, auto*, int, IComponent* p, IComponent* n) {
        events.push_back(p == n ? "updated same" : "updated other");
    });

    IComponent* held = entity->GetComponent(Index::Position);
    entity->position().X = 5; // changed in place, then announced
    entity->ReplaceComponent(Index::Position, held);

    EXPECT_EQ(events, (std::vector<std::string>{"updated same"})); // a member stays a member
    EXPECT_EQ(entity->GetComponent(Index::Position), held);
    // Passing in the held object must neither gain a reference nor drop the only one, which would
    // send a component still in use to the pool.
    EXPECT_EQ(held->refCount(), 1);
    EXPECT_EQ(context.GetComponentPool(Index::Position).FreeCount(), 0u);
}

TEST(Entity, DestroyRemovesEachComponentWithNotificationThenDisables) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(3, 4);
    entity->AddName("rat");
    std::vector<std::string> log;
    entity->OnComponentRemoved().Subscribe([&](Platform::Ecs::Entity* e, int index, IComponent* c) {
        // The enabled state is read inside the handler, which shows that removals are announced
        // while the entity is still enabled.
        log.push_back(std::to_string(index) + ":" + c->ToString("") + (e->isEnabled() ? " enabled" : " disabled"));
    });
    entity->OnDestroyEntity().Subscribe([&](Platform::Ecs::Entity* e) {
        log.push_back(std::string("destroyed ") + std::to_string(e->componentCount()));
    });

    entity->Destroy();

    // Components go in index order, Position at 0 before Name at 1, and the destroy event comes
    // last, when the count is already 0.
    EXPECT_EQ(log, (std::vector<std::string>{"0:Position(3, 4) enabled", "1:rat enabled", "destroyed 0"}));
    EXPECT_FALSE(entity->isEnabled());
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    EXPECT_THROW(entity->AddPosition(1, 1), Exception);
    EXPECT_THROW(entity->Destroy(), Exception);
}

TEST(Entity, RetainAndReleaseAreCheckedPerOwner) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    Platform::Ecs::EntityOwner ownerA("A"), ownerB("B");
    entity->Retain(&ownerA);
    EXPECT_THROW(entity->Retain(&ownerA), Exception);
    EXPECT_THROW(entity->Release(&ownerB), Exception);
    // Neither refused call above may alter the count.
    EXPECT_EQ(entity->retainCount(), 2); // the context and ownerA

    // Destroying drops the context's own hold, but ownerA's remains, so the entity waits as
    // retained and can't be handed out again until that last release.
    entity->Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_EQ(context.reusableEntitiesCount(), 0);
    entity->Release(&ownerA);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.reusableEntitiesCount(), 1);
    EXPECT_EQ(context.CreateEntity(), entity); // the object is reused
}

TEST(Entity, PrintsItsComponentsDisplayTexts) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddName("Player");
    entity->AddOwner(3);
    entity->isDead(true);
    // A component's text may be its value (Player) or just its name: Owner prints without its 3.
    // The 0 is the creation index.
    EXPECT_EQ(entity->ToString(), "Entity_0(Player, Owner, Dead)");
}

TEST(Entity, FlagsShareOneObjectThatIsNeverPooled) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->isDead(true);
    a->isDead(true); // setting twice adds once
    b->isDead(true);
    EXPECT_EQ(a->GetComponent(Index::Dead), b->GetComponent(Index::Dead));
    // The flag is dropped in both ways, by the setter and by a destroy, and neither may put the
    // shared object in the pool.
    a->isDead(false);
    b->Destroy();
    EXPECT_EQ(context.GetComponentPool(Index::Dead).FreeCount(), 0u);
    EXPECT_FALSE(a->isDead());
}

} // namespace

} // namespace EntityTest
