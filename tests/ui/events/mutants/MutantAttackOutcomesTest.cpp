/*
 * Checks how a mutant attack is defended, won, lost and cleaned up, mostly against an in-memory
 * world whose saves and analytics events are recorded. A defence appends spawns to the location's
 * population and notes their groups on the incident; an outcome uses those groups to kill the
 * attackers, free their spawn points and clear the incident. The chest tests cover the other half
 * of a loss: working out what is taken, then removing it. The last tests run two incident systems
 * on changes made after the systems are built, and look up an incident by id.
 */
#include "MutantAttackWorld.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "ui/events/mutants/MutantAttackIncidentSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace MutantAttackOutcomesTest {
namespace {

using namespace MutantAttackTests;
using Ecs::Games::CreatureSpawn;
using Ecs::Storekeeper::EContainerType;

// Writes each entry as group:id:team:maximum/available in list order, so one string comparison
// covers content, order and duplicates. The yard reads "Yard:Rat:0:4/2".
std::string Spawns(GameContext& game) {
    std::string text;
    for (const CreatureSpawn& spawn : game.locationCreatures().List) {
        if (!text.empty()) text += ' ';
        text += spawn.Group + ":" + spawn.Id.Value() + ":" + std::to_string(static_cast<int>(spawn.Team)) + ":" +
                std::to_string(spawn.Maximum) + "/" + std::to_string(spawn.Available);
    }
    return text;
}

// An entry with zero units is still written, so "Wood:0" and an empty result stay distinguishable
// in the chest cases.
std::string Text(const Ui::MutantAttack::ChestItems& items) {
    std::string text;
    for (const auto& [item, units] : items.Entries()) {
        if (!text.empty()) text += ' ';
        text += item.Value() + ":" + std::to_string(units);
    }
    return text;
}

// A creature of a spawn group on the ground, with its character sheet unless told otherwise.
GameEntity& Creature(MutantAttackWorld& world, std::int32_t id, const std::string& group, bool sheet = true) {
    GameEntity& creature = *world.contexts.game().CreateEntity();
    creature.AddId(InstanceId(id));
    creature.AddSpawnGroup(group);
    // Loot is given to each creature so that a test can see whether the cleaner took it away.
    creature.AddLoot({Blueprints::Ingredient{Zelk::Storekeeper::ItemId("Scrap"), 2}});
    // The sheet is a separate entity in the umpire context, tied to the creature only by the equal
    // InstanceId.
    if (sheet) world.contexts.umpire().CreateEntity()->AddId(InstanceId(id));
    return creature;
}

UmpireEntity& Sheet(MutantAttackWorld& world, std::int32_t id) {
    // Dereferences the lookup, so it may only be asked for a creature that was made with its
    // sheet.
    return *GetEntityWithId(world.contexts.umpire(), InstanceId(id));
}

StructureEntity& SpawnPoint(MutantAttackWorld& world, const std::string& group) {
    StructureEntity& point = *world.contexts.structure().CreateEntity();
    point.AddSpawnGroup(group);
    // Starts occupied, so that being freed shows as a change.
    point.isOccupied(true);
    return point;
}

// A yard population that was there before the attack.
void Yard(MutantAttackWorld& world) {
    CreatureSpawn yard;
    yard.Group = "Yard";
    yard.Id = Ecs::Npc::NpcId("Rat");
    // Maximum and available differ and neither is zero, so an untouched entry (4/2) cannot be
    // confused with an emptied one (0/0).
    yard.Maximum = 4;
    yard.Available = 2;
    world.contexts.game().SetLocationCreatures({yard});
}

// --- The defence ---

TEST(MutantAttackOutcomesTest, TheDefenceAppendsOneSpawnPerEnemyRowAndStartsTheCountThenSaves) {
    MutantAttackWorld world;
    Yard(world);
    world.strategy.OnDefense(world.Attack());

    const std::string mutants = std::to_string(static_cast<int>(ETeam::Mutants));
    const std::string animals = std::to_string(static_cast<int>(ETeam::Animals));
    // The yard entry keeps its place and values. The two Gate rows with the same runner stay
    // separate entries of 3 and 2 instead of merging into one of 5.
    EXPECT_EQ(Spawns(world.contexts.game()), "Yard:Rat:0:4/2 Gate:Mutant.Runner:" + mutants +
                                                 ":3/3 Wall:Mutant.Brute:" + animals +
                                                 ":1/1 Gate:Mutant.Runner:" + mutants + ":2/2");
    // The group list follows the enemy rows one to one, so Gate appears twice.
    EXPECT_EQ(world.Attack().mutantAttackGroups().Groups, (std::vector<std::string>{"Gate", "Wall", "Gate"}));
    EXPECT_EQ(world.Attack().mutantAttackEnemiesKilled().Value.Count(), 0u);
    EXPECT_EQ(world.saves.plain, 1);
    EXPECT_EQ(world.saves.forced, 0);
    // The building button is hidden for the length of the defence; ExpectCleared checks that the
    // outcome shows it again.
    EXPECT_FALSE(world.organizer.Buttons.Value().Find(Ecs::Shared::EHudOrganizerButton::Building)->Visible);
    // The defence counted, then the attack it meets named: two events.
    EXPECT_EQ(world.sent.events,
              (std::vector<std::string>{"Incidents/MutantAttack DefenseStart=1",
                                        std::string("Incidents/MutantAttack MutantQueue=") + AttackId}));
}

TEST(MutantAttackOutcomesTest, ALocationWithoutAPopulationListGetsOneWithTheAttackers) {
    MutantAttackWorld world;
    world.defense.OnDefense(world.Attack());
    ASSERT_TRUE(world.contexts.game().hasLocationCreatures());
    // No yard is set up here, so the three entries are the three enemy rows alone.
    EXPECT_EQ(world.contexts.game().locationCreatures().List.size(), 3u);
}

TEST(MutantAttackOutcomesTest, AnUnknownAttackerFailsBeforeAnythingChanges) {
    MutantAttackWorld world;
    Yard(world);
    // The row is copied before it is changed, because the world's own row is shared through a
    // pointer.
    auto row = std::make_shared<MutantAttackEntry>(*world.attackRow);
    // The unknown id comes last, behind three valid rows. The population must still hold only the
    // yard afterwards, which shows that every id is resolved before the first spawn is appended.
    row->Enemies.push_back({Ecs::Npc::NpcId("Mutant.Nobody"), 1, MutantAttackSpawnPointId("Gate")});
    world.Attack().ReplaceIncidentSettings(row);
    try {
        world.defense.OnDefense(world.Attack());
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Character for id \"Mutant.Nobody\" was not found!"),
                  std::string::npos);
    }
    EXPECT_EQ(world.contexts.game().locationCreatures().List.size(), 1u);
    EXPECT_FALSE(world.Attack().hasMutantAttackGroups());
    EXPECT_EQ(world.saves.plain, 0);
}

