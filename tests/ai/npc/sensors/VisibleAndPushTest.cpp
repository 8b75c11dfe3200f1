// Which creatures are shown, and crowds pushed apart.

#include "ai/npc/builders/NpcPush.h"
#include "ai/npc/sensors/NpcPushAwaySystems.h"
#include "ai/npc/sensors/NpcVisibleSystems.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace SensorsTests {
namespace {

using Platform::Vector3;

// A scene for the visibility tests. The processor is built on the game reference, and that
// reference on contexts, so the three must stay declared in this order.
struct VisibleWorld {
    GameEntity& Creature(int id, bool active, bool floorActive) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        // The floor id is the same for all creatures made here; only the flag, whether that floor
        // is active, differs between tests.
        entity.AddFloor(InstanceId(100), floorActive);
        entity.isActive(active);
        return entity;
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Npc::NpcVisibleProcessor processor{{game}};
};

// Runs the table below, one new world per row, so that no flag or component carries over from one
// row to the next.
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
    // Read together, the rows give an order of precedence. Always visible wins over everything
    // else. After it, an inactive creature or one hidden for good is not shown, even as a nearest
    // enemy. Last, an inactive floor hides a creature unless the player lists it as a nearest
    // enemy.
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
        // Id 2 is the creature made on the next line. The player has the component in both
        // branches, so a row without a nearest enemy tests an empty list, not a missing one.
        player.AddNearestEnemies(test.nearest ? std::vector<InstanceId>{InstanceId(2)} : std::vector<InstanceId>{});
        GameEntity& creature = world.Creature(2, test.active, test.floorActive);
        creature.isHiddenForever(test.hiddenForever);
        creature.isAlwaysVisible(test.alwaysVisible);
        // Starts from the opposite of the expected result, so a processor that leaves the flag
        // untouched fails in every row.
        creature.isVisible(!test.visible);
        world.processor.Process();
        EXPECT_EQ(creature.isVisible(), test.visible);
    }
}

// The first pass runs with no player in the context, so there is no list of nearest enemies to
// look in; the creature on an inactive floor must still be decided, as not shown.
TEST(NpcVisibleProcessor, LeavesThePlayerAloneAndCopesWithoutOne) {
    VisibleWorld world;
    GameEntity& creature = world.Creature(2, true, false);
    world.processor.Process();
    EXPECT_FALSE(creature.isVisible());

    // By the rules for creatures, an active entity on an active floor would be shown. The flag
    // staying false is therefore the sign that the player was passed over.
    GameEntity& player = world.Creature(1, true, true);
    player.isPlayer(true);
    world.processor.Process();
    EXPECT_FALSE(player.isVisible());
}

// Uses the real processor behind the system, so it covers the whole path from a change of the
// player's list to the creature's visible flag.
TEST(NpcNearestSystem, ACreatureOnAnInactiveFloorShowsWhileANearestEnemy) {
    VisibleWorld world;
    Ecs::Npc::NpcNearestSystem nearest({world.processor}, world.game);
    GameEntity& player = world.Creature(1, true, true);
    player.isPlayer(true);
    GameEntity& creature = world.Creature(2, true, false);
    GameEntity& shown = world.Creature(3, true, false);
    shown.isAlwaysVisible(true);

    // Both creatures stand on an inactive floor. Creature 2 shows because it is listed, creature 3
    // because it is always visible.
    player.AddNearestEnemies({InstanceId(2)});
    nearest.Execute();
    EXPECT_TRUE(creature.isVisible());
    EXPECT_TRUE(shown.isVisible());

    // Emptying the list takes away the only reason creature 2 had to be shown; creature 3 does not
    // depend on the list and stays.
    player.ReplaceNearestEnemies({});
    nearest.Execute();
    EXPECT_FALSE(creature.isVisible());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(player.isVisible());
}

// Takes the place of the real processor where a test asks how often processing is requested. It
// changes no entity, so the count depends on the systems alone.
class CountingProcessor final : public Ecs::Npc::INpcVisibleProcessor {
public:
    void Process() override { ++calls; }
    int calls = 0;
};

// Both systems share one counter that is not reset, so the expected values run on: 0 after the
// player enters the view, 1 after the creatures do, still 1 after a creature's list, 2 after the
// player's.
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

    // Three creatures come into view before a single run, and the count rises by one, not three:
    // the processor works on the whole scene, so one call per run is enough.
    for (int i = 0; i < 3; ++i) game.CreateEntity()->isInCameraFrustum(true);
    inCamera.Execute();
    EXPECT_EQ(processor.calls, 1);

    // Nearest enemies count only on the player.
    game.CreateEntity()->AddNearestEnemies({});
    // The entity that just received a list is not the player, so this run must leave the count at
    // 1.
    nearest.Execute();
    EXPECT_EQ(processor.calls, 1);
    player.AddNearestEnemies({});
    nearest.Execute();
    EXPECT_EQ(processor.calls, 2);
}

