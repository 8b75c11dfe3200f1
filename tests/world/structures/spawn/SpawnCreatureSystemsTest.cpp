// What a creature takes from the spawn point it was placed at: a target to be angry at and its
// start animation.

#include "SpawnFixture.h"

#include "core/ids/InstanceId.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SeededRandom.h"
#include "world/structures/spawn/SpawnSystems.h"

#include <memory>
#include <optional>
#include <vector>

namespace SpawnTests {
namespace {

using Platform::Vector3;

// One frame's run of a reactive system.
void RunOnce(Platform::Ecs::ReactiveSystem<GameEntity>& system) { system.Execute(); }

// Holds the system under test beside the contexts of the base fixture. A creature and its point
// are tied by name alone: the creature's SpawnPoint text must equal the point's Name.
struct AngryFixture : SpawnFixture {
    StructureEntity& Point(const std::string& name, std::vector<InstanceId> targets) {
        StructureEntity& point = *structures.CreateEntity();
        point.AddName(name);
        point.AddId(Gaming::InstanceIdGenerator::GetNext());
        point.AddAngryTargets(std::make_shared<std::vector<InstanceId>>(std::move(targets)));
        return point;
    }

    // A creature of the population gaining its Npc, as the builders give it.
    GameEntity& Spawned(const std::string& point, const Vector3& position = {}) {
        // The position and the spawn point are set before the Npc is added, so a system woken by
        // the new Npc finds both on the creature.
        GameEntity& creature = Creature(point, position);
        creature.AddNpc(Ecs::Npc::NpcId("Walker"));
        return creature;
    }

    // A target is a creature without a spawn point and without an Npc, so it gets no target of its
    // own.
    InstanceId Target(const Vector3& position) { return Creature({}, position).id().Value; }

    void Run() { RunOnce(system); }

