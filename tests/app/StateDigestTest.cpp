// The canonical state digest: its lines and their order, the same text for the same state however
// often it is taken, and the same text after a save is loaded in a new start of the game.

#include "ScriptedCity.h"

#include "app/script/StateDigest.h"
#include "character/entities/UmpireContextExtension.h"
#include "economy/lootbox/LootboxFactory.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "persistence/saves/ISaveBridge.h"
#include "progression/quests/IQuestFactory.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Ecs::Bootstrap::Script::StateDigest;
using Tests::Script::ScriptedCity;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct City final : ScriptedCity {
    using ScriptedCity::ScriptedCity;
    void TestBody() override {}

    // A game played a little: goods picked up, coins earned, a quest taken, a level gained.
    void Play() {
        ASSERT_TRUE(gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>()
                        .Add(Zelk::Storekeeper::ItemId("Ammo.9mm"), 20)
                        .Fits());
        ProjectRef().Resolve<Trade::IInventory>().Add(Trade::TradeItemId(std::string("Currency.Coins")), 50);
        ProjectRef().Resolve<Ecs::Quests::IQuestFactory>().ForceCreate(
            Ecs::Quests::CreateQuestEntry(Ecs::Quests::QuestId(std::string("Quest.Base.FirstFire")), true));
        Ecs::Umpire::UmpireContextExtension::ApplyExperience(*gameplay->Resolve<UmpireContext>().playerEntity(),
                                                             130.0f);
        engine.loop.RunFrames(3);
    }

    // The digest as the main job prints it before it quits: after the save, which writes what the
    // City's characters carry into their records.
    std::string SavedDigest() {
        ProjectRef().Resolve<Saves::ISaveBridge>().Save(true);
        return StateDigest(queries);
    }
};

struct StateDigestTest : ::testing::Test {
    Support::Engine::TempFolder data;
};

TEST_F(StateDigestTest, TheDigestListsTheStateInAFixedOrder) {
    City city(data.Path());
    ASSERT_NE(city.gameplay, nullptr);
    city.Play();
    const std::vector<std::string> lines = Lines(StateDigest(city.queries));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "digest location Location.City");
    // The sections in their order: each kind's first line after the one before.
    std::size_t at = 0;
    for (const char* section : {"digest player Pockets:", "digest level 2 experience 30",
                                "digest trade:", "digest quest Quest.Base.FirstFire:"}) {
        SCOPED_TRACE(section);
        std::size_t found = at;
        while (found < lines.size() && !lines[found].starts_with(section)) ++found;
        ASSERT_LT(found, lines.size()) << StateDigest(city.queries);
        at = found;
    }
    for (const std::string& line : lines) EXPECT_TRUE(line.starts_with("digest ")) << line;

    const std::string digest = StateDigest(city.queries);
    EXPECT_NE(digest.find("Ammo.9mm:20"), std::string::npos) << digest;
    // The 50 coins given, and the 10 that reaching level 2 rewards.
    EXPECT_NE(digest.find(" Currency.Coins:60"), std::string::npos) << digest;
    EXPECT_NE(digest.find("digest quest Quest.Base.FirstFire: Active"), std::string::npos) << digest;
    // Taken again without a frame between, and again after frames that change nothing.
    EXPECT_EQ(StateDigest(city.queries), digest);
    city.engine.loop.RunFrames(5);
    EXPECT_EQ(StateDigest(city.queries), digest);
}

// The digest is what the end-to-end run compares across a restart: a state that is saved and
// loaded must read the same, and a difference must show.
TEST_F(StateDigestTest, ASavedGameLoadedAgainHasTheSameDigest) {
    std::string saved;
    {
        City first(data.Path());
        ASSERT_NE(first.gameplay, nullptr);
        first.Play();
        saved = first.SavedDigest();
        ASSERT_TRUE(first.SaveAndQuit().Ok());
    }
    City second(data.Path());
    ASSERT_NE(second.gameplay, nullptr);
    EXPECT_EQ(StateDigest(second.queries), saved);

    second.ProjectRef().Resolve<Trade::IInventory>().Add(Trade::TradeItemId(std::string("Currency.Coins")), 1);
    EXPECT_NE(StateDigest(second.queries), saved);
}

// A loot pile is named after its instance, which a restart gives anew: its line names the pile
// without it, so the same state reads the same.
TEST_F(StateDigestTest, ALootPilesLineNamesItWithoutItsInstance) {
    City city(data.Path());
    ASSERT_NE(city.gameplay, nullptr);
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"Food.RawMeat.EnemyLoot.#4242", "Food.RawMeat.EnemyLoot"},
        // Only a dot, a hash and digits at the end are an instance.
        {"Pile.#42a", "Pile.#42a"},
        {"Pile.#", "Pile.#"},
        {"Pile#42", "Pile#42"},
    };
    auto& containers = city.gameplay->Resolve<StorekeeperContext>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorekeeperEntity& pile = *containers.CreateEntity();
        pile.AddName(c.name);
        pile.AddContainerType(Ecs::Storekeeper::EContainerType::EnemyLoot);
        const std::string digest = StateDigest(city.queries);
        EXPECT_NE(digest.find("digest stored " + std::string(c.shown) + " EnemyLoot:\n"), std::string::npos) << digest;
        pile.Destroy();
    }
}

// A loot pile picked up empty is not saved, so it has no line, unlike a pile that still holds its
// stack or an emptied container of another kind.
TEST_F(StateDigestTest, AnEmptiedLootPileHasNoLine) {
    City city(data.Path());
    ASSERT_NE(city.gameplay, nullptr);
    struct Case {
        const char* name;
        Ecs::Storekeeper::EContainerType type;
        bool empty;
        bool listed;
    };
    const Case cases[] = {
        {"Pile.Picked", Ecs::Storekeeper::EContainerType::EnemyLoot, true, false},
        {"Pile.Lying", Ecs::Storekeeper::EContainerType::EnemyLoot, false, true},
        {"Plank.Picked", Ecs::Storekeeper::EContainerType::Loot, true, true},
    };
    auto& containers = city.gameplay->Resolve<StorekeeperContext>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorekeeperEntity& pile = *containers.CreateEntity();
        pile.AddName(c.name);
        pile.AddContainerType(c.type);
        pile.isEmpty(c.empty);
        const std::string digest = StateDigest(city.queries);
        EXPECT_EQ(digest.find("digest stored " + std::string(c.name) + " ") != std::string::npos, c.listed) << digest;
        pile.Destroy();
    }
}

// A crate the drone brought is in its slot's line, and the slot reads the same after a restart.
TEST_F(StateDigestTest, AHeldCrateIsInItsSlotsLineAcrossARestart) {
    std::string saved;
    {
        City first(data.Path());
        ASSERT_NE(first.gameplay, nullptr);
        ASSERT_NE(first.ProjectRef().Resolve<Ecs::Lootbox::LootboxFactory>().TryGiveLootbox(
                      Zelk::Storekeeper::EGrade::Common),
                  nullptr);
        first.Play();
        saved = first.SavedDigest();
        EXPECT_NE(saved.find("digest crate slot 0: LootCrate.Common New\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("digest crate slot 3: empty\n"), std::string::npos) << saved;
        ASSERT_TRUE(first.SaveAndQuit().Ok());
    }
    City second(data.Path());
    ASSERT_NE(second.gameplay, nullptr);
    EXPECT_EQ(StateDigest(second.queries), saved);
}

} // namespace
