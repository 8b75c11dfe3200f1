// Using a repair kit opens the repair window, and the window's kit follows the player's carried items.

#include "ui/inventory/repair/RepairKitUse.h"

#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/use/repair/RepairProcessor.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/FakeWindows.h"
#include "ui/framework/popups/PopupPresets.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using ::Storekeeper::ModificationKits::EModificationParameter;
using ::Storekeeper::ModificationKits::ModificationKitParameter;
using Ui::Repair::RepairWindowArgument;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Opens nothing: the window asked for gets the argument handed, as the stack would.
class HandingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    explicit HandingOpener(Tarvesk::Windows::IWindow& window) : _window(window) {}
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
        argument.HandTo(_window);
    }
    void RootWindow() override {}
    void BackWindow() override {}

    std::vector<Ui::WindowTypeKey> opened;

private:
    Tarvesk::Windows::IWindow& _window;
};

class CatchingWindow final : public Support::Windows::FakeWindow,
                             public Tarvesk::Windows::IOpenWindow<RepairWindowArgument> {
public:
    using FakeWindow::FakeWindow;
    void Open(const RepairWindowArgument& argument) override { given.push_back(argument); }
    std::vector<RepairWindowArgument> given;
};

class NoKits final : public ::Storekeeper::ModificationKits::IModificationKitItemsDatabase {
public:
    const Zelk::Storekeeper::RecordPtr<::Storekeeper::ModificationKits::ModificationKitItem>&
    Get(const ItemId& id) const override {
        throw std::out_of_range(id.Value());
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<::Storekeeper::ModificationKits::ModificationKitItem>>&
    All() const override {
        return _rows;
    }
    bool Has(const ItemId&) const override { return false; }

private:
    std::vector<Zelk::Storekeeper::RecordPtr<::Storekeeper::ModificationKits::ModificationKitItem>> _rows;
};

class NoInventory final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId&) override { return 0; }
    bool Has(const ItemId&) override { return false; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return false; }
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
};

class NoPurchases final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId&, TradeImplementation::PurchaseResultEvent) override {}
    void Buy(const Trade::ProductId&, std::int32_t, TradeImplementation::PurchaseResultEvent) override {}
};

class RepairKitUse : public testing::Test {
protected:
    Support::Items::EntityContainerWorld world;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Support::Analytics::NullStatistics statistics;
    Ecs::Analytics::RepairAnalytics repairAnalytics{analytics, statistics};
    PopupTests::RecordingPopupBuilder popup;
    TradeImplementation::ProductDatabase products;
    NoPurchases purchaser;
    Testing::TextTable texts;
    Ui::Popup::PopupPresetBuilder presets{popup, products, purchaser, texts};
    NoKits kits;
    NoInventory inventory;
    Ecs::Storekeeper::RepairProcessor repair{world.items, inventory, world.storekeeper, presets, kits, repairAnalytics};

    Support::Windows::CallLog log;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    CatchingWindow window{"Repair", log, scheduler};
    HandingOpener opener{window};
    Ui::Repair::RepairKitUseProvider provider{opener, repair};
    StorekeeperEntity& pockets = Container(EContainerType::Pockets);

    StorekeeperEntity& Container(EContainerType type) {
        return StorekeeperContextExtension::LinkTo(*world.factory.Create(4, type), InstanceId(1));
    }
    ItemsEntity& Kit(std::optional<float> power,
                     Zelk::Storekeeper::EItemType type = Zelk::Storekeeper::EItemType::Modification) {
        ItemsEntity& kit = world.Put(pockets, 0, "RepairKit", 1);
        kit.ReplaceItemType(type);
        auto parameters = std::make_shared<std::vector<ModificationKitParameter>>();
        parameters->push_back({EModificationParameter::None, 5});
        if (power) parameters->push_back({EModificationParameter::Durability, *power});
        kit.ReplaceModificationParameters(parameters);
        return kit;
    }
};

TEST_F(RepairKitUse, OnlyAModificationThatRepairsDurabilityIsUsable) {
    EXPECT_TRUE(provider.IsUsable(Kit(40)));
    EXPECT_FALSE(provider.IsUsable(Kit(std::nullopt)));
    EXPECT_FALSE(provider.IsUsable(Kit(40, Zelk::Storekeeper::EItemType::Resource)));
    ItemsEntity& bare = world.Put(pockets, 1, "Wood", 1);
    EXPECT_FALSE(provider.IsUsable(bare));
}

TEST_F(RepairKitUse, UsingAKitOpensTheRepairWindowWithItAndTheFirstItemToRepair) {
    ItemsEntity& kit = Kit(40);
    ItemsEntity& sword = world.Put(pockets, 1, "Sword", 1);
    sword.isRepairable(true);
    sword.isBroken(true);

    provider.OnUse(InstanceId(1), kit);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(opener.opened[0].Is<Ui::Repair::RepairWindow>());
    ASSERT_EQ(window.given.size(), 1u);
    EXPECT_EQ(window.given[0].first, ItemId("RepairKit"));
    EXPECT_EQ(window.given[0].second, sword.itemInstanceId().Value);
}

TEST_F(RepairKitUse, WithNothingToRepairTheWindowGetsNoTarget) {
    provider.OnUse(InstanceId(1), Kit(40));
    ASSERT_EQ(window.given.size(), 1u);
    EXPECT_EQ(window.given[0].second, ItemInstanceId::None());
}

TEST_F(RepairKitUse, AChangeOfCarriedItemsRepublishesTheKitOnce) {
    Ui::Repair::RepairPanelPresenter presenter;
    presenter.RepairKit.Value(ItemId("KitA"));
    std::vector<std::string> heard;
    presenter.RepairKit.Subscribe(
        Dudero::Delegate<void(const ItemId&)>::Of(heard, [&heard](const ItemId& kit) { heard.push_back(kit.Value()); }),
        false);
    Ui::Repair::RefreshRepairOnChangeSystem system{{presenter}, world.storekeeper};

    StorekeeperEntity& backpack = Container(EContainerType::Backpack);
    StorekeeperEntity& compound = Container(EContainerType::Compound);
    StorekeeperEntity& chest = Container(EContainerType::Chest);
    struct Case {
        const char* why;
        std::vector<StorekeeperEntity*> changed;
        std::size_t fired;
    };
    const Case cases[] = {
        {"pockets", {&pockets}, 1},
        {"all three carried kinds at once", {&pockets, &backpack, &compound}, 1},
        {"a chest", {&chest}, 0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        heard.clear();
        for (StorekeeperEntity* container : c.changed) container->isChanged(true);
        system.Execute();
        for (StorekeeperEntity* container : c.changed) container->isChanged(false);
        EXPECT_EQ(heard, std::vector<std::string>(c.fired, "KitA"));
    }
    presenter.Dispose();
}

} // namespace
