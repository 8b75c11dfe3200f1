/*
 * Chooses which kind of deal button suits a product category and its number of records, and routes
 * buttons to and from the pool of that kind. Get maps category and count to a kind and takes a
 * button from the matching pool; Return finds the pool from the button's own type; Supported tells
 * whether a button already shown can stay for new content. A new kind has to be added to the
 * category mapping, GetOf, Return and Supported alike, since the compiler does not point out a
 * forgotten one: the defaults and the error log absorb it.
 */
#include "economy/store/shop/deals/ShopDealButtonPoolProvider.h"

#include "services/logging/D.h"

#include <typeinfo>

namespace Ui::Store {

namespace {

using Trade::EProductCategory;

// The kind of every category but the item ones.
EDealButtonKind KindOfCategory(EProductCategory category) {
    // Item categories end in the default and give None, because their kind depends on the record
    // count; KindToGet and KindToKeep sort them out before calling this.
    switch (category) {
    case EProductCategory::Coins:
        return EDealButtonKind::Coins;
    case EProductCategory::Offers:
        return EDealButtonKind::Special;
    // Daily is the free crate's deal, while DailyDrop further down has a button of its own; the
    // two are easily mixed up.
    case EProductCategory::Daily:
        return EDealButtonKind::Free;
    case EProductCategory::Subscription:
        return EDealButtonKind::Subscription;
    case EProductCategory::ChestVip:
        return EDealButtonKind::ChestVip;
    case EProductCategory::PurchaseGift:
        return EDealButtonKind::PurchaseGift;
    case EProductCategory::DailyDrop:
        return EDealButtonKind::DailyDrop;
    case EProductCategory::OfferPet:
        return EDealButtonKind::PetSpecial;
    case EProductCategory::Backpack:
        return EDealButtonKind::Backpack;
    case EProductCategory::Motorcycle:
        return EDealButtonKind::Motorcycle;
    case EProductCategory::Empty:
        return EDealButtonKind::Empty;
    case EProductCategory::Dropbox:
        return EDealButtonKind::Dropbox;
    default:
        return EDealButtonKind::None;
    }
}

// These are the categories whose button is chosen by the number of records. A category added here
// must not also have a case in KindOfCategory, as that case would no longer be reached from the
// two kind functions.
bool IsItemCategory(EProductCategory category) {
    return category == EProductCategory::Hot || category == EProductCategory::Equipment ||
           category == EProductCategory::Boosters || category == EProductCategory::Other ||
           category == EProductCategory::Buildings;
}

void NoPrefab(EProductCategory category) {
    D::Error("[ShopDealButtonPool]", "no prefab to " + Trade::ToString(category) + "!");
}

template <typename T>
bool Is(const IShopDealButton& button) {
    // typeid on a reference to a polymorphic object gives its real type, and the comparison is
    // exact: a class derived from T does not count as T. A dynamic_cast would accept it and could
    // send it to the wrong pool.
    return typeid(button) == typeid(T);
}

// Hands the button to the pool of kind T when it is exactly of that kind.
template <typename T, typename TPool>
bool ReturnTo(TPool& pool, IShopDealButton& button) {
    if (!Is<T>(button)) return false;
    // The exact type check just above is what makes this unchecked cast valid.
    pool.Return(static_cast<T&>(button));
    return true;
}

} // namespace

// Picks the smallest button that holds the records: 1 gives Item, 2 or 3 give Pack3, 4 and more
// give Pack6. A count of 0 also ends in Pack3, as it is neither 1 nor above 3.
EDealButtonKind KindToGet(EProductCategory category, std::int32_t count) {
    if (!IsItemCategory(category)) return KindOfCategory(category);
    if (count == 1) return EDealButtonKind::Item;
    return count > 3 ? EDealButtonKind::Pack6 : EDealButtonKind::Pack3;
}

// Stricter than KindToGet: only the exact counts 1, 3 and 6 keep a button. With 2 records
// KindToGet hands out a Pack3, but this gives None, so that button is replaced the next time
// instead of being reused.
EDealButtonKind KindToKeep(EProductCategory category, std::int32_t count) {
    if (!IsItemCategory(category)) return KindOfCategory(category);
    switch (count) {
    case 1:
        return EDealButtonKind::Item;
    case 3:
        return EDealButtonKind::Pack3;
    case 6:
        return EDealButtonKind::Pack6;
    default:
        return EDealButtonKind::None;
    }
}

IShopDealButton* ShopDealButtonPoolProvider::Get(EProductCategory category, std::int32_t outcomeCount,
                                                 Platform::Engine::SceneObject* parent) {
    IShopDealButton* button = GetOf(KindToGet(category, outcomeCount), parent);
    // A kind without a pool is logged here and the caller gets null, so the result has to be
    // checked before use.
    if (button == nullptr) NoPrefab(category);
    return button;
}

// The pointer refers to a button handed out by its pool; it goes back through Return and is not
// for the caller to delete.
IShopDealButton* ShopDealButtonPoolProvider::GetOf(EDealButtonKind kind, Platform::Engine::SceneObject* parent) {
    switch (kind) {
    case EDealButtonKind::Item:
        return &_items.Get(parent);
    case EDealButtonKind::Pack3:
        return &_packs3.Get(parent);
    case EDealButtonKind::Pack6:
        return &_packs6.Get(parent);
    case EDealButtonKind::Coins:
        return &_coins.Get(parent);
    case EDealButtonKind::Subscription:
        return &_subscriptions.Get(parent);
    case EDealButtonKind::ChestVip:
        return &_chestVip.Get(parent);
    case EDealButtonKind::PurchaseGift:
        return &_purchaseGifts.Get(parent);
    case EDealButtonKind::Motorcycle:
        return &_motorcycles.Get(parent);
    case EDealButtonKind::Empty:
        return &_empties.Get(parent);
    case EDealButtonKind::Dropbox:
        return &_dropboxes.Get(parent);
    case EDealButtonKind::Special:
        return &_specials.Get(parent);
    case EDealButtonKind::Free:
        return &_frees.Get(parent);
    case EDealButtonKind::DailyDrop:
        return &_dailyDrops.Get(parent);
    case EDealButtonKind::PetSpecial:
        return &_petSpecials.Get(parent);
    case EDealButtonKind::Backpack:
        return &_backpacks.Get(parent);
    default:
        return nullptr;
    }
}

void ShopDealButtonPoolProvider::Return(IShopDealButton& button) {
    // The chain stops at the first pool that takes the button, so it is returned once. As the type
    // checks are exact, no two of them can match the same button and their order does not matter.
    if (ReturnTo<ItemDealButton>(_items, button) || ReturnTo<Pack3DealButton>(_packs3, button) ||
        ReturnTo<Pack6DealButton>(_packs6, button) || ReturnTo<CoinsDealButton>(_coins, button) ||
        ReturnTo<SubscriptionDealButton>(_subscriptions, button) || ReturnTo<ChestVipDealButton>(_chestVip, button) ||
        ReturnTo<PurchaseGiftButton>(_purchaseGifts, button) || ReturnTo<MotorcycleDealButton>(_motorcycles, button) ||
        ReturnTo<EmptyDealButton>(_empties, button) || ReturnTo<DropboxDealButton>(_dropboxes, button) ||
        ReturnTo<SpecialDealButton>(_specials, button) || ReturnTo<FreeDealButton>(_frees, button) ||
        ReturnTo<DailyDropDealButton>(_dailyDrops, button) || ReturnTo<PetSpecialDealButton>(_petSpecials, button) ||
        ReturnTo<BackpackDealButton>(_backpacks, button))
        return;
    // Reached only by a button whose type is in none of the checks above; it is logged and goes to
    // no pool.
    D::Error("[ShopDealButtonPoolProvider]", "Type not found", typeid(button).name());
}

bool ShopDealButtonPoolProvider::Supported(const IShopDealButton& button, EProductCategory category,
                                           std::int32_t outcomeCount) const {
    // Asks KindToKeep rather than KindToGet, so a true answer means both the right type and a
    // count that fills the button exactly.
    switch (KindToKeep(category, outcomeCount)) {
    case EDealButtonKind::Item:
        return Is<ItemDealButton>(button);
    case EDealButtonKind::Pack3:
        return Is<Pack3DealButton>(button);
    case EDealButtonKind::Pack6:
        return Is<Pack6DealButton>(button);
    case EDealButtonKind::Coins:
        return Is<CoinsDealButton>(button);
    case EDealButtonKind::Subscription:
        return Is<SubscriptionDealButton>(button);
    case EDealButtonKind::ChestVip:
        return Is<ChestVipDealButton>(button);
    case EDealButtonKind::PurchaseGift:
        return Is<PurchaseGiftButton>(button);
    case EDealButtonKind::Motorcycle:
        return Is<MotorcycleDealButton>(button);
    case EDealButtonKind::Empty:
        return Is<EmptyDealButton>(button);
    case EDealButtonKind::Dropbox:
        return Is<DropboxDealButton>(button);
    case EDealButtonKind::Special:
        return Is<SpecialDealButton>(button);
    case EDealButtonKind::Free:
        return Is<FreeDealButton>(button);
    case EDealButtonKind::DailyDrop:
        return Is<DailyDropDealButton>(button);
    case EDealButtonKind::PetSpecial:
        return Is<PetSpecialDealButton>(button);
    case EDealButtonKind::Backpack:
        return Is<BackpackDealButton>(button);
    default:
        break;
    }
    // Item categories with another number of records have no kind to keep and simply ask for a new button.
    if (KindOfCategory(category) == EDealButtonKind::None && !IsItemCategory(category)) NoPrefab(category);
    return false;
}

} // namespace Ui::Store
