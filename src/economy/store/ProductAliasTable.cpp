/*
 * Turns the rows of a JSON document into entries that are each both a product and its own price,
 * then answers alias lookups by scanning them in table order. Read fills the table and checks it
 * before handing it out. The lookups return references and pointers into Entries, so adding,
 * removing or reordering entries afterwards can leave callers with dangling ones.
 */
#include "economy/store/ProductAliasTable.h"

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace TradeImplementation {

namespace {

constexpr Ecs::Keys::EnumMember PurchaseMethods[] = {{0, "Currency"}, {1, "Advertise"}, {2, "Paid"}, {3, "Free"}};

} // namespace

const Trade::IProduct& ProductAliasTable::GetProduct(const Trade::ProductAliasId& alias) const {
    for (const Entry& entry : Entries) {
        if (entry.Alias == alias) return entry;
    }
    throw Platform::Exception("Can't find product alias '" + alias.Value() + "'!");
}

// An unknown alias gives an empty list here, where GetProduct throws.
std::vector<const Trade::IProduct*> ProductAliasTable::GetProducts(const Trade::ProductAliasId& alias) const {
    std::vector<const Trade::IProduct*> products;
    for (const Entry& entry : Entries) {
        if (entry.Alias == alias) products.push_back(&entry);
    }
    return products;
}

bool ProductAliasTable::Has(std::string_view alias) const {
    for (const Entry& entry : Entries) {
        // Compares the text itself, so no alias id has to be built for the question.
        if (entry.Alias.Value() == alias) return true;
    }
    return false;
}

std::shared_ptr<ProductAliasTable> ProductAliasTable::Read(const nlohmann::json& document, const std::string& fileName,
                                                           const std::vector<std::string_view>& required) {
    auto table = std::make_shared<ProductAliasTable>();
    table->Entries = ::Databases::Content::ReadRows<Entry>(
        document, fileName, "Id", true, [](::Databases::Content::Fields& fields, Entry& entry, const std::string& id) {
            entry.Alias = Trade::ProductAliasId(id);
            std::string product;
            fields.Required("Product", product);
            if (product.empty()) fields.Refuse("Product", "empty");
            entry.Product = Trade::ProductId(product);
            fields.RequiredEnum("PurchaseMethod", entry.Method, PurchaseMethods, "purchase method");
        });
    // Runs once all rows are in, so row order doesn't matter; the first required alias without a
    // row throws, and the caller gets no table.
    for (std::string_view alias : required) {
        if (!table->Has(alias)) {
            throw Platform::DataException(fileName + ": no row for the product alias \"" + std::string(alias) + "\"");
        }
    }
    return table;
}

} // namespace TradeImplementation