TEST(MutantAttackOutcomesTest, AnIncidentWithoutAnAttackRowIsLoggedAndNotDefended) {
    MutantAttackWorld world;
    world.Attack().RemoveIncidentSettings();
    Platform::LogCapture log;
    world.defense.OnDefense(world.Attack());
    // A missing row ends the defence with one logged error and no exception, before a population
    // list or a group list is created.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_FALSE(world.Attack().hasMutantAttackGroups());
    EXPECT_FALSE(world.contexts.game().hasLocationCreatures());
    EXPECT_EQ(world.saves.plain, 0);
}

// --- Win and loss ---

// A defence under way: the yard, the attackers on the ground and a spawn point of each group.
struct Defending : MutantAttackWorld {
    Defending() {
        // The yard has to be set before the defence, which appends to an existing list;
        // ExpectCleared and the next defence rely on the yard being the first entry.
        Yard(*this);
        strategy.OnDefense(Attack());
        Attack().ReplaceMutantAttackEnemiesKilled({});
        Creature(*this, 10, "Gate");
        // This attacker has no sheet, so every outcome run from this world also passes through a
        // creature whose id finds nothing in the umpire context.
        Creature(*this, 11, "Wall", false);
        Creature(*this, 12, "Yard");
        SpawnPoint(*this, "Gate");
        SpawnPoint(*this, "Yard");
        // The setup's own save and events are dropped, so the tests count only what the outcome
        // itself produces.
        saves.plain = 0;
        sent.events.clear();
    }

