#pragma once

// The catalogue's tables: products by id, paid products by id and SKU, the two shelves and the
// per-product presentation settings. One of each per project container.

#include "core/databases/AContainerDatabase.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/EShopOfferType.h"
#include "economy/store/keys/SkuId.h"
#include "economy/store/keys/TradeImplementation/IProductSettingsEntry.h"
#include "economy/store/keys/TradeItemIdKeyTraits.h"
#include "platform/di/Injection.h"

#include <memory>
#include <string>
#include <vector>

namespace TradeImplementation {

using ProductPtr = std::shared_ptr<const Trade::IProduct>;
using ProductEntries = Databases::IDatabase<Trade::ProductId, ProductPtr>::EntriesView;

class IProductDatabase {
public:
    virtual ~IProductDatabase() = default;
    // Throws on an id already present.
    virtual void Add(const Trade::ProductId& id, ProductPtr product) = 0;
    // Null, with a logged error, for an id the table lacks.
    virtual ProductPtr Get(const Trade::ProductId& id) const = 0;
    virtual bool Has(const Trade::ProductId& id) const = 0;
    virtual ProductEntries All() const = 0;
};

class IPaidProducts : public IProductDatabase {
public:
    // The first paid product, in the order they were added, whose price has the SKU id; throws
    // "Can't find product with SkuId '{0}'!" when none has.
    virtual ProductPtr Get(const Trade::SkuId& sku) const = 0;
    using IProductDatabase::Get;
};

// The tables of products by id share their body; each names itself in the missing-row message.
template <class TInterface>
class AProductTable : public Databases::AContainerDatabase<Trade::ProductId, ProductPtr>, public TInterface {
public:
    void Add(const Trade::ProductId& id, ProductPtr product) override { ADatabase::Add(id, std::move(product)); }
    ProductPtr Get(const Trade::ProductId& id) const override { return ADatabase::Get(id); }
    bool Has(const Trade::ProductId& id) const override { return ADatabase::Has(id); }
    ProductEntries All() const override { return ADatabase::All(); }

protected:
    using AContainerDatabase::AContainerDatabase;
};

class ProductDatabase final : public AProductTable<IProductDatabase> {
public:
    using Injection = Platform::Di::Interfaces<IProductDatabase, Platform::Di::IDisposable>;
    ProductDatabase() : AProductTable("TradeImplementation.ProductDatabase") {}
};

class PaidProductsDatabase final : public AProductTable<IPaidProducts> {
public:
    using Injection = Platform::Di::Interfaces<IPaidProducts, Platform::Di::IDisposable>;
    PaidProductsDatabase() : AProductTable("TradeImplementation.PaidProductsDatabase") {}

    using AProductTable::Get;
    ProductPtr Get(const Trade::SkuId& sku) const override;
};

enum class EProductShelf : std::int32_t {
    Currency = 0,
    Boosters = 1,
};

std::string ToString(EProductShelf shelf);

// An element of a built shelf; a row naming an unknown product holds none.
struct ProductPost {
    Trade::EShopOfferType Type = Trade::EShopOfferType::None;
    ProductPtr Product;
};

using ProductShelf = std::shared_ptr<const std::vector<ProductPost>>;

class IProductShelfDatabase {
public:
    virtual ~IProductShelfDatabase() = default;
    // Throws on a shelf already present.
    virtual void Add(EProductShelf shelf, ProductShelf posts) = 0;
    // Null, with a logged error, for a shelf not built.
    virtual ProductShelf Get(EProductShelf shelf) const = 0;
};

class ProductShelfDatabase final : public Databases::AContainerDatabase<EProductShelf, ProductShelf>,
                                   public IProductShelfDatabase {
public:
    using Injection = Platform::Di::Interfaces<IProductShelfDatabase, Platform::Di::IDisposable>;
    ProductShelfDatabase() : AContainerDatabase("TradeImplementation.ProductShelfDatabase") {}

    void Add(EProductShelf shelf, ProductShelf posts) override { ADatabase::Add(shelf, std::move(posts)); }
    ProductShelf Get(EProductShelf shelf) const override { return ADatabase::Get(shelf); }
};

using ProductSettingsPtr = std::shared_ptr<const IProductSettingsEntry>;

class IProductSettingsDatabase {
public:
    virtual ~IProductSettingsDatabase() = default;
    virtual void Add(const Trade::ProductId& id, ProductSettingsPtr entry) = 0;
    virtual ProductSettingsPtr Get(const Trade::ProductId& id) const = 0;
    virtual bool Has(const Trade::ProductId& id) const = 0;
    virtual Databases::IDatabase<Trade::ProductId, ProductSettingsPtr>::EntriesView All() const = 0;
};

class ProductSettingsDatabase final : public Databases::AContainerDatabase<Trade::ProductId, ProductSettingsPtr>,
                                      public IProductSettingsDatabase {
public:
    using Injection = Platform::Di::Interfaces<IProductSettingsDatabase, Platform::Di::IDisposable>;
    ProductSettingsDatabase() : AContainerDatabase("TradeImplementation.ProductSettingsDatabase") {}

    void Add(const Trade::ProductId& id, ProductSettingsPtr entry) override { ADatabase::Add(id, std::move(entry)); }
    ProductSettingsPtr Get(const Trade::ProductId& id) const override { return ADatabase::Get(id); }
    bool Has(const Trade::ProductId& id) const override { return ADatabase::Has(id); }
    Databases::IDatabase<Trade::ProductId, ProductSettingsPtr>::EntriesView All() const override {
        return ADatabase::All();
    }
};

} // namespace TradeImplementation
