#pragma once

// Buying a trip to another location for energy, and the free-run flag that the no-energy drawer
// reads: it turns true once the player's energy is above 24 and is kept under "FreeRunData".

#include "economy/store/IStore.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/keys/Path.h"

#include <cstdint>

class MapContext;
class SharedContext;

namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductDatabase;
} // namespace TradeImplementation
namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Maps {

class PlayerPathCreator;
class SimpleMapPathCalculator;

class RunController final : public Platform::Di::IInitializable, public Platform::Di::ITickable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::ITickable>;

    static constexpr const char* Key = "FreeRunData";
    // The energy above which running is free again.
    static constexpr std::int32_t FreeEnergy = 24;

    RunController(Trade::IInventory& inventory, Zelk::DataService::IDataService& data,
                  SimpleMapPathCalculator& calculator, ::Shared::SharedContextProvider& shared, MapContext& scene,
                  ::Shared::MapContextProvider& map, Trade::IStore& store,
                  const TradeImplementation::IProductAliasController& aliases,
                  const TradeImplementation::IProductDatabase& products, PlayerPathCreator& creator)
        : _inventory(inventory), _data(data), _calculator(calculator), _shared(shared.Context()), _scene(scene),
          _map(map), _store(store), _aliases(aliases), _products(products), _creator(creator) {}

    void Initialize() override { Load(); }
    void Tick() override;

    // Buys the trip from the player's location to the destination for its travel cost in energy.
    // Throws for a location without a marker.
    void RunToIfCan(const Plan::LocationId& destination);
    void OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result, const Plan::LocationId& destination,
                    const PathRef& path);

    void Save();
    // A record that cannot be read is logged, kept under the key with ".bak" and read as none.
    void Load();
    bool CanFree() const { return _canFree; }

private:
    Plan::LocationId PlayerLocation() const;

    bool _canFree = true;
    Trade::IInventory& _inventory;
    Zelk::DataService::IDataService& _data;
    SimpleMapPathCalculator& _calculator;
    SharedContext& _shared;
    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
    Trade::IStore& _store;
    const TradeImplementation::IProductAliasController& _aliases;
    const TradeImplementation::IProductDatabase& _products;
    PlayerPathCreator& _creator;
};

} // namespace Ecs::Maps
