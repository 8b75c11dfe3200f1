// The result lines of a visit in a small world: kills against the spawns, stealth and the spotting
// system, the raid's and the nest's counts, loot taken, structures worked, doors and chests opened,
// the story quest's forced rank and the incident quest's progress.

#include "world/results/LocationResults.h"
#include "ai/npc/NpcDatabase.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/CellModel.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "support/persistence/MemoryDataService.h"
#include "world/results/EnemyResults.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultSources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace LocationResultsTest {
namespace {

using namespace Saves;
using Ecs::Games::ECharacterType;
using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureType;
using Ecs::Umpire::ETeam;

// Visit holds real contexts with a player who is hostile to mutants, and its builders add
// creatures, structures and containers. A test constructs one result line over these contexts,
// changes the world and reads the line again through GetValue, GetKey and Percent. The order of
// these reads matters, because several lines let Percent report the share that the last GetValue
// or GetKey left behind. Small stubs supply the location's record, the incident, the host and the
// texts where a test sets the answer itself. The last two tests leave the fixture out and check
// the real incident and raid readers on contexts of their own.
constexpr const char* Location = "Location.Farm";

// Answers whether the location has its record, without one.
class Records final : public ILocationSaveDataProvider {
public:
    // The pointer leads into this stub, so it is valid only while the stub lives. The flag starts
    // true: lines see a record unless a test takes it away.
    const LocationSave* GetSave() override { return saved ? &save : nullptr; }
    bool saved = true;
    LocationSave save;
};

class Incidents final : public ILocationIncidents {
public:
    // The location is ignored. The incident is returned as a copy, so a test's later change shows
    // only at the next call.
    std::optional<ActiveIncident> FindActiveIncident(const std::string&) const override { return incident; }
    std::optional<ActiveIncident> incident;
};

class Host final : public IRaidHost {
public:
    std::string HostName() const override { return name; }
    // Left empty, it stands for a raid without a host.
    std::string name;
};

class Texts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        // The prefix tells a looked-up text from a bare key, so a test can see whether a line went
        // through localization.
        return Zelk::Localization::LocalizedText::Missing("text of " + std::string(key));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        // Joins both parts into one key, so domain Ui with key Buttons.No gives the same text as a
        // lookup of Ui.Buttons.No.
        return Find(std::string(domain) + "." + std::string(key));
    }
};

// The kills line takes a spawn's team from here. Going by the expected counts, a Friendship row
// lists the teams its key is hostile to: the player's row holds only Mutants, so zombies are
// enemies and traders are not.
Ecs::Npc::NpcDatabase Database() {
    Ecs::Npc::NpcDatabase::Tables tables;
    for (auto [id, team] : {std::pair{"Npc.Zombie", ETeam::Mutants}, std::pair{"Npc.Trader", ETeam::Survivors}}) {
        Ecs::Npc::NpcEntry entry;
        entry.Id = Ecs::Npc::NpcId(std::string(id));
        entry.Team = team;
        tables.List.push_back(entry);
    }
    tables.Friendship = {
        {ETeam::Mutants, {ETeam::Player, ETeam::Survivors}},
        {ETeam::Survivors, {ETeam::Mutants}},
        {ETeam::Player, {ETeam::Mutants}},
    };
    return Ecs::Npc::NpcDatabase(std::move(tables));
}

// The members are public so that LootShare can make a world by hand for each of its cases.
struct Visit : ::testing::Test {
    Visit() {
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        quest.InitializeEntityIndices();
        map.InitializeEntityIndices();
        SharedEntity& sharedPlayer = *shared.CreateEntity();
        sharedPlayer.isPlayer(true);
        sharedPlayer.AddLocation(Plan::LocationId(std::string(Location)));
        sharedPlayer.AddCurrentLocation(Plan::LocationId(std::string(Location)));
        // The player exists twice: the shared entity carries the location, this one the id, the
        // team and the enemies that hostility is judged by.
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.AddId(InstanceId(1));
        player.AddTeam(ETeam::Player);
        player.AddHostileTeams({ETeam::Mutants});
    }

