/*
 * Gives typed, keyed access to the products asset's rows. Each class only fixes the key type, the
 * row type and the name passed to AContainerDatabase, which does the storing and the lookup.
 * Tables that others read through an interface also implement it and list it in Injection; the
 * rest list only IDisposable. The row pointers do not own, so a row moved or destroyed while its
 * table still holds it would leave a dangling pointer.
 */
#pragma once

// The tables of the products asset's supporting rows, by key. Rows are held by pointer into the
// asset, which the project container keeps for the whole run.

#include "core/databases/AContainerDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "economy/store/keys/TradeItemIdKeyTraits.h"
#include "items/storekeeper/ItemIdKeyTraits.h"
#include "platform/di/Injection.h"

#include <string>

namespace TradeImplementation::Assets {

class SkuDatabase final : public Databases::AContainerDatabase<Trade::SkuId, const SkuEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    SkuDatabase() : AContainerDatabase("TradeImplementation.Assets.SkuDatabase") {}
};

class TradeItemDatabase final : public Databases::AContainerDatabase<Trade::TradeItemId, const TradeItemEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    TradeItemDatabase() : AContainerDatabase("TradeImplementation.Assets.TradeItemDatabase") {}
};

// Keyed by product, not by shelf: it finds the shelf row of a product, and listing what a shelf
// holds would take a walk over the rows.
class ShopShelfDatabase final : public Databases::AContainerDatabase<Trade::ProductId, const ShopShelfEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ShopShelfDatabase() : AContainerDatabase("TradeImplementation.Assets.ShopShelfDatabase") {}
};

// The key is plain text instead of an id type, so the compiler cannot catch a key meant for
// another text-keyed table such as CompensationDatabase.
class ShopCohortDatabase final : public Databases::AContainerDatabase<std::string, const ShopCohortEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ShopCohortDatabase() : AContainerDatabase("TradeImplementation.Assets.ShopCohortDatabase") {}
};

class CompensationDatabase final : public Databases::AContainerDatabase<std::string, const CompensationEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    CompensationDatabase() : AContainerDatabase("TradeImplementation.Assets.CompensationDatabase") {}
};

// Finds an alias's own row. Which feature the alias belongs to is a separate question that
// FeaturesDatabase answers.
class ProductAliasDatabase final
    : public Databases::AContainerDatabase<Trade::ProductAliasId, const ProductAliasEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ProductAliasDatabase() : AContainerDatabase("TradeImplementation.Assets.ProductAliasDatabase") {}
};

class CohortSettingsDatabase final : public Databases::AContainerDatabase<ECohortType, const CohortSettingsEntry*>,
                                     public ICohortSettingsDatabase {
public:
    using Injection = Platform::Di::Interfaces<ICohortSettingsDatabase, Platform::Di::IDisposable>;
    CohortSettingsDatabase() : AContainerDatabase("TradeImplementation.Assets.CohortSettingsDatabase") {}

    // Both bases offer a Get, and this one serves the interface from the container. The base name
    // is needed: a bare Get(type) would call this method again without end.
    const CohortSettingsEntry* Get(const ECohortType& type) const override { return AContainerDatabase::Get(type); }
};

class CustomerSettingsDatabase final
    : public Databases::AContainerDatabase<Ecs::Shared::ECustomerType, const CustomerSettingsEntry*> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    CustomerSettingsDatabase() : AContainerDatabase("TradeImplementation.Assets.CustomerSettingsDatabase") {}
};

// The features by id, and which feature an alias belongs to.
class IFeaturesDatabase {
public:
    // Virtual so that deleting an implementation through this interface also runs its own
    // destructor.
    virtual ~IFeaturesDatabase() = default;
    // The first feature, in table order, that lists the alias; none, with a logged error, when no
    // feature does.
    virtual const CohortFeatureAliasEntry* Find(const Trade::ProductAliasId& alias) const = 0;
};

// The key is the feature id, so a lookup by alias cannot use it and goes through the rows instead.
// Its cost grows with the number of features, and when two features list the same alias the
// earlier row wins.
class FeaturesDatabase final : public Databases::AContainerDatabase<Trade::FeatureId, const CohortFeatureAliasEntry*>,
                               public IFeaturesDatabase {
public:
    using Injection = Platform::Di::Interfaces<IFeaturesDatabase, Platform::Di::IDisposable>;
    FeaturesDatabase() : AContainerDatabase("TradeImplementation.Assets.FeaturesDatabase") {}

    const CohortFeatureAliasEntry* Find(const Trade::ProductAliasId& alias) const override;
};

} // namespace TradeImplementation::Assets

namespace Ui::Drawings {

// The drawing tubes by tube item id, pointing into the products asset.
class DrawingTubeLootBoxDatabase final
    : public Databases::AContainerDatabase<Zelk::Storekeeper::ItemId, const DrawingTubeLootBoxEntry*>,
      public IDrawingTubeLootBoxDatabase {
public:
    using Injection = Platform::Di::Interfaces<IDrawingTubeLootBoxDatabase, Platform::Di::IDisposable>;
    DrawingTubeLootBoxDatabase() : AContainerDatabase("Ui.Drawings.DrawingTubeLootBoxDatabase") {}

    // Forwards to the container by its qualified name, as CohortSettingsDatabase does, so that the
    // call does not come back here.
    const DrawingTubeLootBoxEntry* Get(const Zelk::Storekeeper::ItemId& tube) const override {
        return AContainerDatabase::Get(tube);
    }
};

} // namespace Ui::Drawings
