// The location dump for a spreadsheet: its six tables over small locations, exactly as the log
// receives them, the holders and enemies counted, the blockers' instrument rule, the blank cells
// of what the tables do not know, and a dump that fails writing nothing.

#include "debug/testhelpers/SpreadsheetHelperCheats.h"

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcDatabase.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "support/items/FakeItems.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SpreadsheetHelperCheatsTest {

using Ecs::Storekeeper::EContainerType;
using Plan::EActionType;
using Storekeeper::ConsumableParameter;
using Storekeeper::EConsumableParameter;
using Ui::TestHelpers::SpreadsheetHelperCheats;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::EGrade;
using Zelk::Storekeeper::EItemType;

// Every NPC is reported as level 2, so the dump has to pick the second of the mutant's two
// settings, the one worth 20 experience.
class Levels final : public Ecs::Npc::INpcLevelProvider {
public:
    std::int32_t GetLevel(const Ecs::Npc::NpcId&) override { return 2; }
};

// Reward and consume components take a shared list, so the tests write a plain one and wrap it
// here.
std::shared_ptr<std::vector<ConsumableParameter>> Parameters(std::vector<ConsumableParameter> list) {
    return std::make_shared<std::vector<ConsumableParameter>>(std::move(list));
}

// The headers of the six tables with what stands between them when every table is empty.
const std::string EmptyDump = "Container\tType\tActionId\tItemId\tQuantity\tGrade\n"
                              "\n\nItemId\tQuantity\tType\tGrade\n"
                              "\nItemType\tQuantity\n"
                              "\nActionId\tQuantity\tExperience\tStamina\n"
                              "\nNpcId\tQuantity\tLevel\tExperience\n"
                              "\nAction\tQuantity\tInstrument\tExperience\tStamina\n";

// Holds the contexts and tables that the dump reads. A test fills the contexts through the
// helpers, calls Collect and compares the text, while warnings stay in the capture for a separate
// count.
class Dump : public ::testing::Test {
protected:
    Dump() {
        // The look-ups by owner and by container, as the scene's contexts have them.
        structure.InitializeEntityIndices();
        items.InitializeEntityIndices();
        // The three kinds have different grades and two share the Resource type, so totals by item
        // and totals by type come out different.
        Zelk::Storekeeper::Item planks = Support::Items::Kind("Planks", 10);
        planks.Type = EItemType::Resource;
        planks.Grade = EGrade::Common;
        Zelk::Storekeeper::Item axe = Support::Items::Kind("Axe", 1);
        axe.Type = EItemType::Tool;
        axe.Grade = EGrade::Rare;
        Zelk::Storekeeper::Item nails = Support::Items::Kind("Nails", 50);
        nails.Type = EItemType::Resource;
        nails.Grade = EGrade::Uncommon;
        // The kinds are copied into this list, so type and grade have to be set before the loop.
        for (auto& item : {planks, axe, nails}) itemTable.AddKind(item);
        // Searching a small shelf: 2.9 and 1.5 experience count 2 and 1; 1.7 stamina counts 1.
        Ecs::Structures::ActionEntry search;
        search.Type = EActionType::SearchShelf;
        search.Rewards = {{EConsumableParameter::Experience, 2.9f}, {EConsumableParameter::Experience, 1.5f}};
        // Stamina is taken from these parameters and experience from the rewards, so the 9 here
        // must not be counted. One holder is then worth 3 experience and 1 stamina.
        search.Parameters = {{EConsumableParameter::Stamina, 1.7f}, {EConsumableParameter::Experience, 9.0f}};
        actionTable.Actions.push_back({Ecs::Structures::ActionId("Shelf.Small"), {search}});
        Ecs::Npc::NpcEntry mutant;
        mutant.Id = Ecs::Npc::NpcId("Mutant");
        // Level 1 gives 10 experience and level 2 gives 20, so a wrong choice of level shows in
        // the total.
        for (std::int32_t level : {1, 2}) {
            auto parameters = std::make_shared<Ecs::Npc::NpcParameters>();
            parameters->Level = level;
            parameters->Experience = 10 * level;
            mutant.Settings.push_back(parameters);
        }
        // The table is built from the finished entry, which is why the member is a pointer filled
        // in at the end of the constructor.
        npcTable = std::make_unique<Ecs::Npc::NpcDatabase>(Ecs::Npc::NpcDatabase::Tables{{mutant}, {}, {}, {}, {}});
    }

