// The cell refresh systems and the toast: widgets of changed containers redrawn, elements re-bound
// to cells, the posted entry resolved into its text and counted down to hiding.

#include "ui/inventory/cells/CellRefreshSystems.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/engine/Time.h"
#include "support/items/ContainerWorld.h"
#include "support/services/localization/TextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CellRefreshSystemsTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ui::InventoryUi::TemporaryMessageEntry;
using Ui::Styles::ETextType;
using Zelk::Storekeeper::CellId;

// Subscribes a test's function, under the test's own key.
template <typename T, typename F>
void Listen(Dudero::MutableProperty<T>& property, const void* key, F function) {
    // The false keeps the listener from being called with the current value on subscribing. The
    // tests that count or order notifications rely on seeing only later changes.
    property.Subscribe(Dudero::MutableProperty<T>::Listener::Of(key, std::move(function)), false);
}

// Sets up the indices while the context is being built, ahead of the two systems that the fixture
// constructs from it.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class CellRefreshTest : public ::testing::Test {
protected:
    // The containers differ in size: valid cell indexes are 0 to 2 in the chest and 0 to 1 in the
    // other one.
    CellRefreshTest() {
        chest = world.factory.Create(3, EContainerType::Chest);
        other = world.factory.Create(2, EContainerType::Chest);
    }

    // Looks the cell up by position without a bounds check, so the index must lie below the size
    // the container was created with.
    Zelk::Storekeeper::ICell& CellOf(StorekeeperEntity& container, std::size_t index) {
        return *(*container.cells().Array)[index];
    }

    // A widget element bound to the cell as the cell builder leaves one.
    DuderoEntity& Widget(Zelk::Storekeeper::ICell& cell) {
        // Apart from the flag, these starting values differ from what a cleared cell shows, so a
        // value that the clearing skipped stands out: the index, for example, would remain 7 where
        // 0 is expected.
        DuderoEntity* element = dudero.CreateEntity();
        element->AddContainerId(cell.Container());
        element->AddCellId(cell.Id());
        element->AddIconId("Stale");
        element->AddIndex(7);
        element->AddBoolean(true);
        element->AddTimestamp(4.0);
        element->AddFloat(0.5f);
        element->AddFlag(false);
        element->AddLevel(3);
        return *element;
    }

    // Adds the icon and level that the drawing copies to a widget. The item gets no durability
    // here, which is why the widgets drawn from it expect -1.
    ItemsEntity& Put(StorekeeperEntity& container, std::int32_t index, std::int32_t quantity) {
        ItemsEntity& item = world.Put(container, index, "Axe", quantity);
        item.AddIconId("Axe");
        item.AddLevel(2);
        return item;
    }

    // Raises the flag, lets the system react and lowers the flag again. Without the last step the
    // next call would set a flag that is already set, which is no change for the system to pick
    // up.
    void Changed(StorekeeperEntity& container) {
        container.isChanged(true);
        redraw.Execute();
        container.isChanged(false);
    }

    Support::Items::EntityContainerWorld world;
    IndexedDudero dudero;
    StorekeeperEntity* chest = nullptr;
    StorekeeperEntity* other = nullptr;
    // Watches the storekeeper context for changed containers and writes to the Dudero elements,
    // whereas the system below watches the elements themselves. Both are declared after the
    // contexts they are built from.
    Ui::InventoryUi::RedrawCellWidgetSystem redraw{{dudero, world.items, world.cells}, world.storekeeper};
    Ui::InventoryUi::UpdateCellContainerSystem update{{world.items, world.cells}, dudero};
};

