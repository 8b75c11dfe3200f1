#pragma once

namespace TradeImplementation {

// The marker of per-product presentation rows. It sits below the offers, whose settings rows
// implement it, so the store's products table can hold them.
class IProductSettingsEntry {
public:
    virtual ~IProductSettingsEntry() = default;
};

} // namespace TradeImplementation
