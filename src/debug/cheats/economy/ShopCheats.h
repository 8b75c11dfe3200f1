#pragma once

// The shop's cheats: the live timed offers and every product of the catalogue, each listed in the
// cheats popup and opened or bought the way the shop itself does it.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <string_view>

class OffersEntity;

namespace Shared {
class OffersContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Trade {
struct ProductId;
}
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Cheats {

// What OffersCheats keeps.
struct OffersCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    CheatPopupPanelDrawer& _popup;
    ::Shared::OffersContextProvider& _offers;
};

class OffersCheats final : public ICheat, private Platform::Di::Keeps<OffersCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.OffersCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // One button per offer entity with an offer id, in group order, then the popup opens.
    void ShowOffers();
    // The tool offer window for a tool offer, the product window for any other.
    void OpenOffer(OffersEntity& offer);
};

// What PurchaseCheats keeps.
struct PurchaseCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    CheatPopupPanelDrawer& _popup;
    const TradeImplementation::IProductDatabase& _products;
    TradeImplementation::IProductPurchaser& _purchaser;
    Ui::Popup::IPopupBuilder& _popupBuilder;
};

class PurchaseCheats final : public ICheat, private Platform::Di::Keeps<PurchaseCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.PurchaseCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // One button per product of the catalogue, in its order, then the popup opens.
    void ShowProducts();
    // Asks before buying; yes buys through the store's purchase path, with no callback of its own.
    void AskToBuy(const Trade::ProductId& id);
};

} // namespace Ui::Cheats
