// The repair window's model: what it lists and selects on opening, and how a repair and a close end.

#include "ui/inventory/repair/RepairPanelModel.h"

#include "RepairScene.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Writes each navigation call into the log shared with the presenter events, so one comparison
// checks both what was called and in which order. An unexpected open or root call would show up
// there as an extra entry.
class LoggingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    explicit LoggingOpener(std::vector<std::string>& log) : _log(log) {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override { _log.push_back("open"); }
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        _log.push_back("open");
    }
    void RootWindow() override { _log.push_back("root"); }
    void BackWindow() override { _log.push_back("back"); }

private:
    std::vector<std::string>& _log;
};

template <typename T>
Dudero::Delegate<void(const T&)> Note(std::vector<std::string>& log, std::string what) {
    return Dudero::Delegate<void(const T&)>::Of(what, [&log, what](const T&) { log.push_back(what); });
}
// The callback keeps its own copy of the text but refers to the log, so the log has to outlive the
// presenter it is subscribed to.
Dudero::Delegate<void()> NoteEvent(std::vector<std::string>& log, std::string what) {
    return Dudero::Delegate<void()>::Of(what, [&log, what] { log.push_back(what); });
}

class RepairWindowModel : public testing::Test, protected RepairTests::RepairScene {
protected:
    // Declared first and so destroyed last, after the opener and the presenters whose callbacks
    // write to it.
    std::vector<std::string> log;
    LoggingOpener opener{log};
    Ui::Repair::RepairPanelPresenter presenter;
    Ui::Repair::ItemsRepairPanelPresenter items;
    Ui::Repair::DescriptionRepairPanelPresenter description;
    Ui::Repair::OrganizerContextMenuPresenter contextMenu;
    Ui::Repair::RepairPanelModel model{opener, presenter, repair, items, description, contextMenu};
    StorekeeperEntity& pockets = Container(EContainerType::Pockets);

    // Writing Selected or RepairKit on the presenter calls the model through these subscriptions,
    // so the tests need no panel to close that loop.
    RepairWindowModel() {
        // As the panel binds them.
        presenter.Selected.Subscribe(Dudero::Delegate<void(const ItemInstanceId&)>::Of(
                                         model, [this](const ItemInstanceId& id) { model.OnChangeSelected(id); }),
                                     false);
        presenter.RepairKit.Subscribe(
            Dudero::Delegate<void(const ItemId&)>::Of(model, [this](const ItemId& kit) { model.OnRepairKit(kit); }),
            false);
        description.OnClear.Subscribe(NoteEvent(log, "description cleared"));
        items.OnClose.Subscribe(NoteEvent(log, "list closed"));
        presenter.OnRefresh.Subscribe(NoteEvent(log, "refresh"));
        // Records how many popups had been flushed at the moment the menu closed. This orders the
        // completion popup against the log: "0 popups" here and one popup afterwards means the
        // menu closed first.
        contextMenu.Close.Subscribe(Dudero::Delegate<void()>::Of(contextMenu, [this] {
            log.push_back("menu closed with " + std::to_string(popup.flushed.size()) + " popups");
        }));
    }
    ~RepairWindowModel() override {
        presenter.Dispose();
        items.Dispose();
        description.Dispose();
        contextMenu.Dispose();
    }

    // Reduces the ids to their integers, which is the part that identity is decided by, so lists
    // can be compared with plain numbers.
    static std::vector<std::int32_t> Ids(const std::vector<ItemInstanceId>& list) {
        std::vector<std::int32_t> ids;
        for (const ItemInstanceId& id : list) ids.push_back(id.Id);
        return ids;
    }
};

TEST_F(RepairWindowModel, OpeningListsTheItemsToRepairAndSelectsTheTargetAndTheKit) {
    ItemsEntity& sword = Broken(pockets, 0);
    model.OnOpen("Root.Repair.Panel", ItemId("KitA"), sword.itemInstanceId().Value);
    EXPECT_EQ(presenter.PanelName.Value(), "Root.Repair.Panel");
    // The sword is both waiting for repair and the target of the opening, yet it is listed once.
    EXPECT_EQ(Ids(items.Items.Value()), (std::vector<std::int32_t>{sword.itemInstanceId().Value.Id}));
    EXPECT_EQ(presenter.Selected.Value(), sword.itemInstanceId().Value);
    EXPECT_EQ(description.Item.Value(), sword.itemInstanceId().Value);
    EXPECT_EQ(items.Selected.Value(), sword.itemInstanceId().Value);
    EXPECT_EQ(description.Kit.Value(), ItemId("KitA"));
    // The log has not been cleared since construction, so this also shows that opening refreshes
    // once and closes nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"refresh"}));
}

