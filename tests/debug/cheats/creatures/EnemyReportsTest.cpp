// The enemies' cheat operations no control calls: the report an enemy's button logs, the enemy
// list popup, the nearest spawn point and the building of one.

#include "CreatureCheatsWorld.h"

#include "ai/npc/keys/LastKnown.h"
#include "character/Character.h"
#include "creatures/GameContextExtensions.h"
#include "world/structures/keys/EStructureType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EnemyReportsTest {

using CheatFixture::Must;
using CreatureCheatsWorld::ETeam;
using Ecs::Games::GameContextExtensions;
using Ecs::Structures::EStructureType;
using Platform::Engine::SceneObject;

// Calls the enemies' cheat directly on a small World location and checks what comes out: report
// text, log lines, drawn popup controls and structure requests. Creatures come from Npc and
// structures from the fixture's Point, and a test places them before the call that looks for them.
// Results are then read from the return value, capture, popups, popupRoot or structureBuilder.
// Tests that count log lines clear the capture just before the call, so that set-up lines don't
// count. Expected distances and positions rest on the player standing at x 10, y 1, z 20.
class EnemyReports : public ::testing::Test, protected CreatureCheatsWorld::World {
protected:
    // The caller picks the id, and it must differ within a test, because GetNearest and the build
    // request are checked by id alone.
    StructureEntity& Point(EStructureType type, Platform::Vector3 at, std::int32_t id) {
        StructureEntity& point = *structure.CreateEntity();
        point.AddId(InstanceId(id));
        point.AddStructure(type);
        point.AddPosition(at);
        return point;
    }
};

TEST_F(EnemyReports, TheReportTellsHealthDeathWhatItPerceivesAndItsTarget) {
    GameEntity& enemy = Npc("Crazy", ETeam::Mutants, {ETeam::Player});
    GameEntity& seen = Npc("Boar", ETeam::Animals, {});
    UmpireEntity& sheet = SheetOf(enemy);
    auto character = std::make_shared<Ecs::Umpire::Character>();
    character->HealthMaximum = 120.0f;
    sheet.AddCharacter(character);
    sheet.AddHealth(80.5f);
    // No entity has id 5000. The entry still counts towards the 2 enemies seen, but its line reads
    // NULL AGENT because the id can't be resolved.
    enemy.AddVisionList({Ecs::Games::LastKnown(seen.id().Value, 1.0f, 0.0f, {}),
                         Ecs::Games::LastKnown(InstanceId(5000), 1.0f, 0.0f, {})});
    enemy.AddAttackTarget(player->id().Value);
    EXPECT_EQ(cheats->EnemyReport(enemy), "Здоровье: 80.5 / 120\n"
                                          "Мёртв: No\n"
                                          "Я вижу врагов: 2\n"
                                          "  " +
                                              GameContextExtensions::GetAgentId(&seen) +
                                              "\n"
                                              "  NULL AGENT\n"
                                              "Выбранный враг: " +
                                              GameContextExtensions::GetAgentId(player) + "\n\n");
    // Death is read from the character sheet, so the flag goes there and not on the creature.
    sheet.isDead(true);
    enemy.RemoveVisionList();
    // An empty list is not the same as an absent one: the removed vision list loses its line,
    // while this one still prints a count of 0.
    enemy.AddHearingList({});
    enemy.RemoveAttackTarget();
    EXPECT_EQ(cheats->EnemyReport(enemy),
              "Здоровье: 80.5 / 120\nМёртв: Yes\nЯ слышу врагов: 0\nВыбранный враг: NONE\n\n");
    capture.Clear();
    // GetInfo logs the same report as one entry, behind a heading with the agent's id.
    cheats->GetInfo(enemy);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Инфо о " + GameContextExtensions::GetAgentId(&enemy) + ":\nЗдоровье"),
              std::string::npos);
}

TEST_F(EnemyReports, AReportOfACreatureWithoutASheetSaysSoInsteadOfReadingNone) {
    // With no sheet, both health numbers become question marks and death falls back to No. Neither
    // perception list is set, so those lines are left out.
    GameEntity& ghost = Npc("Crazy", ETeam::Mutants, {ETeam::Player}, false);
    EXPECT_EQ(cheats->EnemyReport(ghost), "Здоровье: ? / ?\nМёртв: No\nВыбранный враг: NONE\n\n");
}

TEST_F(EnemyReports, TheEnemyListPopupHasAButtonPerEnemyThatStillWorksOnceItIsGone) {
    GameEntity& enemy = Npc("Crazy", ETeam::Mutants, {ETeam::Player});
    // The boar and the player don't list each other's team, so the popup must show one button and
    // not two.
    Npc("Boar", ETeam::Animals, {});
    cheats->ShowEnemies();
    EXPECT_EQ(popups.opener.calls, (std::vector<std::string>{"Open Ui::CheatsPopupWindow with argument"}));
    ASSERT_EQ(popupRoot.ChildCount(), 2u);
    EXPECT_EQ(popupRoot.Child(0).Name(), "Выводит в логу информацию о выбранном враге");
    const SceneObject& group = popupRoot.Child(1);
    ASSERT_EQ(group.ChildCount(), 1u);
    EXPECT_EQ(group.Child(0).Name(), GameContextExtensions::GetAgentId(&enemy));
    capture.Clear();
    Click(group.Child(0));
    EXPECT_EQ(capture.Lines().size(), 1u);
    // The button outlives its creature, so the press has to notice that the enemy is gone and log
    // a warning.
    enemy.Destroy();
    capture.Clear();
    Click(group.Child(0));
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(EnemyReports, TheNearestSpawnPointKeepsTheFirstOfEqualDistances) {
    // With no spawn point at all the answer is the None id.
    EXPECT_EQ(cheats->GetNearest(), InstanceId::None());
    // From the player, point 1 is 3 away and points 2 and 3 are both 2 away, so the earlier of the
    // two wins. Structure 4 is at distance 0 but has another type and must not be picked.
    Point(EStructureType::NpcPosition, {13, 1, 20}, 1);
    Point(EStructureType::NpcPosition, {10, 1, 22}, 2);
    Point(EStructureType::NpcPosition, {8, 1, 20}, 3);
    Point(EStructureType::Outdoor, {10, 1, 20}, 4);
    EXPECT_EQ(cheats->GetNearest(), InstanceId(2));
}

TEST_F(EnemyReports, BuildAsksForASpawnPointUnderOutdoorAndWithoutItAsksNothing) {
    capture.Clear();
    cheats->Build();
    EXPECT_TRUE(structureBuilder.requests.empty());
    EXPECT_EQ(Warnings().size(), 1u);
    // The first Build found no outdoor structure and only warned. Now its id, 40, must become the
    // parent of the request.
    StructureEntity& outdoor = Point(EStructureType::Outdoor, {}, 40);
    outdoor.AddName("Outdoor");
    cheats->Build();
    ASSERT_EQ(structureBuilder.requests.size(), 1u);
    EXPECT_EQ(structureBuilder.requests[0].parent, InstanceId(40));
    EXPECT_EQ(structureBuilder.requests[0].name, "EnemySpawnPoint");
    EXPECT_EQ(structureBuilder.requests[0].templateKey, "???");
    // The new point is asked for at the player's z.
    EXPECT_FLOAT_EQ(structureBuilder.requests[0].position.z, 20.0f);
}

} // namespace EnemyReportsTest