TEST_F(CellRefreshTest, AChangedContainerRedrawsItsWidgetsOnly) {
    // Three widgets cover the three cases of one change: a cell with an item, an empty cell of the
    // same container, and a cell of a container that did not change.
    DuderoEntity& first = Widget(CellOf(*chest, 0));
    DuderoEntity& second = Widget(CellOf(*chest, 1));
    DuderoEntity& elsewhere = Widget(CellOf(*other, 0));
    Put(*chest, 0, 5);
    Changed(*chest);

    EXPECT_EQ(first.iconId().Value, "Axe");
    // The quantity of 5 ends up in the element's index, replacing the 7 the widget started with.
    EXPECT_EQ(first.index().Value, 5);
    EXPECT_EQ(first.level().Value, 2);
    // The item has no durability, and -1 stands for that, since 0 would mean a durability that is
    // used up.
    EXPECT_FLOAT_EQ(first.float_().Value, -1.0f);
    // An item moved out: the next refresh draws the cell empty.
    EXPECT_EQ(second.iconId().Value, "");
    EXPECT_EQ(second.index().Value, 0);
    EXPECT_FLOAT_EQ(second.float_().Value, -1.0f);
    EXPECT_FALSE(second.boolean().Value);
    // Clearing also resets the time of the last click, so the 4.0 set up by the helper is gone.
    EXPECT_EQ(second.timestamp().Value, 0.0);
    EXPECT_EQ(second.level().Value, 0);
    // Another container's widget is not touched.
    EXPECT_EQ(elsewhere.iconId().Value, "Stale");
    EXPECT_EQ(elsewhere.index().Value, 7);
}

TEST_F(CellRefreshTest, EmptyCellsShowTheLockAndTheBrokenMark) {
    // The lock comes from the element's blocked flag and the broken mark from the cell, and the
    // two are independent: the last row has both, and neither hides the other.
    const struct {
        bool blocked;
        bool broken;
        const char* icon;
    } rows[] = {
        {false, false, ""}, {true, false, "ActionIcon.Lock"}, {false, true, ""}, {true, true, "ActionIcon.Lock"}};
    for (const auto& row : rows) {
        Zelk::Storekeeper::ICell& cell = CellOf(*chest, 2);
        // The rows share one cell, so the mark is written in every row, including those where it
        // is false, or a broken row would carry over to the next.
        cell.IsBroken(row.broken);
        DuderoEntity& element = Widget(cell);
        element.isBlocked(row.blocked);
        Changed(*chest);
        EXPECT_EQ(element.iconId().Value, row.icon) << row.blocked << row.broken;
        EXPECT_EQ(element.flag().Value, row.broken) << row.blocked << row.broken;
        // Without this the widgets of earlier rows would still be bound to the same cell and be
        // redrawn along with the new one.
        element.Destroy();
    }
}

TEST_F(CellRefreshTest, AnElementGivenACellTakesItsContainerAndDrawsIt) {
    Put(*other, 1, 3);
    // The element starts with just an icon and has no container, index or flag. The update has to
    // add what is missing and not only replace existing values.
    DuderoEntity* element = dudero.CreateEntity();
    element->AddIconId("Stale");
    element->AddCellId(CellOf(*other, 1).Id());
    update.Execute();
    // The container is found through the cell: the test sets only the cell id.
    EXPECT_EQ(element->containerId().Id, other->container().Id);
    EXPECT_EQ(element->iconId().Value, "Axe");
    EXPECT_EQ(element->index().Value, 3);

    // The cell taken away: no container and nothing drawn, with no broken mark.
    CellOf(*other, 1).IsBroken(true);
    // The cell was marked broken just before being taken away. The flag must still come out false,
    // because without a cell there is no mark to take over.
    element->RemoveCellId();
    update.Execute();
    EXPECT_FALSE(element->hasContainerId());
    EXPECT_EQ(element->iconId().Value, "");
    EXPECT_EQ(element->index().Value, 0);
    EXPECT_FALSE(element->flag().Value);
}

