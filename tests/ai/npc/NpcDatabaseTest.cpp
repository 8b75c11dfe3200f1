#include "ai/npc/NpcDatabase.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "support/core/ScriptedRandom.h"

#include "ai/npc/ThrownBy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Npc::NpcDatabase;
using Ecs::Npc::NpcEntry;
using Ecs::Npc::NpcId;
using Ecs::Npc::NpcParameters;
using Ecs::Umpire::ETeam;

std::shared_ptr<NpcParameters> Row(int level) {
    auto row = std::make_shared<NpcParameters>();
    row->Level = level;
    return row;
}

NpcEntry Entry(const std::string& id, std::vector<int> levels, ETeam team = ETeam::Mutants) {
    NpcEntry entry;
    entry.Id = NpcId(id);
    entry.Team = team;
    for (int level : levels) entry.Settings.push_back(Row(level));
    return entry;
}

using NpcTests::ThrownBy;

TEST(NpcId, ComparesOrdinallyAndNoneIsTheEmptyString) {
    EXPECT_EQ(NpcId("Npc.Eva"), NpcId(std::string("Npc.") + "Eva"));
    EXPECT_NE(NpcId("Npc.Eva"), NpcId("npc.eva"));
    EXPECT_EQ(NpcId::None(), NpcId(""));
    EXPECT_EQ(Ecs::Npc::NpcIdConstant::Eva(), NpcId("Npc.Eva"));
    const std::string text = NpcId("Dog");
    EXPECT_EQ(text, "Dog");
}

TEST(NpcEntry, FindNearestPrefersTheExactLevelThenTheSmallerDifferenceThenTheEarlierRow) {
    const NpcEntry entry = Entry("Walker", {1, 5, 10});
    const struct {
        int level;
        int rowLevel;
    } cases[] = {{5, 5}, {7, 5}, {3, 1}, {40, 10}, {0, 1}, {-2147483647 - 1, 1}, {2147483647, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(entry.Settings[entry.FindNearest(c.level)]->Level, c.rowLevel) << "level " << c.level;
        EXPECT_EQ(entry.GetParametersToLevel(c.level)->Level, c.rowLevel) << "level " << c.level;
    }
    EXPECT_EQ(entry.GetMaxLevel(), 10);
}

TEST(NpcEntry, WithoutSettingsRowsTheLevelLookUpsThrowInsteadOfReadingPastTheEnd) {
    const NpcEntry empty = Entry("Ghost", {});
    EXPECT_EQ(empty.FindNearest(3), 0u);
    EXPECT_NE(ThrownBy([&] { (void)empty.GetParametersToLevel(3); }).find("Ghost"), std::string::npos);
    EXPECT_NE(ThrownBy([&] { (void)empty.GetMaxLevel(); }).find("Ghost"), std::string::npos);
}

NpcDatabase Database() {
    NpcDatabase::Tables tables;
    tables.List = {Entry("Walker", {1}), Entry("Walker", {7}), Entry("Wolf", {2}, ETeam::Animals)};
    tables.Friendship = {{ETeam::Player, {ETeam::Mutants}},
                         {ETeam::Mutants, {ETeam::Player}},
                         {static_cast<ETeam>(2 | 32), {ETeam::Pet}}};
    Ecs::Npc::NpcAdditionalEntry unique;
    unique.Id = NpcId("Dog");
    unique.IsUnique = true;
    Ecs::Npc::NpcAdditionalEntry duplicate;
    duplicate.Id = NpcId("Dog");
    tables.Additional = {unique, duplicate};
    tables.StartStates = {{NpcId("Dog"), Ecs::Npc::ENpcState::Stay, {}},
                          {NpcId("Dog"), Ecs::Npc::ENpcState::Follow, {}}};
    Ecs::Npc::NpcLootEntry loot;
    loot.Id = NpcId("Walker");
    loot.Levels = {{1, 5, {{Zelk::Storekeeper::ItemId("Bandage"), 1.0f, 2, 2}}}};
    tables.Loot = {loot};
    return NpcDatabase(std::move(tables));
}

TEST(NpcDatabase, LooksUpTheFirstRowOfAnIdAndNeverADuplicateAfterIt) {
    const NpcDatabase database = Database();
    EXPECT_EQ(database.GetNpc(NpcId("Walker")).Settings[0]->Level, 1);
    EXPECT_EQ(database.GetNpc(NpcId("Wolf")).Team, ETeam::Animals);
    ASSERT_NE(database.FindAdditional(NpcId("Dog")), nullptr);
    EXPECT_TRUE(database.FindAdditional(NpcId("Dog"))->IsUnique);
    EXPECT_EQ(database.FindAdditional(NpcId("Cat")), nullptr);
    ASSERT_NE(database.FindStartState(NpcId("Dog")), nullptr);
    EXPECT_EQ(database.FindStartState(NpcId("Dog"))->State, Ecs::Npc::ENpcState::Stay);
    EXPECT_EQ(database.FindStartState(NpcId("Wolf")), nullptr);
}

TEST(NpcDatabase, MissingRowsThrowTheirMessages) {
    const NpcDatabase database = Database();
    EXPECT_EQ(ThrownBy([&] { (void)database.GetNpc(NpcId("walker")); }), "Character for id \"walker\" was not found!");
    EXPECT_EQ(ThrownBy([&] { (void)database.GetFriendship(ETeam::Pet); }), "Friendship for id \"Pet\" was not found!");
    // Any is 0: only a row for 0 answers it.
    EXPECT_EQ(ThrownBy([&] { (void)database.GetFriendship(ETeam::Any); }), "Friendship for id \"Any\" was not found!");
    NpcDatabase::Tables withAny;
    withAny.Friendship = {{ETeam::Any, {ETeam::Npc}}};
    EXPECT_EQ(NpcDatabase(std::move(withAny)).GetFriendship(ETeam::Any).Hostile, std::vector<ETeam>{ETeam::Npc});
}

TEST(NpcDatabase, AFriendshipRowMatchesOnlyItsExactTeamValue) {
    const NpcDatabase database = Database();
    EXPECT_EQ(database.GetFriendship(ETeam::Player).Hostile, std::vector<ETeam>{ETeam::Mutants});
    EXPECT_EQ(database.GetFriendship(static_cast<ETeam>(2 | 32)).Hostile, std::vector<ETeam>{ETeam::Pet});
    EXPECT_EQ(ThrownBy([&] { (void)database.GetFriendship(static_cast<ETeam>(2 | 4)); }),
              "Friendship for id \"6\" was not found!");
}

TEST(NpcDatabase, FindLootIsNothingWithoutAnEntryAndAnEmptyListWithoutABand) {
    const NpcDatabase database = Database();
    Support::Core::ScriptedRandom random({2}, {0.5f});
    EXPECT_FALSE(database.FindLoot(NpcId("Wolf"), 3, random).has_value());
    auto outside = database.FindLoot(NpcId("Walker"), 6, random);
    ASSERT_TRUE(outside.has_value());
    EXPECT_TRUE(outside->empty());
    auto inside = database.FindLoot(NpcId("Walker"), 3, random);
    ASSERT_TRUE(inside.has_value());
    ASSERT_EQ(inside->size(), 1u);
    EXPECT_EQ((*inside)[0].Quantity, 2);
}

} // namespace