    // Builds a new cheat over whatever the test has set up and returns the joined text of the Log
    // lines. Clearing the capture first limits later counts to this dump. An exception from the
    // dump passes through to the caller.
    std::string Collect() {
        SpreadsheetHelperCheats cheats{
            {game, actions, storekeeper, items, structure, lootBoxes, itemTable, actionTable, levels, *npcTable}};
        capture.Clear();
        cheats.OnCollectData();
        std::string logged;
        for (const auto& line : capture.Lines())
            if (line.level == Platform::ELogLevel::Log) logged += line.text;
        return logged;
    }

    // A holder of that action id and its container, which keeps the items given.
    StorekeeperEntity& Container(const char* name, EContainerType type, std::int64_t owner, const char* actionId,
                                 std::vector<std::pair<const char*, std::int32_t>> content) {
        // A null action id creates no holder, which leaves the container with an owner that leads
        // nowhere.
        if (actionId != nullptr) {
            StructureEntity& holder = *structure.CreateEntity();
            holder.AddId(InstanceId(owner));
            holder.AddActionId(Ecs::Structures::ActionId(actionId));
        }
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddName(name);
        container.AddContainerType(type);
        container.AddOwner(InstanceId(owner));
        // Container ids start at 1 and grow with each call. The items below are tied to their
        // container by this number alone.
        container.AddContainer(ContainerId(++lastContainer));
        for (const auto& [id, quantity] : content) {
            ItemsEntity& item = *items.CreateEntity();
            item.AddContainerId(ContainerId(lastContainer));
            item.AddItemId(Zelk::Storekeeper::ItemId(id));
            item.AddQuantity(quantity);
        }
        // Passing no items does not set the empty flag. A test that needs the flag sets it on the
        // returned entity.
        return container;
    }
    // Starts without a tool and without parameters, so each test adds just the components it is
    // about.
    ActionsEntity& Blocker(EActionType type) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddAction(type);
        return action;
    }

    GameContext game;
    ActionsContext actions;
    StorekeeperContext storekeeper;
    ItemsContext items;
    StructureContext structure;
    Trade::LootBoxDatabase lootBoxes;
    Support::Items::CountingItemsDatabase itemTable;
    Ecs::Structures::ActionsDatabase actionTable;
    Levels levels;
    std::unique_ptr<Ecs::Npc::NpcDatabase> npcTable;
    Platform::LogCapture capture;
    std::int32_t lastContainer = 0;
};

TEST_F(Dump, ALocationWithNothingStillLogsAllSixHeaders) { EXPECT_EQ(Collect(), EmptyDump); }

// The two shelves have different owners, 1 and 2, whose holders share the action id "Shelf.Small".
// The action table therefore counts 2 and doubles the values of one holder.
TEST_F(Dump, TwoContainersOfOneHolderCountTwiceWithTheirItemsAndLaterRowsUnderTheItemColumns) {
    Container("ShelfA", EContainerType::Shelf, 1, "Shelf.Small", {{"Planks", 3}, {"Nails", 12}});
    Container("ShelfB", EContainerType::Shelf, 2, "Shelf.Small", {{"Planks", 2}, {"Axe", 1}});
    // The player's own containers and an empty chest stay out.
    Container("Backpack", EContainerType::Backpack, 3, nullptr, {{"Planks", 40}});
    // The flag is what keeps the chest out. A container that merely has no items is still listed,
    // as the corpse test shows.
    Container("Chest", EContainerType::Chest, 4, nullptr, {}).isEmpty(true);
    // Only a container's first item shares its line, and further ones start with three tabs.
    // Planks add up to 3 + 2 = 5, without the backpack's 40, and Resource to 5 + 12 = 17. The
    // shelves give 2 x 3 = 6 experience and 2 x 1 = 2 stamina.
    EXPECT_EQ(Collect(), "Container\tType\tActionId\tItemId\tQuantity\tGrade\n"
                         "ShelfA\tShelf\tShelf.Small\tPlanks\t3\tCommon\n"
                         "\t\t\tNails\t12\tUncommon\n"
                         "ShelfB\tShelf\tShelf.Small\tPlanks\t2\tCommon\n"
                         "\t\t\tAxe\t1\tRare\n"
                         "\n\nItemId\tQuantity\tType\tGrade\n"
                         "Planks\t5\tResource\tCommon\t\n"
                         "Nails\t12\tResource\tUncommon\t\n"
                         "Axe\t1\tTool\tRare\t\n"
                         "\nItemType\tQuantity\n"
                         "Resource\t17\n"
                         "Tool\t1\n"
                         "\nActionId\tQuantity\tExperience\tStamina\n"
                         "Shelf.Small\t2\t6\t2\n"
                         "\nNpcId\tQuantity\tLevel\tExperience\n"
                         "\nAction\tQuantity\tInstrument\tExperience\tStamina\n");
}