    // Holds what a win and a loss have in common; the state, result and events differ and are
    // checked by the tests. It expects the attack to have been ended through the strategy, since
    // the button and the single save are part of it.
    void ExpectCleared() {
        IncidentEntity& attack = Attack();
        EXPECT_FALSE(attack.hasMutantAttackGroups());
        EXPECT_FALSE(attack.hasMutantAttackEnemiesKilled());
        EXPECT_FALSE(attack.isActive());
        EXPECT_FALSE(attack.isCurrentIncident());
        // The first point of the attack leaves the world map; any other keeps it.
        EXPECT_FALSE(GetEntityWithName(contexts.map(), "Location.City")->hasIncident());
        EXPECT_TRUE(GetEntityWithName(contexts.map(), Base)->hasIncident());
        // All four entries remain with both numbers at zero, the yard's included, although its
        // group does not belong to the attack.
        EXPECT_EQ(Spawns(contexts.game()),
                  "Yard:Rat:0:0/0 Gate:Mutant.Runner:" + std::to_string(static_cast<int>(ETeam::Mutants)) +
                      ":0/0 Wall:Mutant.Brute:" + std::to_string(static_cast<int>(ETeam::Animals)) +
                      ":0/0 Gate:Mutant.Runner:" + std::to_string(static_cast<int>(ETeam::Mutants)) + ":0/0");
        EXPECT_TRUE(GetEntityWithId(contexts.game(), InstanceId(10))->isDead());
        EXPECT_TRUE(organizer.Buttons.Value().Find(Ecs::Shared::EHudOrganizerButton::Building)->Visible);
        // The whole outcome saves exactly once, however many parts of the world it changes.
        EXPECT_EQ(saves.plain, 1);
    }
};

TEST(MutantAttackOutcomesTest, AWonAttackIsClearedAndSucceeds) {
    Defending world;
    world.strategy.OnWin(world.Attack());
    world.ExpectCleared();
    EXPECT_EQ(world.Attack().incidentState().Current, EIncidentState::Success);
    EXPECT_EQ(world.Attack().incidentState().Previous, EIncidentState::InProgress);
    EXPECT_EQ(world.Attack().incidentResult().Value, EIncidentResult::Success);
    EXPECT_EQ(world.Attack().incidentResultType().Value, EIncidentResultType::None);
    EXPECT_EQ(world.sent.events, (std::vector<std::string>{"Incidents/MutantAttack Result=Win"}));
}

TEST(MutantAttackOutcomesTest, ALostAttackFailsTakesTheShownChestItemsAndEndsWithoutResultType) {
    // Leaving and dying go through the same steps, so both types must give the same end state.
    for (EIncidentResultType type : {EIncidentResultType::Exit, EIncidentResultType::Death}) {
        SCOPED_TRACE(static_cast<int>(type));
        Defending world;
        StorekeeperEntity& chest = world.AddContainer(EContainerType::Chest, {{"Wood", 10}, {"Stone", 5}});
        // OnLose takes exactly the amounts handed to it and computes no share of its own: Wood 10
        // - 3 = 7 and Stone 5 - 1 = 4.
        const std::vector<Blueprints::Ingredient> loses{{Zelk::Storekeeper::ItemId("Wood"), 3},
                                                        {Zelk::Storekeeper::ItemId("Stone"), 1}};
        world.strategy.OnLose(world.Attack(), type, loses);
        world.ExpectCleared();
        EXPECT_EQ(world.Attack().incidentState().Current, EIncidentState::Failed);
        EXPECT_EQ(world.Attack().incidentState().Previous, EIncidentState::InProgress);
        EXPECT_EQ(world.Attack().incidentResult().Value, EIncidentResult::Failed);
        // Back to None, so the time check of the next arrival no longer finds it.
        EXPECT_EQ(world.Attack().incidentResultType().Value, EIncidentResultType::None);
        EXPECT_EQ(MutantAttackWorld::Describe(chest), "Wood:7 Stone:4");
        // A win reports its result as an event, while a loss sends none through this path.
        EXPECT_TRUE(world.sent.events.empty());
    }
}