TEST_F(CellRefreshTest, NoneOrAnUnknownCellClearsTheElement) {
    // Both ids lead to the same result: an id that finds no cell is treated like no cell at all.
    for (const CellId id : {CellId::None(), CellId(987654)}) {
        DuderoEntity* element = dudero.CreateEntity();
        // The element starts out bound to the chest, so the check below proves that the old
        // container id is actively removed.
        element->AddContainerId(chest->container().Id);
        element->AddIconId("Stale");
        element->AddCellId(id);
        update.Execute();
        EXPECT_FALSE(element->hasContainerId());
        EXPECT_EQ(element->iconId().Value, "");
    }
}

TEST_F(CellRefreshTest, ADestroyedContainerRedrawsNothing) {
    DuderoEntity& element = Widget(CellOf(*chest, 0));
    chest->isChanged(true);
    // Destroyed between the change and the run, so the system reacts to a container that can no
    // longer be read. It must skip it and neither redraw nor clear its widgets, which is why the
    // old icon stays.
    chest->Destroy();
    redraw.Execute();
    EXPECT_EQ(element.iconId().Value, "Stale");
}

class TemporaryMessageTest : public ::testing::Test {
protected:
    // The keys show how a text is found: domain Items and key Axe join with a dot to Items.Axe.
    // The model is initialized here because without that a posted entry is stored but not
    // resolved.
    TemporaryMessageTest() {
        texts.texts = {{"Message.Action.Impossible", "Impossible"}, {"Items.Axe", "Axe"}};
        model.Initialize();
    }
    ~TemporaryMessageTest() override { model.Dispose(); }

    // Sets the length of the frame first and then runs the countdown, which takes that time off
    // the remaining duration.
    void Frame(float seconds) {
        time.BeginFrame(seconds);
        expiry.Execute();
    }

    Testing::TextTable texts;
    Platform::Engine::EngineTime time;
    // The meeting point of the two parts: the model turns a posted entry into the shown values
    // here, and the expiry system counts the same presenter's duration down and hides it.
    Ui::InventoryUi::TemporaryMessagePanelPresenter presenter;
    Ui::InventoryUi::TemporaryMessagePanelModel model{{texts, presenter}};
    Ui::InventoryUi::UpdateTemporaryMessageSystem expiry{{time, presenter}};
};

TEST_F(TemporaryMessageTest, TheEntryResolvesItsText) {
    // A key without a domain is looked up as it stands. The additional text is not looked up but
    // appended after a space, so Axe with +3 reads "Axe +3", while an empty one adds no trailing
    // space.
    const struct {
        const char* key;
        const char* domain;
        const char* additional;
        const char* label;
    } rows[] = {{"Message.Action.Impossible", "", "", "Impossible"},
                {"Axe", "Items", "", "Axe"},
                {"Axe", "Items", "+3", "Axe +3"},
                {"Message.Action.Impossible", "", "x", "Impossible x"}};
    for (const auto& row : rows) {
        presenter.Entry(TemporaryMessageEntry(row.key, row.domain, row.additional));
        EXPECT_EQ(presenter.Label.Value(), row.label) << row.key << row.domain << row.additional;
    }
}

TEST_F(TemporaryMessageTest, TheEntrySetsTheShownValuesInOrder) {
    std::vector<std::string> order;
    Listen(presenter.Label, this, [&](const std::string&) { order.push_back("Label"); });
    Listen(presenter.Style, this, [&](const ETextType&) { order.push_back("Style"); });
    Listen(presenter.IconId, this, [&](const std::string&) { order.push_back("IconId"); });
    Listen(presenter.IsShow, this, [&](const bool&) { order.push_back("IsShow"); });
    Listen(presenter.CurrentDuration, this, [&](const float&) { order.push_back("CurrentDuration"); });

    TemporaryMessageEntry entry("Axe", "Items", "+1");
    // The duration of 1.5 differs from the default of 3, so the check below cannot pass on the
    // default.
    presenter.Entry(entry.SetIcon("Axe").SetStyle(ETextType::Orange).SetDuration(1.5f));
    // Each value is announced once. IsShow comes after label, style and icon, so a listener that
    // reveals the panel finds those three already set.
    EXPECT_EQ(order, (std::vector<std::string>{"Label", "Style", "IconId", "IsShow", "CurrentDuration"}));
    EXPECT_EQ(presenter.Style.Value(), ETextType::Orange);
    EXPECT_EQ(presenter.IconId.Value(), "Axe");
    EXPECT_TRUE(presenter.IsShow.Value());
    EXPECT_FLOAT_EQ(presenter.CurrentDuration.Value(), 1.5f);
    // The listeners capture a local vector, while the presenter belongs to the fixture and
    // outlives it. They have to be dropped before the test returns.
    presenter.Label.Dispose();
    presenter.Style.Dispose();
    presenter.IconId.Dispose();
    presenter.CurrentDuration.Dispose();
    presenter.IsShow.Dispose();
}