TEST_F(RepairWindowModel, ATargetNotWaitingForRepairIsListedLast) {
    ItemsEntity& sword = Broken(pockets, 0);
    // Put without the broken and repairable marks that Broken() sets, so this axe gets into the
    // list only by being the target.
    ItemsEntity& whole = world.Put(pockets, 1, "Axe", 1);
    // Compared by the integer alone: the same number of another kind is the same item.
    const ItemInstanceId sameNumber(ItemId("Other"), sword.itemInstanceId().Value.Id);
    // The target carries the sword's number under the kind "Other", so it counts as already listed
    // and the size stays 1.
    model.OnOpen("Root.Repair.Panel", ItemId("KitA"), sameNumber);
    EXPECT_EQ(items.Items.Value().size(), 1u);
    model.OnOpen("Root.Repair.Panel", ItemId("KitA"), whole.itemInstanceId().Value);
    EXPECT_EQ(Ids(items.Items.Value()),
              (std::vector<std::int32_t>{sword.itemInstanceId().Value.Id, whole.itemInstanceId().Value.Id}));
}

TEST_F(RepairWindowModel, ARepairClosesTheWindowAndTheContextMenuBeforeTheCompletionPopup) {
    // The kit's power of 150 is more than the sword can take: from 0 it ends at its maximum of
    // 100, and the one held kit is used up.
    kits.Add("KitA", 150);
    inventory.held["KitA"] = 1;
    ItemsEntity& sword = Broken(pockets, 0);
    model.OnOpen("Root.Repair.Panel", ItemId("KitA"), sword.itemInstanceId().Value);
    // Drops the "refresh" written by the opening, leaving just what the repair does.
    log.clear();

    model.OnRepair();
    // The order matters: both halves of the panel are cleared, then the window goes back, then the
    // menu closes, and the popup comes last.
    EXPECT_EQ(log,
              (std::vector<std::string>{"description cleared", "list closed", "back", "menu closed with 0 popups"}));
    EXPECT_EQ(presenter.Selected.Value(), ItemInstanceId::None());
    EXPECT_FLOAT_EQ(sword.durability().Value, 100);
    EXPECT_EQ(inventory.held["KitA"], 0);
    ASSERT_EQ(popup.flushed.size(), 1u) << "the completion popup";
    EXPECT_TRUE(products.asked.empty());
}

TEST_F(RepairWindowModel, WithoutTheKitTheWindowStaysOpenAndOffersIt) {
    // The kit has a row but no held count, which reads as 0. The repair then asks for the kit's
    // product instead of using the kit.
    kits.Add("KitA", 150);
    ItemsEntity& sword = Broken(pockets, 0);
    model.OnOpen("Root.Repair.Panel", ItemId("KitA"), sword.itemInstanceId().Value);
    log.clear();

    model.OnRepair();
    // An empty log means that nothing was cleared or closed, and the selection stays so the player
    // can go on with the same item.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(presenter.Selected.Value(), sword.itemInstanceId().Value);
    EXPECT_EQ(products.asked, (std::vector<std::string>{"Product.KitA"}));
    EXPECT_FLOAT_EQ(sword.durability().Value, 0);
}

TEST_F(RepairWindowModel, ClosingClearsTheSelectionAndGoesBack) {
    ItemsEntity& sword = Broken(pockets, 0);
    model.OnOpen("Root.Repair.Panel", ItemId("KitA"), sword.itemInstanceId().Value);
    log.clear();
    model.OnClose();
    // The same sequence as after a repair; what tells the two apart is that no popup is flushed at
    // the end.
    EXPECT_EQ(log,
              (std::vector<std::string>{"description cleared", "list closed", "back", "menu closed with 0 popups"}));
    EXPECT_EQ(presenter.Selected.Value(), ItemInstanceId::None());
    EXPECT_EQ(description.Item.Value(), ItemInstanceId::None());
    EXPECT_TRUE(popup.flushed.empty());
}

} // namespace
