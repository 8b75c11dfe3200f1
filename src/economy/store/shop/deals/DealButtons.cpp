/*
 * Draws a product into its deal button: Initialize resolves the view, stops if it is gone, then
 * writes whichever of caption, offer type, cells, picture and price the kind has. Captions and
 * crossed-out prices come from the shop helper, pictures from the icon table, quantities from the
 * product's outcome records. A button can be drawn again for another product, so the kinds with
 * item cells call ClearItems before filling them.
 */
#include "economy/store/shop/deals/DealButtons.h"

#include "core/text/TimeFormatExtensions.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/shop/deals/DealCells.h"
#include "items/storekeeper/ItemServices.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/icons/IIconDatabase.h"

#include <string_view>

namespace Ui::Store {

namespace {

using Zelk::Extensions::TimeFormatExtensions::ToCharArray;

// Compared with a record's id as exact text; a record under another id adds nothing to the coin
// texts.
constexpr std::string_view CoinsId = "Currency.Coins";
constexpr std::string_view FreeCoinsId = "Currency.FreeCoins";

// The quantity of the first record of that trade item; 0 when none is.
std::int32_t QuantityOf(const Trade::IProduct& product, std::string_view id) {
    // Stops at the first match and does not add up: two records of 100 and 50 for the same id give
    // 100.
    for (const Trade::ItemRecord& record : product.Outcome().List)
        if (record.Id.Value() == id) return record.Quantity;
    return 0;
}

// The product's picture, only when the icon table has one.
void PictureIfAny(ADealButtonBehaviour& view, const Ui::IIconDatabase& icons, const Trade::IProduct& product) {
    // When the table has no picture nothing is written, so this call leaves the view's picture as
    // it was.
    if (icons.Has(product.Id().Value())) view.Image(icons.Find(product.Id().Value()));
}

// The same price text goes to both faces, so whichever one SetPaid leaves showing carries it.
void PriceButtons(APricedDealButtonBehaviour& view, IShopHelper& helper, const Trade::IProduct& product) {
    view.SetPaid(DealCells::IsPaid(product));
    view.SetPrices(product.Price().Text(), helper.GetFakePrice(product));
}

} // namespace

// Keeps a typed reference beside the one the base holds, because Initialize needs the coin labels
// that ADealButtonBehaviour does not offer.
CoinsDealButton::CoinsDealButton(const CoinsDealButtonNeeds& needs, CoinsDealButtonBehaviour& view,
                                 Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _coins(view.Owner().GetBehaviourRefTo(view)) {}

// The caption level is the shelf entry's Stars here, while the item and pack kinds ask the helper
// for the product's pack level.
void CoinsDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    CoinsDealButtonBehaviour* view = _coins.Get();
    if (view == nullptr) return;
    view->SetValueName(_shopHelper.GetCaption(entry.Id.Value(), entry.Stars));
    view->SetType(entry.OfferType);
    if (Platform::Ui::Label* coins = view->CoinsText.Get())
        coins->SetCharArray(ToCharArray(QuantityOf(product, CoinsId)));
    // A product without a free coins record gives 0, which hides the container; 50 shows it with
    // "50". The label is written in both cases, so it never holds an earlier product's number.
    const std::int32_t free = QuantityOf(product, FreeCoinsId);
    if (Platform::Engine::SceneObject* container = view->FreeCoinsContainer.Get()) container->SetActive(free > 0);
    if (Platform::Ui::Label* text = view->FreeCoinsText.Get()) text->SetCharArray(ToCharArray(free));
    // The icon is asked for without the Has check that the packs make through PictureIfAny.
    view->Image(_icons.Find(product.Id().Value()));
    view->SetPrice(product.Price().Text());
}

ItemDealButton::ItemDealButton(const ItemDealButtonNeeds& needs, ItemDealButtonBehaviour& view,
                               Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _item(view.Owner().GetBehaviourRefTo(view)) {}

// Works in two stages: offer type, category and price need only the entry and the product, while
// the cell, caption and description need an item found in the items table. A product that fails
// the second stage keeps what the first has drawn.
void ItemDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    ItemDealButtonBehaviour* view = _item.Get();
    if (view == nullptr) return;
    // Comes after the view check, so a button whose view is gone is not switched on.
    SetActive(true);
    view->SetType(entry.OfferType);
    // Runs ahead of the early returns below, so the cells are cleared even for a product whose
    // item cannot be drawn.
    view->ClearItems();
    // Stored before the record checks, so Category() answers for this entry even when its item is
    // missing from the table.
    _category = entry.Category;
    PriceButtons(*view, _shopHelper, product);

    const std::vector<Trade::ItemRecord>& records = product.Outcome().List;
    // Logged as 1 held and 0 given. The caption and description are not written on this path.
    if (records.empty()) {
        DealCells::ReportOutgrown("ItemDealButton", product, "records", 1, 0);
        return;
    }
    // Only the first record is drawn; further ones are neither shown nor logged.
    const Trade::ItemRecord& record = records.front();
    const Zelk::Storekeeper::ItemId itemId(record.Id.Value());
    if (!_items.Has(itemId)) {
        D::Error("[ItemDealButton]",
                 "The item " + itemId.ToString() + " of " + product.Id().ToString() + " is not in the items table");
        return;
    }
    // Icon, caption and description all go by the item's type id, not by the id in the record.
    const Zelk::Storekeeper::Item& item = _items.Get(itemId);
    if (view->_items.empty()) {
        DealCells::ReportOutgrown("ItemDealButton", product, "item cells", 0, 1);
    } else if (Ui::Hud::IconCountableViewBehaviour* cell = view->_items.front().Get()) {
        DealCells::Fill(*cell, record.Quantity, _icons.Find(item.TypeId));
        // The cell's background is switched off after the fill, so the lone item stands without
        // it.
        if (Platform::Ui::Image* background = cell->Background().Get()) background->Owner().SetActive(false);
    }
    // One buffer serves both keys in turn, so the caption is fetched before the text is
    // overwritten. A type id "Foo" gives "Foo.Name" and then "Foo.Description".
    _key.assign(item.TypeId.Value()).append(".Name");
    view->SetValueName(_shopHelper.GetCaption(_key, _shopHelper.GetPackLevel(product)));
    _key.assign(item.TypeId.Value()).append(".Description");
    if (Zelk::Localization::LocalizationBehaviour* description = view->OfferDescription.Get())
        description->SetKey(_key);
}

Pack3DealButton::Pack3DealButton(const CoinsDealButtonNeeds& needs, Pack3DealButtonBehaviour& view,
                                 Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _pack(view.Owner().GetBehaviourRefTo(view)) {}

void Pack3DealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    Pack3DealButtonBehaviour* view = _pack.Get();
    if (view == nullptr) return;
    SetActive(true);
    view->SetValueName(_shopHelper.GetCaption(product.Id().Value(), _shopHelper.GetPackLevel(product)));
    view->SetType(entry.OfferType);
    view->ClearItems();
    // Records are matched to cells by position; with fewer records than cells, the remaining cells
    // stay as ClearItems left them.
    DealCells::FillRecords(view->_items, product.Outcome().List, _icons, "Pack3DealButton", product);
    PictureIfAny(*view, _icons, product);
    PriceButtons(*view, _shopHelper, product);
}

Pack6DealButton::Pack6DealButton(const CoinsDealButtonNeeds& needs, Pack6DealButtonBehaviour& view,
                                 Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _pack(view.Owner().GetBehaviourRefTo(view)) {}

void Pack6DealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    Pack6DealButtonBehaviour* view = _pack.Get();
    if (view == nullptr) return;
    SetActive(true);
    view->SetValueName(_shopHelper.GetCaption(product.Id().Value(), _shopHelper.GetPackLevel(product)));
    view->SetType(entry.OfferType);
    view->ClearItems();
    // The converted list is tied to the product's address, so redrawing the same product skips the
    // conversion. This relies on a product's outcome not changing between draws.
    if (_rewardsOf != &product) {
        _rewards.clear();
        for (const Trade::ItemRecord& record : product.Outcome().List)
            _rewards.push_back({Zelk::Storekeeper::ItemId(record.Id.Value()), record.Quantity});
        _rewardsOf = &product;
    }
    // More rewards than cells is no error here, unlike in the pack of three, because the filler's
    // last cell covers the surplus. Only a view without cells is reported.
    if (view->_items.empty() && !_rewards.empty())
        DealCells::ReportOutgrown("Pack6DealButton", product, "item cells", 0, _rewards.size());
    // Every quantity shows, a single one too; the last cell stands for what does not fit.
    Ui::Hud::RewardItemsFiller{_icons}.Fill(view->_items, _rewards, true);
    PictureIfAny(*view, _icons, product);
    PriceButtons(*view, _shopHelper, product);
}

PurchaseGiftButton::PurchaseGiftButton(const PurchaseGiftButtonNeeds& needs, PurchaseGiftButtonBehaviour& view,
                                       Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs) {}

// Writes just the offer type and the cells: no caption, picture or price, and no SetActive call.
// The base's view is enough, so no typed reference is kept.
void PurchaseGiftButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    ADealButtonBehaviour* view = View();
    if (view == nullptr) return;
    view->SetType(entry.OfferType);
    view->ClearItems();
    DealCells::FillRecords(view->Items(), product.Outcome().List, _icons, "PurchaseGiftButton", product);
}

// The price is the one thing taken from the product; the entry is ignored.
void MotorcycleDealButton::Initialize(const ShopShelfEntry&, const Trade::IProduct& product) {
    if (ADealButtonBehaviour* view = View()) view->SetPrice(product.Price().Text());
}

} // namespace Ui::Store
