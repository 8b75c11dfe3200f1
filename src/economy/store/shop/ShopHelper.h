#pragma once

#include "economy/store/IShopHelper.h"
#include "platform/di/Injection.h"

#include <string>

namespace TradeImplementation {
class IProductDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Store {

// What ShopHelper keeps.
struct ShopHelperNeeds {
    const Zelk::Localization::ILocalization& _localization;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const TradeImplementation::IProductDatabase& _products;
};

// The caption and price texts of deal buttons and the product window. Captions are built in one
// buffer that every caption reuses.
class ShopHelper final : public IShopHelper, private Platform::Di::Keeps<ShopHelperNeeds> {
public:
    static constexpr std::string_view Sprite = "<sprite=3>";
    static constexpr std::string_view OriginalSuffix = ".Original";

    using Injection = Platform::Di::Interfaces<IShopHelper>;
    using Keeps::Keeps;

    const std::string& GetCaption(std::string_view key, std::int32_t level) override;
    std::int32_t GetPackLevel(const Trade::IProduct& product) const override;
    std::string GetFakePrice(const Trade::IProduct& product) const override;

private:
    std::string _buffer;
};

} // namespace Ui::Store
