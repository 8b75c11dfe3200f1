// The revive's services: the price, the advert's daily limit across a restart, the free revive's
// arming, what the listeners spend and report, and the heal.

#include "ReviveFakes.h"

#include "character/entities/UmpireContextExtension.h"
#include "creatures/death/DeathScreenServices.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/records/FeatureJsonProcessors.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "support/core/StillClock.h"
#include "support/economy/CountingInventory.h"
#include "support/items/FakeItems.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "ui/revive/HealProcessor.h"
#include "ui/revive/ReviveListeners.h"
#include "ui/revive/RevivePriceCalculator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace ReviveTests {
namespace ReviveServicesTest {

namespace {

using Trade::EPurchaseMethod;

// The test switches ready to see whether the processor passes it on. Show does nothing, as no
// advert is played here.
struct FakeAdvert final : TradeImplementation::IRewardedAdvertise {
    bool IsReady() const override { return ready; }
    void Show(ShowCallback) override {}
    bool ready = true;
};

// GetPrice starts at 20 and adds, for each lost unit, one coin or the price of the item's purchase
// product cut to whole coins.
TEST(RevivePriceCalculator, EachLostUnitCostsACoinOrTheWholeCoinsOfItsPurchaseProduct) {
    Support::Items::CountingItemsDatabase items;
    items.AddKind(Support::Items::Kind("Resource.Wood", 50));
    Zelk::Storekeeper::Item ammo = Support::Items::Kind("Ammo.Rifle", 50);
    // Links the item to a product by id. The wood above has no such link, so a unit of it costs
    // one coin.
    ammo.PurchaseProductId = "Product.Ammo.Rifle";
    items.AddKind(ammo);
    Zelk::Storekeeper::Item expensive = Support::Items::Kind("Weapon.Gold", 1);
    expensive.PurchaseProductId = "Product.Weapon.Gold";
    items.AddKind(expensive);
    TradeImplementation::ProductDatabase products;
    products.Add(Trade::ProductId("Product.Ammo.Rifle"),
                 std::make_shared<Product>("Product.Ammo.Rifle", EPurchaseMethod::Currency, 15.9));
    // One of these still fits a signed 32-bit count, whose limit is 2147483647, but two make
    // 4000000000 and do not.
    products.Add(Trade::ProductId("Product.Weapon.Gold"),
                 std::make_shared<Product>("Product.Weapon.Gold", EPurchaseMethod::Currency, 2.0e9));
    Ui::Revive::RevivePriceCalculator calculator(Ui::Revive::RevivePriceCalculatorNeeds{items, products});
    using Lost = std::vector<Blueprints::Ingredient>;
    const auto of = [](const char* item, std::int32_t quantity) {
        return Blueprints::Ingredient{Zelk::Storekeeper::ItemId(item), quantity};
    };

    EXPECT_EQ(calculator.GetPrice({}), 20);
    // 20 + 3 x 1 + 2 x 15 = 53. The price of 15.9 is cut per unit: rounding it to 16 would give
    // 55, and cutting only the total of 31.8 would give 54.
    EXPECT_EQ(calculator.GetPrice(Lost{of("Resource.Wood", 3), of("Ammo.Rifle", 2)}), 53);
    // Two of a price near the count's limit stop at the limit instead of wrapping below zero.
    EXPECT_EQ(calculator.GetPrice(Lost{of("Weapon.Gold", 2)}), std::numeric_limits<std::int32_t>::max());
}

TEST(AdsReviveProcessor, AnAdvertReviveLocksTheNextForADayAlsoAcrossARestart) {
    CoreTests::StillClock clock;
    FakeAdvert advert;
    // Lives outside the inner block, so it is the one thing besides the clock and the advert that
    // carries over from the first run to the second.
    Support::Persistence::MemoryDataService data;
    const std::int64_t revivedAt = clock.now;
    {
        // The first run. Its shared context ends with the block, so the lock can reach the second
        // run only through the saved data.
        SharedContext shared;
        shared.InitializeEntityIndices();
        ::Shared::SharedContextProvider provider{shared};
        Ui::Revive::AdsReviveProcessor ads(Ui::Revive::AdsReviveProcessorNeeds{provider, advert, clock});
        EXPECT_TRUE(ads.CanRevive()) << "no advert revive yet";
        EXPECT_TRUE(ads.IsReady());
        // Readiness follows the advert at once and has nothing to do with the lock, which
        // CanRevive answers.
        advert.ready = false;
        EXPECT_FALSE(ads.IsReady());
        ads.OnAfterAdsRevive();
        EXPECT_FALSE(ads.CanRevive());
        // Saved after the lock was set, since Save writes the state of the shared context at that
        // moment.
        Support::Persistence::NullSaveFacade facade;
        Saves::FreeReviveSaveProcessor(facade, data, provider).Save();
    }
    // The next run reads the lock back.
    SharedContext shared;
    shared.InitializeEntityIndices();
    ::Shared::SharedContextProvider provider{shared};
    // Loads into the new, empty context before the processor is asked; without it the processor
    // would see no earlier advert revive and allow one.
    Saves::FreeReviveLoadProcessor(data, shared).Initialize();
    Ui::Revive::AdsReviveProcessor ads(Ui::Revive::AdsReviveProcessorNeeds{provider, advert, clock});
    // Tries both sides of the limit: at exactly 86400 seconds the lock still holds, and one second
    // later it is gone. The map runs through its keys in ascending order, so the clock only moves
    // forward.
    for (const auto& [at, allowed] : std::map<std::int64_t, bool>{{86399, false}, {86400, false}, {86401, true}}) {
        clock.now = revivedAt + at;
        EXPECT_EQ(ads.CanRevive(), allowed) << at;
    }
}

// The real timers and manager over an empty shared context. The members are built in order, each
// from those before it, and the constructor's body then sets up the indices before a test makes
// its first call.
struct FreeReviveWorld {
    FreeReviveWorld() { sharedContext.InitializeEntityIndices(); }
    CoreTests::StillClock clock;
    UmpireContext umpire;
    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    Storekeeper::Timers timers{Storekeeper::TimersNeeds{clock, umpire, shared}};
    Ui::Revive::FreeReviveManager manager{Ui::Revive::FreeReviveManagerNeeds{shared, timers}};
};

// Restart stands for a death. It arms the free revive unless a cooldown is running, and Spend uses
// it up and starts the cooldown.
TEST(FreeReviveManager, ItIsArmedOnlyAtADeathAndNotWhileItsCooldownRuns) {
    FreeReviveWorld world;
    Ui::Revive::FreeReviveManager& manager = world.manager;
    EXPECT_FALSE(manager.IsAvailable()) << "nothing is armed before the first death";
    manager.Restart();
    EXPECT_TRUE(manager.IsAvailable());
    const std::int64_t spentAt = world.clock.now;
    manager.Spend();
    EXPECT_FALSE(manager.IsAvailable());
    // The cooldown is an entity in the shared context, found by name, whose timestamp is the
    // moment it ends and not its length.
    const SharedEntity* cooldown = GetEntityWithName(world.sharedContext, "FreeReviveBuffCooldown");
    ASSERT_NE(cooldown, nullptr);
    EXPECT_EQ(cooldown->timestamp().Value, static_cast<double>(spentAt + 86400));
    // A death within the day arms nothing.
    world.clock.now = spentAt + 86399;
    // One second before the end the cooldown still counts, so this death arms nothing.
    manager.Restart();
    EXPECT_FALSE(manager.IsAvailable());
    // The day ends while the player lives: still nothing until the next death.
    world.clock.now = spentAt + 90000;
    // The cooldown ended 3600 seconds ago, yet passing time alone arms nothing: the manager waits
    // for the Restart below.
    EXPECT_FALSE(manager.IsAvailable());
    manager.Restart();
    EXPECT_TRUE(manager.IsAvailable());
    // The armed state can also be read from the shared context, as the active flag of a named
    // entity.
    EXPECT_EQ(GetEntityWithName(world.sharedContext, "FreeReviveBuffAvailable")->isActive(), true);
}

// A null product spends the free revive and leaves the inventory alone. With a product, revive
// currency is cleared if there is any, and only otherwise is one kit taken.
TEST(SpendReviveCurrencyListener, SpendsTheFreeReviveOrWhatThePurchaseLeft) {
    struct Case {
        const char* name;
        bool product;
        std::int32_t currency;
        std::int32_t kits;
        int spent;
        std::int32_t currencyAfter;
        std::int32_t kitsAfter;
    };
    // The row with 37 shows that the currency is cleared and not lowered by one. It also has 2
    // kits, which must stay, because currency comes before kits.
    const std::vector<Case> cases = {
        {"no product spends the free revive", false, 4, 2, 1, 4, 2},
        {"revive currency goes to zero, whatever it was", true, 37, 2, 0, 0, 2},
        {"one currency goes too", true, 1, 0, 0, 0, 0},
        {"without currency one kit goes", true, 0, 2, 0, 0, 1},
        {"without either nothing goes", true, 0, 0, 0, 0, 0},
    };
    const Product bought("Product.Currency.Revive", EPurchaseMethod::Currency);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Economy::CountingInventory inventory;
        // Both counts are set for all rows, so a change to the wrong one is noticed.
        inventory.Set(Trade::TradeItemIdKeys::ReviveCurrency, c.currency);
        inventory.Set(Trade::TradeItemIdKeys::ReviveKit, c.kits);
        FakeFreeRevive freeRevive;
        Ui::Revive::SpendReviveCurrencyOnReviveSuccessfulListener listener(
            Ui::Revive::SpendReviveCurrencyOnReviveSuccessfulListenerNeeds{inventory, freeRevive});
        listener.OnReviveSuccessful(c.product ? &bought : nullptr);
        EXPECT_EQ(freeRevive.spent, c.spent);
        EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::ReviveCurrency), c.currencyAfter);
        EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::ReviveKit), c.kitsAfter);
    }
}

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // A parameter seen for the first time starts at zero, because the map's operator[] creates the
    // missing entry.
    void IncrementValue(const std::string& parameter, double value) override { counts[parameter] += value; }
    std::map<std::string, double> counts;
};

