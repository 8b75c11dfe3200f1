#pragma once

// Least stand-in of the product aliases: each alias names one product and how it is paid, read
// from a content table. The store's alias controller, with products and customer flags, replaces it.

#include "economy/store/IProduct.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TradeImplementation {

class ProductAliasTable final : public IProductAliasController {
public:
    static constexpr std::string_view FileName = "product_aliases.json";

    struct Entry final : Trade::IProduct, Trade::IPrice {
        Trade::ProductAliasId Alias;
        Trade::ProductId Product;
        Trade::EPurchaseMethod Method = Trade::EPurchaseMethod::Currency;

        const Trade::ProductId& Id() const override { return Product; }
        const Trade::IPrice& Price() const override { return *this; }
        // The alias rows name no outcome, amount or discount.
        const Trade::Outcome& Outcome() const override { return _outcome; }
        const Trade::Discount& Discount() const override { return _discount; }
        Trade::EPurchaseMethod PurchaseMethod() const override { return Method; }
        double Amount() const override { return 0; }
        std::string Text() const override { return "0"; }

    private:
        Trade::Outcome _outcome;
        Trade::Discount _discount;
    };

    // Throws "Can't find product alias '{0}'!" when no row has the alias.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override;
    // The rows of the alias, in table order.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override;
    bool Has(std::string_view alias) const;

    // Rows {"Id", "Product", "PurchaseMethod"}, ids unique; every id in required must be there. A
    // fault throws a data error naming the file and the row.
    static std::shared_ptr<ProductAliasTable> Read(const nlohmann::json& document, const std::string& fileName,
                                                   const std::vector<std::string_view>& required);

    std::vector<Entry> Entries;
};

} // namespace TradeImplementation