TEST(MutantAttackOutcomesTest, TheNextDefenceAppendsAfterTheEmptiedEntries) {
    Defending world;
    world.strategy.OnWin(world.Attack());
    world.strategy.OnDefense(world.Attack());
    const std::vector<CreatureSpawn>& list = world.contexts.game().locationCreatures().List;
    // One yard entry and three attackers were emptied by the win, and the second defence adds
    // three more: 4 + 3 = 7, with the new ones starting at index 4.
    ASSERT_EQ(list.size(), 7u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list[i].Available, 0);
    EXPECT_EQ(list[4].Group, "Gate");
    EXPECT_EQ(list[4].Available, 3);
    // Three groups and not six, because the win removed the first list from the incident.
    EXPECT_EQ(world.Attack().mutantAttackGroups().Groups.size(), 3u);
}

TEST(MutantAttackOutcomesTest, AwayFromTheBaseTheClearingHasNoGroundToCleanButClearsTheIncident) {
    Defending world;
    // The first dependency is left empty, which stands for a place with no ground to clean. The
    // incident and its map point are still cleared, but the creature lives on and nothing is
    // saved, since the save belongs to the ground cleaning.
    Ui::MutantAttack::ClearMutantAttackProcessor clear{{}, world.map};
    clear.Clear(world.Attack());
    EXPECT_FALSE(world.Attack().hasMutantAttackGroups());
    EXPECT_FALSE(world.Attack().hasMutantAttackEnemiesKilled());
    EXPECT_FALSE(world.Attack().isActive());
    EXPECT_FALSE(world.Attack().isCurrentIncident());
    EXPECT_FALSE(GetEntityWithName(world.contexts.map(), "Location.City")->hasIncident());
    EXPECT_FALSE(GetEntityWithId(world.contexts.game(), InstanceId(10))->isDead());
    EXPECT_EQ(world.saves.plain, 0);
}

TEST(MutantAttackOutcomesTest, AnOutcomeOfAnAttackWithoutAMapPointStillClears) {
    Defending world;
    // With no point carrying the incident, the search on the map finds nothing. The win must pass
    // over that and still finish the attack.
    for (MapEntity* point : world.contexts.map().GetEntities()) point->RemoveIncident();
    world.strategy.OnWin(world.Attack());
    EXPECT_FALSE(world.Attack().isActive());
    EXPECT_EQ(world.Attack().incidentState().Current, EIncidentState::Success);
}

// --- The cleaner ---

TEST(MutantAttackSpawnGroupsCleanerTest, WithoutGroupsNothingChangesAndNothingIsSaved) {
    MutantAttackWorld world;
    Yard(world);
    GameEntity& creature = Creature(world, 10, "Gate");
    StructureEntity& point = SpawnPoint(world, "Gate");
    // The attack has no group list, so the cleaner stops at once: even a creature and a point
    // whose group is Gate stay as they are.
    world.cleaner.Execute(world.Attack());
    EXPECT_EQ(Spawns(world.contexts.game()), "Yard:Rat:0:4/2");
    EXPECT_FALSE(creature.isDead());
    EXPECT_TRUE(creature.hasLoot());
    EXPECT_TRUE(point.isOccupied());
    EXPECT_EQ(world.saves.plain, 0);
}

