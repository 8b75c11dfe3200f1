#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/blocks/APopupBlockBuilder.h"

#include <string>

class ItemsEntity;

namespace Trade {
struct ProductId;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Popup {

struct PopupBuilderExtensions {
    // Starts a popup with the caption (shown as it is) and the buttons "Yes" and "No", each closing
    // the popup before its action; the caller may add blocks, and flushes.
    static IPopupBuilder& Confirm(IPopupBuilder& self, std::string caption, PopupAction onYes, PopupAction onNo);
};

// What PopupPresetBuilder keeps.
struct PopupPresetBuilderNeeds {
    IPopupBuilder& _popup;
    TradeImplementation::IProductDatabase& _product;
    TradeImplementation::IProductPurchaser& _purchaser;
    const Zelk::Localization::ILocalization& _localization;
};

// The ready-made popups shown at once: buying a product for its price, and an item's repair.
class PopupPresetBuilder final : private Platform::Di::Keeps<PopupPresetBuilderNeeds> {
public:
    using Keeps::Keeps;

    // The product's first outcome entry with its count and the price button. Throws for a product
    // the table lacks, one without outcome, or a price that is no 32-bit count; nothing is built
    // then.
    void CreateBuy(const Trade::ProductId& id);
    // The item's icon, name, level stars and "repaired" in the notice. Throws for an item without
    // an icon, a localization key or a level.
    void RepairComplete(const ItemsEntity& item, float repaired);
};

} // namespace Ui::Popup
