// The City played through its gameplay composition: its shelves get the actions of their sets from
// the actions table, placed on the walkable mesh unless they are used from around, and take their
// room's Active flag 100 ms later; its door records the rooms it joins.

#include "CityFixture.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/nav/ActiveNavigation.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/plan/StructureTransforms.h"

#include <gtest/gtest.h>

namespace StructuresTest {
namespace {

struct CityActions : CityGame {
    CityActions() : CityGame(true) {}
};

TEST_F(CityActions, ShelvesGetTheirSetsActionsPlacedAndActiveAHundredMillisecondsLater) {
    ASSERT_TRUE(Loaded());
    auto& actions = manager->Resolve<ActionsContext>();
    const auto& database = manager->Resolve<Ecs::Structures::ActionsDatabase>();
    auto& navigation = manager->Resolve<Extensions::NavGraphPathExtensions>();
    auto& active = manager->Resolve<Platform::Nav::ActiveNavigation>();
    // Past the activation's 100 ms of real time.
    engine.loop.RunFrames(10);

    for (const char* name : {"Outdoor.Dumpster", "Outdoor.Mailbox", "Bar.Ground.Counter"}) {
        SCOPED_TRACE(name);
        StructureEntity& shelf = Structure(name);
        ASSERT_TRUE(shelf.hasActionId());
        const auto& set = database.GetAction(shelf.actionId().Value, Ecs::Structures::EOwnerType::Structure);
        const auto made = GetEntitiesWithActionTarget(actions, shelf.id().Value).ToVector();
        ASSERT_EQ(made.size(), set.Actions.size());
        ASSERT_TRUE(shelf.hasParent());
        const StructureEntity* parent = GetEntityWithId(manager->Resolve<StructureContext>(), shelf.parent().Id);
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(shelf.isActive(), parent->isActive());
        const Platform::Vector3 point = Ecs::Structures::TransformPoint(
            shelf.matrix().Value, shelf.hasOffset() ? shelf.offset().Vector : Platform::Vector3{});
        const Platform::Vector3 expected =
            shelf.hasActionRadius() ? point : navigation.ClosestPointOnNavmesh(active.Service(), point);
        for (const ActionsEntity* action : made) {
            SCOPED_TRACE(action->name().Value);
            EXPECT_EQ(action->name().Value.rfind(std::string(name) + "#", 0), 0U);
            EXPECT_EQ(action->isActive(), parent->isActive());
            EXPECT_NEAR(action->position().Vector.x, expected.x, 1e-4f);
            EXPECT_NEAR(action->position().Vector.y, expected.y, 1e-4f);
            EXPECT_NEAR(action->position().Vector.z, expected.z, 1e-4f);
        }
    }
    EXPECT_TRUE(Structure("Outdoor.Dumpster").isActive());
    // The bar's door names no rooms in the plan: its passage joins none, and no side offers actions.
    StructureEntity& door = Structure("Bar.Ground.Entrance");
    ASSERT_TRUE(door.hasPassage());
    EXPECT_EQ(door.passage().From, InstanceId::None());
    EXPECT_EQ(door.passage().To, InstanceId::None());
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Exception), 0u);
}

} // namespace
} // namespace StructuresTest
