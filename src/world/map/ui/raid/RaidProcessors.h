#pragma once

// What the raid station's buttons do to the game: the attack that loads a camp, the search that
// brings the next raid at once, and the refill of the station's tank.

#include "core/ids/InstanceId.h"
#include "ecs/Raid/RaidFwd.h"
#include "platform/di/Injection.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class StorekeeperContext;
class StructureContext;

namespace Platform::Di {
class SignalBus;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Trade {
class IInventory;
class IProduct;
} // namespace Trade
namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Raid {

inline constexpr const char* FuelItem = "Resource.FuelCanister";
inline constexpr const char* RefillProduct = "Product.Raid.Refill";
inline constexpr const char* UpdateProduct = "Product.Raid.Update";
inline constexpr const char* UpdateToken = "Raid.UpdateToken";

class IRaidProcessor {
public:
    virtual ~IRaidProcessor() = default;
    // Counts the attack and loads the camp's location.
    virtual void Enter(RaidEntity& camp) = 0;
    // Buys the search; on success the completion runs, on failure nothing happens.
    virtual void Update(std::function<void()> onComplete) = 0;
};

class IRaidRefillProcessor {
public:
    virtual ~IRaidRefillProcessor() = default;
    // Fills the station's tank by up to wanted canisters from what the player carries, or offers
    // to buy them when the player carries none.
    virtual void Refill(InstanceId station, std::int32_t wanted) = 0;
};

// What RaidProcessor keeps.
struct RaidProcessorNeeds {
    Ecs::Analytics::RaidAnalytics& _analytics;
    Platform::Di::SignalBus& _signals;
    TradeImplementation::IProductPurchaser& _purchaser;
    TradeImplementation::IProductDatabase& _products;
    Trade::IInventory& _trade;
};

class RaidProcessor final : public IRaidProcessor, private Platform::Di::Keeps<RaidProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRaidProcessor>;

    explicit RaidProcessor(const RaidProcessorNeeds& needs);

    void Enter(RaidEntity& camp) override;
    void Update(std::function<void()> onComplete) override;
};

// What RaidRefillProcessor keeps.
struct RaidRefillProcessorNeeds {
    StructureContext& _structures;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    Ui::Popup::IPopupBuilder& _popup;
    TradeImplementation::IProductDatabase& _products;
    TradeImplementation::IProductPurchaser& _purchaser;
    Trade::IInventory& _trade;
    Ecs::Analytics::RaidAnalytics& _analytics;
};

class RaidRefillProcessor final : public IRaidRefillProcessor, private Platform::Di::Keeps<RaidRefillProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRaidRefillProcessor>;
    using Keeps::Keeps;

    // A station that is gone, has no tank or a wanted count of 0 or less changes nothing.
    void Refill(InstanceId station, std::int32_t wanted) override;

private:
    void OfferPurchase(InstanceId station, std::int32_t wanted);
    void Bought(InstanceId station, const Trade::IProduct& bought);
    // Puts the canisters in the station's tank and tells its container; false when the station is gone.
    bool PutInTank(InstanceId station, std::int32_t count);
};

// The price of a product as a whole count (0 for a product the table lacks).
std::int32_t ProductPrice(const TradeImplementation::IProductDatabase& products, const std::string& id);

} // namespace Ui::Raid
