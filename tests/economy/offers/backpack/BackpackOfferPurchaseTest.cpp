// A bought backpack offer: the bought backpack is put on, from the inventory or else from the
// purchase storage, and the offer is marked bought and no longer current.

#include "BackpackOfferWorld.h"
#include "economy/offers/backpack/BackpackOfferBuyHandler.h"
#include "economy/offers/backpack/BackpackOfferBuyProcessor.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/IStorage.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "support/items/ContainerWorld.h"

#include <map>

namespace BackpackOfferTests {
namespace {

using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;
using StorageRecords = Ecs::Storekeeper::StorageContextExtensions;

// The purchase storage over its own context, as the game's: the entries of an item include those
// flagged Destroyed; Remove is only counted, since a purchase must not call it.
class MailStorage final : public Trade::IStorage {
public:
    // The lookups by item id and by storage type below go through the context's entity indices, so
    // these are set up before a test adds its first entry.
    MailStorage() { context.InitializeEntityIndices(); }

    // The entries are copied out of the index into a vector, so a caller that claims or empties
    // one while walking the list isn't walking the index itself.
    std::vector<StorageEntity*> GetItems(const ItemId& item) override {
        std::vector<StorageEntity*> found;
        for (StorageEntity* entry : GetEntitiesWithItemId(context, item)) found.push_back(entry);
        return found;
    }
    StorageEntity& Add(const ItemId& item, std::int32_t quantity) override {
        return StorageRecords::CreateStorageEntity(context, item, quantity);
    }
    // A call leaves the entries as they are, so it can't change a Count; it shows only in
    // `removed`, which the tests expect to stay 0.
    void Remove(const ItemId&, std::int32_t quantity) override { removed += quantity; }
    // Unlike GetItems, this passes over entries flagged Destroyed. With two entries of one
    // backpack each and the first of them destroyed, GetItems still returns both while Count gives
    // 1.
    std::int32_t Count(const ItemId& item) override {
        std::int32_t sum = 0;
        for (StorageEntity* entry : GetEntitiesWithItemId(context, item))
            if (!entry->isDestroyed()) sum += entry->quantity().Value;
        return sum;
    }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override {
        return GetEntitiesWithStorageType(context, Ecs::Storekeeper::EStorageType::Storage);
    }
    void MarkAllAsViewed() override {}
    void Load() override {}

    StorageContext context;
    std::int32_t removed = 0;
};

// What the player carries, by kind.
class Carried final : public Ecs::Storekeeper::IPlayerInventory {
public:
    // Add and Remove do nothing here: `carried` changes only where Claims or the fixture's
    // CarriedBackpack writes to it.
    Ecs::Storekeeper::AddResult Add(const ItemId&, std::int32_t) override { return {}; }
    void Remove(const ItemId&, std::int32_t) override {}
    // Never more than 1, since the map keeps a single instance for each kind.
    std::int32_t Count(const ItemId& item) override { return carried.contains(item.Value()) ? 1 : 0; }
    bool Has(const ItemId& item) override { return carried.contains(item.Value()); }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    // Gives the instance id, not the item. A kind that isn't carried gives None(), so a caller has
    // to tell that apart from a real id.
    ItemInstanceId Find(const ItemId& item) override {
        const auto found = carried.find(item.Value());
        return found != carried.end() ? found->second : ItemInstanceId::None();
    }
    // Keyed by the item id's text. Claiming a second item of the same kind replaces the first
    // one's instance id.
    std::map<std::string, ItemInstanceId> carried;
};

// Claims an entry into the inventory as the game's claim does: what it moves it takes from the
// entry, and with no room it moves nothing.
class Claims final : public Trade::IStorageEntryClaimProcessor {
public:
    Claims(Carried& inventory, Support::Items::EntityContainerWorld& world) : _inventory(inventory), _world(world) {}
    void Refresh() override {}
    void OnClaim(InstanceId) override {}
    // The entry is recorded before the check for room, so a claim that moves nothing still counts
    // as tried. With room, a new item is made, its instance id is put in the inventory, and only
    // then is the entry emptied.
    void OnClaim(StorageEntity& entry) override {
        claimed.push_back(&entry);
        if (!room) return;
        // The item is made in the same world whose items the handler is given, so the instance id
        // stored in the inventory can be traced back to an item there.
        const ItemsEntity& item = _world.itemFactory.Make(entry.itemId().Id);
        _inventory.carried[entry.itemId().Id.Value()] = item.itemInstanceId().Value;
        // Taking the whole quantity is what brings the storage's Count down after a purchase, with
        // no call to Remove.
        StorageRecords::Decrease(entry, entry.quantity().Value);
    }
    bool CanClaim(const ItemId&) override { return room; }

