// Claims of the calendar: what the player gets by the subscription rule, where the item goes, how
// the state and the daily drop structure move on, and a stored day the calendar no longer has.

#include "DailyCalendar.h"
#include "economy/offers/analytics/IDailyRewardAnalytics.h"
#include "economy/offers/rewards/DailyRewardChangedSystem.h"
#include "economy/offers/rewards/DailyRewardClaimer.h"
#include "economy/offers/rewards/GiveRewardHandler.h"
#include "economy/offers/rewards/IOnDailyRewardChangedListener.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/economy/CountingInventory.h"
#include "support/economy/FixedSubscriptions.h"
#include "ui/hud/ActionLogMessageBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace RewardsTests {
namespace {

using Ecs::Games::EMessageType;
using Ui::Offers::Database::DailyReward;

// The mailbox: what was added, as "item quantity".
class Mailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId&) override { return {}; }
    // Each call makes a new entity, even for an item added before, because the interface wants a
    // reference back; the tests read only the text in added.
    StorageEntity& Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        added.push_back(item.Value() + " " + std::to_string(quantity));
        return *context.CreateEntity();
    }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

    StorageContext context;
    std::vector<std::string> added;

private:
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    // GetAll returns a reference, so the set has to be a member. It is built over _positions,
    // which must therefore stay declared above it.
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

// The bag takes what it is given unless the test says it is full; given as "receiver item quantity".
class Bag final : public Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    // The call is recorded before the answer, so an item the full bag refuses still appears in
    // given. That is why the full bag case expects "7 Bandage 2" there.
    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.push_back(std::to_string(static_cast<std::int32_t>(receiver)) + " " + item.Value() + " " +
                        std::to_string(quantity));
        return !full;
    }
    // 7 is the id the fixture gives the player's game entity, so giving by receiver and giving to
    // the player leave the same text.
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        return Give(InstanceId(7), item, quantity);
    }
    bool full = false;
    std::vector<std::string> given;
};

// One item for each destination: the consumable goes to the bag, the booster to the mailbox.
// "Currency.Coins" is not listed, so a coins row has to be settled without Get, which would throw.
class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    Items() {
        Put("Bandage", Zelk::Storekeeper::EItemType::Consumable);
        Put("Booster.Hammer", Zelk::Storekeeper::EItemType::Booster);
    }
    // An unknown id throws instead of returning a default item; the test of an item the tables
    // lack depends on this to break off a claim midway.
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : _all)
            if (item.Id == id) return item;
        throw Platform::Exception("Can't find item with id \"" + id.Value() + "\"");
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _all; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : _all)
            if (item.Id == id) return true;
        return false;
    }

private:
    void Put(const char* id, Zelk::Storekeeper::EItemType type) {
        // The reference is good only until _all grows again, so the item is filled in before the
        // next Put.
        Zelk::Storekeeper::Item& item = _all.emplace_back();
        item.Id = Zelk::Storekeeper::ItemId(id);
        item.Type = type;
    }
    std::vector<Zelk::Storekeeper::Item> _all;
};

// Keeps the force flag of each request, so a test can check both how many saves were asked for and
// of which kind; false is the ordinary one.
class Saves final : public ::Saves::ISaveBridge {
public:
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

// Writes the row's id, with " additional" when the flag is set: row 2 claimed by a subscriber
// reads "2 additional", by anyone else "2".
class Reports final : public Ecs::Analytics::IDailyRewardAnalytics {
public:
    void Send(const DailyReward& reward, bool additional) override {
        sent.push_back(std::to_string(reward.Id) + (additional ? " additional" : ""));
    }
    std::vector<std::string> sent;
};

// Listeners write into one list owned by the test, so the order between them shows. The list is
// held by reference and has to outlive them.
class Listener final : public DailyRewards::IOnDailyRewardChangedListener {
public:
    explicit Listener(std::vector<std::string>& heard, const char* name) : _heard(heard), _name(name) {}
    void OnDaily(SharedEntity& entity) override {
        _heard.push_back(_name + " " + std::to_string(entity.dailyReward().Day));
    }

private:
    std::vector<std::string>& _heard;
    std::string _name;
};

DailyReward Row(std::int32_t id, const char* item, std::int32_t amount, std::int32_t coins) {
    DailyReward row;
    row.Id = id;
    row.Item = Zelk::Storekeeper::ItemId(item);
    row.Amount = amount;
    row.Coins = coins;
    return row;
}

class DailyRewardClaimTest : public ::testing::Test, protected DailyCalendar {
protected:
    // The player here is a second entity, in the game context, beside the one DailyCalendar makes
    // in the shared context; the spoken lines land on this one. At noon UTC on 10 June the next
    // reward is at 10:00 on 11 June.
    DailyRewardClaimTest() {
        GameEntity& body = *game.CreateEntity();
        body.isPlayer(true);
        body.AddId(InstanceId(7));
        zone.zone = TimeZone::FixedOffset(0);
        Now(LocalDateTime::From(2026, 6, 10, 12), 0);
    }

