#pragma once

// What happens to a product's outcome once it has been paid for: currencies into the trade-item
// inventory, items and boosters into the mailbox; in a location the new claimable items then go to
// the player's inventory where they fit, and the buy notice hears where the goods went.

#include "economy/store/keys/TradeItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "ui/services/SmallServices.h"

#include <cstdint>
#include <string>
#include <vector>

class GameContext;

namespace Saves {
class ISaveBridge;
}
namespace Trade {
class IInventory;
class IProduct;
class IStorage;
} // namespace Trade
namespace Storekeeper::PickingUp {
class IGiveStrategy;
}
namespace Zelk::Analytics {
class InventoryAnalytics;
}

namespace TradeImplementation {

enum class EBuyTargetStorage : std::int32_t;
class IBuyNotificator;

class IOutcomeFiller {
public:
    virtual ~IOutcomeFiller() = default;
    virtual void Finalize(const Trade::IProduct& product) = 0;
};

// What SplitOutcomeFiller keeps.
struct SplitOutcomeFillerNeeds {
    Trade::IInventory& _inventory;
    Trade::IStorage& _storage;
    Platform::Di::SignalBus& _bus;
    Zelk::Analytics::InventoryAnalytics& _gains;
};

class SplitOutcomeFiller final : public IOutcomeFiller, private Platform::Di::Keeps<SplitOutcomeFillerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOutcomeFiller>;
    explicit SplitOutcomeFiller(const SplitOutcomeFillerNeeds& needs);

    // Every record in order (a bought currency is a gain of the AllCoinsBuy source), then the
    // product-purchased signal (which its handler declares). A record of an unknown type throws,
    // leaving the records before it given.
    void Finalize(const Trade::IProduct& product) override;
};

// What OutcomeGameplayFiller keeps.
struct OutcomeGameplayFillerNeeds {
    Platform::Di::SignalBus& _bus;
    GameContext& _game;
    Trade::IStorage& _storage;
    Storekeeper::PickingUp::IGiveStrategy& _give;
    IBuyNotificator& _notificator;
    Saves::ISaveBridge& _save;
};

// In a location: hands the new claimable mailbox entries to the player, after each purchase and
// once the location has loaded (the goods bought on the map).
class OutcomeGameplayFiller final : public Platform::Di::IInitializable,
                                    public Platform::Di::IDisposable,
                                    public Ui::IOnLocationLoadedListener,
                                    private Platform::Di::Keeps<OutcomeGameplayFillerNeeds> {
public:
    static constexpr const char* CrateIcon = "Crate.Icon";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable,
                                               Ui::IOnLocationLoadedListener>;
    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;
    void OnLocationLoaded() override;

    static EBuyTargetStorage GetTargetStorage(bool toInventory, bool toMailbox);

private:
    void HandOver(const std::string& icon);

    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

// What OutcomeMapFiller keeps.
struct OutcomeMapFillerNeeds {
    Platform::Di::SignalBus& _bus;
    IBuyNotificator& _notificator;
    Saves::ISaveBridge& _save;
};

// On the world map everything stays in the mailbox.
class OutcomeMapFiller final : public Platform::Di::IInitializable,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<OutcomeMapFillerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Di::SignalToken _token = 0;
    bool _subscribed = false;
};

} // namespace TradeImplementation
