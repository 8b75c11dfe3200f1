/*
 * Fills the gift window's row widgets from the gift product's outcome. The draw function walks the
 * widgets, resolves a key for each row, and hands the picture, name and quantity to the widget's
 * setters, which skip parts that are not set. It can run again on the same widgets, since it both
 * hides and shows them.
 */
#include "economy/store/subscriptions/PurchaseGiftItems.h"

#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>

namespace Ui::PurchaseGift {

void PurchaseGiftItemBehaviour::Icon(Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* picture = Picture.Get()) picture->SetSprite(std::move(sprite));
}

void PurchaseGiftItemBehaviour::Index(std::int32_t quantity) {
    Platform::Ui::Label* label = Quantity.Get();
    if (label == nullptr) return;
    label->Text(std::to_string(quantity));
    // A quantity of 1 is written but hidden; 2 or more shows the label again on a reused widget.
    label->Owner().SetActive(quantity > 1);
}

void PurchaseGiftItemBehaviour::Localized(std::string_view value) {
    if (value == UntranslatedCoins) return;
    if (Platform::Ui::Label* label = Name.Get()) label->Text(std::string(value));
}

void DrawPurchaseGiftItems(const PurchaseGiftItemsNeeds& needs, const std::vector<Trade::ItemRecord>& rows,
                           const std::vector<Platform::Engine::Ref<PurchaseGiftItemBehaviour>>& widgets,
                           const std::string& product) {
    if (rows.size() > widgets.size()) {
        D::Error("[PurchaseGiftPanel] The gift " + product + " has " + std::to_string(rows.size()) + " rows for " +
                 std::to_string(widgets.size()) + " item widgets; the rest are not shown");
    }
    // With 6 rows and 4 widgets, 4 are drawn after the error; with 2 rows, widgets 2 and 3 are
    // hidden.
    const std::size_t drawn = std::min(rows.size(), widgets.size());
    for (std::size_t j = 0; j < widgets.size(); ++j) {
        PurchaseGiftItemBehaviour* widget = widgets[j].Get();
        if (widget == nullptr) continue;
        if (j >= drawn) {
            widget->Owner().SetActive(false);
            continue;
        }
        const Trade::ItemRecord& row = rows[j];
        const Zelk::Storekeeper::ItemId item(row.Id.Value());
        // The item lookup is guarded by Has; the resulting key serves both the icon and, with
        // ".Name" appended, the text.
        const std::string key = needs._items.Has(item) ? needs._items.Get(item).TypeId.Value() : row.Id.Value();
        widget->Icon(needs._icons.Find(key));
        widget->Localized(needs._localization.Find(key + ".Name").View());
        widget->Index(row.Quantity);
        widget->Owner().SetActive(true);
    }
}

} // namespace Ui::PurchaseGift
