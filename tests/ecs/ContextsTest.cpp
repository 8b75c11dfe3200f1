// The game's 35 generated contexts: each builds with its entity indices, and the schema report
// shows how far each context's component list is.

#include "ecs/AllContexts.h"
#include "ecs/ContextSchemaReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {



TEST(Contexts, SchemaReport) {
    int declared = 0, expected = 0, indices = 0;
    std::printf("%-24s %9s %9s %6s %8s\n", "context", "declared", "expected", "final", "indices");
    for (const auto& row : kContextSchemaReport) {
        std::printf("%-24s %9d %9d %6s %8d\n", row.name, row.declared, row.expected, row.final ? "yes" : "no",
                    row.indices);
        EXPECT_LE(row.declared, row.expected) << row.name;
        declared += row.declared;
        expected += row.expected;
        indices += row.indices;
    }
    std::printf("%-24s %9d %9d %6s %8d\n", "all", declared, expected, "", indices);
    EXPECT_EQ(kContextSchemaReport.size(), 35u);
    EXPECT_EQ(expected, 1497); // the component counts of the 35 finished contexts
    EXPECT_EQ(indices, 169);
}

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
    game.InitializeEntityIndices();
    for (const char* name : {"AttackTarget", "CharacterType", "Floor", "Id", "Name", "Npc", "Owner", "Parent",
                             "SpawnGroup", "SpawnPoint", "Team"}) {
        EXPECT_EQ(game.GetEntityIndex(name).name(), name);
    }
    // The rest build too (the by-name look-ups of each are exercised by the index tests).
    AbilityStateContext().InitializeEntityIndices();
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
    EXPECT_EQ(rat->ToString(), "Entity_0(Floor[#3], Owner[#7], Id[#42], Rat)");
    EXPECT_EQ(GetEntityWithId(game, InstanceId(42)), rat);
    EXPECT_EQ(GetEntityWithId(game, InstanceId(43)), nullptr);
    EXPECT_TRUE(GetEntitiesWithOwner(game, InstanceId(7)).Contains(rat));
    EXPECT_TRUE(GetEntitiesWithFloor(game, InstanceId(3)).Contains(rat)); // keyed by FloorId alone
    const InstanceId id = rat->id();
    EXPECT_EQ(id.ToString(), "#42");
}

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
    nest->AddIncidentState(EIncidentState::None, EIncidentState::Started);
    nest->ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    EXPECT_TRUE(GetEntitiesWithIncidentState(incidents, EIncidentState::InProgress).Contains(nest));
    EXPECT_TRUE(GetEntitiesWithIncidentState(incidents, EIncidentState::Started).Empty());
}

} // namespace

namespace {

TEST(Contexts, OwnerTeamMatchesOnlyTheIdenticalFlagSet) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    using Ecs::Umpire::ETeam;
    const auto both = static_cast<ETeam>(static_cast<std::int32_t>(ETeam::Player) | static_cast<std::int32_t>(ETeam::Npc));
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
    notice->isDestroyed(true);
    EXPECT_EQ(GetEntityWithName(shared, "ReviveOnBaseNotice"), notice);
    notice->Destroy();
    EXPECT_EQ(GetEntityWithName(shared, "ReviveOnBaseNotice"), nullptr);
}

} // namespace
