// Which creatures are shown, and crowds pushed apart.

#include "ai/npc/sensors/NpcPushAwaySystems.h"
#include "ai/npc/sensors/NpcVisibleSystems.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace SensorsTests {
namespace {

using Platform::Vector3;

struct VisibleWorld {
    GameEntity& Creature(int id, bool active, bool floorActive) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddFloor(InstanceId(100), floorActive);
        entity.isActive(active);
        return entity;
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Npc::NpcVisibleProcessor processor{{game}};
};

TEST(NpcVisibleProcessor, DecidesWhoIsShown) {
    struct Case {
        const char* name;
        bool active;
        bool floorActive;
        bool nearest;
        bool hiddenForever;
        bool alwaysVisible;
        bool visible;
    };
    const Case cases[] = {
        {"active on an active floor", true, true, false, false, false, true},
        {"hidden for good", true, true, false, true, false, false},
        {"hidden for good, always visible", true, true, false, true, true, true},
        {"on an inactive floor", true, false, false, false, false, false},
        {"on an inactive floor, always visible", true, false, false, false, true, true},
        {"on an inactive floor, a nearest enemy", true, false, true, false, false, true},
        {"on an inactive floor, a nearest enemy hidden for good", true, false, true, true, false, false},
        {"inactive", false, true, true, false, false, false},
        {"inactive, always visible", false, true, false, false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        VisibleWorld world;
        GameEntity& player = *world.game.CreateEntity();
        player.isPlayer(true);
        player.AddNearestEnemies(test.nearest ? std::vector<InstanceId>{InstanceId(2)} : std::vector<InstanceId>{});
        GameEntity& creature = world.Creature(2, test.active, test.floorActive);
        creature.isHiddenForever(test.hiddenForever);
        creature.isAlwaysVisible(test.alwaysVisible);
        creature.isVisible(!test.visible);
        world.processor.Process();
        EXPECT_EQ(creature.isVisible(), test.visible);
    }
}

TEST(NpcVisibleProcessor, LeavesThePlayerAloneAndCopesWithoutOne) {
    VisibleWorld world;
    GameEntity& creature = world.Creature(2, true, false);
    world.processor.Process();
    EXPECT_FALSE(creature.isVisible());

    GameEntity& player = world.Creature(1, true, true);
    player.isPlayer(true);
    world.processor.Process();
    EXPECT_FALSE(player.isVisible());
}

TEST(NpcNearestSystem, ACreatureOnAnInactiveFloorShowsWhileANearestEnemy) {
    VisibleWorld world;
    Ecs::Npc::NpcNearestSystem nearest({world.processor}, world.game);
    GameEntity& player = world.Creature(1, true, true);
    player.isPlayer(true);
    GameEntity& creature = world.Creature(2, true, false);
    GameEntity& shown = world.Creature(3, true, false);
    shown.isAlwaysVisible(true);

    player.AddNearestEnemies({InstanceId(2)});
    nearest.Execute();
    EXPECT_TRUE(creature.isVisible());
    EXPECT_TRUE(shown.isVisible());

    player.ReplaceNearestEnemies({});
    nearest.Execute();
    EXPECT_FALSE(creature.isVisible());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(player.isVisible());
}

class CountingProcessor final : public Ecs::Npc::INpcVisibleProcessor {
public:
    void Process() override { ++calls; }
    int calls = 0;
};

TEST(NpcInCameraSystem, ProcessesOnceForCreaturesComingIntoViewNotForThePlayer) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    CountingProcessor processor;
    Ecs::Npc::NpcInCameraSystem inCamera({processor}, game);
    Ecs::Npc::NpcNearestSystem nearest({processor}, game);
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);

    player.isInCameraFrustum(true);
    inCamera.Execute();
    EXPECT_EQ(processor.calls, 0);

    for (int i = 0; i < 3; ++i) game.CreateEntity()->isInCameraFrustum(true);
    inCamera.Execute();
    EXPECT_EQ(processor.calls, 1);

    // Nearest enemies count only on the player.
    game.CreateEntity()->AddNearestEnemies({});
    nearest.Execute();
    EXPECT_EQ(processor.calls, 1);
    player.AddNearestEnemies({});
    nearest.Execute();
    EXPECT_EQ(processor.calls, 2);
}

