// The convoy's cages at work: which creature a shown cage takes and when, what the capture writes,
// the health bars of caged creatures, and the spawns' teams from the NPC table.

#include "progression/incidents/ConvoyCages.h"

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/NpcDatabase.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "platform/core/Exception.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ConvoyCagesTest {
namespace {

using namespace Ecs::Incidents;

Ecs::Npc::NpcId Kind(const std::string& value) { return Ecs::Npc::NpcId(value); }

// Adds up the increments by key, starting from zero. The tests can thus tell one capture from a
// repeated one, and an untouched map from a counted key.
struct Statistics final : Support::Analytics::NullStatistics {
    void IncrementValue(const std::string& key, double value) override { counted[key] += value; }
    std::map<std::string, double> counted;
};

struct CageScene {
    // The cage starts open, empty and visible, ready to take a creature. The counter gives each
    // one its own name: the first is "Outdoor.Cage1", the second "Outdoor.Cage2".
    StructureEntity& Cage(const std::string& kind, Platform::Vector3 position, float radius = 2.0f) {
        StructureEntity& cage = *contexts.structure().CreateEntity();
        cage.AddName("Outdoor.Cage" + std::to_string(++cages));
        cage.AddId(Gaming::InstanceIdGenerator::GetNext());
        cage.AddCapturedNpc(Kind(kind));
        cage.AddRadius(radius);
        cage.AddPosition(position);
        // Zero is the open state; a capture makes the signal active, and a test can shut the cage
        // itself by setting 1.0.
        cage.AddSignal(0.0);
        cage.isVisible(true);
        return cage;
    }

    // A creature of that kind with its world-space health bar shown.
    GameEntity& Creature(const std::string& kind, Platform::Vector3 position) {
        GameEntity& creature = *contexts.game().CreateEntity();
        creature.AddId(Gaming::InstanceIdGenerator::GetNext());
        creature.AddNpc(Kind(kind));
        creature.AddPosition(position);
        WorldCanvasEntity& bar = *contexts.worldCanvas().CreateEntity();
        // The bar is tied to its creature by instance id alone, the key by which BarOf finds it
        // again.
        bar.AddOwner(creature.id().Value);
        bar.AddElementType(Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar);
        bar.isVisible(true);
        return creature;
    }

    // Only for creatures that have a bar, such as those made by Creature: the search result is
    // dereferenced unchecked.
    WorldCanvasEntity& BarOf(const GameEntity& creature) {
        return *Ecs::WorldCanvas::WorldCanvasExtensions::FindWithOwner(contexts.worldCanvas(), creature.id().Value,
                                                                       Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar);
    }
    bool BarShown(const GameEntity& creature) { return BarOf(creature).isVisible(); }

    // Checks the capturer's id as well as the captured state, so a creature held by a neighbouring
    // cage does not pass for this one's.
    static bool Caged(const GameEntity& creature, const StructureEntity& cage) {
        return Ecs::Games::GameContextExtensions::IsCaptured(creature) && creature.hasCapturer() &&
               creature.capturer().Id == cage.id().Value;
    }