// Bodies on the x axis only, so the distance between two of them is the difference of their x, and
// two bodies overlap by the sum of their radii less that distance.
struct PushWorld {
    GameEntity& Body(int id, float x, float force, float radius = 1.0f) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(Vector3{x, 0.0f, 0.0f});
        entity.AddPushForce(force);
        entity.AddPushRadius(radius);
        // Both flags are needed to take part in pushing. A test that wants a body left out clears
        // one of them or sets an excluding flag afterwards.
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

// One push moves both bodies. Radii of 1 and 1 at distance 1 overlap by 1, so the first push moves
// each by 0.25, to -0.25 and 1.25. The distance is now 1.5 and the overlap 0.5, so the second push
// adds 0.125 to each side.
TEST(NpcPushAwaySystem, PushesEachPairBothWaysOnTheMovedPositions) {
    PushWorld world;
    GameEntity& a = world.Body(1, 0.0f, 0.25f);
    GameEntity& b = world.Body(2, 1.0f, 0.25f);
    world.crowd.Execute();
    // a from b by a quarter of the overlap of 1, then b from a by a quarter of what is left (0.5).
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.375f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 1.375f);
}

// With forces of 0.5 the first push moves each body by half the overlap, to -0.5 and 1.5. The
// distance then equals the sum of the radii, 2, so neither the second push of this run nor the
// whole next run moves anything.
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
    // Each action breaks a single condition on a body that otherwise qualifies, so a failure
    // points at the one condition named in the trace.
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
        // The third body makes two in play, so there is a pair to consider. At 20 from a and 19
        // from the excluded body, with radii adding up to 2, it can move neither itself.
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
    // The missing radius counts as 0, so the reach is 1 + 0 and the overlap at distance 0.5 is
    // 0.5. Half of that moves each body by 0.25, which leaves them exactly 1 apart.
    b.RemovePushRadius();
    world.crowd.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.25f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 0.75f);
}

// Two like worlds: one pushed by the system, the other by the plain walk over every ordered pair,
// each pair's push replacing both places at once, as the crowd was pushed before its grid.
struct TwinCrowds {
    // The seed fixes the whole crowd, so a failing case can be repeated from the seed in its
    // trace.
    explicit TwinCrowds(int seed) : random(seed) {}

    // Adds the same body to both worlds in the same step. Equal creation order is what lets
    // ExpectAlike pair the bodies by their place in the group and compare creation indices.
    // Without hasRadius the component is left out, which is a different input from a radius of 0.
    void Body(int id, const Vector3& at, float force, float radius, bool hasRadius = true) {
        for (GameContext* game : {&pushed, &plain}) {
            GameEntity& entity = *game->CreateEntity();
            entity.AddId(InstanceId(id));
            entity.AddPosition(at);
            entity.AddPushForce(force);
            if (hasRadius) entity.AddPushRadius(radius);
            entity.isVisible(true);
            entity.isInCameraFrustum(true);
        }
    }

    // The reference result. It keeps the bodies in group order and visits every ordered pair, so n
    // bodies give n * (n - 1) pushes and each pair is pushed twice, the later time from places
    // already moved. Since each push depends on those before it, the order of the walk is part of
    // the result.
    void PlainPush() {
        std::vector<GameEntity*> bodies;
        for (GameEntity* entity : plain.GetGroup(GameMatcher::PushForce())) {
            if (entity->isDead() || !entity->isVisible() || !entity->isInCameraFrustum() || entity->isExecuted() ||
                entity->isIgnoreNpcPushForce() || !entity->hasPosition())
                continue;
            bodies.push_back(entity);
        }
        if (bodies.size() < 2) return;
        for (GameEntity* agent : bodies) {
            for (GameEntity* other : bodies) {
                if (other->id().Value != agent->id().Value) Ecs::Npc::NpcContextExtensions::Push(*agent, *other);
            }
        }
    }