TEST(MutantAttackSpawnGroupsCleanerTest, TheAttackersDieWithoutLootAndTheirPointsAreFreedEveryEntryStays) {
    MutantAttackWorld world;
    Yard(world);
    // The groups are added by hand without a defence, so the population list holds only the yard
    // entry. Gate is listed twice, as a real defence would leave it.
    world.Attack().AddMutantAttackGroups({"Gate", "Wall", "Gate"});
    GameEntity& runner = Creature(world, 10, "Gate");
    GameEntity& brute = Creature(world, 11, "Wall", false);
    GameEntity& rat = Creature(world, 12, "Yard");
    StructureEntity& gate = SpawnPoint(world, "Gate");
    StructureEntity& yard = SpawnPoint(world, "Yard");

    // Two different rules apply here. Population entries are emptied whatever their group, so the
    // yard drops to 0/0, while creatures and spawn points are picked by the listed groups, so the
    // living rat and its point are untouched.
    world.cleaner.Execute(world.Attack());
    // Emptied, not removed: the next defence appends after them.
    EXPECT_EQ(Spawns(world.contexts.game()), "Yard:Rat:0:0/0");
    for (GameEntity* attacker : {&runner, &brute}) {
        EXPECT_TRUE(attacker->isDead());
        EXPECT_FALSE(attacker->hasLoot());
    }
    // Death is marked on the sheet as well as on the creature; the brute has no sheet and must
    // still die.
    EXPECT_TRUE(Sheet(world, 10).isDead());
    EXPECT_FALSE(rat.isDead());
    EXPECT_TRUE(rat.hasLoot());
    EXPECT_FALSE(Sheet(world, 12).isDead());
    EXPECT_FALSE(gate.isOccupied());
    EXPECT_TRUE(yard.isOccupied());
    // The cleaner leaves the incident's own components to the clearing.
    EXPECT_TRUE(world.Attack().hasMutantAttackGroups());
    EXPECT_EQ(world.saves.plain, 1);
}

// --- The chests ---

struct ChestCase {
    const char* name;
    // Containers in the order they are added to the world, each with its stacks in cell order. The
    // order matters because the limit is used up from the front.
    std::vector<std::pair<EContainerType, std::vector<std::pair<std::string, std::int32_t>>>> containers;
    float percent;
    std::int32_t limit;
    // In the form written by Text; empty means that no entry was made at all.
    std::string expected;
};

// Each stack gives units times percent, cut to a whole number. At 0.3 a stack of 10 gives 3, a
// stack of 3 gives 0.9 and so nothing, and a single unit is skipped. One item in stacks of 10, 10
// and 5 adds up to 3 + 3 + 1 = 7.
TEST(ChestItemsCollectorTest, EveryStackOfTwoOrMoreLosesItsTruncatedShareUpToTheLimit) {
    // A share that is not a number must yield nothing, just like a negative one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limit counts units over all chests. With limit 4 at 0.3, Wood takes 3 and Stone gets the
    // 1 left of its 3. It is checked after a cell is handled, so limit 0 still enters the first
    // cell as "Wood:0"; if that cell gives nothing, collecting stops there and the result is
    // empty.
    const ChestCase cases[] = {
        {"1, 3 and 10 at 0.3",
         {{EContainerType::Chest, {{"Wood", 1}, {"Stone", 3}, {"Scrap", 10}}}},
         0.3f,
         100,
         "Scrap:3"},
        {"the limit stops the first chest",
         {{EContainerType::Chest, {{"Wood", 20}, {"Stone", 10}}}, {EContainerType::Chest, {{"Scrap", 10}}}},
         0.5f,
         5,
         "Wood:5"},
        {"the limit cuts a share",
         {{EContainerType::Chest, {{"Wood", 10}}}, {EContainerType::Chest, {{"Stone", 10}}}},
         0.3f,
         4,
         "Wood:3 Stone:1"},
        {"limit 0 enters the first cell with 0",
         {{EContainerType::Chest, {{"Wood", 10}, {"Stone", 10}}}},
         0.5f,
         0,
         "Wood:0"},
        {"limit 0 after a cell that gives nothing",
         {{EContainerType::Chest, {{"Wood", 1}, {"Stone", 10}}}},
         0.5f,
         0,
         ""},
        {"a negative limit counts as 0", {{EContainerType::Chest, {{"Wood", 10}}}}, 0.5f, -3, "Wood:0"},
        {"non-chests pay nothing",
         {{EContainerType::Backpack, {{"Wood", 10}}}, {EContainerType::Chest, {{"Stone", 10}}}},
         0.5f,
         100,
         "Stone:5"},
        {"an empty chest is passed over",
         {{EContainerType::Chest, {{"Wood", 0}}}, {EContainerType::Chest, {{"Stone", 4}}}},
         0.5f,
         100,
         "Stone:2"},
        {"one item over several cells and chests",
         {{EContainerType::Chest, {{"Wood", 10}, {"Wood", 10}}}, {EContainerType::Chest, {{"Wood", 5}}}},
         0.3f,
         100,
         "Wood:7"},
        {"a share that is not a number", {{EContainerType::Chest, {{"Wood", 10}}}}, nan, 100, ""},
        {"a negative share", {{EContainerType::Chest, {{"Wood", 10}}}}, -0.5f, 100, ""},
        {"a share beyond the stack is held by the limit",
         {{EContainerType::Chest, {{"Wood", 1000}}}},
         1e30f,
         20,
         "Wood:20"},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so containers do not carry over into the next one.
        MutantAttackWorld world;
        for (const auto& [type, stacks] : c.containers) world.AddContainer(type, stacks);
        EXPECT_EQ(Text(world.chests.CollectChestItems(c.percent, c.limit)), c.expected);
    }
}