TEST_F(Dump, AnEmptyContainerWithAdditionalLootShowsAnItemOfEachOfItsLootBoxes) {
    // With a single entry in the box, every pick yields 7 nails and the result does not depend on
    // chance.
    lootBoxes.Add({Ecs::Lootbox::LootBoxId("Box.Wood"), {}, {{Trade::TradeItemId("Nails"), 7, 1.0f}}});
    StorekeeperEntity& advert = Container("Advert", EContainerType::Advertise, 1, "Shelf.Small", {});
    // The empty flag alone would leave this container out. The additional loot type set next is
    // what brings it back.
    advert.isEmpty(true);
    advert.AddAdvertiseType(Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
    // The same box fills both slots, which shows that slots are picked one by one and not merged.
    advert.AddSlots(std::make_shared<std::vector<Ecs::Lootbox::LootBoxId>>(std::vector<Ecs::Lootbox::LootBoxId>{
        Ecs::Lootbox::LootBoxId("Box.Wood"), Ecs::Lootbox::LootBoxId("Box.Wood")}));
    const std::string dump = Collect();
    EXPECT_NE(dump.find("Advert\tAdvertise\tShelf.Small\tNails\t7\tUncommon\n\t\t\tNails\t7\tUncommon\n"),
              std::string::npos)
        << dump;
    // The picked items also enter the totals: 7 + 7 = 14.
    EXPECT_NE(dump.find("Nails\t14\tResource\tUncommon\t\n"), std::string::npos) << dump;
}

TEST_F(Dump, EnemiesStandingAndStillToSpawnAddUpPerKind) {
    // Two mutants stand and three are still to spawn, so the row counts 5. At level 2 each is
    // worth 20 experience, which makes 100.
    for (int i = 0; i < 2; ++i) game.CreateEntity()->AddNpc(Ecs::Npc::NpcId("Mutant"));
    Ecs::Games::CreatureSpawn camp;
    camp.Id = Ecs::Npc::NpcId("Mutant");
    camp.Available = 3;
    // A spawn with none left adds nothing, not even its row.
    Ecs::Games::CreatureSpawn spent;
    spent.Id = Ecs::Npc::NpcId("Bandit");
    spent.Available = 0;
    game.SetLocationCreatures({camp, spent});
    const std::string dump = Collect();
    // The blank line and the next header follow the mutant's row directly, so a row for the spent
    // Bandit spawn would break the match.
    EXPECT_NE(dump.find("\nNpcId\tQuantity\tLevel\tExperience\nMutant\t5\t2\t100\n\nAction"), std::string::npos)
        << dump;
}

TEST_F(Dump, ABlockerTakesItsInstrumentFromItsFirstToolAndItsValuesFromItsFirstEntity) {
    // The first entity has values but no tool, so the instrument must come from a later one while
    // the values still come from here.
    ActionsEntity& first = Blocker(EActionType::RemovePlanks);
    first.AddRewardParameters(Parameters({{EConsumableParameter::Experience, 4.8f}}));
    first.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 2.0f}}));
    ActionsEntity& second = Blocker(EActionType::RemovePlanks);
    second.AddTool(Storekeeper::Tools::EToolType::Axe);
    // Must be ignored. The experience is the first entity's 4.8, truncated to 4 and multiplied by
    // the 3 blockers, which gives 12. Stamina is 2 x 3 = 6.
    second.AddRewardParameters(Parameters({{EConsumableParameter::Experience, 50.0f}}));
    // A second tool of another type shows that the first one found, the axe, wins.
    Blocker(EActionType::RemovePlanks).AddTool(Storekeeper::Tools::EToolType::Picklock);
    // No tool among them, and no parameters either.
    Blocker(EActionType::CutWire);
    const std::string dump = Collect();
    // Without a tool the instrument cell holds a single space, and absent parameters count as 0.
    EXPECT_NE(dump.find("\nAction\tQuantity\tInstrument\tExperience\tStamina\n"
                        "RemovePlanks\t3\tAxe\t12\t6\n"
                        "CutWire\t1\t \t0\t0\n"),
              std::string::npos)
        << dump;
}

