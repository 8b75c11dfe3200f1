#pragma once

// The rows of the purchase gift's window: one widget per outcome row of the gift product.

#include "economy/store/keys/ItemRecord.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::PurchaseGift {

// One gift row: its picture, its quantity (shown above 1) and its name.
class PurchaseGiftItemBehaviour final : public Platform::Engine::ABehaviour {
public:
    // The coins' name key, as the texts hand it back when they have no translation for it.
    static constexpr std::string_view UntranslatedCoins = "Currency.Coins.Name";

    Platform::Engine::Ref<Platform::Ui::Image> Picture;
    Platform::Engine::Ref<Platform::Ui::Label> Quantity;
    Platform::Engine::Ref<Platform::Ui::Label> Name;

    void Icon(Platform::Ui::SpriteRef sprite);
    void Index(std::int32_t quantity);
    // An untranslated coins name leaves the label as it was.
    void Localized(std::string_view value);
};

// What the rows are drawn with.
struct PurchaseGiftItemsNeeds {
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
};

// Row j into widget j, in view order: an item's picture and name by its type, any other trade
// item's by its own id; the widgets after the last row are hidden. Rows beyond the widgets are not
// drawn, with one error naming the product.
void DrawPurchaseGiftItems(const PurchaseGiftItemsNeeds& needs, const std::vector<Trade::ItemRecord>& rows,
                           const std::vector<Platform::Engine::Ref<PurchaseGiftItemBehaviour>>& widgets,
                           const std::string& product);

} // namespace Ui::PurchaseGift