    // Creatures get the ids 101, 102 and so on, clear of the player's 1. Npc.Test is not in the
    // database, so a line can judge these creatures only by their own teams and flags.
    GameEntity& Npc(ETeam team, std::vector<ETeam> hostile, bool dead = false) {
        GameEntity& npc = *game.CreateEntity();
        npc.AddId(InstanceId(++_lastId));
        npc.AddNpc(Ecs::Npc::NpcId(std::string("Npc.Test")));
        npc.AddTeam(team);
        npc.AddHostileTeams(hostile);
        npc.isDead(dead);
        return npc;
    }
    // A mutant that lists the player among its enemies.
    GameEntity& Mutant(bool dead = false) { return Npc(ETeam::Mutants, {ETeam::Player}, dead); }

    // Sets nothing but the type. Signal and lock stay unset until a test adds them, and an unset
    // lock counts as unlocked.
    StructureEntity& Structure(EStructureType type) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddStructure(type);
        return structure;
    }
    // Chests are stashes; the station id is what tells a raid's chest from the base's.
    StructureEntity& Chest(const char* station, bool locked) {
        StructureEntity& chest = Structure(EStructureType::Stash);
        chest.AddStation(Stations::StationId(std::string(station)));
        chest.isLocked(locked);
        return chest;
    }

    // Makes one cell per quantity, so {3, 0, 2} gives three cells with the middle one holding
    // nothing.
    StorekeeperEntity& Container(EContainerType type, std::vector<std::int32_t> quantities) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainerType(type);
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        for (std::int32_t quantity : quantities) {
            // The list's size is read before the push, so ids and positions run 0, 1, 2 in step
            // with the quantities.
            auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(
                Zelk::Storekeeper::CellId(static_cast<std::int32_t>(cells->size())), Zelk::Storekeeper::ContainerId(1),
                static_cast<std::int32_t>(cells->size()));
            cell->Add(quantity);
            cells->push_back(cell);
        }
        container.AddCells(cells);
        return container;
    }
    // Writes straight to the data service and replaces an earlier record there; a provider that
    // has already read a record keeps showing the old one.
    void MapRecord(std::int32_t lootTotal) {
        LocationMapSave save;
        save.Id = Location;
        save.LootTotal = lootTotal;
        data.SetObject(LocationMapSave::ConvertToMapLocation(Location), save);
    }

    // Each provider is declared after the contexts and services it is built from, since members
    // are constructed in this order.
    GameContext game;
    StructureContext structures;
    StorekeeperContext storekeeper;
    QuestContext quest;
    MapContext map;
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quest};
    Support::Persistence::MemoryDataService data;
    LocationMapSaveDataProvider mapSaves{data, sharedProvider};
    LocationSaveDataProvider locationSaves{{data, sharedProvider, mapSaves}, mapProvider};
    Ecs::Npc::NpcDatabase database = Database();
    // Only the kills line reads this stub; the loot line works on the real save providers above.
    Records records;
    StealthEnemies enemies;

private:
    std::int32_t _lastId = 100;
};

