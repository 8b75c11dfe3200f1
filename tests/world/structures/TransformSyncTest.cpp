// Transform sync: a moved structure's matrix, a damageable structure following its Game entity, and
// a moved NPC place sending its creature there.

#include "StructureFixture.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/plan/UpdateStructureComponents.h"
#include "world/structures/signals/TransformSync.h"

namespace StructuresTest {
namespace {

struct TransformSync : StructureFixture {
    // Each of the three contexts outside the structures gets its indices here, before any test
    // adds an entity to it.
    TransformSync() {
        game.InitializeEntityIndices();
        actionsContext.InitializeEntityIndices();
        commands.InitializeEntityIndices();
    }

    // Makes a structure by hand with a fresh id and no scene object. The matrix starts as the
    // identity, so that a test can tell whether a system has written it.
    StructureEntity& Structure(EStructureType type, const Platform::Vector3& position, float angle) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddStructure(type);
        entity.AddPosition(position);
        entity.AddRotation(angle);
        entity.AddMatrix(Platform::Matrix4x4::Identity());
        return entity;
    }

    GameContext game;
    ActionsContext actionsContext;
    CommandContext commands;
    // The path extensions take the active navigation, and the transform system takes both together
    // with the actions, so these members must stay in this order.
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    OnTransformChangedSystem transforms{{actionsContext, navigation, active}, structures};
};

TEST_F(TransformSync, AStructureWithoutASceneObjectGetsTranslationTimesYaw) {
    StructureEntity& entity = Structure(EStructureType::Props, {1.0f, 0.0f, 2.0f}, 90.0f);
    RunOnce(transforms);
    // The yaw of 90 degrees turns (0, 0, 1) into (1, 0, 0), and the translation by (1, 0, 2) then
    // gives (2, 0, 2). With the two factors swapped the point would be moved first and then
    // turned, ending at (3, 0, -1).
    const Platform::Vector3 moved = TransformPoint(entity.matrix().Value, {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(moved.x, 2.0f, 1e-5f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.z, 2.0f, 1e-5f);
}

TEST_F(TransformSync, AStructureWithASceneObjectTakesTheObjectsMatrixAndAPassageKeepsItsOwn) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Crate");
    object.LocalPosition({4.0f, 0.0f, 0.0f});
    object.LocalScale({2.0f, 2.0f, 2.0f});
    auto& behaviour = object.AddBehaviour<StructureBehaviour>(EStructureType::Props);
    // The entity's own position is zero while the object sits at x = 4 with scale 2. The point (1,
    // 0, 0) thus lands at 1 * 2 + 4 = 6 only through the object's matrix; the entity's own values
    // would leave it at 1.
    StructureEntity& crate = Structure(EStructureType::Props, {}, 0.0f);
    crate.AddBehaviour(object.GetBehaviourRef(behaviour));
    StructureEntity& passage = Structure(EStructureType::Passage, {7.0f, 0.0f, 0.0f}, 0.0f);
    passage.AddPassage(InstanceId(1), InstanceId(2));
    // A real move after creation. The matrix must still be the identity afterwards, because
    // passages are left out of the recalculation.
    passage.ReplacePosition({9.0f, 0.0f, 0.0f});
    RunOnce(transforms);
    const Platform::Vector3 moved = TransformPoint(crate.matrix().Value, {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(moved.x, 6.0f, 1e-5f);
    EXPECT_EQ(passage.matrix().Value, Platform::Matrix4x4::Identity());
}

TEST_F(TransformSync, AStructureFollowsItsGameEntity) {
    OnSynchronizationStructureSystem system({actionsContext, structures, navigation, active}, game);
    StructureEntity& barrel = Structure(EStructureType::DamagableObject, {}, 0.0f);
    GameEntity& body = *game.CreateEntity();
    // The shared id is what joins the two: the body in the Game context stands for the barrel in
    // the structures.
    body.AddId(barrel.id().Value);
    body.isStructure(true);
    body.AddPosition({3.0f, 0.0f, 4.0f});
    body.AddRotation(45.0f);
    // Its fresh id belongs to no structure, so the run also has to get past a Game entity that has
    // nothing to follow it.
    GameEntity& other = *game.CreateEntity(); // no Structure flag
    other.AddId(Gaming::InstanceIdGenerator::GetNext());
    other.AddPosition({});
    other.AddRotation(0.0f);
    RunOnce(system);
    // Compared exactly, as position and angle are copied over without any arithmetic.
    EXPECT_EQ(barrel.position().Vector, (Platform::Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(barrel.rotation().Angle, 45.0f);
    // The next frame's transform run gives it the matching matrix.
    RunOnce(transforms);
    // Row 0, column 3 holds the translation along x.
    EXPECT_NEAR(barrel.matrix().Value(0, 3), 3.0f, 1e-5f);
}

TEST_F(TransformSync, AMovedNpcPlaceSendsItsCreatureOnlyWhenThereIsOne) {
    // The place and its creature are matched by name. Three structures have changed but one
    // command is expected: Nobody has no creature, and the box is of another type, although its
    // name begins like the trader's.
    SynchronizeGameTransformSystem system({game, commands}, structures);
    StructureEntity& place = Structure(EStructureType::NpcPosition, {5.0f, 0.0f, 1.0f}, 180.0f);
    place.AddName("Outdoor.Trader");
    StructureEntity& lonely = Structure(EStructureType::NpcPosition, {}, 0.0f);
    lonely.AddName("Outdoor.Nobody");
    Structure(EStructureType::Props, {}, 0.0f).AddName("Outdoor.Trader.Box");
    GameEntity& trader = *game.CreateEntity();
    trader.AddId(Gaming::InstanceIdGenerator::GetNext());
    trader.AddName("Outdoor.Trader");
    RunOnce(system);
    // Stops the test here if there is no command, since the next line takes the first one.
    ASSERT_EQ(commands.count(), 1u);
    CommandEntity& command = *commands.GetEntities().front();
    // The command belongs to the creature, while its target position and angle are those of the
    // place.
    EXPECT_EQ(command.owner().Id, trader.id().Value);
    EXPECT_EQ(command.interactAction().Type, ::Plan::EActionType::Goto);
    EXPECT_EQ(command.position().Vector, (Platform::Vector3{5.0f, 0.0f, 1.0f}));
    EXPECT_EQ(command.rotation().Angle, 180.0f);
    EXPECT_TRUE(command.hasId());
    // The command gets an id of its own; the creature is named only as the owner.
    EXPECT_NE(command.id().Value, trader.id().Value);
}

TEST_F(TransformSync, AnAttachedSceneObjectReplaysPositionAndRotation) {
    UpdateStructureEntitiesCommand command;
    // Holds a pointer to the command, so the command is declared first and outlives both the
    // strategy and the system.
    UpdateStructureComponentsStrategy strategy({&command});
    UpdateStructureComponentsAfterInitializePrefabSystem system({strategy}, structures);
    StructureEntity& entity = Structure(EStructureType::Props, {1.0f, 0.0f, 2.0f}, 90.0f);
    // Works off the changes made by creating the entity, so that a later run has only what happens
    // from here on.
    RunOnce(transforms);
    entity.ReplaceMatrix(Platform::Matrix4x4::Identity());
    Platform::Engine::SceneObject& object = scene.CreateObject("Crate");
    // Attaching the behaviour is the event the update system waits for.
    entity.AddBehaviour(object.GetBehaviourRef(object.AddBehaviour<StructureBehaviour>(EStructureType::Props)));
    // The replay has to run before the transforms: it marks position and rotation as changed
    // again, and the transform run then acts on that.
    RunOnce(system);
    RunOnce(transforms);
    // The object sits at the origin, so the replayed change gave the object's matrix.
    EXPECT_NEAR(entity.matrix().Value(0, 3), 0.0f, 1e-5f);
    EXPECT_NEAR(entity.matrix().Value(3, 3), 1.0f, 1e-5f);
    // The replay sets the same values again, so the entity keeps its own position even though the
    // object sits elsewhere.
    EXPECT_EQ(entity.position().Vector, (Platform::Vector3{1.0f, 0.0f, 2.0f}));
}

} // namespace
} // namespace StructuresTest
