// What a level-up gives: the top-ups, the sheet level's items and coins, the report and the save.

#include "ui/hud/levelup/LevelUpRewardGiver.h"
#include "character/Character.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "services/analytics/InventoryAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Holds quantities in a plain map under the id's text, so a test can read them directly. Items
// hands back an empty list whatever the map holds; only Count, Has and the map itself reflect what
// was added.
class Counts final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    // An id stays present once touched, even at quantity 0: Add 2 followed by Remove 2 still
    // answers true.
    bool Has(const Trade::TradeItemId& id) const override { return counts.contains(id.Value()); }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    std::map<std::string, std::int32_t> counts;
};

// Only GiveToPlayer accepts and records. Give refuses with false and leaves no trace, so a reward
// sent that way would be absent from the list the tests compare.
class Gifts final : public ::Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    bool Give(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return false; }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.push_back(item.Value() + " x" + std::to_string(quantity));
        return true;
    }
    Strings given;
};

// Keeps the force flag of each request, so the list's length is the number of saves asked for. The
// base needs its leading ::, since an unqualified Saves would already mean this class and not the
// namespace.
class Saves final : public ::Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

// The enum key is written as its number, so a coin report reads as key, item, quantity: "0
// Currency.Coins 25".
class Reports final : public Zelk::Analytics::InventoryAnalytics {
public:
    void AddFree(Zelk::Analytics::ECoinsAnalyticsKeys key, const std::string& item, std::int32_t quantity) override {
        reports.push_back(std::to_string(static_cast<int>(key)) + " " + item + " " + std::to_string(quantity));
    }
    Strings reports;
};

class LevelUpReward : public ::testing::Test {
protected:
    // Starts the current amounts well under their maxima and gives each an empty modification list
    // to collect its top-up. The health and stamina maxima, 80 and 60, differ from each other and
    // from the 100 of the rest, so swapping them shows up in a test.
    UmpireEntity& Player(std::int32_t level) {
        auto sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->Level = level;
        sheet->HealthMaximum = 80.0f;
        sheet->StaminaMaximum = 60.0f;
        sheet->Psyche = 100.0f;
        sheet->ThirstMaximum = 100.0f;
        sheet->HungerMaximum = 100.0f;
        UmpireEntity* player = umpire.CreateEntity();
        player->isPlayer(true);
        player->AddCharacter(sheet);
        player->AddHealth(10.0f);
        player->AddThirst(5.0f);
        player->AddHunger(5.0f);
        player->AddStamina(1.0f);
        player->AddPsyche(3.0f);
        player->AddHealthModification(std::make_shared<std::vector<float>>());
        player->AddThirstModification(std::make_shared<std::vector<float>>());
        player->AddHungerModification(std::make_shared<std::vector<float>>());
        player->AddStaminaModification(std::make_shared<std::vector<float>>());
        player->AddPsycheModification(std::make_shared<std::vector<float>>());
        return *player;
    }

    UmpireContext umpire;
    Counts inventory;
    Gifts give;
    Saves save;
    Reports analytics;
    // Rows exist for levels 4 and 5 only. The row below 5 makes an unwanted sum visible: 5 + 25
    // would give 30 coins, and a Bandage would join the items.
    Ecs::Umpire::LevelUpRewards rewards = Ecs::Umpire::LevelUpRewards::From(nlohmann::json::parse(R"([
        {"Id": "Player", "Rewards": [
            {"Level": 4, "Coins": 5, "Items": [{"Item": "Bandage", "Quantity": 1}]},
            {"Level": 5, "Coins": 25, "Items": [{"Item": "Water", "Quantity": 2}, {"Item": "Soup", "Quantity": 1}]}
        ]}])"));
    // Stays last, because members are initialised in declaration order and the giver is built from
    // those above.
    Ui::Hud::LevelUpRewardGiver giver{{inventory, give, umpire, rewards, analytics, save}};
};

TEST_F(LevelUpReward, TopsUpAndGivesTheSheetLevelsRewardsThenAsksForASave) {
    UmpireEntity& player = Player(5);
    // Called with 5 after a jump from 3: level 5's rewards only.
    giver.OnLevelUp(5);
    EXPECT_EQ(give.given, (Strings{"Water x2", "Soup x1"}));
    EXPECT_EQ(inventory.counts["Currency.Coins"], 25);
    EXPECT_EQ(analytics.reports, (Strings{"0 Currency.Coins 25"}));
    // One entry holding false: a single request, not forced.
    EXPECT_EQ(save.requests, (std::vector<bool>{false}));
    // The top-ups are queued as modifications of the sheet's own amounts.
    using Amounts = std::vector<float>;
    // The queued entry is the full maximum, not the gap: health stands at 10 of 80, yet 80 is
    // expected and not 70.
    EXPECT_EQ(*player.healthModification().List, (Amounts{80.0f}));
    EXPECT_EQ(*player.thirstModification().List, (Amounts{100.0f}));
    EXPECT_EQ(*player.hungerModification().List, (Amounts{100.0f}));
    EXPECT_EQ(*player.staminaModification().List, (Amounts{60.0f}));
    EXPECT_EQ(*player.psycheModification().List, (Amounts{100.0f}));
}

TEST_F(LevelUpReward, ALevelWithoutARowThrowsItsText) {
    Player(9);
    try {
        giver.OnLevelUp(9);
        // Reached only if the call returns normally, which would otherwise go unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("This level[9] does not exist"), std::string::npos);
    }
    // The exception has to come before any item is given or a save is asked for.
    EXPECT_TRUE(give.given.empty());
    EXPECT_TRUE(save.requests.empty());
}

TEST_F(LevelUpReward, WithoutThePlayersCharacterNothingHappens) {
    // Player was not called, so the context holds no entity; level 5 has a row, but there is
    // nobody to receive it.
    giver.OnLevelUp(5);
    EXPECT_TRUE(give.given.empty());
    EXPECT_TRUE(inventory.counts.empty());
    EXPECT_TRUE(save.requests.empty());
}

} // namespace
