#pragma once

// The popup a tap on an aura opens: what the penalty does and its cure. A cure the player holds is
// used from the popup; without one the popup offers the penalty's heal product, and buying it heals
// at once instead of filling the inventory.

#include "character/auras/Penalties.h"
#include "combat/keys/Umpire/AuraId.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/ProductId.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "ui/hud/auras/AuraPanel.h"
#include "world/stations/keys/Ingredient.h"

#include <optional>
#include <utility>

namespace Ecs::Analytics {
class AuraAnalytics;
class ICohortAnalytics;
} // namespace Ecs::Analytics
namespace Ecs::Storekeeper {
class ItemCreateProvider;
class PlayerInventoryInteraction;
} // namespace Ecs::Storekeeper
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui {
class IShopOpener;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::Windows {
class PopupFiller;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Auras {

// What PenaltyInfoPanelFiller keeps.
struct PenaltyInfoPanelFillerNeeds {
    const Ecs::Umpire::IPenalties& _penalties;
    Ecs::Storekeeper::PlayerInventoryInteraction& _inventoryInteraction;
    Ui::Windows::PopupFiller& _popupFiller;
    const TradeImplementation::IProductDatabase& _products;
    Ecs::Analytics::AuraAnalytics& _auraAnalytics;
    ::Trade::IInventory& _tradeInventory;
    Ui::IShopOpener& _shopOpener;
    Ecs::Storekeeper::ItemCreateProvider& _itemCreateProvider;
    Ecs::Analytics::ICohortAnalytics& _cohortAnalytics;
};

// The offer of a penalty's heal product, and what its purchase does.
class PenaltyInfoPanelFiller final : private Platform::Di::Keeps<PenaltyInfoPanelFillerNeeds> {
public:
    using Keeps::Keeps;

    // Remembers the aura and the cure, and sends the aura's offer with the buttons of its heal
    // product. Throws when the aura has no penalty row.
    void OpenPanel(const Ecs::Umpire::AuraId& auraId, const ::Zelk::Storekeeper::ItemId& itemId);
    // Success takes the product's outcome back out of the trade inventory and uses one cure made in
    // a virtual container; NotEnoughCurrency opens the shop on the coins; a failure does nothing.
    void OnComplete(const ::Trade::ProductId& productId, ::Trade::EPurchaseResult result);

    // The aura and the cure of the offer sent last.
    const Ecs::Umpire::AuraId& OfferedAura() const { return _auraId; }
    const ::Zelk::Storekeeper::ItemId& OfferedItem() const { return _itemId; }

private:
    Ecs::Umpire::AuraId _auraId;
    ::Zelk::Storekeeper::ItemId _itemId;
};

// What AuraInfoPopupProcessor keeps.
struct AuraInfoPopupProcessorNeeds {
    Ui::Popup::IPopupBuilder& _popupBuilder;
    const Ecs::Umpire::IPenalties& _penalties;
    Ecs::Storekeeper::PlayerInventoryInteraction& _inventoryInteraction;
    PenaltyInfoPanelFiller& _penaltyInfoPanelFiller;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::BbCode::IBbCodeFormatter& _bbCode;
};

class AuraInfoPopupProcessor final : public Ui::Hud::IAuraInfoPopup,
                                     private Platform::Di::Keeps<AuraInfoPopupProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::Hud::IAuraInfoPopup>;
    using Keeps::Keeps;

    static constexpr const char* HealHungerAds = "HealHungerAds";

    // Builds the popup and shows it at once. An aura without a penalty row explains itself with an
    // OK button only.
    void Show(const Ecs::Umpire::AuraId& id) override;
    // Whether the player holds a cure, and the cure: the held consumable with the most of what the
    // penalty's first condition measures, with the player's count; else the first configured one;
    // none when the row names no consumables (or there is no row).
    std::pair<bool, std::optional<::Blueprints::Ingredient>> FillItem(const Ecs::Umpire::AuraId& id) const;
    // Uses the cure from the player's goods; a cure of thirst or hunger counts "HealHungerAds".
    void OnUseConsumableItem(const Ecs::Umpire::AuraId& id, const ::Zelk::Storekeeper::ItemId& item);
};

} // namespace Ui::Auras
