#pragma once

#include "economy/store/IProduct.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Store {

// The caption and price texts of deal buttons and the product window.
class IShopHelper {
public:
    virtual ~IShopHelper() = default;
    // The localized key (empty for an empty key), a blank, then "<sprite=3>" per level; in the
    // helper's one buffer, valid until its next caption.
    virtual const std::string& GetCaption(std::string_view key, std::int32_t level) = 0;
    // The mean of the non-zero levels of the outcome's items, rounded up; 0 when none has one.
    virtual std::int32_t GetPackLevel(const Trade::IProduct& product) const = 0;
    // The crossed-out original price of a paid product, else "0".
    virtual std::string GetFakePrice(const Trade::IProduct& product) const = 0;
};

} // namespace Ui::Store
