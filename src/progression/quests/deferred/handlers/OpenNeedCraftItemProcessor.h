#pragma once

// The need-item prompt: when the player lacks an item an action needs, it sends them to the
// mailbox that holds it, offers the missing tool once per scene, or shows the popup that crafts or
// buys the item.

#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/quests/keys/DeferredMessage/OpenNeedCraftItemData.h"

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Shared {
class OffersContextProvider;
class StorageContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui::Windows {
class PopupFillerProcessor;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ecs::DeferredMessage {

// What OpenNeedCraftItemProcessor keeps.
struct OpenNeedCraftItemProcessorNeeds {
    ::Ecs::Storekeeper::IPlayerInventory& _inventory;
    ::Shared::StorageContextProvider& _storage;
    ::Shared::OffersContextProvider& _offers;
    ::Ui::Popup::IPopupBuilder& _popup;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const ::Ui::Offers::Database::OfferSettingsDatabase& _offerSettings;
    const ::Storekeeper::Tools::IToolDatabase& _tools;
    ::Ui::Windows::PopupFillerProcessor& _filler;
    const ::Zelk::Localization::ILocalization& _localization;
    const TradeImplementation::IProductDatabase& _products;
    const ::Zelk::Storekeeper::IItemsDatabase& _items;
    ::Zelk::Analytics::IAnalytics& _analytics;
    ::Zelk::Statistics::IStatistics& _statistics;
};

class OpenNeedCraftItemProcessor final : private Platform::Di::Keeps<OpenNeedCraftItemProcessorNeeds> {
public:
    static constexpr const char* ShowCountKey = "Offer.Tools.ShowCount.{0}";
    static constexpr const char* NeedItemFormatKey = "Ui.Blueprints.NeedItemFormat";
    static constexpr const char* ClosedKey = "NeedCraftClosed";

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Decides at this moment what to show for the record; a record of a trade item throws.
    void Execute(const OpenNeedCraftItemData& data);

private:
    bool OnShowOffer(const OpenNeedCraftItemData& data);
    bool IsShowOffer(::Storekeeper::Tools::EToolType type);
    void CreateBuyOrCraft(const Zelk::Storekeeper::ItemId& item, const Zelk::Storekeeper::ItemId& suitableItem);
    // The popup may outlive the prompt: its close counts through the project's statistics only.
    static void OnCloseNeedCraft(Zelk::Statistics::IStatistics& statistics);

    // The tool offer opened in this scene already.
    bool _isShowed = false;
};

} // namespace Ecs::DeferredMessage
