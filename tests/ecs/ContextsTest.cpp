// The game's 35 generated contexts: each builds with its entity indices, and the schema report
// shows how far each context's component list is.

#include "ecs/AbilityState/AbilityStateContext.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/ContextSchemaReport.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Executor/ExecutorContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Input/InputContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

// Where each context stands today: components declared against the finished context's count,
// and whether its list claims to be complete. A context that grows or is finished updates its row.
TEST(Contexts, SchemaReport) {
    // Rows are matched to the report by position, so they must keep the report's order; a context
    // put in the wrong place fails on its name. Executor and Input have rows too, with zero
    // components, which makes 35 rows in all.
    const struct {
        const char* name;
        int declared;
        int expected;
        bool final;
    } today[] = {
        {"AbilityState", 14, 14, true},
        {"AbilityStateComponent", 17, 17, true},
        {"Actions", 57, 57, true},
        {"Attack", 14, 14, true},
        {"Aura", 14, 14, true},
        {"Building", 63, 63, true},
        {"Combat", 41, 41, true},
        {"Command", 35, 35, true},
        {"DeferredMessage", 37, 37, true},
        {"Dudero", 153, 153, true},
        {"Executor", 0, 0, true},
        {"Fsm", 16, 16, true},
        {"FsmState", 15, 15, true},
        {"Game", 215, 215, true},
        {"Incident", 37, 37, true},
        {"Input", 0, 0, true},
        {"Items", 56, 56, true},
        {"Lootbox", 12, 12, true},
        {"Map", 68, 68, true},
        {"Npc", 14, 14, true},
        {"Offers", 29, 29, true},
        {"Quest", 56, 56, true},
        {"Radar", 20, 20, true},
        {"Raid", 19, 19, true},
        {"ScenarioFsm", 26, 26, true},
        {"ScenarioFsmState", 15, 15, true},
        {"Scene", 7, 7, true},
        {"Shared", 89, 89, true},
        {"Sound", 25, 25, true},
        {"Storage", 11, 11, true},
        {"Storekeeper", 28, 28, true},
        {"Structure", 173, 173, true},
        {"Tutorial", 13, 13, true},
        {"Umpire", 60, 60, true},
        {"WorldCanvas", 48, 48, true},
    };
    int indices = 0;
    std::printf("%-24s %9s %9s %6s %8s\n", "context", "declared", "expected", "final", "indices");
    // The loop reads today[i] for each report row, so a difference in length must end the test
    // before it starts. The header above has already been printed by then, and the printed rows
    // show up in the log even when all checks pass.
    ASSERT_EQ(kContextSchemaReport.size(), std::size(today));
    for (std::size_t i = 0; i < kContextSchemaReport.size(); ++i) {
        const auto& row = kContextSchemaReport[i];
        std::printf("%-24s %9d %9d %6s %8d\n", row.name, row.declared, row.expected, row.final ? "yes" : "no",
                    row.indices);
        // Lasts until the end of the loop body and adds the context's name to each failure below,
        // where the numbers alone would not tell which row is meant.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.name, today[i].name);
        EXPECT_EQ(row.declared, today[i].declared);
        EXPECT_EQ(row.expected, today[i].expected);
        EXPECT_EQ(row.final, today[i].final);
        // An unfinished context may declare fewer components than expected, but not more. A row
        // marked final must reach the number exactly.
        EXPECT_LE(row.declared, row.expected);
        if (row.final) {
            EXPECT_EQ(row.declared, row.expected) << "a final context declares all its components";
        }
        indices += row.indices;
    }
    // The report's index counts have to add up to the same 169 that the index table test expects,
    // so a new index changes both tests.
    EXPECT_EQ(indices, 169);
}

// A context without components is still usable: it creates entities, and they print with empty
// brackets. The number in Entity_0 is the creation index, which starts at 0 in each context.
TEST(Contexts, ExecutorAndInputHaveNoComponents) {
    ExecutorContext executor;
    InputContext input;
    EXPECT_EQ(executor.totalComponents(), 0);
    EXPECT_TRUE(input.contextInfo().componentNames.empty());
    EXPECT_EQ(input.contextInfo().name, "Input");
    EXPECT_EQ(executor.CreateEntity()->ToString(), "Entity_0()");
}

TEST(Contexts, EveryContextBuildsItsIndices) {
    GameContext game;
    // A context built on its own gets its indices from this call, so it has to come before the
    // look-ups by name. The names below are the eleven that the index table gives for Game.
    game.InitializeEntityIndices();
    for (const char* name : {"AttackTarget", "CharacterType", "Floor", "Id", "Name", "Npc", "Owner", "Parent",
                             "SpawnGroup", "SpawnPoint", "Team"}) {
        EXPECT_EQ(game.GetEntityIndex(name).name(), name);
    }
    // The rest build too (the by-name look-ups of each are exercised by the index tests).
    AbilityStateContext().InitializeEntityIndices();
    // Each context here is a temporary that is gone at the end of its statement, so these calls
    // check just that building the indices does not throw.
    DuderoContext().InitializeEntityIndices();
    StructureContext().InitializeEntityIndices();
    ItemsContext().InitializeEntityIndices();
    ActionsContext().InitializeEntityIndices();
}