    // Drives both CanClaim and OnClaim, so the two always agree. Setting it to false plays a full
    // inventory.
    bool room = true;
    std::vector<StorageEntity*> claimed;

private:
    // Held by reference: the inventory and the world must outlive this object, and the inventory
    // must be the one the handler looks in, or a claimed backpack would never be found.
    Carried& _inventory;
    Support::Items::EntityContainerWorld& _world;
};

// Records each request without carrying it out, so the container keeps its size and a test can
// compare the asked size with the one it was made with.
class Resizes final : public Zelk::Storekeeper::IResizeContainerProcessor {
public:
    void Resize(StorekeeperEntity& container, std::int32_t newSize) override {
        sizes.emplace_back(&container, newSize);
    }
    std::vector<std::pair<StorekeeperEntity*, std::int32_t>> sizes;
};

// Accepts every item and reports every cell as empty, so whether something is put on depends on
// the handler alone. Equip only records the item's address; nothing is marked as worn.
class PutOn final : public Ecs::Storekeeper::IItemEquipProvider {
public:
    bool IsEquippable(const ItemsEntity&) override { return true; }
    bool IsEquippableAndEmpty(const ItemsEntity&) override { return true; }
    void Equip(ItemsEntity& item) override { equipped.push_back(&item); }
    void Unequip(ItemsEntity&) override {}
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity&) override { return {false, false}; }
    bool CanUnequip() override { return true; }
    bool IsWeaponCellEmpty(Ecs::Shared::EWeaponType) override { return true; }
    bool IsClothCellEmpty(Ecs::Shared::ECloth) override { return true; }
    std::vector<ItemsEntity*> equipped;
};

// Notes each product it is handed, together with whether some offer was already marked bought at
// that moment. That second list is how a test sees the order of the handlers and the marking.
class Handled final : public Ui::Offers::IBackpackOfferBuyHandler {
public:
    explicit Handled(OffersContext& offers) : _offers(offers) {}
    void OnBuy(const Trade::IProduct& product) override {
        products.push_back(product.Id().Value());
        // The handlers run before the offer is marked.
        bool anyBought = false;
        for (OffersEntity* offer : _offers)
            anyBought = anyBought || offer->offerState().State == Ecs::Offers::EOfferState::Bought;
        // One value is added per call, so this list runs in step with `products`.
        boughtBefore.push_back(anyBought);
    }
    std::vector<std::string> products;
    std::vector<bool> boughtBefore;

private:
    OffersContext& _offers;
};

// Runs the real buy handler against the recording classes above. Nothing is carried or stored at
// the start, and no player is in the scene until a test calls GamePlayer, so each test sets up
// just the case it needs.
class BackpackOfferPurchaseTest : public BackpackOfferWorld {
protected:
    BackpackOfferPurchaseTest() {
        items.AddKind(Support::Items::Kind("Resource.Nails", 50));
        // The backpack container is made with 4 and linked to PlayerId, the id the scene's player
        // also gets, which is how the handler can get from the player to this container.
        backpack = &Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(
            *world.factory.Create(4, Ecs::Storekeeper::EContainerType::Backpack), PlayerId);
    }

    // Coins, two nails and the backpack, in that order.
    static TradeImplementation::ProductPtr Bundle(const std::string& id) {
        // The backpack comes last on purpose of the check: a handler that looked only at the first
        // record of the outcome would miss it.
        return std::make_shared<Trade::Product>(
            Trade::ProductId(id), PaidPrice("Sku." + id, "$4"),
            Trade::Outcome(std::vector{Coins(500), Record("Resource.Nails", 2), Record("Backpack.Large", 1)}),
            Trade::Discount{});
    }
    // The item and the inventory have to agree on the instance id; with only one of the two
    // written, the backpack could not be followed from the inventory to its item.
    ItemsEntity& CarriedBackpack() {
        ItemsEntity& item = world.itemFactory.Make(ItemId("Backpack.Large"));
        inventory.carried["Backpack.Large"] = item.itemInstanceId().Value;
        return item;
    }

