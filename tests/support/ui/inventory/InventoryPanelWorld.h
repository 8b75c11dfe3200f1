#pragma once

// The inventory panel's services for a test scene that shows it: its presenter, model, cell lists,
// widget pools (the locked cells' over their widget template) and layout helpers, over a cell-product table the test
// fills, the least backpack offer opener, a recording unlock purchase and a recording popup builder (texts show as
// their keys, an advert is ready while the test says so). The scene gives the product aliases. A fixture that already
// has the Items or Umpire context or the Shared context's provider passes it; one without gets the world's own.

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "ecs/ContextProviders.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "services/databases/ADatabase.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/economy/offers/RecordingBackpackOfferOpener.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/InventoryWindowTemplates.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/inventory/window/StationCells.h"
#include "ui/inventory/window/UnlockCellWidgets.h"
#include "ui/inventory/window/UnlockCells.h"
#include "world/stations/craft/ECanProduce.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Support::Inventory {

// The cell kinds' product aliases, filled by the test.
class FakeCellProducts final : public Databases::ADatabase<Ui::Organizers::EContainerCellType, Trade::ProductAliasId> {
public:
    FakeCellProducts() : ADatabase("CellProducts") {}
};

// Keeps each unlock asked for; buys nothing.
class RecordingUnlockCells final : public Ui::Organizers::IUnlockCells {
public:
    struct Call {
        Ui::Organizers::EContainerCellType Type;
        std::string Product;
        std::string Target;
        std::int32_t Count;
    };
    void OnUnlock(Ui::Organizers::EContainerCellType type, const Trade::ProductId& product,
                  const Zelk::Storekeeper::ContainerId& container, std::int32_t count) override {
        calls.push_back({type, product.Value(), container.ToString(), count});
    }
    void OnUnlock(Ui::Organizers::EContainerCellType type, const Trade::ProductId& product,
                  const Zelk::Storekeeper::ItemInstanceId& item, std::int32_t count) override {
        calls.push_back({type, product.Value(), item.ToString(), count});
    }
    std::vector<Call> calls;
};

// Texts are their keys: a domain and key are joined by a dot.
class KeyTexts final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

class FakeAdverts final : public TradeImplementation::IRewardedAdvertiseProvider {
public:
    bool IsReady() const override { return ready; }
    bool IsAvailable() const override { return ready; }
    bool Enable() const override { return true; }
    void Enable(bool) override {}
    void Show(ShowCallback) override {}
    bool ready = true;
};

// No item can be upgraded.
class NoUpgrades final : public Ui::UpgradeItems::IUpgradeItemHelper {
public:
    ItemsEntity* Upgrade(const ::Blueprints::BlueprintEntry&, ItemsEntity&) override { return nullptr; }
    ::Blueprints::ECanProduce CanUpgrade(const ::Blueprints::BlueprintEntry&) override {
        return ::Blueprints::ECanProduce{};
    }
    bool CanUpgrade(const ItemsEntity&) override { return false; }
    void SetCanUpgrade() override {}
    bool CellAccepts(const ItemsEntity&, const Zelk::Storekeeper::ItemId&) const override { return true; }
};

struct InventoryPanelWorld {
    InventoryPanelWorld(Platform::Di::Container& container, ItemsContext* items = nullptr,
                        UmpireContext* umpire = nullptr, ::Shared::SharedContextProvider* givenShared = nullptr,
                        bool bindUpgrades = true) {
        if (items == nullptr) container.BindInstance(ownItems);
        if (umpire == nullptr) container.BindInstance(ownUmpire);
        container.BindInstance<Ui::Organizers::ICellProducts>(cellProducts);
        container.BindInstance<Ui::Offers::IBackpackOfferOpener>(offers);
        container.BindInstance<Ui::Organizers::IUnlockCells>(unlocks);
        container.BindInstance<Ui::Popup::IPopupBuilder>(popups);
        container.BindInstance<Zelk::BbCode::IBbCodeFormatter>(texts);
        container.BindInstance<TradeImplementation::IRewardedAdvertiseProvider>(adverts);
        if (givenShared == nullptr) container.BindInstance(sharedProvider);
        container.Bind<Ui::Organizers::OrganizerPanelPresenter>();
        container.Bind<Ui::Organizers::InventoryPresenter>();
        container.Bind<Ui::Organizers::InventoryPanelModel>();
        container.Bind<Ui::Organizers::InventoryUnlockSlotsProvider>();
        container.Bind<Ui::Organizers::InventoryCellFactory>();
        container.Bind<Ui::Organizers::InventoryCellFacade>();
        container.Bind<Ui::Organizers::CellsPool>();
        container.Bind<Ui::Organizers::CellsFactory>();
        auto cell = container.Bind<Ui::InventoryUi::CellDrawerWidget>();
        Platform::Di::FromComponentInNewTemplate(cell, &Ui::InventoryUi::BuildCellDrawerWidget);
        cell.AsTransient();
        if (bindUpgrades) container.BindInstance<Ui::UpgradeItems::IUpgradeItemHelper>(upgrades);
        container.Bind<Ui::Organizers::UnlockCellWidgetsPool>();
        container.Bind<Ui::Organizers::UnlockCellsFactory>();
        // A new copy of the widget's template at every request, as the interface asset's row binds it.
        auto widget = container.Bind<Ui::Organizers::UnlockCellWidget>();
        Platform::Di::FromComponentInNewTemplate(widget,
                                                 &Ui::Organizers::BuildUnlockCell<Ui::Organizers::UnlockCellWidget>);
        widget.AsTransient();
        container.Bind<Ui::Organizers::CellBuilder>();
        container.Bind<Ui::Organizers::ContainerCellsBuilder>();
        container.Bind<Ui::Organizers::InventoryFlipper>();
        container.Bind<Ui::Organizers::ContextMenuFlipper>();
        container.Bind<Ui::Organizers::ContextMenuTracker>();
        container.Bind<Ui::Organizers::UnlockCellsPopupController>();
    }

    ItemsContext ownItems;
    UmpireContext ownUmpire;
    FakeCellProducts cellProducts;
    Support::Offers::RecordingBackpackOfferOpener offers;
    RecordingUnlockCells unlocks;
    PopupTests::RecordingPopupBuilder popups;
    KeyTexts texts;
    FakeAdverts adverts;
    NoUpgrades upgrades;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
};

} // namespace Support::Inventory
