#pragma once

// The bed: sleeping on it restores part of the player's needs, sets the morning behind a black fade
// and rests the bed for a while; its popup offers the sleep, or, while the bed rests, the time left
// with coin and advert products that shorten it.

#include "core/ids/InstanceId.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/TradeItemId.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
}
namespace Ecs {
class IClock;
}
namespace Ecs::Analytics {
class ICohortAnalytics;
}
namespace Saves {
class ISaveBridge;
}
namespace Trade {
class IProduct;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductPurchaserWithRemoveItems;
} // namespace TradeImplementation
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Stations {

class SleepConfig;

// The bed station's id, which is also its popup's icon and localization domain.
struct SleepData {
    static constexpr const char* Key = "Station.Sleep";

    InstanceId StationId;
    std::int64_t Timestamp = 0;
};

// What SleepController keeps.
struct SleepControllerNeeds {
    Saves::ISaveBridge& _save;
    DeferredMessageContext& _deferred;
    const SleepConfig& _config;
    Ecs::IClock& _clock;
    UmpireContext& _umpire;
    ::Shared::SharedContextProvider& _shared;
};

class SleepController final : private Platform::Di::Keeps<SleepControllerNeeds> {
public:
    // The morning the world wakes to, in seconds of the day.
    static constexpr int MorningSeconds = 8 * 60 * 60;
    static constexpr const char* CompleteKey = "Ui.Relax.SleepComplete.Description";

    using Keeps::Keeps;

    bool CanSleep() const { return true; }
    void OnSleep(StructureEntity& bed) { Sleep(bed); }

private:
    void Sleep(StructureEntity& bed);
};

// Opens the popup of a built bed.
class ISleepPanelFiller {
public:
    virtual ~ISleepPanelFiller() = default;
    virtual void OpenPanel(StructureEntity& bed) = 0;
};

// What SleepPanelFiller keeps.
struct SleepPanelFillerNeeds {
    ::Ui::Popup::IPopupBuilder& _popup;
    SleepController& _controller;
    Ecs::IClock& _clock;
    StructureContext& _structures;
    Ecs::Analytics::ICohortAnalytics& _cohortAnalytics;
    TradeImplementation::IProductAliasController& _aliases;
    TradeImplementation::IProductPurchaserWithRemoveItems& _purchaser;
};

class SleepPanelFiller final : public ISleepPanelFiller, private Platform::Di::Keeps<SleepPanelFillerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISleepPanelFiller>;

    static constexpr const char* ProductAlias = "Station.Bed.Sleep";
    static constexpr const char* SleepButtonKey = "Ui.Buttons.Sleep";
    static constexpr const char* TimerKey = "Ui.Relax.ReduceTime.TimerDescription";
    static constexpr const char* WatchKey = "Ui.Buttons.Watch";
    static constexpr const char* BuyKey = "Ui.Buttons.Buy";
    static constexpr const char* AdsIcon = "UiIcons.Ads";
    static constexpr const char* CoinIcon = "Pack.Currency.Coin";
    static constexpr const char* ReduceKey = "Ui.Relax.ReduceTime.Description";
    static constexpr const char* RemoveKey = "Ui.Relax.RemoveTime.Description";
    static constexpr const char* CoinsSound = "Coins";

    using Keeps::Keeps;

    void OpenPanel(StructureEntity& bed) override;
    // Takes the quantity, in seconds, off the rest of the bed whose popup was opened last.
    void ReduceTime(const Trade::TradeItemId& item, std::int32_t quantity);
    // The same for the given bed; a bed gone by then takes nothing, with a log.
    void ReduceTime(const InstanceId& bed, const Trade::TradeItemId& item, std::int32_t quantity);
    // A successful purchase goes to the cohort analytics.
    void SendAnalytics(const Trade::IProduct& product, Trade::EPurchaseResult result);

    // The coins a purchase costs with that many seconds of rest left: one per whole minute and one more.
    static std::int32_t CoinCount(std::int32_t secondsLeft) { return secondsLeft / 60 + 1; }

    // The bed whose popup was opened last; none at first.
    const InstanceId& CurrentStation() const { return _currentStation; }

private:
    void AddSleepOffer(StructureEntity& bed);
    void AddWaiting(const InstanceId& bed, std::int64_t timestamp);

    Trade::ProductAliasId _productAliasId{ProductAlias};
    InstanceId _currentStation;
};

} // namespace Stations
