/*
 * Shows the popup that tells the player where bought goods went. SetMessage and SetRequest each
 * store one half of the notice and then try to show it, so they may come in either order and the
 * second one opens the popup. Both halves stay set while it is open, and its button and close
 * cross drop them through Clear.
 */
#include "economy/store/purchase/BuyNotificatorController.h"

#include "economy/store/IProduct.h"
#include "economy/store/products/ProductDatabases.h"
#include "items/storekeeper/ItemServices.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/icons/IIconDatabase.h"

namespace TradeImplementation {

using namespace Ui::Popup;

void BuyNotificatorController::SetMessage(const std::string& iconId, EBuyTargetStorage target) {
    // Goods that went nowhere new are the player's already: they read as in the inventory.
    const EBuyTargetStorage shown = target == EBuyTargetStorage::None ? EBuyTargetStorage::Inventory : target;
    // The storage's name completes the text key: Mailbox gives
    // "Ui.Messages.BuyComplete.Description.Mailbox".
    _message = DescriptionKey + ToString(shown);
    // The id is not stored: the popup shows the one passed by whichever call completes the pair.
    TryShow(Trade::ProductId(iconId));
}

void BuyNotificatorController::SetRequest(const Trade::ProductId& product) {
    _request = true;
    TryShow(product);
}

void BuyNotificatorController::Clear() {
    _message.reset();
    _request = false;
}

void BuyNotificatorController::TryShow(const Trade::ProductId& product) {
    if (_message.has_value() && _request) Show(product);
}

void BuyNotificatorController::Show(const Trade::ProductId& id) {
    // The id may be a product or, after a location load, an icon of its own ("Crate.Icon").
    const ProductPtr product = _products.Has(id) ? _products.Get(id) : nullptr;
    // Declared before the reference below, which may bind to it and must not outlive it.
    const std::vector<Trade::ItemRecord> none;
    const std::vector<Trade::ItemRecord>& records = product != nullptr ? product->Outcome().List : none;
    const Trade::ItemRecord* first = records.empty() ? nullptr : &records.front();

    std::string icon = id.Value();
    // The id's own icon wins; the first item's id stands in only when the icon database lacks it.
    if (first != nullptr && !_icons.Has(id.Value())) icon = first->Id.Value();
    std::int32_t count = 1;
    EIconPopupLabelSize labelSize = EIconPopupLabelSize::None;
    // A count makes sense for a single record only. One record of 50 shows 50 with a big label,
    // one of 1 has no label, and two records keep count 1 without a label.
    if (records.size() == 1) {
        count = first->Quantity;
        labelSize = first->Quantity >= 2 ? EIconPopupLabelSize::Big : EIconPopupLabelSize::None;
    }

    _popup.Create();
    IconPopupBuilder iconBlock = IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter);
    iconBlock.SetIcon(icon)
        .SetLabel("x")
        .SetStyle(Ui::Styles::ETextType::Lightblue)
        .SetIconSize(EIconPopupIconSize::x380)
        .SetSize(labelSize);
    // A product that gives nothing shows its own icon alone.
    if (first != nullptr) iconBlock.SetCount(count);
    if (first != nullptr) {
        const Zelk::Storekeeper::ItemId item(first->Id.Value());
        // Stars appear only if the first record is a known item, so currencies missing from the
        // item database get none.
        if (_items.Has(item)) {
            StarsBlockBuilderExtension::AddStars(_popup, EStarsBlockPosition::BehindIcon)
                .SetCount(_items.Get(item).Level);
        }
    }
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    // Dereferenced without a check, since TryShow calls Show only with a message set.
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetLabel(*_message);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(OkKey, false)
        .SetAction([this] { Clear(); });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, false, ECloseButtonBlockPosition::TopRight)
        .SetAction([this] { Clear(); });
    _popup.Flush(false, false);
}

} // namespace TradeImplementation