TEST(Contexts, IndexLookUpsOfTheGameContext) {
    GameContext game;
    game.InitializeEntityIndices();
    GameEntity* rat = game.CreateEntity();
    rat->AddId(InstanceId(42));
    rat->AddName("Rat");
    rat->AddOwner(InstanceId(7));
    rat->AddFloor(InstanceId(3), true);
    // The text lists components in index order, not in the order they were added: Floor was added
    // last and is printed first. Name prints its bare value, while the others wrap theirs.
    EXPECT_EQ(rat->ToString(), "Entity_0(Floor[#3], Owner[#7], Id[#42], Rat)");
    EXPECT_EQ(GetEntityWithId(game, InstanceId(42)), rat);
    // A primary look-up gives null for a key that no entity has, so callers must test the result.
    EXPECT_EQ(GetEntityWithId(game, InstanceId(43)), nullptr);
    EXPECT_TRUE(GetEntitiesWithOwner(game, InstanceId(7)).Contains(rat));
    EXPECT_TRUE(GetEntitiesWithFloor(game, InstanceId(3)).Contains(rat)); // keyed by FloorId alone
    const InstanceId id = rat->id();
    EXPECT_EQ(id.ToString(), "#42");
}

// The key component holds a number and an item id, but the index looks at the number. The knife
// filed as (5, Knife) is found with (5, Other), and a second entity with (5, Axe) is refused
// although its item differs. Numbers must therefore be unique across all items of the context.
TEST(Contexts, ItemInstanceIdIsKeyedByItsNumberAlone) {
    ItemsContext items;
    items.InitializeEntityIndices();
    ItemsEntity* knife = items.CreateEntity();
    knife->AddItemInstanceId(5, Zelk::Storekeeper::ItemId("Knife"));
    using Zelk::Storekeeper::ItemInstanceId;
    EXPECT_EQ(GetEntityWithItemInstanceId(items, ItemInstanceId(5, Zelk::Storekeeper::ItemId("Other"))), knife);
    EXPECT_THROW(items.CreateEntity()->AddItemInstanceId(5, Zelk::Storekeeper::ItemId("Axe")), Platform::Exception);
}

TEST(Contexts, IncidentStateIsKeyedByCurrentOnly) {
    IncidentContext incidents;
    incidents.InitializeEntityIndices();
    IncidentEntity* nest = incidents.CreateEntity();
    using Ecs::Incidents::EIncidentState;
    // The second argument is the key field. The entity is first filed under Started, then the
    // replace moves it to InProgress. By then Started is the first argument, and the look-up for
    // Started is still empty.
    nest->AddIncidentState(EIncidentState::None, EIncidentState::Started);
    nest->ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    EXPECT_TRUE(GetEntitiesWithIncidentState(incidents, EIncidentState::InProgress).Contains(nest));
    EXPECT_TRUE(GetEntitiesWithIncidentState(incidents, EIncidentState::Started).Empty());
}

} // namespace

namespace {

// The index compares the whole flag value and does not test single bits. A door owned by Player
// and Npc together is not found under Player; a caller who wants every door with the Player flag
// has to ask for each combination that contains it.
TEST(Contexts, OwnerTeamMatchesOnlyTheIdenticalFlagSet) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    using Ecs::Umpire::ETeam;
    const auto both =
        static_cast<ETeam>(static_cast<std::int32_t>(ETeam::Player) | static_cast<std::int32_t>(ETeam::Npc));
    StructureEntity* door = structures.CreateEntity();
    door->AddOwnerTeam(both);
    EXPECT_TRUE(GetEntitiesWithOwnerTeam(structures, ETeam::Player).Empty());
    EXPECT_TRUE(GetEntitiesWithOwnerTeam(structures, both).Contains(door));
}

TEST(Contexts, AnEntityFlaggedDestroyedStaysFiledUntilItIsReallyDestroyed) {
    SharedContext shared;
    shared.InitializeEntityIndices();
    SharedEntity* notice = shared.CreateEntity();
    notice->AddName("ReviveOnBaseNotice");
    // This sets a flag component and nothing more. The entity stays in the Name index and keeps
    // its key taken until Destroy, so a look-up by name can return an entity that is already
    // flagged.
    notice->isDestroyed(true);
    EXPECT_EQ(GetEntityWithName(shared, "ReviveOnBaseNotice"), notice);
    notice->Destroy();
    EXPECT_EQ(GetEntityWithName(shared, "ReviveOnBaseNotice"), nullptr);
}

} // namespace
