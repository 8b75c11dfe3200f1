#pragma once

#include "core/ids/InstanceId.h"
#include "core/time/Clock.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/stations/craft/BoostStationBlueprint.h"

#include <cstdint>
#include <string>

namespace Trade {
class IInventory;
class IProduct;
} // namespace Trade
namespace TradeImplementation {
class IProductAliasController;
class IProductDatabase;
} // namespace TradeImplementation
namespace Ui {
class IShopOpener;
}
namespace Ui::Windows {
class PopupFiller;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Blueprints {
class BlueprintEntry;
}

namespace Stations {

class IFreeBoostDatabase;

// What BoostStationBlueprintProcessor keeps.
struct BoostStationBlueprintProcessorNeeds {
    ::Trade::IStore& _store;
    IFreeBoostDatabase& _freeBoosts;
    ::TradeImplementation::IProductDatabase& _products;
    ::Trade::IInventory& _inventory;
    ::Ecs::IClock& _clock;
    ::TradeImplementation::IProductAliasController& _aliases;
    ::Ui::Windows::PopupFiller& _popupFiller;
    ::Ui::IShopOpener& _shopOpener;
    ::Zelk::Analytics::IAnalytics& _analytics;
    StructureContext& _structures;
};

// The boost offer of a running queue element. A free boost of its blueprint finishes it at once;
// otherwise a popup offers the recipe's boost product for an advert and for coins. A purchase that
// ends later finds its station by id and its element by blueprint and start again, so a station or
// element gone meanwhile is logged and nothing is taken or boosted.
class BoostStationBlueprintProcessor final : public IBoostStationBlueprint,
                                             private Platform::Di::Keeps<BoostStationBlueprintProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBoostStationBlueprint>;
    using Keeps::Keeps;

    bool IsAvailable(const StructureEntity& station, const BlueprintQueueElement& element) override;
    void OpenBoost(StructureEntity& station, const BlueprintQueueElement& element,
                   BoostStationBlueprintCallback callback) override;
    void Boost(StructureEntity& station, BlueprintQueueElement& element, double seconds) override;

    // The coins that skip the remaining seconds with a product skipping q seconds per unit at price a:
    // max(ceil(remaining / q * a), 0). A product that skips nothing costs nothing.
    static std::int32_t CoinCount(double remaining, std::int32_t secondsPerUnit, double price);

private:
    const ::Blueprints::BlueprintEntry& RecipeOf(const StructureEntity& station,
                                                 const BlueprintQueueElement& element) const;
    double Remaining(const StructureEntity& station, const BlueprintQueueElement& element) const;
    void OnComplete(const ::Trade::ProductId& product, ::Trade::EPurchaseResult result, InstanceId station,
                    const BlueprintQueueElement& element, const BoostStationBlueprintCallback& callback);
    void SendAnalytics(const ::Trade::IProduct& product, const StructureEntity& station,
                       const BlueprintQueueElement& element);
};

} // namespace Stations
