// Using a repair kit opens the repair window, and the window's kit follows the player's carried items.

#include "ui/inventory/repair/RepairKitUse.h"

#include "RepairScene.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/tasks/Scheduler.h"
#include "support/ui/framework/windows/FakeWindows.h"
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
using ::Storekeeper::ModificationKits::EModificationParameter;
using ::Storekeeper::ModificationKits::ModificationKitParameter;
using Ui::Repair::RepairWindowArgument;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Opens nothing: the window asked for gets the argument handed, as the stack would.
class HandingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    // Keeps a reference, so the window must be declared before the opener and outlive it.
    explicit HandingOpener(Tarvesk::Windows::IWindow& window) : _window(window) {}
    // With no argument to hand over, only the type is recorded and the window hears nothing.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type);
        // The type is not compared with the window: whatever key is asked for, the argument goes
        // to this one. A test therefore has to check opened for the right key itself.
        argument.HandTo(_window);
    }
    void RootWindow() override {}
    void BackWindow() override {}

    std::vector<Ui::WindowTypeKey> opened;

private:
    Tarvesk::Windows::IWindow& _window;
};

// Stands in for the repair window: FakeWindow makes it a window the opener can hold, and
// IOpenWindow gives it the typed Open that receives the argument.
class CatchingWindow final : public Support::Windows::FakeWindow,
                             public Tarvesk::Windows::IOpenWindow<RepairWindowArgument> {
public:
    using FakeWindow::FakeWindow;
    // Stores a copy, so the test can read the argument after the opener's own is gone.
    void Open(const RepairWindowArgument& argument) override { given.push_back(argument); }
    std::vector<RepairWindowArgument> given;
};

// The members form a chain in declaration order: the window takes the log and scheduler, the
// opener takes the window, and the provider takes the opener. The scene is a base class, so its
// world is ready before any of them.
class RepairKitUse : public testing::Test, protected RepairTests::RepairScene {
protected:
    Support::Windows::CallLog log;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    CatchingWindow window{"Repair", log, scheduler};
    HandingOpener opener{window};
    Ui::Repair::RepairKitUseProvider provider{opener, repair};
    StorekeeperEntity& pockets = Container(EContainerType::Pockets);

    // Puts a kit in the first pocket cell and sets its type and parameters. Each call uses cell 0,
    // so the tests put their other items in cell 1. Kit(40) carries None 5 and Durability 40,
    // while Kit(std::nullopt) carries None 5 alone: a list that is not empty but repairs nothing.
    ItemsEntity& Kit(std::optional<float> power,
                     Zelk::Storekeeper::EItemType type = Zelk::Storekeeper::EItemType::Modification) {
        ItemsEntity& kit = world.Put(pockets, 0, "RepairKit", 1);
        kit.ReplaceItemType(type);
        auto parameters = std::make_shared<std::vector<ModificationKitParameter>>();
        // Comes ahead of the durability entry, so code that looked only at the first parameter
        // would miss a kit's power.
        parameters->push_back({EModificationParameter::None, 5});
        if (power) parameters->push_back({EModificationParameter::Durability, *power});
        kit.ReplaceModificationParameters(parameters);
        return kit;
    }
};

TEST_F(RepairKitUse, OnlyAModificationThatRepairsDurabilityIsUsable) {
    EXPECT_TRUE(provider.IsUsable(Kit(40)));
    EXPECT_FALSE(provider.IsUsable(Kit(std::nullopt)));
    // Has the durability power but the wrong item type, which shows that the parameter alone is
    // not enough.
    EXPECT_FALSE(provider.IsUsable(Kit(40, Zelk::Storekeeper::EItemType::Resource)));
    // Never goes through Kit, so this test gives it neither a type nor parameters.
    ItemsEntity& bare = world.Put(pockets, 1, "Wood", 1);
    EXPECT_FALSE(provider.IsUsable(bare));
}

TEST_F(RepairKitUse, UsingAKitOpensTheRepairWindowWithItAndTheFirstItemToRepair) {
    ItemsEntity& kit = Kit(40);
    ItemsEntity& sword = world.Put(pockets, 1, "Sword", 1);
    // The test flags the sword alone, so the target expected below is the sword and not the kit
    // beside it.
    sword.isRepairable(true);
    sword.isBroken(true);

    provider.OnUse(InstanceId(1), kit);
    // Asserts rather than expects, since reading opened[0] from an empty vector would be
    // undefined.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(opener.opened[0].Is<Ui::Repair::RepairWindow>());
    ASSERT_EQ(window.given.size(), 1u);
    EXPECT_EQ(window.given[0].first, ItemId("RepairKit"));
    // The two halves differ in kind: the kit is named by its item id, the target by the id of that
    // one sword.
    EXPECT_EQ(window.given[0].second, sword.itemInstanceId().Value);
}

// The window opens all the same, and its target is the explicit None id.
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
    // Watches the storekeeper context and is run by hand below, so each Execute stands for one
    // tick.
    Ui::Repair::RefreshRepairOnChangeSystem system{{presenter}, world.storekeeper};

    StorekeeperEntity& backpack = Container(EContainerType::Backpack);
    StorekeeperEntity& compound = Container(EContainerType::Compound);
    StorekeeperEntity& chest = Container(EContainerType::Chest);
    struct Case {
        const char* why;
        std::vector<StorekeeperEntity*> changed;
        std::size_t fired;
    };
    // The second row sets three flags and still expects one publish, so the system must fire per
    // run and not per container. The chest row shows that a change outside the carried kinds is
    // ignored.
    const Case cases[] = {
        {"pockets", {&pockets}, 1},
        {"all three carried kinds at once", {&pockets, &backpack, &compound}, 1},
        {"a chest", {&chest}, 0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Also drops whatever was heard before the first case, so each row counts only its own
        // run.
        heard.clear();
        for (StorekeeperEntity* container : c.changed) container->isChanged(true);
        system.Execute();
        // The test lowers the flags itself; pockets left flagged would make the later chest row
        // hear the kit.
        for (StorekeeperEntity* container : c.changed) container->isChanged(false);
        // Builds fired copies of the name: 1 gives one "KitA", 0 an empty list. Both the count and
        // the kit are checked, and the kit is published again although its value has not changed.
        EXPECT_EQ(heard, std::vector<std::string>(c.fired, "KitA"));
    }
    // Done while heard still exists: the subscribed lambda writes to it by reference, and it is
    // declared after the presenter, so it would be destroyed first.
    presenter.Dispose();
}

} // namespace
