#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/stations/buying/BlueprintBuyingFacade.h"

namespace Trade {
class IInventory;
class IStore;
} // namespace Trade
namespace TradeImplementation {
class IProductAliasController;
class IProductDatabase;
} // namespace TradeImplementation
namespace Ecs::Analytics {
class ICohortAnalytics;
class IPurchaseCurrencyAnalytics;
} // namespace Ecs::Analytics

namespace Stations {

// What BuyStationBlueprintProcessor keeps.
struct BuyStationBlueprintProcessorNeeds {
    StructureContext& _structures;
    ::Trade::IStore& _store;
    ::TradeImplementation::IProductDatabase& _products;
    ::Trade::IInventory& _inventory;
    ::Ecs::Analytics::IPurchaseCurrencyAnalytics& _coinsAnalytics;
    ::TradeImplementation::IProductAliasController& _aliases;
    ::Ecs::Analytics::ICohortAnalytics& _cohortAnalytics;
};

// Buys a station's blueprint with the buy product of its first level. Each outcome record of a
// bought product takes one of its trade item and reports one success.
class BuyStationBlueprintProcessor final : public IBuyBlueprintProcessor,
                                           private Platform::Di::Keeps<BuyStationBlueprintProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuyBlueprintProcessor>;
    using Keeps::Keeps;

    ::Blueprints::EBlueprintCraftType Type() const override { return ::Blueprints::EBlueprintCraftType::Station; }
    void Buy(InstanceId station, const ::Blueprints::BlueprintId& blueprint, BuyBlueprintCallback callback) override;

private:
    void OnComplete(const ::Trade::ProductId& id, ::Trade::EPurchaseResult result, InstanceId station,
                    const ::Blueprints::BlueprintId& blueprint, const BuyBlueprintCallback& callback);
};

} // namespace Stations