    // Draws from the scripted random of the fixture, so a test has to push the numbers before it
    // calls Run().
    SpawnPointAngryTargetSetAngrySystem system{{game, structures, random}};
};

TEST_F(AngryFixture, BelowAThirdAnyTargetElseTheNearest) {
    const InstanceId near = Target({1.0f, 0.0f, 0.0f});
    const InstanceId far = Target({9.0f, 0.0f, 0.0f});
    // The far target is listed first, so index 0 picks it and a random pick can be told from the
    // nearest one.
    Point("Outdoor.Den", {far, near});

    // 0.2 is below the threshold, so a second draw, the index 0, chooses from the list: the far
    // target.
    random.PushFloat(0.2f);
    random.PushInt(0);
    GameEntity& first = Spawned("Outdoor.Den");
    Run();
    EXPECT_EQ(first.angry().Target, far);

    // 0.33 itself no longer counts as below, so the nearest target is taken. No index is drawn,
    // which the unchanged count of one int call confirms.
    random.PushFloat(0.33f);
    GameEntity& second = Spawned("Outdoor.Den");
    Run();
    EXPECT_EQ(second.angry().Target, near);
    EXPECT_EQ(random.IntCalls(), 1);
}

TEST_F(AngryFixture, TheLaterOfEqualDistancesWinsAndMissingCreaturesAreSkipped) {
    const InstanceId left = Target({-2.0f, 0.0f, 0.0f});
    const InstanceId right = Target({2.0f, 0.0f, 0.0f});
    const InstanceId gone = Gaming::InstanceIdGenerator::GetNext();
    // Left and right are both 2 away from the creature at the origin, so the list order decides.
    // The last id belongs to no creature and must not win by being last.
    Point("Outdoor.Den", {left, right, gone});
    random.PushFloat(0.9f);
    GameEntity& creature = Spawned("Outdoor.Den");
    Run();
    EXPECT_EQ(creature.angry().Target, right);
}

struct CalmCase {
    const char* name;
    // The spawn point's targets; none for a point without the component.
    std::optional<std::vector<bool>> targets;
    bool hasSpawnPoint;
};

class AngryCalmTest : public AngryFixture, public ::testing::WithParamInterface<CalmCase> {};

TEST_P(AngryCalmTest, LeavesTheCreatureCalm) {
    const CalmCase& row = GetParam();
    // The point always starts with an empty list, which the row then replaces or removes.
    StructureEntity& point = Point("Outdoor.Den", {});
    if (row.targets) {
        std::vector<InstanceId> ids;
        // True stands for a living target, false for an id that no creature has.
        for (bool exists : *row.targets) ids.push_back(exists ? Target({}) : Gaming::InstanceIdGenerator::GetNext());
        point.ReplaceAngryTargets(std::make_shared<std::vector<InstanceId>>(ids));
        if (!ids.empty()) random.PushFloat(0.5f);
    } else {
        point.RemoveAngryTargets();
    }
    // With an empty name Creature() adds no SpawnPoint component, so the living target of that row
    // is never reached.
    GameEntity& creature = Spawned(row.hasSpawnPoint ? "Outdoor.Den" : "");
    Run();
    EXPECT_FALSE(creature.hasAngry());
}

INSTANTIATE_TEST_SUITE_P(Calm, AngryCalmTest,
                         ::testing::Values(CalmCase{"NoTargets", std::nullopt, true},
                                           CalmCase{"EmptyTargets", std::vector<bool>{}, true},
                                           CalmCase{"NoTargetLeft", std::vector<bool>{false, false}, true},
                                           CalmCase{"NoSpawnPoint", std::vector<bool>{true}, false}),
                         [](const ::testing::TestParamInfo<CalmCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(AngryFixture, AboutAThirdPickAtRandom) {
    // The fixed seed makes every run draw the same numbers, so the share checked below cannot vary
    // between runs.
    Platform::Engine::SeededRandom seeded(7);
    SpawnPointAngryTargetSetAngrySystem seededSystem{{game, structures, seeded}};
    const InstanceId near = Target({1.0f, 0.0f, 0.0f});
    const InstanceId far = Target({50.0f, 0.0f, 0.0f});
    Point("Outdoor.Den", {near, far});
    // With 3000 creatures about 495 far picks are expected (0.165 of them); the tolerance of 0.03
    // allows roughly 405 to 585.
    constexpr int Creatures = 3000;
    std::vector<GameEntity*> spawned;
    for (int i = 0; i < Creatures; ++i) spawned.push_back(&Spawned("Outdoor.Den"));
    // All creatures are handled in this single run. The fixture's own system is not run, so its
    // scripted random is not asked for numbers.
    RunOnce(seededSystem);
    int farPicks = 0;
    for (GameEntity* creature : spawned) farPicks += creature->angry().Target == far ? 1 : 0;
    // Only a random pick ever takes the far one: half of the third.
    EXPECT_NEAR(static_cast<double>(farPicks) / Creatures, 0.33 / 2, 0.03);
}

TEST_F(SpawnFixture, ACreatureTakesItsSpawnPointsStartAnimation) {
    AddStartLongAnimationFromSpawnPointSystem system{{structures}, game};
    StructureEntity& point = *structures.CreateEntity();
    point.AddName("Outdoor.Bed");
    point.AddStartLongAnimationOnSpawn(Ecs::Humans::Enums::EHumanAnimatorLongAction::Sleeping_2, true);
    StructureEntity& plain = *structures.CreateEntity();
    plain.AddName("Outdoor.Street");

    GameEntity& sleeper = Creature("Outdoor.Bed");
    GameEntity& walker = Creature("Outdoor.Street");
    // This creature names a point that does not exist, while the walker's point exists but has no
    // animation. Both must be left without the component.
    GameEntity& lost = Creature("Outdoor.Nowhere");
    RunOnce(system);
    ASSERT_TRUE(sleeper.hasStartLongAnimationOnSpawn());
    EXPECT_EQ(sleeper.startLongAnimationOnSpawn().Value, Ecs::Humans::Enums::EHumanAnimatorLongAction::Sleeping_2);
    EXPECT_TRUE(sleeper.startLongAnimationOnSpawn().IsLooped);
    EXPECT_FALSE(walker.hasStartLongAnimationOnSpawn());
    EXPECT_FALSE(lost.hasStartLongAnimationOnSpawn());
}

} // namespace
} // namespace SpawnTests