    // Members are initialized in the order they are declared, so the world and the inventory come
    // before `claims`, which refers to both, and the handler comes last because it is built from
    // all the others.
    Support::Items::EntityContainerWorld world;
    StorekeeperEntity* backpack = nullptr;
    MailStorage storage;
    Carried inventory;
    Claims claims{inventory, world};
    Resizes resize;
    PutOn equip;
    Ui::Offers::BackpackOfferBuyHandler handler{
        {claims, storage, resize, equip, inventory, filler, world.storekeeper, world.items, game}};
};

// --- Putting the backpack on ---

TEST_F(BackpackOfferPurchaseTest, ABackpackInTheInventoryIsPutOnAndTheStorageIsLeftAlone) {
    GamePlayer();
    ItemsEntity& carried = CarriedBackpack();
    // A second backpack waits in the storage, so the test can tell that the carried one wins: its
    // count must still be 1 afterwards.
    storage.Add(ItemId("Backpack.Large"), 1);

    handler.OnBuy(*Bundle("Product.Bundle"));

    EXPECT_EQ(equip.equipped, (std::vector{&carried}));
    EXPECT_TRUE(resize.sizes.empty());
    EXPECT_TRUE(claims.claimed.empty());
    EXPECT_EQ(storage.Count(ItemId("Backpack.Large")), 1);
    EXPECT_EQ(storage.removed, 0);
    EXPECT_EQ(Errors(), 0U);
}

TEST_F(BackpackOfferPurchaseTest, ABackpackOnlyInTheStorageGetsACellIsClaimedPutOnAndLeavesTheStorage) {
    GamePlayer();
    StorageEntity& bought = storage.Add(ItemId("Backpack.Large"), 1);

    handler.OnBuy(*Bundle("Product.Bundle"));

    ASSERT_EQ(resize.sizes.size(), 1U);
    // The container was made with 4, so the request is for 4 + 1 = 5, one cell more for the
    // backpack that is about to arrive.
    EXPECT_EQ(resize.sizes[0], std::make_pair(backpack, 5));
    EXPECT_EQ(claims.claimed, (std::vector{&bought}));
    ASSERT_EQ(equip.equipped.size(), 1U);
    // The item put on must be the one the claim created, so its id is compared with the id the
    // claim wrote into the inventory.
    EXPECT_EQ(equip.equipped[0]->itemInstanceId().Value, inventory.carried.at("Backpack.Large"));
    EXPECT_EQ(storage.Count(ItemId("Backpack.Large")), 0);
    EXPECT_EQ(Errors(), 0U);
}

TEST_F(BackpackOfferPurchaseTest, TheStorageLosesOnlyWhatTheClaimMoved) {
    struct Case {
        const char* name;
        bool room;
        std::int32_t stored; // entries of one backpack each
        std::int32_t left;
        std::size_t equipped;
    };
    // With room and two entries, one is claimed and put on: 2 - 1 = 1 left. Without room the
    // single entry is still tried, but nothing moves, so 1 is left and 0 are put on.
    for (const Case& c : {Case{"a second stored backpack stays", true, 2, 1, 1},
                          Case{"no room: the bought one stays", false, 1, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // Each case has its own storage, inventory and scene, so nothing claimed or put on in the
        // first shows in the second. Only `resize`, `filler` and `world` are shared, and the
        // resizes aren't checked here.
        MailStorage mail;
        Carried carried;
        Claims claim{carried, world};
        claim.room = c.room;
        PutOn putOn;
        GameContext scene;
        // The handler below reads this scene and not the fixture's, so the player is made by hand,
        // with the PlayerId the backpack container is linked to.
        GameEntity* player = scene.CreateEntity();
        player->isPlayer(true);
        player->AddId(PlayerId);
        for (std::int32_t i = 0; i < c.stored; ++i) mail.Add(ItemId("Backpack.Large"), 1);
        Ui::Offers::BackpackOfferBuyHandler buy{
            {claim, mail, resize, putOn, carried, filler, world.storekeeper, world.items, scene}};

        buy.OnBuy(*Bundle("Product.Bundle"));

        // Exactly one claim in both cases: the second stored entry isn't tried, and a refused
        // claim isn't repeated.
        EXPECT_EQ(claim.claimed.size(), 1U);
        EXPECT_EQ(mail.Count(ItemId("Backpack.Large")), c.left);
        EXPECT_EQ(mail.removed, 0);
        EXPECT_EQ(putOn.equipped.size(), c.equipped);
    }
}

TEST_F(BackpackOfferPurchaseTest, AnEntryAlreadyClaimedIsPassedOverForTheNextOne) {
    GamePlayer();
    StorageEntity& spent = storage.Add(ItemId("Backpack.Large"), 1);
    // The emptied entry stays in the context ahead of the waiting one. A handler that took the
    // first entry it was given would claim this one and get no backpack.
    StorageRecords::Decrease(spent, 1); // claimed before, not yet removed
    StorageEntity& waiting = storage.Add(ItemId("Backpack.Large"), 1);

    handler.OnBuy(*Bundle("Product.Bundle"));

    EXPECT_EQ(claims.claimed, (std::vector{&waiting}));
    EXPECT_EQ(storage.Count(ItemId("Backpack.Large")), 0);
    EXPECT_EQ(equip.equipped.size(), 1U);
}

TEST_F(BackpackOfferPurchaseTest, WithoutAPlayerOrABackpackNothingIsPutOn) {
    // The backpack is both stored and carried, so the missing player is the only thing that can
    // keep it from being put on.
    storage.Add(ItemId("Backpack.Large"), 1);
    CarriedBackpack();
    handler.OnBuy(*Bundle("Product.Bundle")); // no player in the scene
    EXPECT_TRUE(equip.equipped.empty());

    GamePlayer();
    // Now the player is there and the same backpacks are still at hand, but the product holds
    // none, so owning one isn't enough for it to be put on.
    const Trade::Product coinsAndNails(Trade::ProductId("Product.Coins"), PaidPrice("Sku.Coins", "$1"),
                                       Trade::Outcome(std::vector{Coins(500), Record("Resource.Nails", 2)}),
                                       Trade::Discount{});
    handler.OnBuy(coinsAndNails);
    EXPECT_TRUE(equip.equipped.empty());
    EXPECT_TRUE(claims.claimed.empty());
    EXPECT_TRUE(resize.sizes.empty());
}

TEST_F(BackpackOfferPurchaseTest, ABackpackNeitherCarriedNorStoredIsReported) {
    GamePlayer();
    // The product does hold a backpack and the player is present, yet neither place has the item.
    // That ends in one logged error, not in a silent return.
    handler.OnBuy(*Bundle("Product.Bundle"));
    EXPECT_TRUE(equip.equipped.empty());
    EXPECT_EQ(Errors(), 1U);
}

// --- Marking the offer ---

class BackpackOfferBuyProcessorTest : public BackpackOfferWorld {
protected:
    // The product id is "Product." followed by the offer id, so "Offer.Vip" sells
    // "Product.Offer.Vip"; Buy relies on the same rule. All offers start as current, so a test can
    // see exactly which ones a purchase clears.
    BackpackOfferBuyProcessorTest() {
        // Every offer sells a product of its own, so the bought one is found by it.
        for (OffersEntity* offer : offersContext) {
            const Trade::ProductId id("Product." + offer->offerId().Value.Value());
            products.Add(id, Bundle(id));
            offer->ReplaceProductId(id);
            offer->isCurrentOffer(true);
        }
    }
    static TradeImplementation::ProductPtr Bundle(const Trade::ProductId& id) {
        return std::make_shared<Trade::Product>(id, PaidPrice("Sku." + id.Value(), "$4"),
                                                Trade::Outcome(std::vector{Record("Backpack.Large", 1)}),
                                                Trade::Discount{});
    }
    // Takes the offer id without the "Product." prefix. The product is dereferenced at once, so it
    // must have been added to `products` before.
    void Buy(const std::string& offer, Trade::EPurchaseResult result) {
        processor.OnPurchase(*products.Get(Trade::ProductId("Product." + offer)), result);
    }

    // Watches the same offers the processor changes, and is declared before the processor, which
    // takes its address.
    Handled handled{offersContext};
    RecordingBackpackAnalytics backpackAnalytics;
    Ui::Offers::BackpackOfferBuyProcessor processor{{offers, {&handled}, backpackAnalytics, windows, settings}};
};

TEST_F(BackpackOfferBuyProcessorTest, AFailedPurchaseDoesNothing) {
    // Nothing is reset between the two results, so the second pass also shows that the first left
    // no trace.
    for (const Trade::EPurchaseResult result :
         {Trade::EPurchaseResult::Failure, Trade::EPurchaseResult::NotEnoughCurrency}) {
        Buy("Offer.Vip.Discount", result);
        EXPECT_EQ(windows.backs, 0);
        EXPECT_TRUE(handled.products.empty());
        EXPECT_TRUE(backpackAnalytics.bought.empty());
        EXPECT_EQ(Offer("Offer.Vip.Discount").offerState().State, Ecs::Offers::EOfferState::Available);
        EXPECT_TRUE(Offer("Offer.Vip.Discount").isCurrentOffer());
    }
}

TEST_F(BackpackOfferBuyProcessorTest, APurchaseClosesTheWindowAndNoOfferOfTheChoiceStaysCurrent) {
    Buy("Offer.Multi.B.Discount", Trade::EPurchaseResult::Success);

    EXPECT_EQ(windows.backs, 1);
    EXPECT_EQ(handled.products, (std::vector<std::string>{"Product.Offer.Multi.B.Discount"}));
    // A single false: the handler ran once, and no offer was marked bought at that time.
    EXPECT_EQ(handled.boughtBefore, (std::vector{false}));
    EXPECT_EQ(Offer("Offer.Multi.B.Discount").offerState().State, Ecs::Offers::EOfferState::Bought);
    // The bought offer and the two others of its choice all stop being current, but only the
    // bought one changes its state; "Offer.Multi.A" remains Available.
    for (const char* id : {"Offer.Multi.A", "Offer.Multi.B", "Offer.Multi.B.Discount"}) {
        EXPECT_FALSE(Offer(id).isCurrentOffer()) << id;
    }
    // The other choice's offers are left as they are.
    EXPECT_TRUE(Offer("Offer.Vip").isCurrentOffer());
    EXPECT_EQ(Offer("Offer.Multi.A").offerState().State, Ecs::Offers::EOfferState::Available);
    ASSERT_EQ(backpackAnalytics.bought.size(), 1U);
    EXPECT_EQ(backpackAnalytics.bought[0],
              std::make_pair(std::string("Offer.Multi.B.Discount"), EBackpackOfferType::MultiBackpack));
    EXPECT_EQ(Errors(), 0U);
}

TEST_F(BackpackOfferBuyProcessorTest, AProductOfNoOfferStillReachesTheHandlersAndLeavesTheOffers) {
    // No offer sells this product, so there is nothing to mark or report. The window still goes
    // back and the handlers still run, as neither depends on finding an offer.
    products.Add(Trade::ProductId("Product.Loose"), Bundle(Trade::ProductId("Product.Loose")));
    Buy("Loose", Trade::EPurchaseResult::Success);
    EXPECT_EQ(windows.backs, 1);
    EXPECT_EQ(handled.products, (std::vector<std::string>{"Product.Loose"}));
    for (OffersEntity* offer : offersContext) {
        EXPECT_TRUE(offer->isCurrentOffer());
        EXPECT_EQ(offer->offerState().State, Ecs::Offers::EOfferState::Available);
    }
    EXPECT_TRUE(backpackAnalytics.bought.empty());
}

TEST_F(BackpackOfferBuyProcessorTest, AnOfferOfNoChoiceIsStillMarkedBoughtWithOneError) {
    // Made after the constructor's loop has run, so its product and its current flag are set by
    // hand below. No choice in the settings lists this offer.
    OffersEntity& stray = MakeOffer("Offer.Stray", Trade::ProductId("Product.Offer.Stray"), "Sku.Stray",
                                    "Sku.Stray.Unknown", Ecs::Offers::EDiscount::P50);
    products.Add(Trade::ProductId("Product.Offer.Stray"), Bundle(Trade::ProductId("Product.Offer.Stray")));
    stray.isCurrentOffer(true);

    Buy("Offer.Stray", Trade::EPurchaseResult::Success);

    EXPECT_EQ(stray.offerState().State, Ecs::Offers::EOfferState::Bought);
    EXPECT_FALSE(stray.isCurrentOffer());
    // The report names the type of the choice, and this offer has none, so nothing is sent; the
    // state and the current flag are changed all the same.
    EXPECT_TRUE(backpackAnalytics.bought.empty());
    EXPECT_TRUE(Offer("Offer.Vip").isCurrentOffer());
    EXPECT_EQ(handled.products.size(), 1U);
    // Stops the test when nothing was logged, before the first line is read. The error must name
    // the offer, quotes included.
    ASSERT_EQ(Errors(), 1U);
    EXPECT_NE(log.Lines()[0].text.find("\"Offer.Stray\""), std::string::npos);
}

} // namespace
} // namespace BackpackOfferTests