TEST_F(Dump, WhatTheTablesDoNotKnowLeavesItsCellsBlankAndIsWarnedOnce) {
    // An item the item table lacks, twice, and a container whose owner has no holder.
    Container("Crate", EContainerType::Loot, 1, "Crate.Box", {{"Relic", 1}, {"Relic", 2}});
    // Owner 9 has no holder, so the action cell stays blank while the item cells are filled as
    // usual.
    Container("Pile", EContainerType::Loot, 9, nullptr, {{"Planks", 1}});
    game.CreateEntity()->AddNpc(Ecs::Npc::NpcId("Ghost"));
    const std::string dump = Collect();
    // Relic's rows end with a blank grade cell, and its quantities still reach the item totals as
    // 1 + 2 = 3.
    EXPECT_NE(dump.find("Crate\tLoot\tCrate.Box\tRelic\t1\t\n\t\t\tRelic\t2\t\nPile\tLoot\t\tPlanks\t1\tCommon\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("\nRelic\t3\t\t\t\n"), std::string::npos) << dump;
    // Only the pile's plank is counted. Relic was met earlier but has no known type, so no row for
    // it stands before Resource.
    EXPECT_NE(dump.find("\nItemType\tQuantity\nResource\t1\n"), std::string::npos) << dump;
    // The action set the holder names is missing too.
    EXPECT_NE(dump.find("\nCrate.Box\t1\t\t\n"), std::string::npos) << dump;
    // The level provider would answer 2 for this NPC too, yet the level stays blank because the
    // NPC table has no entry for it.
    EXPECT_NE(dump.find("\nGhost\t1\t\t\n"), std::string::npos) << dump;
    // Relic occurs in two rows but is warned about once, so four unknown things give four
    // warnings.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 4u) << "once each: the item, the owner, the set, the NPC";
}

TEST_F(Dump, AContainerWithNothingInItStillEndsItsLine) {
    // Not flagged as empty, so it is listed. Without its own line end the shelf's row would run on
    // behind it.
    Container("Corpse", EContainerType::Corpse, 1, "Shelf.Small", {});
    Container("Shelf", EContainerType::Shelf, 2, "Shelf.Small", {{"Axe", 1}});
    EXPECT_NE(Collect().find("\nCorpse\tCorpse\tShelf.Small\t\nShelf\tShelf\tShelf.Small\tAxe\t1\tRare\n"),
              std::string::npos);
}

TEST_F(Dump, ADumpThatFailsWritesNothing) {
    // A loot box with nothing to pick fails the pick.
    lootBoxes.Add({Ecs::Lootbox::LootBoxId("Box.Void"), {}, {}});
    StorekeeperEntity& advert = Container("Advert", EContainerType::Advertise, 1, "Shelf.Small", {});
    advert.isEmpty(true);
    advert.AddAdvertiseType(Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
    advert.AddSlots(std::make_shared<std::vector<Ecs::Lootbox::LootBoxId>>(
        std::vector<Ecs::Lootbox::LootBoxId>{Ecs::Lootbox::LootBoxId("Box.Void")}));
    // The exception has to leave the dump itself, since Collect catches nothing.
    EXPECT_ANY_THROW(Collect());
    // Not even a header may be logged, so the text must be complete before any of it is written.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Log), 0u);
}

TEST(DumpCount, ParametersOfTheTypeAreSummedEachTruncatedTowardZero) {
    const std::vector<ConsumableParameter> parameters = {{EConsumableParameter::Experience, 2.9f},
                                                         {EConsumableParameter::Experience, -1.9f},
                                                         {EConsumableParameter::Stamina, 5.0f},
                                                         {EConsumableParameter::Experience, 0.99f}};
    // Each value is cut before the sum: 2 - 1 + 0 = 1. Rounding down would turn -1.9 into -2 and
    // give 0, and rounding to nearest would give 3 - 2 + 1 = 2.
    EXPECT_EQ(SpreadsheetHelperCheats::CountParameter(parameters, EConsumableParameter::Experience), 1);
    EXPECT_EQ(SpreadsheetHelperCheats::CountParameter(parameters, EConsumableParameter::Stamina), 5);
    // An empty list is valid input and sums to 0.
    EXPECT_EQ(SpreadsheetHelperCheats::CountParameter({}, EConsumableParameter::Stamina), 0);
}

} // namespace SpreadsheetHelperCheatsTest
