/*
 * Derives the texts and the level shown for shop deals from the product, item and localization
 * tables. Nothing is cached: only the caption buffer outlives a call.
 */
#include "economy/store/shop/ShopHelper.h"

#include "economy/store/products/ProductDatabases.h"
#include "items/storekeeper/ItemServices.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"

#include <cmath>

namespace Ui::Store {

// The result refers to the shared buffer, so the next call overwrites it; copy it to keep it. Text
// "Pack" with level 2 gives "Pack <sprite=3><sprite=3>". An empty key still leaves the leading
// space, and a level of zero or less adds no sprite.
const std::string& ShopHelper::GetCaption(std::string_view key, std::int32_t level) {
    _buffer.clear();
    if (!key.empty()) _buffer += _localization.Find(key).View();
    _buffer += ' ';
    for (std::int32_t i = 0; i < level; ++i) _buffer += Sprite;
    return _buffer;
}

std::int32_t ShopHelper::GetPackLevel(const Trade::IProduct& product) const {
    std::int64_t sum = 0;
    std::int32_t count = 0;
    for (const Trade::ItemRecord& record : product.Outcome().List) {
        if (record.Type != Trade::ETradeItemType::Item) continue;
        const Zelk::Storekeeper::ItemId item(record.Id.Value());
        // The item table fails on an id it lacks: such a record has no level to count.
        if (!_items.Has(item)) {
            D::Error("[ShopHelper]", "The product", product.Id().Value(), "gives the unknown item", record.Id.Value());
            continue;
        }
        const std::int32_t level = _items.Get(item).Level;
        // Items of level 0 stay out of both sum and count, so they do not pull the average down.
        if (level == 0) continue;
        sum += level;
        ++count;
    }
    if (count == 0) return 0;
    // The average rounds up: levels 1, 2 and 2 give 5 / 3, hence 2. The cast keeps integer
    // division from truncating first.
    return static_cast<std::int32_t>(std::ceil(static_cast<double>(sum) / count));
}

std::string ShopHelper::GetFakePrice(const Trade::IProduct& product) const {
    if (product.Price().PurchaseMethod() == Trade::EPurchaseMethod::Paid) {
        const Trade::ProductId original(product.Id().Value() + std::string(OriginalSuffix));
        if (_products.Has(original)) return _products.Get(original)->Price().Text();
    }
    return "0";
}

} // namespace Ui::Store