TEST_F(TemporaryMessageTest, ADefaultEntryIsWhiteWithoutIconForThreeSeconds) {
    presenter.Entry(TemporaryMessageEntry("Message.Action.Impossible", "", ""));
    EXPECT_EQ(presenter.Style.Value(), ETextType::White);
    EXPECT_EQ(presenter.IconId.Value(), "");
    EXPECT_FLOAT_EQ(presenter.CurrentDuration.Value(), 3.0f);
}

TEST_F(TemporaryMessageTest, ItHidesOnceItsTimeRunsOut) {
    presenter.Entry(TemporaryMessageEntry("Message.Action.Impossible", "", ""));
    Frame(1.0f);
    // From 3.0 seconds, frames of 1.0 and 1.5 leave 0.5, so the message is still shown. The next
    // frame of 0.5 uses up the rest, and reaching zero is enough to hide it.
    Frame(1.5f);
    EXPECT_TRUE(presenter.IsShow.Value());
    EXPECT_NEAR(presenter.CurrentDuration.Value(), 0.5f, 1e-5f);
    Frame(0.5f);
    EXPECT_FALSE(presenter.IsShow.Value());
    // Hidden, the time stays where it ended.
    const float left = presenter.CurrentDuration.Value();
    // If the countdown went on while hidden, this frame would lower the value by one more second.
    Frame(1.0f);
    EXPECT_EQ(presenter.CurrentDuration.Value(), left);
}

TEST_F(TemporaryMessageTest, AnEqualPostShowsItAgainFromItsFullDuration) {
    int posts = 0;
    // Counts label notifications. The text is the same both times, so the second one arrives only
    // if an equal entry is announced again and not dropped as unchanged.
    Listen(presenter.Label, this, [&](const std::string&) { ++posts; });
    const TemporaryMessageEntry entry("Message.Action.Impossible", "", "");
    presenter.Entry(entry);
    // Leaves 0.5 seconds. The second post lifts that back to 3.0, so the following frame of 2.5
    // again leaves 0.5 and the message stays; without the restart it would have run out.
    Frame(2.5f);
    presenter.Entry(entry);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(presenter.Posted(), 2);
    EXPECT_FLOAT_EQ(presenter.CurrentDuration.Value(), 3.0f);
    Frame(2.5f);
    EXPECT_TRUE(presenter.IsShow.Value());
    // The listener refers to the local counter, which ends before the fixture's presenter does.
    presenter.Label.Dispose();
}

TEST_F(TemporaryMessageTest, ADisposedModelNoLongerResolves) {
    model.Dispose();
    presenter.Entry(TemporaryMessageEntry("Message.Action.Impossible", "", ""));
    EXPECT_EQ(presenter.Label.Value(), "");
    EXPECT_FALSE(presenter.IsShow.Value());
    // The presenter keeps the entry by itself; only turning it into label and visibility needs an
    // initialized model.
    EXPECT_TRUE(presenter.LastEntry().has_value());
    // Sets the model up again so that the Dispose in the fixture's destructor meets an initialized
    // one.
    model.Initialize();
}

} // namespace

} // namespace CellRefreshSystemsTest