TEST(ChestItemsCollectorTest, EachCollectionStartsAfresh) {
    MutantAttackWorld world;
    world.AddContainer(EContainerType::Chest, {{"Wood", 10}});
    EXPECT_EQ(Text(world.chests.CollectChestItems(0.5f, 100)), "Wood:5");
    // The result is 2, not 5 + 2, so the earlier entries were dropped. It is also a fifth of the
    // full 10, so collecting only computes the loss and leaves the chest as it was.
    EXPECT_EQ(Text(world.chests.CollectChestItems(0.2f, 100)), "Wood:2");
}

TEST(ChestItemsCollectorTest, TheRemovalTakesFromEverySharedContainerInGroupOrder) {
    MutantAttackWorld world;
    StorekeeperEntity& chest = world.AddContainer(EContainerType::Chest, {{"Wood", 10}, {"Stone", 0}});
    StorekeeperEntity& shelf = world.AddContainer(EContainerType::Backpack, {{"Wood", 5}, {"Stone", 4}});
    StorekeeperEntity& own = world.AddContainer(EContainerType::Chest, {{"Wood", 50}});
    // Taken out of the shared containers, so neither the cell count nor the removal may reach its
    // 50 Wood.
    own.isSharedContainer(false);

    // One Wood cell in the chest plus Wood and Stone on the shelf. The chest's Stone cell is
    // empty, and the backpack type counts here although the share calculation ignores it.
    EXPECT_EQ(world.chests.CollectAllNotEmptyChestCells().size(), 3u);
    world.chests.RemoveChestItems(std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Wood"), 12},
                                                                      {Zelk::Storekeeper::ItemId("Stone"), 2}});
    // Of the 12 Wood the chest gives its 10 and the shelf the other 2, leaving 3. The chest has no
    // Stone, so both units come from the shelf, leaving 2. A cell that holds nothing is described
    // as "_".
    EXPECT_EQ(MutantAttackWorld::Describe(chest), "_ _");
    EXPECT_EQ(MutantAttackWorld::Describe(shelf), "Wood:3 Stone:2");
    EXPECT_EQ(MutantAttackWorld::Describe(own), "Wood:50");
}

// --- The incident systems ---

