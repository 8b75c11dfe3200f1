// The store economy's classes as the installers bind them (part 3 of 3): the product, offer and
// price factories, the products' filler, the gear score and the inventory's controller.

#include "economy/store/gearscore/GearScoreCalculator.h"
#include "economy/store/inventory/InventoryEcsController.h"
#include "economy/store/products/OfferFactory.h"
#include "economy/store/products/ProductDatabaseFiller.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterStore3(Composition::Registry& registry) {
    registry.Add<TradeImplementation::ProductFactory>("ProductFactory");
    registry.Add<TradeImplementation::OfferFactory>("OfferFactory");
    registry.Add<TradeImplementation::PriceFactory>("PriceFactory");
    registry.Add<TradeImplementation::ProductSettingsDatabase>("ProductSettingsDatabase");
    registry.Add<TradeImplementation::ProductDatabaseFiller>("ProductDatabaseFiller");
    registry.Add<TradeImplementation::GearScoreCalculator>("GearScoreCalculator");
    registry.Add<TradeImplementation::InventoryEcsController>("InventoryEcsController");
}

} // namespace Registries