    // Every coordinate bit for bit (not-a-number ones alike), and who was moved in which order.
    void ExpectAlike(const std::string& where) {
        SCOPED_TRACE(where);
        auto& a = pushed.GetGroup(GameMatcher::PushForce());
        auto& b = plain.GetGroup(GameMatcher::PushForce());
        // A failed ASSERT leaves only this function, not the test that called it, so the caller
        // goes on to its next frame and the collectors below stay uncleared.
        ASSERT_EQ(a.count(), b.count());
        auto ia = a.begin();
        auto ib = b.begin();
        for (int i = 0; i < a.count(); ++i, ++ia, ++ib) {
            ASSERT_EQ((*ia)->hasPosition(), (*ib)->hasPosition()) << i;
            if (!(*ia)->hasPosition()) continue;
            const Vector3 p = (*ia)->position().Vector;
            const Vector3 q = (*ib)->position().Vector;
            // Comparing bits is stricter than comparing floats: 0.0 and -0.0 count as different,
            // and a not-a-number value can match itself, which float equality would refuse.
            for (const auto& [x, y] : {std::pair{p.x, q.x}, std::pair{p.y, q.y}, std::pair{p.z, q.z}})
                ASSERT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y)) << "body " << i;
        }
        // The two worlds hold different entity objects, so pointers cannot be compared; the
        // creation index names the same body in both.
        const auto order = [](const Platform::Ecs::Collector<GameEntity>& collector) {
            std::vector<int> ids;
            for (GameEntity* entity : collector.collectedEntities()) ids.push_back(entity->creationIndex());
            return ids;
        };
        EXPECT_EQ(order(*pushedMoves), order(*plainMoves));
        // Emptied after each comparison, so the next one sees only the moves made since.
        pushedMoves->ClearCollectedEntities();
        plainMoves->ClearCollectedEntities();
    }

    Platform::Engine::SeededRandom random;
    ::Contexts pushedContexts;
    ::Contexts plainContexts;
    GameContext& pushed = pushedContexts.game();
    GameContext& plain = plainContexts.game();
    // Created before any body is added, so no move is missed, and declared after the contexts they
    // watch, so they are destroyed first.
    std::unique_ptr<Platform::Ecs::Collector<GameEntity>> pushedMoves = pushed.CreateCollector(GameMatcher::Position());
    std::unique_ptr<Platform::Ecs::Collector<GameEntity>> plainMoves = plain.CreateCollector(GameMatcher::Position());
    Ecs::Npc::NpcPushAwaySystem crowd{{pushed}};
};

// Runs the system and the plain walk side by side on random crowds and asks for identical results
// after each frame, not merely close ones.
TEST(NpcPushAwaySystem, PushesEveryCrowdAsThePlainWalkOverEveryPairDoes) {
    struct Case {
        const char* name;
        int count;
        float spread; // metres a side
        bool oddOnes; // radii missing or 0, forces 0 and 1, two at one point
        float farOff; // one body this far off (0: none)
    };
    const Case cases[] = {
        {"a crowd at one spot", 60, 3.0f, false, 0.0f},
        {"a crowd at one spot, odd ones among it", 60, 3.0f, true, 0.0f},
        {"spread over a square", 120, 40.0f, true, 0.0f},
        {"a crowd with one far off", 40, 4.0f, true, 1.0e6f},
        {"two", 2, 1.0f, false, 0.0f},
    };
    for (const Case& test : cases) {
        // Two seeds per row give two different crowds of the same kind.
        for (int seed : {3, 11}) {
            SCOPED_TRACE(std::string(test.name) + ", seed " + std::to_string(seed));
            TwinCrowds crowds(seed);
            for (int i = 0; i < test.count; ++i) {
                const float half = test.spread / 2.0f;
                // Values in braces are evaluated from left to right, so x, y and z are drawn in
                // that order and a seed gives the same places everywhere. A spread of 3 puts x and
                // z between -1.5 and 1.5.
                Vector3 at{crowds.random.Range(-half, half), crowds.random.Range(-0.2f, 0.2f),
                           crowds.random.Range(-half, half)};
                // Force and radius are drawn even for bodies that lose them below, so the odd ones
                // do not shift the random numbers of the bodies after them.
                float force = crowds.random.Range(0.1f, 0.6f);
                float radius = crowds.random.Range(0.2f, 0.8f);
                bool hasRadius = true;
                if (test.oddOnes) {
                    // Remainders 0, 5, 7 and 8 stay ordinary. In a crowd of 60, bodies 6, 15, 24,
                    // 33, 42 and 51 land on exactly the same point, where the distance is 0 and
                    // gives no direction to push in.
                    switch (i % 9) {
                    case 1:
                        hasRadius = false;
                        break;
                    case 2:
                        radius = 0.0f;
                        break;
                    case 3:
                        force = 0.0f;
                        break;
                    case 4:
                        force = 1.0f;
                        break;
                    case 6:
                        at = Vector3{0.5f, 0.0f, 0.5f};
                        break;
                    default:
                        break;
                    }
                }
                // Comes after the switch so that the far place wins over any set there. In the
                // crowd of 40 it is body 20, which stretches the area the crowd covers to a
                // million while the rest stay within 4.
                if (test.farOff > 0.0f && i == test.count / 2) at = Vector3{test.farOff, 0.0f, -test.farOff};
                crowds.Body(i + 1, at, force, radius, hasRadius);
            }
            // Places carry over from frame to frame, so later frames start from a crowd that has
            // already been pushed. Both worlds must be pushed before ExpectAlike, which compares
            // them and clears their moves.
            for (int frame = 0; frame < 4; ++frame) {
                crowds.crowd.Execute();
                crowds.PlainPush();
                crowds.ExpectAlike("frame " + std::to_string(frame));
            }
        }
    }
}

