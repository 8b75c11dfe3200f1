#pragma once

// The deal buttons of every kind, by the shelf entry's category and the number of records of its
// product: one pool per kind.

#include "economy/store/shop/IShopDealButton.h"
#include "economy/store/shop/deals/BackpackDealButton.h"
#include "economy/store/shop/deals/ChestVipDealButton.h"
#include "economy/store/shop/deals/DailyDropDealButton.h"
#include "economy/store/shop/deals/DealButtons.h"
#include "economy/store/shop/deals/DropboxDealButton.h"
#include "economy/store/shop/deals/FreeDealButton.h"
#include "economy/store/shop/deals/OfferDealButtons.h"
#include "economy/store/shop/deals/SubscriptionDealButton.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Ui::Store {

// The kinds a category draws; the timed ones are Special, Free, DailyDrop, PetSpecial and Backpack.
enum class EDealButtonKind : std::int32_t {
    None,
    Item,
    Pack3,
    Pack6,
    Coins,
    Special,
    Free,
    Subscription,
    ChestVip,
    PurchaseGift,
    DailyDrop,
    PetSpecial,
    Backpack,
    Motorcycle,
    Empty,
    Dropbox,
};

// The kind Get hands out: item categories go by the count (1 an item, more than 3 a pack of six,
// any other a pack of three).
EDealButtonKind KindToGet(Trade::EProductCategory category, std::int32_t count);
// The kind a kept button must be of: item categories take exactly 1, 3 or 6 records.
EDealButtonKind KindToKeep(Trade::EProductCategory category, std::int32_t count);

// What ShopDealButtonPoolProvider keeps.
struct ShopDealButtonPoolProviderNeeds {
    ItemDealButton::Pool& _items;
    Pack3DealButton::Pool& _packs3;
    Pack6DealButton::Pool& _packs6;
    CoinsDealButton::Pool& _coins;
    SubscriptionDealButton::Pool& _subscriptions;
    ChestVipDealButton::Pool& _chestVip;
    PurchaseGiftButton::Pool& _purchaseGifts;
    MotorcycleDealButton::Pool& _motorcycles;
    EmptyDealButton::Pool& _empties;
    DropboxDealButton::Pool& _dropboxes;
    SpecialDealButton::Pool& _specials;
    FreeDealButton::Pool& _frees;
    DailyDropDealButton::Pool& _dailyDrops;
    PetSpecialDealButton::Pool& _petSpecials;
    BackpackDealButton::Pool& _backpacks;
};

class ShopDealButtonPoolProvider final : public IShopDealButtonPoolProvider,
                                         private Platform::Di::Keeps<ShopDealButtonPoolProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IShopDealButtonPoolProvider>;
    using Keeps::Keeps;

    // None, logged, for a category no kind draws.
    IShopDealButton* Get(Trade::EProductCategory category, std::int32_t outcomeCount,
                         Platform::Engine::SceneObject* parent) override;
    // Back to the pool of its exact kind; a button of no known kind is logged and kept by none.
    void Return(IShopDealButton& button) override;
    // Whether the button is of exactly the kind the entry needs (a derived kind is not).
    bool Supported(const IShopDealButton& button, Trade::EProductCategory category,
                   std::int32_t outcomeCount) const override;

private:
    IShopDealButton* GetOf(EDealButtonKind kind, Platform::Engine::SceneObject* parent);
};

} // namespace Ui::Store
