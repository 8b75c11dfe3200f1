/*
 * Fills the shop's drop box deal. Initialize puts the price, name, grade colour and picture on the
 * view, then turns the drop box's loot boxes into a row of item cells, with Gather collecting the
 * distinct items. The two lists Gather fills live on the button and are emptied before each fill.
 * They hold pointers into the entries of the loot box table, so those entries must stay in place
 * while the cells are drawn.
 */
#include "economy/store/shop/deals/DropboxDealButton.h"

#include "economy/store/IShopHelper.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/shop/deals/DealCells.h"
#include "items/storekeeper/ItemServices.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"

#include <algorithm>

namespace Ui::Store {

namespace {

// The sixth cell: a label for the boxes beyond five, or a sixth item.
constexpr std::size_t LabelCell = 5;

} // namespace

DropboxDealButton::DropboxDealButton(const DropboxDealButtonNeeds& needs, DropboxDealButtonBehaviour& view,
                                     Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _dropbox(view.Owner().GetBehaviourRefTo(view)) {}

// The first box to name an item wins: a later one with the same item id is skipped, so the cell
// shows the quantity of the earlier box. An unknown loot box adds nothing and does not stop the
// walk.
bool DropboxDealButton::Gather(const Ecs::Lootbox::LootBoxId& lootBox, std::size_t target) {
    const Trade::LootBoxEntry* entry = _lootBoxes.Get(lootBox);
    if (entry == nullptr) return _gathered.size() < target;
    for (const Trade::LootBoxItem& item : entry->Items) {
        if (_gathered.size() >= target) return false;
        const bool seen =
            std::any_of(_seen.begin(), _seen.end(), [&](const Trade::TradeItemId* id) { return *id == item.Item; });
        if (seen) continue;
        _gathered.push_back(&item);
        _seen.push_back(&item.Item);
    }
    return _gathered.size() < target;
}

void DropboxDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    DropboxDealButtonBehaviour* view = _dropbox.Get();
    if (view == nullptr) return;
    SetActive(true);
    view->SetPaid(DealCells::IsPaid(product));
    view->SetPrices(product.Price().Text(), _shopHelper.GetFakePrice(product));

    const std::vector<Trade::ItemRecord>& records = product.Outcome().List;
    if (records.empty()) {
        DealCells::ReportOutgrown("DropboxDealButton", product, "records", 1, 0);
        return;
    }
    const Trade::ItemRecord& record = records.front();
    const Zelk::Storekeeper::ItemId itemId(record.Id.Value());
    if (!_items.Has(itemId)) {
        D::Error("[DropboxDealButton]",
                 "The item " + itemId.ToString() + " of " + product.Id().ToString() + " is not in the items table");
        return;
    }
    const Zelk::Storekeeper::Item& item = _items.Get(itemId);
    view->SetValueName(_localization.Find(record.Id.Value(), "Name").View());
    view->SetValueNameColor(Ui::Styles::ColorExtensions::GradeColor(item.Grade));
    view->Image(_icons.Find(record.Id));
    view->SetType(entry.OfferType);

    // A missing row is logged by the table and gives the empty entry, which has no id.
    const Ui::Dropboxes::DropboxEntry dropbox = _dropboxes.Get(Ui::Dropboxes::DropboxId(item.Id.Value()));
    // Cleared before the id check, so that a drop box without a row does not leave the cells of an
    // earlier deal on a reused button.
    view->ClearItems();
    if (!dropbox.Id.HasValue()) return;
    const std::int32_t boxes = dropbox.PossibleCount() + dropbox.GuaranteedCount();
    // Up to six boxes may use six cells for items; from seven on, the sixth is kept for the label.
    // With 8 boxes at most five items are gathered and the label gets 8 - 5 = 3. With 6 boxes the
    // label, 1, appears only if exactly five distinct items turn up.
    const std::size_t target = boxes < 7 ? 6 : 5;

    _gathered.clear();
    _seen.clear();
    bool more = true;
    for (const Ecs::Lootbox::LootBoxId& lootBox : dropbox.GuaranteedLootboxes)
        if (more) more = Gather(lootBox, target);
    for (const Ui::Dropboxes::PossibleDropboxSpin& spin : dropbox.PossibleLootboxes)
        if (more) more = Gather(spin.LootboxId, target);

    const std::span<const ItemCellRef> cells = view->Items();
    const std::size_t drawn = std::min(cells.size(), _gathered.size());
    for (std::size_t i = 0; i < drawn; ++i)
        if (Ui::Hud::IconCountableViewBehaviour* cell = cells[i].Get())
            DealCells::Fill(*cell, _gathered[i]->Quantity, _icons.Find(_gathered[i]->Item));
    // With fewer than five boxes the label's number would be negative: those boxes get none.
    const bool label = boxes > 5 && _gathered.size() == LabelCell;
    if (label && cells.size() > LabelCell) {
        if (Ui::Hud::IconCountableViewBehaviour* cell = cells[LabelCell].Get()) DealCells::Label(*cell, boxes - 5);
    }
    // The label takes a cell too, so five items and a label want six; a view with fewer cells
    // draws what fits and the shortfall is reported.
    const std::size_t wanted = _gathered.size() + (label ? 1 : 0);
    if (wanted > cells.size())
        DealCells::ReportOutgrown("DropboxDealButton", product, "item cells", cells.size(), wanted);
}

} // namespace Ui::Store