    ::Contexts contexts;
    Statistics statistics;
    CageNpcEnterSystem enter{contexts.structure(), contexts.game(), contexts.worldCanvas(), statistics};
    int cages = 0;
};

TEST(ConvoyCagesTest, AShownCageTakesTheFirstCreatureOfItsKindWithinItsRadius) {
    CageScene scene;
    StructureEntity& cage = scene.Cage("Runner", {0, 0, 0});
    GameEntity& other = scene.Creature("Walker", {0.5f, 0, 0});
    GameEntity& far = scene.Creature("Runner", {5, 0, 0});
    // At (1, 0, 1) this one is about 1.41 from the cage, while the next is only 1 away. The
    // farther one is still taken, because the first match in creation order wins and not the
    // nearest. The Walker before them is closer than both but of the wrong kind, and the Runner at
    // 5 is outside the radius of 2.
    GameEntity& first = scene.Creature("Runner", {1, 0, 1});
    GameEntity& second = scene.Creature("Runner", {0, 0, 1});

    scene.enter.Execute();
    EXPECT_TRUE(CageScene::Caged(first, cage));
    EXPECT_FALSE(second.hasImmobilized());
    EXPECT_FALSE(other.hasImmobilized());
    EXPECT_FALSE(far.hasImmobilized());
    // A capture leaves its mark on both sides: the cage is shut and marked as occupied, and the
    // creature's health bar is hidden.
    EXPECT_TRUE(cage.signal().IsActive());
    EXPECT_TRUE(cage.isNpcInCage());
    EXPECT_FALSE(scene.BarShown(first));
    EXPECT_TRUE(scene.BarShown(second));
    // Comparing the whole map also rules out any other key. The key ends in the creature's kind.
    EXPECT_EQ(scene.statistics.counted, (std::map<std::string, double>{{"Player.Capture.Runner", 1.0}}));

    // Shut and occupied: nobody else goes in, frame after frame.
    scene.enter.Execute();
    scene.enter.Execute();
    EXPECT_FALSE(second.hasImmobilized());
    EXPECT_EQ(scene.statistics.counted["Player.Capture.Runner"], 1.0);
}

TEST(ConvoyCagesTest, ACreatureExactlyAtTheRadiusIsTakenAndOneBeyondIsNot) {
    struct Case {
        const char* name;
        Platform::Vector3 position;
        bool taken;
    };
    // The limit is inclusive and measured in all three dimensions. In the plane, 1.8² + 2.4² =
    // 3.24 + 5.76 = 9, which is 3². On the diagonal, 2.2² + 2.2² = 9.68 is over 9 although each
    // axis alone is below 3, so a box test would wrongly accept it.
    const Case cases[] = {
        {"on the radius along an axis", {3, 0, 0}, true},   {"on the radius in the plane", {1.8f, 0, 2.4f}, true},
        {"on the radius above", {0, 3, 0}, true},           {"just beyond", {3.01f, 0, 0}, false},
        {"beyond on the diagonal", {2.2f, 0, 2.2f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageScene scene;
        StructureEntity& cage = scene.Cage("Runner", {0, 0, 0}, 3.0f);
        GameEntity& runner = scene.Creature("Runner", c.position);
        scene.enter.Execute();
        EXPECT_EQ(CageScene::Caged(runner, cage), c.taken);
        EXPECT_EQ(cage.signal().IsActive(), c.taken);
    }
}

TEST(ConvoyCagesTest, AShutCageWithoutItsCreatureKeepsTryingEveryFrame) {
    CageScene scene;
    StructureEntity& cage = scene.Cage("Runner", {0, 0, 0});
    // Shut without an occupant. The two flags are separate, and it is the occupied one that ends
    // the search: a system that skipped every shut cage would never take the runner below.
    cage.ReplaceSignal(1.0);
    GameEntity& runner = scene.Creature("Runner", {10, 0, 0});
    scene.enter.Execute();
    EXPECT_FALSE(runner.hasImmobilized());
    EXPECT_FALSE(cage.isNpcInCage());

    // Now 1 away, inside the default radius of 2. Nothing about the cage has changed since the
    // failed attempt.
    runner.ReplacePosition(Platform::Vector3{1, 0, 0});
    scene.enter.Execute();
    EXPECT_TRUE(CageScene::Caged(runner, cage));
    EXPECT_TRUE(cage.isNpcInCage());
    EXPECT_EQ(scene.statistics.counted["Player.Capture.Runner"], 1.0);
}

// Cages side by side: the creature one holds is within the other's radius too, yet stays where it
// is caught and counts once.
TEST(ConvoyCagesTest, ACagedCreatureIsNeverTakenByANeighbouringCage) {
    CageScene scene;
    StructureEntity& left = scene.Cage("Runner", {0, 0, 0});
    StructureEntity& right = scene.Cage("Runner", {1, 0, 0});
    // 0.5 from both cages, so either could hold it. The left cage comes first and takes it; the
    // right one must then skip it, though it is first in order there too, and take the second
    // runner, 0.4 away.
    GameEntity& first = scene.Creature("Runner", {0.5f, 0, 0});
    GameEntity& second = scene.Creature("Runner", {0.6f, 0, 0});
    scene.enter.Execute();
    EXPECT_TRUE(CageScene::Caged(first, left));
    EXPECT_TRUE(CageScene::Caged(second, right));
    EXPECT_EQ(scene.statistics.counted["Player.Capture.Runner"], 2.0);

    // Both runners are within reach of this cage, but both are held already. It stays open and
    // empty, and the count remains 2.
    StructureEntity& third = scene.Cage("Runner", {0.5f, 0, 0});
    scene.enter.Execute();
    EXPECT_TRUE(CageScene::Caged(first, left));
    EXPECT_FALSE(third.signal().IsActive());
    EXPECT_FALSE(third.isNpcInCage());
    EXPECT_EQ(scene.statistics.counted["Player.Capture.Runner"], 2.0);
}

TEST(ConvoyCagesTest, AHiddenCageOrOneOfAnotherKindTakesNobody) {
    CageScene scene;
    // The right kind but hidden, while the cage below is visible but of the wrong kind. All three
    // share one position, so distance cannot be the reason that nobody is taken.
    StructureEntity& hidden = scene.Cage("Runner", {0, 0, 0});
    hidden.isVisible(false);
    StructureEntity& walkers = scene.Cage("Walker", {0, 0, 0});
    GameEntity& runner = scene.Creature("Runner", {0, 0, 0});
    scene.enter.Execute();
    EXPECT_FALSE(runner.hasImmobilized());
    EXPECT_FALSE(hidden.signal().IsActive());
    EXPECT_FALSE(walkers.signal().IsActive());
    // No key may exist at all. Reading a key with square brackets before this check would insert
    // it and make the check fail.
    EXPECT_TRUE(scene.statistics.counted.empty());
}

TEST(ConvoyCagesTest, ACagedCreatureComingIntoSightKeepsItsHealthBarHidden) {
    CageScene scene;
    // Constructed before the creatures come into view, so that it is there to notice the change of
    // the frustum flag.
    CapturedNpcInSightHealthBarsSystem sight{scene.contexts.game(), scene.contexts.worldCanvas()};
    StructureEntity& cage = scene.Cage("Runner", {0, 0, 0});
    GameEntity& caged = scene.Creature("Runner", {0, 0, 0});
    GameEntity& free = scene.Creature("Walker", {0, 0, 0});
    scene.enter.Execute();
    ASSERT_TRUE(CageScene::Caged(caged, cage));
    // Something showed the bar again since, as the bar's own updates may.
    scene.BarOf(caged).isVisible(true);

    // Set after the capture, so the creature is already caged when the system handles its coming
    // into sight. The free Walker gets the same flag and must keep its bar.
    caged.isInCameraFrustum(true);
    free.isInCameraFrustum(true);
    sight.Execute();
    EXPECT_FALSE(scene.BarShown(caged));
    EXPECT_TRUE(scene.BarShown(free));

    // A creature without a health bar is no trouble.
    GameEntity& bare = *scene.contexts.game().CreateEntity();
    bare.AddId(Gaming::InstanceIdGenerator::GetNext());
    // Captured by its state only, with neither a capturer nor a bar. The search for the bar finds
    // nothing, and the test asks no more than that Execute returns normally.
    bare.AddImmobilized(Ecs::Games::EImmobilizedReasonType::Captured);
    bare.isInCameraFrustum(true);
    sight.Execute();
}

TEST(ConvoyCagesTest, TheSpawnsTakeTheTeamsOfTheirRows) {
    const auto npcs = Ecs::Npc::NpcDatabase::Parse(R"({"List": [
      {"Id": "Runner", "Team": "Mutants", "Settings": [{"Level": 1}]},
      {"Id": "Wolf", "Team": "Animals", "Settings": [{"Level": 1}]}]})",
                                                   "npcs.json");
    ::Contexts contexts;
    ChangeUnselectableEnemiesConvoySystem convert{*npcs, contexts.game()};
    // Without a creature list on the context the call does nothing, and in particular does not
    // create an empty list.
    convert.ConvertEnemiesFromUnselectable();
    EXPECT_FALSE(contexts.game().hasLocationCreatures());

    std::vector<Ecs::Games::CreatureSpawn> spawns(3);
    spawns[0].Id = Kind("Runner");
    spawns[1].Id = Kind("Wolf");
    spawns[2].Id = Kind("Runner");
    // Every spawn starts with a team that no row of the table has, so the teams checked below can
    // only have come from the table.
    for (auto& spawn : spawns) spawn.Team = Ecs::Umpire::ETeam::Any;
    // The second Runner carries a group, to show that the conversion changes the team and leaves
    // the other data of a spawn in place.
    spawns[2].Group = "Yard";
    contexts.game().SetLocationCreatures(spawns);
    convert.ConvertEnemiesFromUnselectable();
    // Read back from the context after the conversion; the local vector is only what was handed
    // in. Order and length must be kept, as the spawns are checked by index, and both Runners get
    // the team of the one row.
    const auto& list = contexts.game().locationCreatures().List;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Team, Ecs::Umpire::ETeam::Mutants);
    EXPECT_EQ(list[1].Team, Ecs::Umpire::ETeam::Animals);
    EXPECT_EQ(list[2].Team, Ecs::Umpire::ETeam::Mutants);
    EXPECT_EQ(list[2].Group, "Yard");
}

} // namespace

} // namespace ConvoyCagesTest
