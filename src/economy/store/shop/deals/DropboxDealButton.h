#pragma once

// A drop box sold in the shop: the distinct items its loot boxes may give, the guaranteed boxes
// first, and a label for the boxes beyond what the cells show.

#include "economy/store/assets/IDropboxDatabase.h"
#include "economy/store/keys/TradeItemId.h"
#include "economy/store/shop/deals/ADealButton.h"
#include "economy/store/shop/deals/DealButtonPool.h"
#include "economy/store/shop/deals/DealButtonViews.h"
#include "platform/di/Injection.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trade {
class ILootBoxDatabase;
struct LootBoxItem;
} // namespace Trade
namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Store {

class IShopHelper;

struct DropboxDealButtonNeeds {
    IShopHelper& _shopHelper;
    const Ui::IIconDatabase& _icons;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Trade::IDropboxDatabase& _dropboxes;
    const Trade::ILootBoxDatabase& _lootBoxes;
    const Zelk::Localization::ILocalization& _localization;
};

class DropboxDealButton : public ADealButton, private Platform::Di::Keeps<DropboxDealButtonNeeds> {
public:
    class DropboxButtonFactory;
    class Pool;
    using Injection = Platform::Di::Interfaces<>;

    DropboxDealButton(const DropboxDealButtonNeeds& needs, DropboxDealButtonBehaviour& view,
                      Platform::Engine::SceneObject* parent);
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;

private:
    // Walks one loot box's items into the list; false once the list holds the target.
    bool Gather(const Ecs::Lootbox::LootBoxId& lootBox, std::size_t target);

    Platform::Engine::Ref<DropboxDealButtonBehaviour> _dropbox;
    std::vector<const Trade::LootBoxItem*> _gathered;
    // The trade item ids gathered so far; a handful, so a list.
    std::vector<const Trade::TradeItemId*> _seen;
};

class DropboxDealButton::DropboxButtonFactory final : public DealButtonFactory<DropboxDealButton> {
public:
    using DealButtonFactory::DealButtonFactory;
};

class DropboxDealButton::Pool final
    : public DealButtonPool<DropboxDealButton, DropboxDealButton::DropboxButtonFactory> {
public:
    Pool(DropboxButtonFactory& factory, const Imra::SimpleUi::ICanvasProvider& canvas)
        : DealButtonPool(factory, canvas) {}
};

} // namespace Ui::Store