TEST_F(Visit, EnemyKillsCountTheHostileSpawnsNotYetKilled) {
    // The zombie groups add up to 10 + 4 = 14 spawns, of which 2 + 4 = 6 are deducted. Group.C
    // counts although its spawn says Survivors, because the database's team decides.
    game.SetLocationCreatures({
        {"Group.A", Ecs::Npc::NpcId(std::string("Npc.Zombie")), ETeam::Mutants, 10, 2, false, false, false},
        // Traders are survivors, no enemies of the player: their spawns stay out of the total, also
        // when the spawn order put them in another team.
        {"Group.B", Ecs::Npc::NpcId(std::string("Npc.Trader")), ETeam::Mutants, 50, 0, false, false, false},
        {"Group.C", Ecs::Npc::NpcId(std::string("Npc.Zombie")), ETeam::Survivors, 4, 4, false, false, false},
    });
    // The three living mutants are deducted as not yet killed. The dead one is not, so it stays
    // among the kills.
    for (int i = 0; i < 3; ++i) Mutant();
    Mutant(true);
    Npc(ETeam::Survivors, {ETeam::Mutants}); // alive but friendly
    EnemyKillsResult result({game, database, records});
    EXPECT_FLOAT_EQ(result.GetValue(), 5.0f / 14.0f); // (14 - 6 - 3) / 14
    EXPECT_FLOAT_EQ(result.Percent(), 5.0f / 14.0f);

    // Without the location's record the line shows no kills and keeps the share it had.
    records.saved = false;
    EXPECT_EQ(result.GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(result.Percent(), 5.0f / 14.0f);
}

TEST_F(Visit, EnemyKillsOfALocationWithoutHostileSpawnsAreNone) {
    EnemyKillsResult result({game, database, records});
    EXPECT_EQ(result.Percent(), 0.0f) << "before the first reading";
    // The total is 0 here, and the line answers 0 where a plain division would give no number.
    EXPECT_EQ(result.GetValue(), 0.0f);
    // Now there are spawns, but none is hostile, so the total is still 0.
    game.SetLocationCreatures(
        {{"Group.B", Ecs::Npc::NpcId(std::string("Npc.Trader")), ETeam::Survivors, 5, 0, false, false, false}});
    EXPECT_EQ(result.GetValue(), 0.0f);
}

TEST_F(Visit, StealthIsTheShareOfHostilesThatNeverFoundThePlayer) {
    StealthResult result({game, enemies});
    // With nobody to hide from the share is 0 and not 1; a full share needs at least one hostile.
    EXPECT_EQ(result.GetValue(), 0.0f) << "no hostile and no spotting";

    std::vector<GameEntity*> mutants;
    for (int i = 0; i < 5; ++i) mutants.push_back(&Mutant());
    // The player's own enmity makes a creature hostile too, whatever the creature's list says.
    Npc(ETeam::Mutants, {});
    // A creature not yet given its team is nobody's enemy.
    game.CreateEntity()->AddNpc(Ecs::Npc::NpcId(std::string("Npc.Fresh")));
    GameEntity& friendly = Npc(ETeam::Survivors, {ETeam::Mutants});
    // Made before any flag is set, so that all the spottings below happen while the system exists.
    EnemyFoundPlayerSystem system({result}, game);
    friendly.isFoundPlayer(true); // every spotter counts as found
    mutants[0]->isFoundPlayer(true);
    mutants[1]->isFoundPlayer(true);
    system.Execute();
    // The same creature spotting the player again counts once.
    mutants[0]->isFoundPlayer(false);
    mutants[0]->isFoundPlayer(true);
    system.Execute();
    // The friendly and two mutants; the second run reports a mutant whose id the set already
    // holds.
    EXPECT_EQ(enemies.Count(), 3u);
    // The six hostiles are the five mutants and the one with the empty list. The friendly counts
    // among the spotters but not among the hostiles.
    EXPECT_FLOAT_EQ(result.GetValue(), 0.5f); // (6 - 3) / 6

    // Empties the fixture's set, not just the line's own state. With no spotter left the share is
    // (6 - 0) / 6 = 1.
    result.Dispose();
    EXPECT_EQ(enemies.Count(), 0u);
    EXPECT_FLOAT_EQ(result.GetValue(), 1.0f);
}

TEST_F(Visit, StealthOfFiveHostilesWithTwoSpottersIsSixTenths) {
    StealthResult result({game, enemies});
    std::vector<GameEntity*> mutants;
    for (int i = 0; i < 5; ++i) mutants.push_back(&Mutant());
    // Calls the line directly with the creatures' ids, without the system between. Two of five
    // leave (5 - 2) / 5 = 0.6.
    result.EnemyFoundPlayer(mutants[2]->id().Value);
    result.EnemyFoundPlayer(mutants[4]->id().Value);
    EXPECT_FLOAT_EQ(result.GetValue(), 0.6f);
    EXPECT_FLOAT_EQ(result.Percent(), 0.6f);
}

TEST_F(Visit, DeadCountsOfTheRaidAndTheNest) {
    GameEntity& first = Mutant(true);
    Mutant(true);
    Mutant();
    Npc(ETeam::Survivors, {ETeam::Mutants}, true); // a dead friend
    GameEntity& hive = Mutant(true);
    hive.AddCharacterType(ECharacterType::Nest);
    Mutant().AddCharacterType(ECharacterType::Nest);
    GameEntity& corpse = *game.CreateEntity(); // dead but no NPC
    corpse.isDead(true);

    RaidEnemyKillsResult raid({game});
    // The dead are counted whatever they are, friend, hive and corpse included, and one is taken
    // off when the first NPC is dead: 5 - 1 = 4.
    EXPECT_EQ(raid.GetValue(), 4.0f) << "five dead, the first NPC among them";
    EXPECT_EQ(raid.Percent(), 1.0f);
    first.isDead(false);
    // Reviving the first NPC removes one of the dead and the deduction with it, so 4 - 0 gives the
    // same 4.
    EXPECT_EQ(raid.GetValue(), 4.0f) << "four dead, the first NPC alive";

    EnemyKilledCountResult killed({game});
    // The first mutant is alive again by now, which leaves the second as the only dead hostile
    // that is no hive.
    EXPECT_EQ(killed.GetValue(), 1.0f) << "hives and friends left out";
    EXPECT_EQ(killed.Percent(), 1.0f);

    NestDestroyedResult nest({game});
    // The key shows dead hives over all hives. The line speaks through this text, and its value
    // stays 0.
    EXPECT_EQ(nest.GetKey(), "1/2");
    EXPECT_EQ(nest.Percent(), 1.0f);
    EXPECT_EQ(nest.GetValue(), 0.0f);
}

TEST_F(Visit, TheHostIsKilledOnlyWhenItLiesDead) {
    Host host;
    HostKilledResult result({game, host});
    EXPECT_EQ(result.GetKey(), "Ui.Buttons.No") << "a raid without a host";
    EXPECT_EQ(result.Percent(), 0.0f);

    GameEntity& boss = Mutant();
    // The host is matched by this name component; the NPC id cannot tell creatures apart here, as
    // all of them carry Npc.Test.
    boss.AddName("Npc.Boss");
    host.name = "Npc.Boss";
    EXPECT_EQ(result.GetKey(), "Ui.Buttons.No");
    // Death alone turns the answer: the same named creature gave No while it lived.
    boss.isDead(true);
    EXPECT_EQ(result.GetKey(), "Ui.Buttons.Yes");
    EXPECT_EQ(result.Percent(), 1.0f);
    EXPECT_EQ(result.GetValue(), 0.0f);
    EXPECT_EQ(result.Percent(), 1.0f) << "the value leaves the share the key set";
    // The dead boss is still there, but no creature bears the new name, so the answer goes back to
    // No.
    host.name = "Npc.Gone";
    EXPECT_EQ(result.GetKey(), "Ui.Buttons.No");
}

TEST_F(Visit, LootLeftCountsOnlyFullCellsOfLootContainers) {
    // The counted cells give 3 + 0 + 2 from the shelf, 4 from the loot and 1 from the resource, 10
    // in all.
    Container(EContainerType::Shelf, {3, 0, 2});
    Container(EContainerType::Loot, {4});
    Container(EContainerType::Resource, {1});
    Container(EContainerType::Backpack, {20}); // the player's own
    // The empty flag outranks the cells, so the 7 items inside are not counted.
    Container(EContainerType::Loot, {7}).isEmpty(true);
    // A container without the cells component must be passed over; reading its cells would find
    // nothing there.
    storekeeper.CreateEntity()->AddContainerType(EContainerType::Shelf); // no cells yet
    LootFoundResult result({storekeeper, locationSaves});
    EXPECT_EQ(result.CountLocationLoot(), 10);
}

TEST_F(Visit, CollectedShareAgainstTheMapRecordsTotal) {
    Container(EContainerType::Loot, {10});
    LootFoundResult result({storekeeper, locationSaves});
    // Without a total there is nothing to measure the 10 items against, so the share is 0.
    EXPECT_EQ(result.CollectedPercentage(), 0.0f) << "no map record";
    EXPECT_EQ(result.Percent(), 0.0f);

    // The earlier failed reading is not remembered: the record written now is found, and (40 - 10)
    // / 40 gives 0.75.
    MapRecord(40);
    EXPECT_FLOAT_EQ(result.GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(result.Percent(), 0.75f);
}

TEST(LootShare, SharesAgainstTheTotal) {
    struct Case {
        std::int32_t total;
        std::int32_t left;
        float share;
    };
    // More left than counted (loot added since) gives 0, never a negative share.
    const Case cases[] = {{40, 10, 0.75f}, {40, 50, 0.0f}, {40, 0, 1.0f}, {40, 40, 0.0f}, {1, 0, 1.0f}};
    for (const Case& c : cases) {
        // A gtest fixture is abstract until TestBody exists, so an empty one makes it
        // constructible. A new world per case keeps one case's containers and cached record out of
        // the next.
        struct One : Visit {
            void TestBody() override {}
        } visit;
        visit.Container(EContainerType::Loot, {c.left});
        visit.MapRecord(c.total);
        LootFoundResult result({visit.storekeeper, visit.locationSaves});
        EXPECT_FLOAT_EQ(result.CollectedPercentage(), c.share) << c.total << " " << c.left;
    }
}

TEST_F(Visit, ARecordWithoutALootCountGivesNoShareAndKeepsTheLastOne) {
    Container(EContainerType::Loot, {10});
    MapRecord(40);
    LootFoundResult result({storekeeper, locationSaves});
    // This reading makes the first provider cache the total of 40, which is why the record of 0
    // below needs new providers.
    ASSERT_FLOAT_EQ(result.CollectedPercentage(), 0.75f);
    // The record is cached for the scene; a fresh provider reads the record the world map made
    // before any count.
    MapRecord(0);
    LocationMapSaveDataProvider freshMapSaves{data, sharedProvider};
    LocationSaveDataProvider freshSaves{{data, sharedProvider, freshMapSaves}, mapProvider};
    // A new line has no earlier share to keep, so its Percent is the starting 0.
    LootFoundResult fresh({storekeeper, freshSaves});
    EXPECT_EQ(fresh.CollectedPercentage(), 0.0f);
    EXPECT_EQ(fresh.Percent(), 0.0f);
    // A total of 0 must not reach a division, because a NaN would travel on into the rank.
    EXPECT_FALSE(std::isnan(fresh.GetValue()));
}

TEST_F(Visit, ExploredIsTheShareOfWorkedStructures) {
    LocationExplorerResult result({structures});
    // No structures means a share of 0, unlike the doors line, which gives NaN when there is
    // nothing to count.
    EXPECT_EQ(result.GetValue(), 0.0f) << "nothing to explore";
    Structure(EStructureType::Barricade).AddSignal(1.0);
    // Worked means a signal above one half, so 0.6 counts and exactly 0.5 does not.
    Structure(EStructureType::Door).AddSignal(0.6);
    Structure(EStructureType::Stash).AddSignal(0.5); // half way is not worked
    Structure(EStructureType::Resource);
    Structure(EStructureType::Outdoor).AddSignal(1.0); // not a kind that counts
    // Barricade and door are worked, stash and resource are not: 2 of 4. The outdoor structure
    // stays out of both numbers.
    EXPECT_FLOAT_EQ(result.GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(result.Percent(), 0.5f);
}

TEST_F(Visit, DoorsOpenedAreTheUnlockedBarricades) {
    DoorsOpenedResult result({structures});
    EXPECT_EQ(result.GetValue(), 0.0f);
    // The share is 0 / 0 here. NaN is unequal even to itself, so an equality check could not test
    // it.
    EXPECT_TRUE(std::isnan(result.Percent())) << "no barricades: not a number";
    // The rank calculator has to accept the NaN, and it answers rank 0.
    EXPECT_EQ(Location::LocationRankCalculator::GetRank(result.Percent()), 0);

    // The first two have no lock set and so count as open; with the locked third that makes 2 of
    // 3.
    Structure(EStructureType::Barricade);
    Structure(EStructureType::Barricade);
    Structure(EStructureType::Barricade).isLocked(true);
    Structure(EStructureType::Door); // a door is no barricade
    EXPECT_EQ(result.GetValue(), 2.0f);
    EXPECT_FLOAT_EQ(result.Percent(), 2.0f / 3.0f);
}

TEST_F(Visit, ChestsOpenOnArrivalCountForNeitherSide) {
    // Four of these five chests are the raid's, the vip chest among them, and one of the four is
    // open at first.
    Chest("Station.RaidChest", false); // open on arrival
    StructureEntity& plain = Chest("Station.RaidChest", true);
    Chest("Station.RaidChest", true);
    StructureEntity& vip = Chest("Station.RaidVipChest", true);
    Chest("Station.Chest", false); // the base's chest is none of the raid's
    ChestsOpenedResult result({structures});
    // These states come while only one raid chest is open. Had one of them fixed the baseline, the
    // share at the end would be (3 - 1) / (4 - 1) = 2/3.
    for (Ui::ESplashState state : {Ui::ESplashState::ShowBegin, Ui::ESplashState::ShowEnd, Ui::ESplashState::HideBegin})
        result.OnSplashStateChanged(state);
    // Opened before the baseline is taken, so it counts as open on arrival like the first chest.
    plain.isLocked(false);
    // Only the end of the cover's hiding takes the baseline, as the chests stand then.
    result.OnSplashStateChanged(Ui::ESplashState::HideEnd);
    vip.isLocked(false);
    EXPECT_FLOAT_EQ(result.GetValue(), 1.0f / 2.0f); // (3 - 2) / (4 - 2)
    EXPECT_FLOAT_EQ(result.Percent(), 0.5f);
}

TEST_F(Visit, ChestsWithoutABaselineCountFromNone) {
    Chest("Station.RaidChest", false);
    Chest("Station.RaidVipChest", true);
    ChestsOpenedResult result({structures});
    // No splash state was sent, so the baseline is 0 and the share is (1 - 0) / (2 - 0).
    EXPECT_FLOAT_EQ(result.GetValue(), 0.5f);
    // A share of one half lies in the middle rank, between the best, 0, and the 2 seen for poor
    // shares.
    EXPECT_EQ(Location::LocationRankCalculator::GetRank(result.Percent()), 1);
}

TEST_F(Visit, TheStoryQuestReadyToHandInForcesTheBestRank) {
    ForceValueResult force({questProvider});
    EXPECT_EQ(force.GetValue(), 0.0f) << "no such quest";
    QuestEntity& story = *quest.CreateEntity();
    // The line looks for this very quest id; the quest's mere presence is not enough while it is
    // not ready.
    story.AddQuestId(Ecs::Quests::QuestId("Quest.4"));
    EXPECT_EQ(force.GetValue(), 0.0f) << "not ready";
    story.isReadyToComplete(true);
    // The forced value is 100, far above the ordinary shares, which end at 1, and Percent repeats
    // it.
    ASSERT_EQ(force.GetValue(), 100.0f);
    EXPECT_EQ(force.Percent(), 100.0f);

    // As the screen does: the lines' ranks, then the forced one alone.
    Location::LocationRankCalculator calculator;
    calculator.AddRank(ELocationResultParameterType::EnemyKills, 0.0f);
    // A negative share is accepted and ranked with the others.
    calculator.AddRank(ELocationResultParameterType::Stealth, -1.0f);
    calculator.AddRank(ELocationResultParameterType::LootFound, 0.05f);
    ASSERT_EQ(calculator.GetResultRank(), 2);
    // Without this the three poor ranks would still take part in the result beside the forced one.
    calculator.Clear();
    calculator.AddRank(force.Type(), force.Percent());
    // Lower is better: rank 0 is the best, the 2 above the worst of those seen here.
    EXPECT_EQ(calculator.GetResultRank(), 0);
}

TEST_F(Visit, IncidentQuestProgressByTheIncidentsState) {
    Incidents incidents;
    Texts texts;
    IncidentQuestProgressResult result({sharedProvider, incidents, questProvider, texts});
    // With no incident the line shows the complete text and a value of 1, while its share stays 0.
    EXPECT_EQ(result.GetKey(), "text of Ui.LocationResult.Complete") << "no incident under way";
    EXPECT_EQ(result.GetValue(), 1.0f);
    EXPECT_EQ(result.Percent(), 0.0f);

    // An incident under way without a quest has no progress to show, so the text is the uncomplete
    // one.
    incidents.incident = ActiveIncident{Ecs::Incidents::EIncidentType::Escort, std::nullopt};
    EXPECT_EQ(result.GetKey(), "text of Ui.LocationResult.Uncomplete");

    const Ecs::Quests::QuestId convoy("Quest.Convoy");
    incidents.incident->Quest = convoy;
    EXPECT_EQ(result.GetKey(), "text of Ui.LocationResult.Uncomplete") << "a quest without its condition yet";
    QuestEntity& condition = *quest.CreateEntity();
    // The condition is found by its owner, the incident's quest id; no entity for the quest itself
    // is needed.
    condition.AddConditionOwner(convoy);
    condition.AddValue(7.0);
    condition.AddStartValue(2.0);
    condition.AddDemand(10.0);
    condition.AddProgress(0.5);
    QuestEntity& later = *quest.CreateEntity(); // only the first condition counts
    later.AddConditionOwner(convoy);
    later.AddValue(1.0);
    // The start value comes off the value but not off the demand: 7 - 2 = 5, shown over the full
    // 10.
    EXPECT_EQ(result.GetKey(), "5/10");
    // The share is the condition's own progress component, set to 0.5 above.
    EXPECT_FLOAT_EQ(result.Percent(), 0.5f);
    condition.ReplaceValue(3.5);
    // 3.5 - 2 = 1.5: the fraction is shown and not rounded away.
    EXPECT_EQ(result.GetKey(), "1.5/10");
}

// The game's readers of the project's Incident and Raid contexts, on hand-made entities.
TEST(LocationResultSources, TheActiveIncidentWithoutCooldownAndItsQuest) {
    IncidentContext context;
    context.InitializeEntityIndices();
    ::Shared::IncidentContextProvider provider{Platform::Di::byHand, context};
    LocationIncidents incidents{provider};
    // Makes an incident that qualifies, active and without a cooldown; the cases below then spoil
    // one of the two conditions.
    auto make = [&](const char* location, Ecs::Incidents::EIncidentType type) -> IncidentEntity& {
        IncidentEntity& incident = *context.CreateEntity();
        incident.AddLocation(Plan::LocationId(location));
        incident.AddIncidentType(type);
        incident.isActive(true);
        return incident;
    };
    EXPECT_EQ(incidents.FindActiveIncident("Location.Farm"), std::nullopt);

    IncidentEntity& cooling = make("Location.Farm", Ecs::Incidents::EIncidentType::MutantAttack);
    cooling.AddCooldown(1700000000);
    make("Location.Farm", Ecs::Incidents::EIncidentType::Escort).isActive(false);
    // Each of the two incidents fails one condition: the first is active but has a cooldown, the
    // second has no cooldown but is not active.
    EXPECT_EQ(incidents.FindActiveIncident("Location.Farm"), std::nullopt) << "cooling down or not active";

    IncidentEntity& nest = make("Location.Farm", Ecs::Incidents::EIncidentType::Nest);
    // The nest was created third, so the search has to go on past unsuitable incidents at the same
    // location.
    std::optional<ActiveIncident> found = incidents.FindActiveIncident("Location.Farm");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Type, Ecs::Incidents::EIncidentType::Nest);
    EXPECT_EQ(found->Quest, std::nullopt);
    nest.AddQuest(Ecs::Quests::QuestId("Quest.Nest"));
    // The earlier answer is a copy and does not gain the quest, so the incident is looked up
    // again.
    found = incidents.FindActiveIncident("Location.Farm");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Quest, Ecs::Quests::QuestId("Quest.Nest"));
    // The location is part of the search: the farm's active nest says nothing about the port.
    EXPECT_EQ(incidents.FindActiveIncident("Location.Port"), std::nullopt);

    // Once the nest cools down too, no incident is under way there.
    nest.AddCooldown(1700000000);
    EXPECT_EQ(incidents.FindActiveIncident("Location.Farm"), std::nullopt);
}

TEST(LocationResultSources, TheCurrentRaidEntryNamesTheHost) {
    RaidContext context;
    context.InitializeEntityIndices();
    ::Shared::RaidContextProvider provider{Platform::Di::byHand, context};
    RaidHost host{provider};
    EXPECT_EQ(host.HostName(), "") << "no raid";

    RaidEntity& other = *context.CreateEntity();
    // This entry names a host but is not the current one, so its name must not be used.
    other.AddHostName(Ecs::Npc::NpcId("Npc.Other"));
    RaidEntity& entry = *context.CreateEntity();
    entry.isCurrent(true);
    // A current entry without a host gives an empty name and does not fall back to the other
    // entry.
    EXPECT_EQ(host.HostName(), "") << "the current entry names no host";
    // The reader was made before this component was added, so the name is looked up at each call.
    entry.AddHostName(Ecs::Npc::NpcId("Npc.Boss"));
    EXPECT_EQ(host.HostName(), "Npc.Boss");
}

} // namespace

} // namespace LocationResultsTest
