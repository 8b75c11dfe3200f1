// What applying, upgrading and removing a piece costs and gives back: the command lists in their
// binding order, the store purchase of a paid piece and its refusal, and the refunds by RemoveType.

#include "BuildingWorld.h"

#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/KitProducts.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/OctreeExtensions.h"

#include "support/economy/CountingInventory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BuildingCommandsTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Support::Building::BuildingWorld;

using Taken = std::vector<std::pair<std::string, std::int32_t>>;

// The player's stock; records what is taken, in order.
class Goods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    using ItemId = Zelk::Storekeeper::ItemId;
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    void Remove(const ItemId& item, std::int32_t quantity) override { taken.emplace_back(item.Value(), quantity); }
    // Whatever item is asked for, the stock answers 100 and Has() is true, so no command finds it
    // short: the largest quantity in Prices() is 4. Remove() changes no count, it only appends to
    // taken.
    std::int32_t Count(const ItemId&) override { return 100; }
    bool Has(const ItemId&) override { return true; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
    Taken taken;
};

using Support::Economy::TradeCounts;

// Answers every purchase with the set result, at once, or keeps the callback for later.
class Store final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // The id is recorded before the answer is looked at, so refused and undecided purchases show
    // up in bought too. With an answer set, the callback runs inside Buy, before the caller goes
    // on; without one it waits in pending until the test calls it.
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        if (answer)
            callback(id, *answer);
        else
            pending = [id, callback](Trade::EPurchaseResult result) { callback(id, result); };
    }
    // The quantity is dropped and the call passed on, so either overload leaves exactly one entry
    // in bought.
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    std::optional<Trade::EPurchaseResult> answer = Trade::EPurchaseResult::Success;
    // Holds the last undecided purchase only; another undecided Buy overwrites it. It keeps its
    // own copies of id and callback and so can be called long after Buy has returned. It is empty
    // until a purchase has been left undecided, and calling an empty std::function throws.
    std::function<void(Trade::EPurchaseResult)> pending;
    std::vector<std::string> bought;
};

struct Currency final : Support::Analytics::NullPurchaseCurrencyAnalytics {
    using NullPurchaseCurrencyAnalytics::SendPriceTotal;
    // The using declaration above keeps the base's overloads of this name visible; declaring this
    // one alone would hide them.
    void SendPriceTotal(Key key, const Trade::IProduct& product) override {
        totals.emplace_back(key, product.Id().Value());
    }
    std::vector<std::pair<::Zelk::Analytics::ECoinsAnalyticsKeys, std::string>> totals;
};

struct Gifts final : Storekeeper::PickingUp::ISafeGiveStrategy {
    // Both ways of giving append to given, but only this one notes a receiver. A gift made through
    // GiveToPlayer would therefore leave receivers empty.
    bool Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.emplace_back(item.Value(), quantity);
        receivers.push_back(receiver);
        return true;
    }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.emplace_back(item.Value(), quantity);
        return true;
    }
    Taken given;
    std::vector<InstanceId> receivers;
};

struct Saves final : ::Saves::ISaveBridge {
    // Keeps one entry per request with its force flag, so comparing the whole vector checks the
    // number of saves and their kind at once.
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

// The costs of the fixture's pieces: a wall of wood and stone that upgrades to a stone wall, a
// forge sold in the store.
std::shared_ptr<BuildingsDatabaseAsset> Prices() {
    // nlohmann::json turns a braced list into an object when each element is a pair starting with
    // a string, and into an array otherwise. That is why Ingredients needs its extra pair of
    // braces even for a single item: without them the one ingredient would become an object
    // instead of an array holding one object.
    const nlohmann::json document = {
        {"Buildings",
         {{{"Id", "Wall"},
           {"Type", "Structure"},
           {"Upgrade", "Wall.Stone"},
           {"RemoveType", "ReturnResources"},
           {"Ingredients", {{{"Item", "Wood"}, {"Quantity", 2}}, {{"Item", "Stone"}, {"Quantity", 1}}}},
           {"Product", "Building.Wall"}},
          {{"Id", "Wall.Stone"},
           {"Type", "Structure"},
           {"RemoveType", "ReturnResources"},
           {"Ingredients", {{{"Item", "Stone"}, {"Quantity", 4}}}}},
          {{"Id", "Forge"},
           {"Type", "Station"},
           {"RemoveType", "PutInInventory"},
           {"Ingredients", {{{"Item", "Iron"}, {"Quantity", 3}}}},
           {"Product", "Building.Forge"}},
          {{"Id", "Door"}, {"Type", "Structure"}, {"RemoveType", "Destroy"}}}}};
    return BuildingsDatabaseAsset::Read(document, "prices.json");
}

struct Commands : ::testing::Test, BuildingWorld {
    // The body runs after all members are built, so player can be used here although it is
    // declared further down. The id 77 is what the removal test expects as the receiver of a
    // refund.
    Commands() {
        BuildingExtensions::CreateEarth(building);
        player.AddId(InstanceId(77));
        player.isPlayer(true);
    }

