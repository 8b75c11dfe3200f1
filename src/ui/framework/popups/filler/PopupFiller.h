#pragma once

#include "economy/store/IStore.h"
#include "economy/store/keys/ProductAliasId.h"
#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class DeferredMessageContext;
class MapEntity;
class OffersEntity;

namespace Shared {
class SharedContextProvider;
}
namespace Ecs {
class IClock;
}
namespace TradeImplementation {
class IPaidProducts;
class IProductDatabase;
} // namespace TradeImplementation
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Windows {

class PopupFillerProcessor;

// What PopupFiller keeps.
struct PopupFillerNeeds {
    DeferredMessageContext& _deferredMessage;
    Zelk::BbCode::IBbCodeFormatter& _bbCode;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    TradeImplementation::IProductDatabase& _productDatabase;
    const TradeImplementation::IPaidProducts& _paid;
    PopupFillerProcessor& _popupFillerProcessor;
    const Ecs::IClock& _clock;
    const Zelk::Localization::ILocalization& _localization;
    ::Shared::SharedContextProvider& _shared;
};

// Sends fill records and builds the ready-made ones. A preset returns a new record and sends
// nothing.
class PopupFiller final : private Platform::Di::Keeps<PopupFillerNeeds> {
public:
    static constexpr std::string_view CoinIcon = "Pack.Currency.Coin";
    static constexpr std::string_view BuyKey = "Ui.Buttons.Buy";

    using Keeps::Keeps;

    // Queued as a single message: a fullscreen record as PopupGenericFullscreen, a centred one as
    // PopupGeneric; dropped while a message of that type waits. True when it was queued.
    bool Send(const std::shared_ptr<PopupFillData>& data);
    // Opens the window first, then queues the record as Send does.
    template <typename TWindow>
    bool Open(const std::shared_ptr<PopupFillData>& data) {
        _windowOpener.OpenWindow<TWindow>(Tarvesk::Windows::EOpenWindowType::Default);
        return Send(data);
    }
    void AddProductButtons(PopupFillData& data, const Trade::ProductAliasId& alias, Trade::PurchaseCallback callback);

    // The description names the player's cohort; throws while there is no player with one.
    std::shared_ptr<PopupFillData> CreateBoostPanel(const std::string& item, std::int32_t timeRemain,
                                                    std::int32_t count) const;
    std::shared_ptr<PopupFillData> CreatePanelAndIcon(const std::string& item, std::int32_t count) const;
    std::shared_ptr<PopupFillData> CreateAuraPanel(const std::string& auraId, const std::string& itemId,
                                                   std::int32_t quantity) const;
    // Throws when the item's product is missing or its price is beyond 32 bits.
    std::shared_ptr<PopupFillData> CreateBuyOrCraft(const std::string& itemId, const std::string& suitable) const;
    // The offer at its discount price beside the regular one; closing it refuses the offer. Throws,
    // naming the SKU, when either SKU has no paid product or the discounted one grants nothing, and
    // when the offer lacks a component it reads.
    std::shared_ptr<PopupFillData> CreateOffer(OffersEntity& offer) const;
    std::shared_ptr<PopupFillData> CreateLocationBase(const MapEntity& map, PopupAction goToLocation) const;
    // Its button opens the map's location window with the location, while the location lives.
    std::shared_ptr<PopupFillData> CreateLocationUpdated(MapEntity& map) const;
    std::shared_ptr<PopupFillData> CreateNeedVehicle(const MapEntity& map, const std::string& vehicle) const;
    std::shared_ptr<PopupFillData> CreateBlocked(const MapEntity& map) const;
    // The timer counts the seconds from now to the timestamp.
    std::shared_ptr<PopupFillData> CreateTimer(const std::string& icon, const std::string& timerKey,
                                               std::int64_t timestamp, bool autoClose) const;

private:
    std::string Find(std::string_view domainKey) const;
    std::string Find(std::string_view domain, std::string_view key) const;
};

// "{0}", "{1}" ... of the format replaced by the arguments; other text, and an index with no
// argument, stay as written.
std::string FormatIndexed(std::string_view format, std::initializer_list<std::string_view> arguments);

} // namespace Ui::Windows