struct PushWorld {
    GameEntity& Body(int id, float x, float force, float radius = 1.0f) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(Vector3{x, 0.0f, 0.0f});
        entity.AddPushForce(force);
        entity.AddPushRadius(radius);
        entity.isVisible(true);
        entity.isInCameraFrustum(true);
        return entity;
    }
    static float X(const GameEntity& entity) { return entity.position().Vector.x; }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Npc::NpcPushAwaySystem crowd{{game}};
    Ecs::Npc::NpcStructurePushAwayPlayerSystem structures{{game}};
};

TEST(NpcPushAwaySystem, PushesEachPairBothWaysOnTheMovedPositions) {
    PushWorld world;
    GameEntity& a = world.Body(1, 0.0f, 0.25f);
    GameEntity& b = world.Body(2, 1.0f, 0.25f);
    world.crowd.Execute();
    // a from b by a quarter of the overlap of 1, then b from a by a quarter of what is left (0.5).
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.375f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 1.375f);
}

TEST(NpcPushAwaySystem, HalfForcesCloseTheOverlapAndTouchingNeverPushes) {
    PushWorld world;
    GameEntity& a = world.Body(1, 0.0f, 0.5f);
    GameEntity& b = world.Body(2, 1.0f, 0.5f);
    world.crowd.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.5f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 1.5f);
    world.crowd.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.5f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 1.5f);
}

TEST(NpcPushAwaySystem, CreaturesOutOfPlayNeitherPushNorArePushed) {
    const std::pair<const char*, std::function<void(GameEntity&)>> cases[] = {
        {"dead", [](GameEntity& e) { e.isDead(true); }},
        {"not shown", [](GameEntity& e) { e.isVisible(false); }},
        {"off camera", [](GameEntity& e) { e.isInCameraFrustum(false); }},
        {"executed", [](GameEntity& e) { e.isExecuted(true); }},
        {"ignoring pushes", [](GameEntity& e) { e.isIgnoreNpcPushForce(true); }},
    };
    for (const auto& [name, exclude] : cases) {
        SCOPED_TRACE(name);
        PushWorld world;
        GameEntity& a = world.Body(1, 0.0f, 0.5f);
        GameEntity& out = world.Body(2, 1.0f, 0.5f);
        exclude(out);
        // Alone in play, a does nothing; with a far-off partner it still leaves the excluded one be.
        world.crowd.Execute();
        EXPECT_FLOAT_EQ(PushWorld::X(a), 0.0f);
        EXPECT_FLOAT_EQ(PushWorld::X(out), 1.0f);
        world.Body(3, 20.0f, 0.5f);
        world.crowd.Execute();
        EXPECT_FLOAT_EQ(PushWorld::X(a), 0.0f);
        EXPECT_FLOAT_EQ(PushWorld::X(out), 1.0f);
    }
}

TEST(NpcPushAwaySystem, AForceWithoutARadiusPushesFromTheCentre) {
    // A creature whose push force came back from its NPC row has no radius of its own.
    PushWorld world;
    GameEntity& a = world.Body(1, 0.0f, 0.5f);
    GameEntity& b = world.Body(2, 0.5f, 0.5f);
    b.RemovePushRadius();
    world.crowd.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.25f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 0.75f);
}

TEST(NpcStructurePushAwayPlayerSystem, AStructureOfForceZeroStaysAndThePlayerGivesWay) {
    PushWorld world;
    GameEntity& structure = world.Body(1, 0.0f, 0.0f);
    structure.isStructure(true);
    // Ignoring creature pushes does not keep a structure from pushing the player.
    structure.isIgnoreNpcPushForce(true);
    world.structures.Execute();

    GameEntity& player = world.Body(2, 1.0f, 0.5f);
    player.isIgnoreNpcPushForce(true);
    player.isPlayer(true);
    world.structures.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(structure), 0.0f);
    EXPECT_FLOAT_EQ(PushWorld::X(player), 1.5f);

    player.ReplacePosition(Vector3{1.0f, 0.0f, 0.0f});
    structure.isInCameraFrustum(false);
    world.structures.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(player), 1.0f);
}

} // namespace
} // namespace SensorsTests