    // Sets the source after creation, which lets a test start a piece in any state, Failed and
    // Complete included. Tests that look into the octree call AddToWorld on the piece themselves.
    BuildingEntity& Piece(const char* id, EBuildingSource source) {
        BuildingEntity& piece = factory.Create(BuildingId(id), Vector3{0.0f, 0.0f, 0.0f}, 0.0f);
        piece.ReplaceBuildingSource(source);
        return piece;
    }

    // Members are built in the order they are declared. The commands below take *prices and
    // references to the fakes, so these have to stay above them.
    std::shared_ptr<BuildingsDatabaseAsset> prices = Prices();
    Goods goods;
    TradeCounts trade;
    Store store;
    Currency currency;
    PopupTests::KitProducts products;
    Gifts gifts;
    Saves saves;
    GameEntity& player = *game.CreateEntity();

    ConsumeItemWhenApplyCommand item{{trade}};
    ConsumeMoneyWhenApplyCommand money{{building, store, *prices, currency, products}};
    ConsumeResourcesWhenApplyCommand resources{{goods, *prices}};
    BuildingSaveCommand save{{saves}};
    // The order in this list is the order of execution. Save stands last, so a purchase refused by
    // money ends the list before anything is saved.
    ApplyBuildingProvider apply{{{&item, &money, &resources, &save}}};
    ConsumeResourcesWhenUpgradeCommand upgrade{{goods, *prices}};
    ReturnInInventoryCommand back{{trade}};
    // Both refund commands go into the same list in the removal test; the piece's RemoveType
    // decides which of them gives something back.
    ReturnResourcesCommand refund{{*prices, gifts, game}};
};

TEST_F(Commands, WhatAnApplyTakesBySource) {
    struct Case {
        const char* id;
        EBuildingSource source;
        Taken ingredients;
        std::map<std::string, std::int32_t> trade;
        std::vector<std::string> bought;
    };
    // Each row starts with one Forge held in trade: the Inventory row uses it up (1 to 0), the
    // others leave it at 1. Failed pays ingredients just as Resources does, and Complete pays
    // nothing, as it marks a piece already paid for.
    const Case cases[] = {
        {"Forge", EBuildingSource::Inventory, {}, {{"Forge", 0}}, {}},
        {"Forge", EBuildingSource::Paid, {}, {{"Forge", 1}}, {"Building.Forge"}},
        {"Wall", EBuildingSource::Resources, {{"Wood", 2}, {"Stone", 1}}, {{"Forge", 1}}, {}},
        {"Wall", EBuildingSource::Failed, {{"Wood", 2}, {"Stone", 1}}, {{"Forge", 1}}, {}},
        {"Wall", EBuildingSource::Complete, {}, {{"Forge", 1}}, {}},
    };
    for (const Case& c : cases) {
        goods.taken.clear();
        store.bought.clear();
        // Set anew for each row, otherwise the 0 left by the Inventory row would carry over into
        // the Paid row.
        trade.counts = {{"Forge", 1}};
        saves.requests.clear();
        BuildingEntity& piece = Piece(c.id, c.source);
        EXPECT_TRUE(apply.Apply(piece)) << ToString(c.source);
        EXPECT_EQ(goods.taken, c.ingredients) << ToString(c.source);
        EXPECT_EQ(trade.counts, c.trade) << ToString(c.source);
        EXPECT_EQ(store.bought, c.bought) << ToString(c.source);
        // Every source ends as Complete, and a Complete piece costs nothing. This is what makes
        // the second Apply below free.
        EXPECT_EQ(piece.buildingSource().Value, EBuildingSource::Complete) << ToString(c.source);
        // One request, not forced. It is compared before the second Apply, which runs the list
        // again.
        EXPECT_EQ(saves.requests, std::vector<bool>{false}) << ToString(c.source);
        // Applied again (after an edit): nothing more is taken.
        goods.taken.clear();
        store.bought.clear();
        apply.Apply(piece);
        EXPECT_TRUE(goods.taken.empty() && store.bought.empty()) << ToString(c.source);
    }
}

// The store answers Success by default, so the callback has already run when Apply returns and the
// total can be read straight away.
TEST_F(Commands, APaidPieceReportsItsPriceOnlyWhenBought) {
    BuildingEntity& forge = Piece("Forge", EBuildingSource::Paid);
    apply.Apply(forge);
    ASSERT_EQ(currency.totals.size(), 1u);
    EXPECT_EQ(currency.totals[0].first, ::Zelk::Analytics::ECoinsAnalyticsKeys::Decorations);
    // The total carries the product's id from the price list, not the building's id "Forge".
    EXPECT_EQ(currency.totals[0].second, "Building.Forge");
}

TEST_F(Commands, ARefusedOrCancelledPurchasePlacesNothing) {
    // Refused at once: the list stops before the save, nothing of the stock is taken either.
    store.answer = Trade::EPurchaseResult::NotEnoughCurrency;
    BuildingEntity& refused = Piece("Forge", EBuildingSource::Paid);
    // Put into the octree first, so that the Contains check below proves a removal and not merely
    // that the piece was never there.
    OctreeExtensions::AddToWorld(building, refused);
    EXPECT_FALSE(apply.Apply(refused));
    EXPECT_TRUE(refused.isDestroyed());
    EXPECT_FALSE(refused.isRemoveBuilding()); // taken away without a refund
    EXPECT_FALSE(OctreeExtensions::OctreeOf(building).Contains(&refused));
    EXPECT_TRUE(goods.taken.empty());
    EXPECT_TRUE(saves.requests.empty());
    EXPECT_TRUE(currency.totals.empty());

    // Cancelled later, while the piece already stands: it is taken out then.
    store.answer.reset();
    BuildingEntity& cancelled = Piece("Forge", EBuildingSource::Paid);
    OctreeExtensions::AddToWorld(building, cancelled);
    // With no answer yet the purchase counts as going ahead: Apply returns true and the piece
    // stays until the store decides.
    EXPECT_TRUE(apply.Apply(cancelled));
    EXPECT_FALSE(cancelled.isDestroyed());
    apply.Apply(cancelled); // an edit while the store decides buys nothing twice
    // One entry comes from the refused forge and one from the cancelled one; the repeated Apply
    // adds no third.
    EXPECT_EQ(store.bought.size(), 2u);
    // The refused forge was answered inside Buy and never reached pending, so this result belongs
    // to the cancelled piece.
    store.pending(Trade::EPurchaseResult::Failure);
    EXPECT_TRUE(cancelled.isDestroyed());
    EXPECT_FALSE(OctreeExtensions::OctreeOf(building).Contains(&cancelled));
    EXPECT_TRUE(currency.totals.empty());
}

TEST_F(Commands, ALateResultForAGonePieceIsIgnored) {
    store.answer.reset();
    BuildingEntity& forge = Piece("Forge", EBuildingSource::Paid);
    apply.Apply(forge);
    // The piece is destroyed while its purchase is still open, so the callback fires for an entity
    // that is gone. The forge reference must not be used after this line.
    forge.Destroy();
    EXPECT_NO_THROW(store.pending(Trade::EPurchaseResult::Failure));
}

TEST_F(Commands, AThrowingCommandEndsTheList) {
    struct Throwing final : IApplyBuildingCommand {
        bool Accepts(BuildingEntity&) override { return true; }
        void Apply(BuildingEntity&) override { throw Platform::Exception("broken"); }
    } throwing;
    // The provider is given pointers, so both commands have to outlive it. Save comes second and
    // would leave a request if the list went on after the exception.
    ApplyBuildingProvider list{{{&throwing, &save}}};
    BuildingEntity& wall = Piece("Wall", EBuildingSource::Complete);
    Platform::LogCapture log;
    EXPECT_THROW(list.Apply(wall), Platform::Exception);
    EXPECT_TRUE(saves.requests.empty());
    // An assertion and not an expectation: the next line calls back() on the captured lines, which
    // needs at least one.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // The logged error has to contain the type name of the command that threw, so the log tells
    // which entry of the list failed.
    EXPECT_NE(log.Lines().back().text.find("Throwing"), std::string::npos) << log.Lines().back().text;
}

TEST_F(Commands, AnUpgradeTakesTheUpgradedEntrysIngredients) {
    BuildingEntity& wall = Piece("Wall", EBuildingSource::Complete);
    // The id is switched before the command runs, so the cost is that of the new entry: 4 Stone,
    // not the wall's 2 Wood and 1 Stone.
    wall.ReplaceBuildingId(BuildingId("Wall.Stone"));
    ASSERT_TRUE(upgrade.Accepts(wall));
    RunUpgradeCommands({&upgrade}, wall);
    EXPECT_EQ(goods.taken, (Taken{{"Stone", 4}}));
    // A piece whose source is still Resources has not been applied yet; its ingredients are taken
    // by the apply list, so the upgrade command declines it.
    EXPECT_FALSE(upgrade.Accepts(Piece("Wall", EBuildingSource::Resources)));
}

TEST_F(Commands, WhatARemovalGivesBack) {
    struct Case {
        const char* id;
        const char* becomes;
        bool byPlayer;
        Taken given;
        std::int32_t held;
    };
    const Case cases[] = {
        {"Wall", "Wall", true, {{"Wood", 2}, {"Stone", 1}}, 0},
        {"Wall", "Wall.Stone", true, {{"Stone", 4}}, 0}, // the upgraded entry's ingredients
        {"Forge", "Forge", true, {}, 1},
        {"Door", "Door", true, {}, 0},
        {"Wall", "Wall", false, {}, 0}, // a cancelled new piece
    };
    // The same list runs for every row, so each command has to decide from the piece itself
    // whether it applies.
    const std::vector<IRemoveBuildingCommand*> list{&back, &refund, &save};
    for (const Case& c : cases) {
        gifts.given.clear();
        gifts.receivers.clear();
        trade.counts.clear();
        BuildingEntity& piece = Piece(c.id, EBuildingSource::Complete);
        piece.ReplaceBuildingId(BuildingId(c.becomes));
        // Taken from the entry the piece has become, as the refund is: a Wall turned into
        // Wall.Stone gives back 4 Stone.
        piece.ReplaceRemoveType(prices->Find(BuildingId(c.becomes)).RemoveType);
        piece.isDestroyed(true);
        // Destroyed alone gives nothing back. The first and last rows differ only in this flag,
        // and only the first returns 2 Wood and 1 Stone.
        piece.isRemoveBuilding(c.byPlayer);
        RunRemoveCommands(list, piece);
        EXPECT_EQ(gifts.given, c.given) << c.becomes;
        // PutInInventory returns the piece itself as a trade item under its building id, so the
        // Forge count goes from 0 to 1 and its 3 Iron are not given.
        EXPECT_EQ(trade.Count(Trade::TradeItemId(c.becomes)), c.held) << c.becomes;
        for (const InstanceId& receiver : gifts.receivers) EXPECT_EQ(receiver, InstanceId(77));
    }
}

} // namespace

} // namespace BuildingCommandsTest
