/*
 * Sells a station's blueprint through the store in two stages. Buy resolves station, blueprint,
 * first level, offer and alias down to one product and starts the purchase; OnComplete, called
 * with the store's result, takes the outcome items out of the inventory, tells the caller and
 * sends the analytics. Broken station or blueprint data throws before the store is touched, while
 * an alias with no product is reported through the callback.
 */
#include "world/stations/buying/BuyStationBlueprintProcessor.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/IProduct.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Stations {

namespace BuyStationBlueprintProcessorDetail {
constexpr const char* Owner = "[BuyStationBlueprintProcessor]";
} // namespace BuyStationBlueprintProcessorDetail

using ::Trade::EPurchaseResult;

void BuyStationBlueprintProcessor::Buy(InstanceId stationId, const ::Blueprints::BlueprintId& blueprintId,
                                       BuyBlueprintCallback callback) {
    using BuyStationBlueprintProcessorDetail::Owner;
    StructureEntity* station = GetEntityWithId(_structures, stationId);
    if (station == nullptr)
        throw Platform::Exception(std::string(Owner) + " No station with the id " + stationId.ToString());
    if (!station->hasBlueprints())
        throw Platform::Exception(std::string(Owner) + " The station " + stationId.ToString() + " has no blueprints");
    const auto& blueprint = station->blueprints().GetById(blueprintId);
    if (blueprint->Levels.empty())
        throw Platform::Exception(std::string(Owner) + " The blueprint \"" + blueprintId.Value() + "\" has no level");
    // front() is valid because an empty level list has thrown above; later levels play no part in
    // the purchase.
    const ::Blueprints::BlueprintProduct* offer =
        blueprint->Levels.front().GetProduct(::Blueprints::EBlueprintProductType::Buy);
    if (offer == nullptr)
        throw Platform::Exception(std::string(Owner) + " The blueprint \"" + blueprintId.Value() +
                                  "\" has no buy product");

    // An alias may give several products; the first is the one bought, so their order matters.
    const std::vector<const ::Trade::IProduct*> products = _aliases.GetProducts(offer->Id);
    if (products.empty() || products.front() == nullptr) {
        // Nothing to sell: the buyer hears of the failure instead of waiting for ever.
        D::Error(Owner, "The alias \"" + offer->Id.Value() + "\" of the blueprint \"" + blueprintId.Value() +
                            "\" names no product; nothing is bought");
        if (callback) callback(EPurchaseResult::Failure, stationId, blueprintId);
        return;
    }
    // The lambda owns copies of the ids and the callback, because the references passed to Buy may
    // be gone when the store answers. It holds this as a bare pointer, so the processor has to
    // outlive a pending purchase.
    _store.Buy(products.front()->Id(), [this, stationId, blueprintId, callback = std::move(callback)](
                                           const ::Trade::ProductId& id, EPurchaseResult result) {
        OnComplete(id, result, stationId, blueprintId, callback);
    });
}

void BuyStationBlueprintProcessor::OnComplete(const ::Trade::ProductId& id, EPurchaseResult result,
                                              InstanceId stationId, const ::Blueprints::BlueprintId& blueprint,
                                              const BuyBlueprintCallback& callback) {
    // The store's own result is passed on unchanged, and neither inventory nor analytics is
    // touched.
    if (result != EPurchaseResult::Success) {
        if (callback) callback(result, stationId, blueprint);
        return;
    }
    const ::TradeImplementation::ProductPtr product = _products.Get(id);
    // The table has logged the missing row.
    if (product == nullptr) return;
    for (const ::Trade::ItemRecord& record : product->Outcome().List) {
        _inventory.Remove(record.Id, 1);
        if (callback) callback(EPurchaseResult::Success, stationId, blueprint);
    }

    // Looked up again by id, as the entity may have left the scene since Buy; the null tests below
    // let the analytics go out all the same.
    StructureEntity* station = GetEntityWithId(_structures, stationId);
    const std::string stationName = station != nullptr && station->hasStation() ? station->station().Id.Value() : "";
    // A missing level counts as 0. The label carries the next level, so 2 is sent as 3, and
    // widening before the addition keeps the largest 32-bit level from overflowing.
    const std::int32_t level = station != nullptr && station->hasStationLevel() ? station->stationLevel().Value : 0;
    _coinsAnalytics.SendNoShop(
        ::Zelk::Analytics::ECoinsAnalyticsKeys::StationUpgradeBuy, *product,
        ::Zelk::Extensions::StringExtensions::FormatFrom("{0}_{1}", stationName, static_cast<std::int64_t>(level) + 1));
    _coinsAnalytics.SendPriceTotal(::Zelk::Analytics::ECoinsAnalyticsKeys::StationUpgradeSpent, *product);
    _cohortAnalytics.Add(product->Id(), product->Price().PurchaseMethod(), product->Price().Amount());
}

} // namespace Stations
