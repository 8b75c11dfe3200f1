#pragma once

// The tables of the products asset's supporting rows, by key. Rows are held by pointer into the
// asset, which the project container keeps for the whole run.

#include "core/databases/AContainerDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeItemIdKeyTraits.h"
#include "platform/di/Injection.h"

#include <string>

namespace TradeImplementation::Assets {

class SkuDatabase final : public Databases::AContainerDatabase<Trade::SkuId, const SkuEntry*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>>;
    SkuDatabase() : AContainerDatabase("TradeImplementation.Assets.SkuDatabase") {}
};

class TradeItemDatabase final : public Databases::AContainerDatabase<Trade::TradeItemId, const TradeItemEntry*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>>;
    TradeItemDatabase() : AContainerDatabase("TradeImplementation.Assets.TradeItemDatabase") {}
};

class ShopShelfDatabase final : public Databases::AContainerDatabase<Trade::ProductId, const ShopShelfEntry*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>>;
    ShopShelfDatabase() : AContainerDatabase("TradeImplementation.Assets.ShopShelfDatabase") {}
};

class ShopCohortDatabase final : public Databases::AContainerDatabase<std::string, const ShopCohortEntry*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>>;
    ShopCohortDatabase() : AContainerDatabase("TradeImplementation.Assets.ShopCohortDatabase") {}
};

class CompensationDatabase final : public Databases::AContainerDatabase<std::string, const CompensationEntry*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IDisposable>>;
    CompensationDatabase() : AContainerDatabase("TradeImplementation.Assets.CompensationDatabase") {}
};

} // namespace TradeImplementation::Assets
