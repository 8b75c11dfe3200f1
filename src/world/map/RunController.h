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

// What RunController keeps.
struct RunControllerNeeds {
    Trade::IInventory& _inventory;
    Zelk::DataService::IDataService& _data;
    SimpleMapPathCalculator& _calculator;
    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
    Trade::IStore& _store;
    const TradeImplementation::IProductAliasController& _aliases;
    const TradeImplementation::IProductDatabase& _products;
    PlayerPathCreator& _creator;
};

class RunController final : public Platform::Di::IInitializable,
                            public Platform::Di::ITickable,
                            private Platform::Di::Keeps<RunControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::ITickable>;

    static constexpr const char* Key = "FreeRunData";
    // The energy above which running is free again.
    static constexpr std::int32_t FreeEnergy = 24;

    RunController(const RunControllerNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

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
    SharedContext& _shared;
};

} // namespace Ecs::Maps
