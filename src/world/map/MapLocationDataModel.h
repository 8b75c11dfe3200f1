#pragma once

// What the location window and its drawers ask of a location: whether the player can pay a trip
// there, the countdown and its shortening for coins or an advert, and buying energy.

#include "economy/store/IStore.h"
#include "economy/store/keys/EPurchaseMethod.h"
#include "economy/store/keys/ProductId.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

class MapEntity;
class SharedContext;

namespace Ecs {
class IClock;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductDatabase;
} // namespace TradeImplementation
namespace Ui {
class IShopOpener;
}

namespace Ecs::Maps {

class EnergyAnalytics;
class MapLocationSaveProcessor;

// What MapLocationDataModel keeps.
struct MapLocationDataModelNeeds {
    ::Shared::MapContextProvider& _map;
    IClock& _clock;
    MapLocationSaveProcessor& _saves;
    Trade::IStore& _store;
    Ui::IShopOpener& _shop;
    const TradeImplementation::IProductDatabase& _products;
    Tarvesk::Windows::IWindowOpener& _windows;
    const TradeImplementation::IProductAliasController& _aliases;
    Trade::IInventory& _inventory;
    EnergyAnalytics& _analytics;
};

class MapLocationDataModel : private Platform::Di::Keeps<MapLocationDataModelNeeds> {
public:
    MapLocationDataModel(const MapLocationDataModelNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    // Free trips always; energy trips when the energy covers the location's travel cost. Throws
    // "Unknown PurchaseMethod [{0}] for [{1}]" for a trip priced any other way.
    bool CanTravel(const std::string& name);
    // Buys a shortening of the location's countdown: one unit, or with coins the minutes left
    // rounded up.
    void TryReset(const std::string& name, Trade::EPurchaseMethod method);
    void ReduceTime(const std::string& name, float seconds);
    void BuyEnergy(Trade::EPurchaseMethod method);
    // Whole seconds left, never below 0.
    std::int32_t TimeToUpdate(const std::string& name);
    bool IsAvailable(const std::string& name);
    bool HasTimer(const std::string& name);
    // Throws, naming it, for a name without a project-wide location.
    MapEntity& GetEntity(const std::string& name);
    void DropLocation(MapEntity& location);
    // The location the window shows.
    void SetName(const std::string& name) { _locationName = name; }
    const std::string& Name() const { return _locationName; }

    void OnResetLocation(const Trade::ProductId& product, Trade::EPurchaseResult result);
    void OnRefill(const Trade::ProductId& product, Trade::EPurchaseResult result);

private:
    void OpenLocationWindow();

    std::string _locationName;
    SharedContext& _shared;
};

} // namespace Ecs::Maps
