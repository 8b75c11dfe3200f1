#pragma once

// The Mail tab's logic: the listing of the mailbox, a press on an entry's button, and marking the
// mailbox viewed when the shop hides after the tab was shown.

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/shop/IShopCategoryChangedListener.h"
#include "ecs/Storage/StorageFwd.h"
#include "items/entities/storage/IStorage.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <string_view>
#include <vector>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Store {

class ShopMailboxPanelPresenter;

inline constexpr std::string_view ShopCategoryKeyFormat = "Ui.Shop.Category.";
inline constexpr std::string_view LootBoxFunnelKey = "LootBoxFunnel.Show";
inline constexpr std::string_view LootBoxFunnelValue = "None";

// What ShopMailboxModel keeps.
struct ShopMailboxModelNeeds {
    Trade::IStorage& _storage;
    ShopMailboxPanelPresenter& _presenter;
    Trade::IStorageEntryClaimProcessor& _claim;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    Zelk::Analytics::IAnalytics& _analytics;
};

class ShopMailboxModel final : private Platform::Di::Keeps<ShopMailboxModelNeeds> {
public:
    using Keeps::Keeps;

    // Lists the live entries, claimable ones first and newer ones first within each group, each
    // judged by the flag it had before this refresh sets it anew; then shows the empty or the full
    // container.
    void Refresh();
    // The Mail tab was selected.
    void OnChanged();
    // A drop box opens its window and stays listed; anything else is claimed.
    void OnButtonClicked(StorageEntity* entry);
    // Marks everything viewed only when the Mail tab was shown since the last hide.
    void OnHide();

private:
    std::vector<StorageEntity*> _buffer;
};

// What ShopMailboxCategoryChangedListener keeps.
struct ShopMailboxCategoryChangedListenerNeeds {
    ShopMailboxPanelPresenter& _presenter;
};

// Passes on the shop's switch to the Mail tab; other tabs are not the mailbox's.
class ShopMailboxCategoryChangedListener final : public IShopCategoryChangedListener,
                                                 private Platform::Di::Keeps<ShopMailboxCategoryChangedListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IShopCategoryChangedListener>;
    using Keeps::Keeps;

    void OnChanged(Trade::EProductCategory category) override;
};

} // namespace Ui::Store