TEST(MutantAttackClearLocationSystemTest, AnIncidentWhoseCooldownEndsAtTheBaseLeavesIt) {
    MutantAttackWorld world;
    // Built before the incidents exist, so that it can collect the cooldown removals that follow.
    Ui::MutantAttack::MutantAttackClearLocationSystem system{world.incidents};
    auto add = [&](const char* id, EIncidentType type, const std::string& location) -> IncidentEntity& {
        IncidentEntity& incident = *world.contexts.incident().CreateEntity();
        incident.AddIncidentId(IncidentId(id));
        incident.AddIncidentType(type);
        incident.AddLocation(Plan::LocationId(location));
        // Each incident starts with a cooldown, because it is the removal of one that the system
        // reacts to.
        incident.AddCooldown(100);
        return incident;
    };
    IncidentEntity& nest = add("Nest", EIncidentType::Nest, Base);
    IncidentEntity& attack = add("Attack", EIncidentType::MutantAttack, Base);
    IncidentEntity& convoy = add("Convoy", EIncidentType::Escort, "Location.City");
    IncidentEntity& still = add("Still", EIncidentType::MutantAttack, Base);
    // The fourth incident keeps its cooldown, so it must stay at the base although its type and
    // place match.
    for (IncidentEntity* incident : {&nest, &attack, &convoy}) incident->RemoveCooldown();

    Platform::LogCapture log;
    system.Execute();
    // The place decides and not the type: the nest leaves the base like the attack, while the
    // convoy in the City keeps its location.
    EXPECT_EQ(nest.location().Name, Plan::LocationId::None());
    EXPECT_EQ(attack.location().Name, Plan::LocationId::None());
    EXPECT_EQ(convoy.location().Name.ToString(), "Location.City");
    EXPECT_EQ(still.location().Name.ToString(), Base);
    // Two incidents were moved, yet only one line is logged for the whole run.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("[MutantAttackClearLocationSystem#incident]"), std::string::npos);

    // Nothing collected, nothing logged.
    system.Execute();
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(MutantAttackFailedReplaceMutantAttackLoseSystemTest, OnlyAnAttackFailedByTimeWouldQueueALossByDeath) {
    // The first case meets all three conditions; each of the others breaks exactly one of them, in
    // turn the result type, the state and the incident type.
    const struct {
        EIncidentType type;
        EIncidentState state;
        EIncidentResultType result;
        bool queued;
    } cases[] = {
        {EIncidentType::MutantAttack, EIncidentState::Failed, EIncidentResultType::Time, true},
        {EIncidentType::MutantAttack, EIncidentState::Failed, EIncidentResultType::Exit, false},
        {EIncidentType::MutantAttack, EIncidentState::Success, EIncidentResultType::Time, false},
        {EIncidentType::Nest, EIncidentState::Failed, EIncidentResultType::Time, false},
    };
    for (const auto& c : cases) {
        MutantAttackWorld world;
        // The system is built before the state changes, so the change falls within what it
        // watches.
        Ui::MutantAttack::MutantAttackFailedReplaceMutantAttackLoseSystem system{world.incidents,
                                                                                 world.contexts.deferredMessage()};
        world.Attack().ReplaceIncidentType(c.type);
        world.Attack().ReplaceIncidentResultType(c.result);
        // Type and result type are already in place when the state changes, so the system finds
        // the complete case when it executes.
        IncidentContextExtensions::SetIncidentState(world.Attack(), c.state);
        system.Execute();
        EXPECT_EQ(world.Messages().size(), c.queued ? 1u : 0u);
        if (c.queued) {
            // The failure came from time, but the queued message gives Death as the cause.
            EXPECT_EQ(world.Messages()[0],
                      (Message{AttackId, EMutantAttackState::Lose, EMutantAttackFailedDue::Death}));
        }
    }
}

// --- The incident a screen names ---

TEST(MutantAttackPanelStrategyTest, AMissingIncidentIsLoggedOnceAndFoundAsNull) {
    MutantAttackWorld world;
    EXPECT_EQ(world.strategy.FindIncident(IncidentId(AttackId)), &world.Attack());
    // Capturing starts after the successful lookup, so the single error belongs to the missing id.
    Platform::LogCapture log;
    EXPECT_EQ(world.strategy.FindIncident(IncidentId("Incident.Gone")), nullptr);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The log line has to contain the id that was asked for, as the null result does not tell the
    // caller which one was missing.
    EXPECT_NE(log.Lines()[0].text.find("Incident.Gone"), std::string::npos);
}

} // namespace

} // namespace MutantAttackOutcomesTest