class RecordingSaves final : public Saves::ISaveBridge {
public:
    // Keeps the force flag of each request, so a test can check how many saves were asked for and
    // of which sort.
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

struct PlayerWorld {
    UmpireEntity& Player() {
        // The six maxima all differ, so a need filled from another's maximum would show up in the
        // comparison.
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        sheet.ThirstMaximum = 80;
        sheet.HungerMaximum = 60;
        sheet.StaminaMaximum = 40;
        sheet.Psyche = 20;
        sheet.Immunity = 10;
        UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        player.isPlayer(true);
        return player;
    }
    // The order is health, thirst, hunger, stamina, psyche, immunity. The expected lists in the
    // tests must follow it.
    static std::vector<float> Needs(const UmpireEntity& entity) {
        return {entity.health().Value,  entity.thirst().Value, entity.hunger().Value,
                entity.stamina().Value, entity.psyche().Value, entity.immunity().Value};
    }
    UmpireContext umpire;
    // Declared after umpire, which it is built from and where it finds the player.
    Ui::Dead::HealProcessor heal{Ui::Dead::HealProcessorNeeds{umpire}};
};

TEST(HealProcessor, HealSetsAShareOfTheMaximaAndTryHealNeverLowers) {
    PlayerWorld world;
    UmpireEntity& player = world.Player();
    player.isDead(true);
    // Half of 100, 80, 60, 40, 20 and 10. These halves are exact in a float, so they can be
    // compared for equality.
    world.heal.HealPlayer(0.5f, true);
    EXPECT_EQ(PlayerWorld::Needs(player), (std::vector<float>{50, 40, 30, 20, 10, 5}));
    EXPECT_FALSE(player.isDead());

    // Above half on some needs, below on others: only the low ones rise.
    player.ReplaceHealth(90);
    player.ReplaceThirst(10);
    player.ReplacePsyche(19);
    // Health at 90 and psyche at 19 are above their halves of 50 and 10 and stay. Thirst rises
    // from 10 to 40, and the other three already stand at half.
    world.heal.TryHealPlayer(0.5f, true);
    EXPECT_EQ(PlayerWorld::Needs(player), (std::vector<float>{90, 40, 30, 20, 19, 5}));
    // Heal itself lowers to the share, and false leaves the character dead.
    world.heal.HealPlayer(0.5f, false);
    EXPECT_EQ(PlayerWorld::Needs(player), (std::vector<float>{50, 40, 30, 20, 10, 5}));
    EXPECT_TRUE(player.isDead());
    // The static form takes the entity itself and needs no processor. With a share of 1 all six
    // needs rise to their maxima.
    Ui::Dead::HealProcessor::TryHeal(player, 1.0f, true);
    EXPECT_EQ(PlayerWorld::Needs(player), (std::vector<float>{100, 80, 60, 40, 20, 10}));
    EXPECT_FALSE(player.isDead());
}

TEST(ReviveListeners, TheRegularOneRevivesCountsReleasesTheQueueAndSaves) {
    PlayerWorld world;
    UmpireEntity& player = world.Player();
    player.isDead(true);
    player.ReplaceHealth(0);
    CountingStatistics statistics;
    RecordingSaves saves;
    DeferredMessageContext messages;
    // The queue is blocked by hand, so that finding it free later is the listener's doing.
    DeferredMessageEntity& queue = *messages.SetQueue({});
    queue.isBlocked(true);
    Ui::Revive::RegularOnReviveSuccessfulListener listener(
        Ui::Revive::RegularOnReviveSuccessfulListenerNeeds{saves, statistics, world.heal, messages});
    // This listener needs no product: a free revive, passed as null, gets the full heal, the count
    // and the save.
    listener.OnReviveSuccessful(nullptr);
    EXPECT_FALSE(player.isDead());
    EXPECT_EQ(player.health().Value, 100.0f);
    // The whole map is compared, so a second statistic or a double count would fail as well.
    EXPECT_EQ(statistics.counts, (std::map<std::string, double>{{"Player.Dead.Revived", 1.0}}));
    EXPECT_FALSE(queue.isBlocked());
    // Exactly one save, and not a forced one.
    EXPECT_EQ(saves.requests, std::vector<bool>{false});
}

TEST(ReviveListeners, AnalyticsTheAdvertLockAndTheRaidHearOfTheirRevives) {
    const Product advert("Product.Revive.Kit.Ads", EPurchaseMethod::Advertise);
    const Product coins("Product.Currency.Revive", EPurchaseMethod::Currency);
    RecordingReviveAnalytics analytics;
    FakeAds ads;
    Support::Analytics::RecordingAnalytics raidSent;
    Support::Analytics::EntryStatistics raidCounts;
    Ecs::Analytics::RaidAnalytics raid{raidCounts, raidSent};
    Ui::Revive::AnalyticsOnReviveSuccessfulListener reporter(
        Ui::Revive::AnalyticsOnReviveSuccessfulListenerNeeds{analytics});
    Ui::Revive::AdvertiseOnReviveSuccessfulListener lock(Ui::Revive::AdvertiseOnReviveSuccessfulListenerNeeds{ads});
    Ui::Death::RaidOnReviveSuccessfulListener raidReporter(Ui::Death::RaidOnReviveSuccessfulListenerNeeds{raid});
    // The three sorts of revive in turn: free, with coins, with an advert. All three listeners
    // hear each one, and the checks below show which of them react.
    for (const Trade::IProduct* product : std::vector<const Trade::IProduct*>{nullptr, &coins, &advert}) {
        reporter.OnReviveSuccessful(product);
        lock.OnReviveSuccessful(product);
        raidReporter.OnReviveSuccessful(product);
    }
    // The free revive is left out, since there is no product to send. The other two keep the order
    // in which they came.
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{"Product.Currency.Revive", "Product.Revive.Kit.Ads"}));
    EXPECT_EQ(ads.locks, 1) << "only an advert's revive locks the next advert";
    // The raid's listener ignores the product and reports all three revives with the same event.
    EXPECT_EQ(raidSent.events, (std::vector<std::string>(3, "Raid RaidDeath=Revival")));
}

} // namespace

} // namespace ReviveServicesTest
} // namespace ReviveTests