// Comparisons with a not-a-number value are false and infinity has no finite cell, so such input
// could easily part the system from the plain walk. No particular outcome is demanded, only the
// same one.
TEST(NpcPushAwaySystem, APlaceOrRadiusThatIsNoNumberIsPushedAsThePlainWalkPushesIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        Vector3 at;
        float radius;
    };
    const Case cases[] = {
        {"a place not a number", {nan, 0.0f, 0.0f}, 0.5f},
        {"a place at infinity", {0.0f, 0.0f, -inf}, 0.5f},
        {"a radius not a number", {0.2f, 0.0f, 0.2f}, nan},
        {"an infinite radius", {0.2f, 0.0f, 0.2f}, inf},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TwinCrowds crowds(5);
        // Neighbours stand about 0.32 apart and their radii add up to 1, so each of the eight
        // overlaps up to three bodies on either side and there is real pushing around the odd one.
        for (int i = 0; i < 8; ++i)
            crowds.Body(i + 1, {0.3f * static_cast<float>(i), 0.0f, 0.1f * static_cast<float>(i)}, 0.5f, 0.5f);
        crowds.Body(9, test.at, 0.5f, test.radius);
        crowds.crowd.Execute();
        crowds.PlainPush();
        crowds.ExpectAlike("the frame");
    }
}

TEST(NpcPushAwaySystem, ACreatureWithoutAPlaceTakesNoPart) {
    PushWorld world;
    GameEntity& a = world.Body(1, 0.0f, 0.5f);
    GameEntity& placeless = world.Body(2, 0.5f, 0.5f);
    GameEntity& b = world.Body(3, 1.0f, 0.5f);
    // Only the position goes; the push force stays, so the entity is still among those with a
    // force and has to be passed over for lack of a place.
    placeless.RemovePosition();
    world.crowd.Execute();
    // The run must not give it a position either. The outer two end at -0.5 and 1.5, just as a
    // pair with nothing between them.
    EXPECT_FALSE(placeless.hasPosition());
    EXPECT_FLOAT_EQ(PushWorld::X(a), -0.5f);
    EXPECT_FLOAT_EQ(PushWorld::X(b), 1.5f);
}

TEST(NpcStructurePushAwayPlayerSystem, AStructureOfForceZeroStaysAndThePlayerGivesWay) {
    PushWorld world;
    GameEntity& structure = world.Body(1, 0.0f, 0.0f);
    structure.isStructure(true);
    // Ignoring creature pushes does not keep a structure from pushing the player.
    structure.isIgnoreNpcPushForce(true);
    // A run with a structure but no player yet must simply do nothing.
    world.structures.Execute();

    GameEntity& player = world.Body(2, 1.0f, 0.5f);
    // The same flag on the player does not spare it from structures. The overlap is 1, and the
    // player's force of 0.5 moves it from 1 to 1.5, while the structure's force of 0 leaves it in
    // place.
    player.isIgnoreNpcPushForce(true);
    player.isPlayer(true);
    world.structures.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(structure), 0.0f);
    EXPECT_FLOAT_EQ(PushWorld::X(player), 1.5f);

    // Puts the player back into the overlap, so that it would be pushed again if the structure off
    // camera still counted.
    player.ReplacePosition(Vector3{1.0f, 0.0f, 0.0f});
    structure.isInCameraFrustum(false);
    world.structures.Execute();
    EXPECT_FLOAT_EQ(PushWorld::X(player), 1.0f);
}

} // namespace
} // namespace SensorsTests
