/*
 * Misuses the entity list, the flat hash map and the component reads, and expects the process to
 * die with a message that names the misuse. The tests share one fixture, which skips them when the
 * checks are compiled out, as there would be no defined stop to expect. The messages quote entity
 * names, so the order in which a test creates its entities matters.
 */
#include "support/ecs/TestContext.h"

#include "platform/core/Assert.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/FlatHashMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace PreconditionTest {
namespace {

using namespace TestEcs;

// Each of these is undefined behaviour when unchecked; Debug and sanitizer builds stop there.
class Precondition : public testing::Test {
protected:
    void SetUp() override {
        if (!VARNHOLT_ASSERTS) GTEST_SKIP() << "checks are compiled out in this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    TestContext context;
};

TEST_F(Precondition, EntityListRefusesToRemoveANonMemberOrAddAMemberTwice) {
    Platform::Ecs::EntityList list;
    TestEntity* member = context.CreateEntity();
    TestEntity* stranger = context.CreateEntity();
    list.Add(member);
    EXPECT_DEATH(list.Remove(stranger), "Removing Entity_1.* from an entity list it is not in");
    EXPECT_DEATH(list.Add(member), "Adding Entity_0.* to an entity list it is in already");
    // A death statement runs in a child process, so the list here still holds the member once and
    // this removal is valid.
    list.Remove(member);
    EXPECT_DEATH(list.Remove(member), "not in");
}

TEST_F(Precondition, FlatHashMapRefusesADuplicateKey) {
    Platform::Ecs::FlatHashMap<int, int> map;
    for (int key = 0; key < 40; ++key) map.Insert(key, key); // past a growth
    EXPECT_DEATH(map.Insert(17, 0), "Inserting a key that the flat hash map holds already");
    // With the key erased the insert is legal again, and the lookup must give the new value 1, not
    // the old 17.
    ASSERT_TRUE(map.Erase(17));
    map.Insert(17, 1);
    EXPECT_THAT(map.Find(17), ::testing::Pointee(1));
}

TEST_F(Precondition, UncheckedComponentSlotReadsStayInRange) {
    TestEntity* entity = context.CreateEntity();
    context.CreateEntity()->AddPosition(1, 1); // the neighbour whose slots an overrun would read
    // The valid indices are 0 to 4, so the total, 5, is the first one past the end.
    const int beyond[] = {Index::TotalComponents};
    EXPECT_DEATH((void)entity->HasComponent(Index::TotalComponents), "Component index 5 is out of range");
    EXPECT_DEATH((void)entity->TryGetComponent(-1), "Component index -1 is out of range");
    EXPECT_DEATH((void)entity->HasComponents(beyond), "out of range");
    EXPECT_DEATH((void)entity->HasAnyComponent(beyond), "out of range");
}

} // namespace

} // namespace PreconditionTest
