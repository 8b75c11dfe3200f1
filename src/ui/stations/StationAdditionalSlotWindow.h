#pragma once

// The offer of a station's next locked craft slot: a popup opened with the station or with the
// deferred message a tap on the locked slot queues. Coins open the slot for good; an advert opens
// it for a while or for a number of runs. The processor carries the purchase out on the station.

#include "core/ids/InstanceId.h"
#include "core/time/Clock.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/ProductId.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/StructureLink.h"
#include "world/stations/keys/StationProduct.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Ecs::Analytics {
class ICohortAnalytics;
class IPurchaseCurrencyAnalytics;
} // namespace Ecs::Analytics
namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui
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
class IIconDatabase;
class IShopOpener;
} // namespace Ui
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Stations::Ui {

// The trade items of the slot products, compared as written.
inline constexpr std::string_view AdditionalSlotItem = "Station.Slot.Additional";
inline constexpr std::string_view TemporaryTimeSlotItem = "Station.Slot.Temporary.Time";
inline constexpr std::string_view TemporaryRunsSlotItem = "Station.Slot.Temporary.Runs";

// What StationAdditionalSlotProcessor keeps.
struct StationAdditionalSlotProcessorNeeds {
    const ::TradeImplementation::IProductDatabase& _products;
    ::Trade::IStore& _store;
    ::Zelk::Analytics::IAnalytics& _analytics;
    ::Ecs::Analytics::IPurchaseCurrencyAnalytics& _currencyAnalytics;
    ::Ecs::Analytics::ICohortAnalytics& _cohortAnalytics;
    ::Ecs::IClock& _clock;
    StructureContext& _structures;
    ::Trade::IInventory& _inventory;
};

// Buys a slot product and opens slots on the station it was bought for. A station gone by the time
// the purchase ends is logged and nothing changes.
class StationAdditionalSlotProcessor final : private Platform::Di::Keeps<StationAdditionalSlotProcessorNeeds> {
public:
    static constexpr const char* SlotParameter = "Slot";

    using Keeps::Keeps;

    void BuySlot(const ::Trade::ProductId& product, ::Trade::PurchaseCallback callback);
    // One slot for good per unit of each outcome record, each unit taken from the trade inventory.
    void UnlockSlot(const InstanceId& station, const ::Trade::ProductId& product);
    // One slot for a while per outcome record (one unit of its trade item taken): for Quantity
    // seconds or for Quantity runs.
    void AddTemporarySlot(const InstanceId& station, const ::Trade::ProductId& product);

private:
    StructureEntity* Station(const InstanceId& id, const ::Trade::ProductId& product) const;
};

class StationAdditionalSlotPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Label> CoinsCount;
    Platform::Engine::Ref<Platform::Ui::Label> Description;
    Platform::Engine::Ref<Platform::Ui::Button> AdvertiseButton;
    Platform::Engine::Ref<::Ecs::Duderos::AdvertiseButtonBehaviour> AdButton;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> CoinsButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
};

// What StationAdditionalSlotPanel keeps.
struct StationAdditionalSlotPanelNeeds {
    ::Ui::IShopOpener& _shopOpener;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ::Zelk::BbCode::IBbCodeFormatter& _formatter;
    StationAdditionalSlotProcessor& _processor;
    const ::Ui::IIconDatabase& _icons;
    const ::TradeImplementation::IProductAliasController& _aliases;
    StructureContext& _structures;
};

class StationAdditionalSlotPanel final : public Tarvesk::Windows::APanelBuilder,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<StationAdditionalSlotPanelNeeds> {
public:
    static constexpr const char* TimeDescriptionKey = "Ui.Station.AdditionalSlotTimeDescription";
    static constexpr const char* CountDescriptionKey = "Ui.Station.AdditionalSlotCountDescription";
    static constexpr const char* CloseButtonName = "CloseButton";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    StationAdditionalSlotPanel(const StationAdditionalSlotPanelNeeds& needs, ::Shared::SharedContextProvider& shared);
    ~StationAdditionalSlotPanel() override;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Offers the station's next locked slot; false, with nothing on offer, when none is left.
    bool Open(StructureEntity& station);
    // Nothing on offer.
    void Forget() {
        _stationId = InstanceId::None();
        _lockedSlotElement.reset();
    }
    void Dispose() override { _disposable.Dispose(); }

    const std::optional<::Stations::StationProduct>& Offered() const { return _lockedSlotElement; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    StationAdditionalSlotPanelView& View() const;
    void HideButtons();
    void UpdateUi();
    void OnCoins();
    void OnAds();
    void Close();

    InstanceId _stationId = InstanceId::None();
    std::optional<::Stations::StationProduct> _lockedSlotElement;
    Platform::CompositeDisposable _disposable;
    SharedContext& _shared;
};

// What StationAdditionalSlotWindow keeps.
struct StationAdditionalSlotWindowNeeds {
    StructureContext& _structures;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class StationAdditionalSlotWindow final : public Tarvesk::Windows::AWindow,
                                          public Tarvesk::Windows::IPopUp,
                                          public Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                          public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>,
                                          private Platform::Di::Keeps<StationAdditionalSlotWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<StructureEntity*>,
                                               Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    explicit StationAdditionalSlotWindow(const StationAdditionalSlotWindowNeeds& needs);
    ~StationAdditionalSlotWindow() override;

    const std::string& Name() const override { return _name; }
    // A station without a locked slot left offers nothing: the window goes back at once, logged.
    void Open(StructureEntity* const& station) override;
    // The message's target station; the message completes when the window hides.
    void Open(DeferredMessageEntity* const& message) override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

protected:
    void AddControllers() override;
    void Hide() override;

private:
    std::string _name = "StationAdditionalSlot";
    StationAdditionalSlotPanel* _panel = nullptr;
    StructureLink _station{"StationAdditionalSlotWindow"};
    Platform::Ecs::EntityRef<DeferredMessageEntity> _message{"StationAdditionalSlotWindow"};
};

} // namespace Stations::Ui