    // A calendar of these rows, all the same but for their day.
    void Calendar(std::int32_t days, DailyReward row) {
        // Zero days leave both the rows and the database without entries, which is the empty
        // calendar case. A test that calls this again must call database.Dispose() first, since
        // the ids start from 0 again and the old rows are destroyed here.
        rows.clear();
        rows.reserve(static_cast<std::size_t>(days));
        for (std::int32_t day = 0; day < days; ++day) {
            rows.push_back(row);
            // The day replaces whatever id the given row had, so ids run from 0 to days - 1.
            rows.back().Id = day;
        }
        // Add is handed the address of an element, so it runs only once all rows are in place; a
        // push_back afterwards could move them.
        for (const DailyReward& each : rows) database.Add(each.Id, &each);
    }
    // Appends, so tests that loop over cases clear subscriptions.active first, or one case's
    // subscription would carry into the next.
    void Subscribed() { subscriptions.active.push_back("Subscription.Default"); }
    // Coins actually paid out; a bonus that is only kept sits in the daily reward state instead.
    std::int32_t Coins() const { return inventory.Count(Trade::TradeItemIdKeys::Coins); }
    GameEntity& Player() { return *game.playerEntity(); }

    // Declared before the database, so the rows are destroyed after it and the addresses it was
    // given stay good for its whole life.
    std::vector<DailyReward> rows;
    Ui::Offers::Database::DailyRewardDatabase database;
    Support::Economy::CountingInventory inventory;
    Mailbox mailbox;
    Bag bag;
    Items items;
    GameContext game;
    StructureContext structures;
    Ui::Hud::ActionLogMessageBuilder log{{texts}};
    Support::Economy::FixedSubscriptions subscriptions;
    Saves saves;
    Reports reports;
    // The handler and the claimer take the members above and the calendar's helper, so they stay
    // last. Tests call give directly to see only the handing over, and claimer to see the state,
    // save and report as well.
    DailyRewards::GiveRewardHandler give{{inventory, mailbox, bag, items, log, game}};
    DailyRewards::DailyRewardClaimer claimer{
        {give, saves, sharedProvider, database, structures, subscriptions, helper, reports}};
};

TEST_F(DailyRewardClaimTest, TheBonusIsPaidToASubscriberAndKeptForAnyoneElseUntilTheCalendarWraps) {
    // The bonus is the 120 stored plus the row's 30, so 150 is either paid or kept. The next day
    // is (day + 1) modulo 7: 2 gives 3, and 6 gives 0. On that return to 0 an unpaid bonus is
    // dropped, so without a subscription both paid and kept are 0.
    const struct {
        const char* name;
        bool subscribed;
        std::int32_t day;
        std::int32_t paid;
        std::int32_t nextDay;
        std::int32_t kept;
        const char* report;
    } cases[] = {
        {"a subscriber", true, 2, 150, 3, 0, "2 additional"},
        {"a player without a subscription", false, 2, 0, 3, 150, "2"},
        {"the last row without a subscription", false, 6, 0, 0, 0, "6"},
        {"the last row for a subscriber", true, 6, 150, 0, 0, "6 additional"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before Calendar, which destroys the rows whose addresses the database was
        // given.
        database.Dispose();
        Calendar(7, Row(0, "Bandage", 1, 30));
        subscriptions.active.clear();
        if (c.subscribed) Subscribed();
        // All cases share one inventory, so the coins of the previous claim would otherwise add to
        // this one.
        inventory.Set(Trade::TradeItemIdKeys::Coins, 0);
        reports.sent.clear();
        // A timestamp of -1 lies long before the clock of 2026, so the stored day is claimable.
        State(-1.0, c.day, 120);

        claimer.Claim(1.0f);
        EXPECT_EQ(Coins(), c.paid);
        EXPECT_EQ(shared.dailyReward().Day, c.nextDay);
        EXPECT_EQ(shared.dailyReward().Coins, c.kept);
        EXPECT_EQ(reports.sent, std::vector<std::string>{c.report});
    }
}

TEST_F(DailyRewardClaimTest, ACoinsRowGivesItsAmountAndTheBonusWhateverTheMultiplierAndWritesNoLine) {
    Calendar(7, Row(0, "Currency.Coins", 50, 10));
    Subscribed();
    State(-1.0, 0, 20);
    // The multiplier of 2 must leave the row's 50 alone; doubled, the total would be 130. The
    // bonus is the 20 stored plus the row's 10.
    claimer.Claim(2.0f);
    EXPECT_EQ(Coins(), 80) << "50 of the row and 30 of the bonus";
    EXPECT_TRUE(bag.given.empty());
    EXPECT_TRUE(mailbox.added.empty());
    EXPECT_FALSE(Player().hasSpeakLoot());
}

TEST_F(DailyRewardClaimTest, WhereTheItemGoes) {
    // The handler is called directly with a bonus of 0, so no coins appear in any case. 3 bandages
    // times 1.5 are 4.5 and become 5. A refusal by the bag adds the spoken Info message and turns
    // the loot line from FreeLoot to Reward; the booster's line is Reward without that message.
    const struct {
        const char* name;
        DailyReward row;
        float multiplier;
        bool full;
        std::vector<std::string> bag;
        std::vector<std::string> mailbox;
        bool said;
        EMessageType line;
        std::int32_t shown;
    } cases[] = {
        {"into the bag, rounded up",
         Row(0, "Bandage", 3, 0),
         1.5f,
         false,
         {"7 Bandage 5"},
         {},
         false,
         EMessageType::FreeLoot,
         5},
        {"a full bag", Row(0, "Bandage", 2, 0), 1.0f, true, {"7 Bandage 2"}, {}, true, EMessageType::Reward, 2},
        {"a booster to the mailbox",
         Row(0, "Booster.Hammer", 1, 0),
         2.0f,
         false,
         {},
         {"Booster.Hammer 2"},
         false,
         EMessageType::Reward,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bag.given.clear();
        bag.full = c.full;
        mailbox.added.clear();
        // Both components stay on the player between cases, and not every case leaves a Speak
        // behind, so each is removed only if present.
        if (Player().hasSpeak()) Player().RemoveSpeak();
        if (Player().hasSpeakLoot()) Player().RemoveSpeakLoot();

        give.GiveReward(c.row, c.multiplier, 0);
        EXPECT_EQ(bag.given, c.bag);
        EXPECT_EQ(mailbox.added, c.mailbox);
        EXPECT_EQ(Coins(), 0);
        // Stops the case on a mismatch, so speak() is read only when the component is there.
        ASSERT_EQ(Player().hasSpeak(), c.said);
        if (c.said) {
            const auto& said = Player().speak().Messages;
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0].Type, EMessageType::Info);
            EXPECT_EQ(said[0].Value, "Messages.Log.ItemSendToStorage");
            EXPECT_FALSE(said[0].Localized) << "a key, spoken in the player's language";
            EXPECT_FLOAT_EQ(said[0].Duration, 2.0f);
        }
        ASSERT_TRUE(Player().hasSpeakLoot());
        const auto& line = Player().speakLoot().Messages;
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(line[0].Type, c.line);
        EXPECT_EQ(line[0].Item, c.row.Item);
        // DayTexts has no entry for item names, so the key itself stands in the line, as in
        // "Bandage.Name +5".
        EXPECT_EQ(line[0].LocalizedValue, c.row.Item.Value() + ".Name +" + std::to_string(c.shown));
    }
}

// Nobody is subscribed here and the 40 coins are still paid: the handler pays the bonus it is
// given, and the subscription rule is applied by the claimer before it calls.
TEST_F(DailyRewardClaimTest, BonusCoinsComeWithAnItemRow) {
    give.GiveReward(Row(0, "Bandage", 1, 0), 1.0f, 40);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(bag.given, std::vector<std::string>{"7 Bandage 1"});
}

TEST_F(DailyRewardClaimTest, AClaimAimsTheStateAndTheDailyDropAtTheNextMomentAndAsksForOneOrdinarySave) {
    Calendar(7, Row(0, "Bandage", 1, 5));
    // The claimer finds the structure by this flag; it starts without a timestamp or the clock
    // flag, so both seen below come from the claim.
    StructureEntity& drop = *structures.CreateEntity();
    drop.isDailyReward(true);
    State(-1.0, 0, 0);
    // Taken before the claim. It depends on the clock and the zone, not on the stored state, so
    // the claim must arrive at the same number.
    const std::int64_t next = helper.NextTimestamp();
    ASSERT_EQ(next, UnixAt(LocalDateTime::From(2026, 6, 11, 10), 0));

    claimer.Claim(1.0f);
    EXPECT_DOUBLE_EQ(shared.dailyReward().Timestamp, static_cast<double>(next));
    EXPECT_FALSE(helper.IsAvailable());
    // The state has moved to day 1, but its moment is still ahead, so the current day is the one
    // before it, the row just claimed.
    EXPECT_EQ(helper.CurrentDay(), 0);
    EXPECT_EQ(saves.requests, std::vector<bool>{false});
    ASSERT_TRUE(drop.hasTimestamp());
    EXPECT_DOUBLE_EQ(drop.timestamp().Value, static_cast<double>(next));
    EXPECT_TRUE(drop.isClock());
}

// The structure context stays empty, so the lookup gives null and the claimer has to pass over
// that step while still moving day 4 to 5.
TEST_F(DailyRewardClaimTest, WithoutADailyDropStructureTheClaimStillGoesThrough) {
    Calendar(7, Row(0, "Bandage", 1, 5));
    State(-1.0, 4, 0);
    claimer.Claim(1.0f);
    EXPECT_EQ(shared.dailyReward().Day, 5);
    EXPECT_EQ(structures.dailyRewardEntity(), nullptr);
}

// A stored day beyond a calendar an update shortened: the day gives nothing (its error logged)
// and the calendar moves on by its rule, so it is not stuck; a subscriber's bonus is still paid.
TEST_F(DailyRewardClaimTest, AStoredDayTheCalendarLacksGivesNothingAndTheCalendarMovesOn) {
    // With 7 rows, (9 + 1) modulo 7 is 3. With no rows there is nothing to divide by, so the day
    // simply becomes 10. The missing row adds none of its 30, so the bonus stays at the stored
    // 120, paid to a subscriber and kept for anyone else.
    const struct {
        const char* name;
        std::int32_t rows;
        bool subscribed;
        std::int32_t nextDay;
        std::int32_t coins;
        std::int32_t kept;
    } cases[] = {
        {"day 9 of 7 rows", 7, false, 3, 0, 120},
        {"day 9 of 7 rows, a subscriber", 7, true, 3, 120, 0},
        {"an empty calendar counts on", 0, false, 10, 0, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.Dispose();
        Calendar(c.rows, Row(0, "Bandage", 1, 30));
        subscriptions.active.clear();
        if (c.subscribed) Subscribed();
        inventory.Set(Trade::TradeItemIdKeys::Coins, 0);
        bag.given.clear();
        reports.sent.clear();
        saves.requests.clear();
        State(-1.0, 9, 120);

        // Made anew for each case, so the count below covers the errors of this claim alone.
        Platform::LogCapture capture;
        EXPECT_NO_THROW(claimer.Claim(1.0f));
        ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(capture.Lines()[0].text.find("\"9\" was not found in db DailyRewards.DailyRewardDatabase"),
                  std::string::npos);
        EXPECT_TRUE(bag.given.empty());
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(shared.dailyReward().Day, c.nextDay);
        EXPECT_EQ(shared.dailyReward().Coins, c.kept);
        EXPECT_TRUE(reports.sent.empty()) << "no row was claimed";
        // The state moved on even though no row was given, so the save is still asked for.
        EXPECT_EQ(saves.requests.size(), 1u);
    }
}

// The item is given before the state is written: the exception from Items::Get leaves Claim with
// day 2 still stored and no save requested. Moving the state first would cost the player the day.
TEST_F(DailyRewardClaimTest, AnItemTheTablesLackThrowsBeforeTheStateMoves) {
    Calendar(7, Row(0, "Unknown.Item", 1, 30));
    State(-1.0, 2, 0);
    EXPECT_THROW(claimer.Claim(1.0f), Platform::Exception);
    EXPECT_EQ(shared.dailyReward().Day, 2);
    EXPECT_TRUE(saves.requests.empty());
}

TEST_F(DailyRewardClaimTest, EveryListenerHearsEachChangeOfTheStateInBindingOrder) {
    std::vector<std::string> heard;
    Listener first(heard, "first");
    Listener second(heard, "second");
    // Built before the state is first set, so that setting is the first change it reports. The
    // order in the list is the order of the calls.
    DailyRewards::DailyRewardChangedSystem system({{&first, &second}}, sharedProvider);
    Calendar(7, Row(0, "Bandage", 1, 5));
    State(-1.0, 0, 0);
    system.Execute();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "second 0"}));
    heard.clear();
    // The first Execute used up the change, so a second one without a new change must stay silent.
    system.Execute();
    EXPECT_TRUE(heard.empty()) << "nothing changed";
    // The claim moves day 0 to 1, and the listeners hear it at the next Execute with the new day
    // already in place.
    claimer.Claim(1.0f);
    system.Execute();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));
}

} // namespace
} // namespace RewardsTests
