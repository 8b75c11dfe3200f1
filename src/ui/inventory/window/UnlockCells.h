#pragma once

// Unlocking locked cells of a backpack or a chest: the popup offered when a locked cell is tapped,
// and the purchase that removes locked cells from the cell settings and enlarges the container.

#include "economy/store/IStore.h"
#include "economy/store/keys/ProductAliasId.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "persistence/saves/keys/EContainerCellType.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class GameEntity;

namespace Trade {
class IInventory;
class IProduct;
} // namespace Trade
namespace Shared {
class SharedContextProvider;
}
namespace TradeImplementation {
class IProductAliasController;
class IProductDatabase;
class IRewardedAdvertiseProvider;
} // namespace TradeImplementation
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Ecs::Analytics {
class ICohortAnalytics;
class IPurchaseCurrencyAnalytics;
} // namespace Ecs::Analytics
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ui {
class IShopOpener;
}

namespace Ui::Organizers {

// Buys cells of one kind for a chest container or a backpack item.
class IUnlockCells {
public:
    virtual ~IUnlockCells() = default;
    virtual void OnUnlock(EContainerCellType type, const Trade::ProductId& product,
                          const Zelk::Storekeeper::ContainerId& container, std::int32_t count) = 0;
    virtual void OnUnlock(EContainerCellType type, const Trade::ProductId& product,
                          const Zelk::Storekeeper::ItemInstanceId& item, std::int32_t count) = 0;
};

// What UnlockCellsPopupController keeps.
struct UnlockCellsPopupControllerNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    IUnlockCells& _unlock;
    const TradeImplementation::IProductAliasController& _aliases;
    ::Ui::Popup::IPopupBuilder& _popup;
    Zelk::BbCode::IBbCodeFormatter& _texts;
    ::Shared::SharedContextProvider& _shared;
    TradeImplementation::IRewardedAdvertiseProvider& _adverts;
};

// The unlock popup of a tapped locked cell: one cell for an advert, or up to five for coins. The
// popup waits its turn with the other popups.
class UnlockCellsPopupController final : private Platform::Di::Keeps<UnlockCellsPopupControllerNeeds> {
public:
    static constexpr std::int32_t MaxCells = 5;
    static constexpr const char* BackpackKey = "Ui.Share.OpenBackpackCells";
    static constexpr const char* ChestKey = "Ui.Share.OpenChestCells";
    static constexpr const char* ChestIcon = "Station.Chest";
    static constexpr const char* CellsFormatKey = "Ui.Buttons.OpenConcreteCells";
    static constexpr const char* AdvertKey = "Ui.Buttons.UnlockCellByAds";
    static constexpr const char* AdvertIcon = "UiIcons.AdsColorized";

    struct Entry {
        EContainerCellType ContainerType = EContainerCellType::Cell;
        Trade::ProductAliasId AliasId;
        std::string LocalizationKey;
        std::string Icon;
        std::optional<Zelk::Storekeeper::ContainerId> Container;
        std::optional<Zelk::Storekeeper::ItemInstanceId> ItemInstanceId;
        std::int32_t LockedCells = 0;
        std::function<void(const Entry&, const Trade::IProduct&, std::int32_t)> Callback;
    };

    using Keeps::Keeps;

    // A locked cell of the backpack the agent wears.
    void OnUnlock(DuderoEntity& cell, GameEntity& agent);
    // A locked cell of a container: a chest, or the inside of an item.
    void OnUnlock(DuderoEntity& cell, const Zelk::Storekeeper::ContainerId& container);

    // Buys through the entry's container or item; an entry with neither does nothing.
    void OnCallback(const Entry& entry, const Trade::IProduct& product, std::int32_t count);

    // The entry of the popup opened last.
    const std::optional<Entry>& LastEntry() const { return _last; }

private:
    void OpenForItem(DuderoEntity& cell, const ItemsEntity& item);
    void OpenForContainer(DuderoEntity& cell, const StorekeeperEntity& container);
    void Open(Entry entry);
    void Show(const Entry& entry);

    std::optional<Entry> _last;
};

// What UnlockSlotsAnalytics keeps.
struct UnlockSlotsAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Ecs::Analytics::IPurchaseCurrencyAnalytics& _currency;
    Ecs::Analytics::ICohortAnalytics& _cohort;
};

// The report of cells unlocked in a backpack, a chest or a VIP chest: an advert's, a coin purchase's,
// and the cohort's for every product.
class UnlockSlotsAnalytics final : private Platform::Di::Keeps<UnlockSlotsAnalyticsNeeds> {
public:
    enum class EContainerType : std::int32_t { Backpack = 0, Chest = 1, Vip = 2 };

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Named by the postfix alone for a backpack, by the kind (and "." + postfix when there is one)
    // for a chest; `size` is the container's or backpack's size after the unlock.
    void Send(EContainerType type, const std::string& postfix, const Trade::IProduct& product, std::int32_t size);
};

// What UnlockCellsController keeps.
struct UnlockCellsControllerNeeds {
    Trade::IStore& _store;
    TradeImplementation::IProductDatabase& _products;
    Trade::IInventory& _inventory;
    ::Ui::IShopOpener& _shop;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    UnlockSlotsAnalytics& _report;
};

// Buys the cells through the store; a bought product's outcome stands for the cells and is taken
// out of the trade inventory at once. Asked for more cells than remain locked, it opens only those.
class UnlockCellsController final : public IUnlockCells, private Platform::Di::Keeps<UnlockCellsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUnlockCells>;

    explicit UnlockCellsController(const UnlockCellsControllerNeeds& needs);
    ~UnlockCellsController() override;

    void OnUnlock(EContainerCellType type, const Trade::ProductId& product,
                  const Zelk::Storekeeper::ContainerId& container, std::int32_t count) override;
    void OnUnlock(EContainerCellType type, const Trade::ProductId& product,
                  const Zelk::Storekeeper::ItemInstanceId& item, std::int32_t count) override;

private:
    // The product bought, none when the purchase did not succeed.
    const Trade::IProduct* OnResult(const Trade::ProductId& reported, Trade::EPurchaseResult result);
    void ProcessContainer(EContainerCellType type, const Trade::IProduct& product,
                          const Zelk::Storekeeper::ContainerId& container);
    void ProcessItem(EContainerCellType type, const Trade::IProduct& product,
                     const Zelk::Storekeeper::ItemInstanceId& item);

    // Lets a purchase answer that comes after the controller went find it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Ui::Organizers
