/*
 * Checks learning and erasing drawings, the table that ties drawings to blueprints, and the
 * weighted roll that opens a drawing tube. The real processors run over fakes, so results are read
 * from the trade counts, the cells, the inventory, the mailbox, the save counter and the recorded
 * popups. A paper is an entity that points to a cell, and the cell holds its quantity; learning or
 * erasing lowers that quantity. Erasing happens in two steps: showing the popup only queues it,
 * and the effects come when the test runs the actions of its button.
 */
#include "world/stations/CraftFixture.h"

#include "economy/store/keys/IInventory.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/CellStores.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/core/ScriptedRandom.h"
#include "support/persistence/saves/NullSaveFacade.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/stations/drawings/DrawingsAnalytics.h"
#include "world/stations/drawings/DrawingsDatabase.h"
#include "world/stations/drawings/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsOpenProcessor.h"
#include "world/stations/drawings/EraseDrawingPopupDrawer.h"

#include "support/economy/CountingInventory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DrawingsTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using Ui::Drawings::DrawingRollResult;
using Ui::Drawings::LootBoxItem;
using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ItemId;

using Support::Economy::TradeCounts;

// Counts saves, so a test can tell that an action saved once, or that a refused one did not save
// at all.
class CountingSaves final : public Saves::ISaveFacade {
public:
    bool Save() override {
        ++saves;
        return true;
    }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}
    int saves = 0;
};

// The learnt drawings in the order they were reported.
class LearnedDrawings final : public Ui::Drawings::IDrawingsAnalytics {
public:
    void SendAdReroll(const ItemId&) override {}
    void SendTubeCoinsAnalytics(const Trade::IProduct&) override {}
    // Repeats are kept, so learning a second copy shows up as a second report.
    void SendDrawingLearned(const ItemId& drawing) override { learned.push_back(drawing); }
    const std::vector<ItemId>& Learned() const { return learned; }

    std::vector<ItemId> learned;
};

// One drawing of each kind, and none for "Blueprint.Rope", which tests use as the ungated case.
// The draft count is left out on purpose of the default: tests expect 1 from it.
constexpr const char* Table = R"({
  "Drawings": [
    {"DrawingId": "Drawing.Axe", "Type": "Visible", "BlueprintId": "Blueprint.Axe", "OpenedItemId": "Weapon.Axe"},
    {"DrawingId": "Drawing.Bow", "Type": "Hidden", "BlueprintId": "Blueprint.Bow", "OpenedItemId": "Weapon.Bow"}
  ],
  "GivenDraftId": "Resource.Draft"
})";

// The processor under test is the last member because it is built from the ones above it; the
// table, the cells and the fakes must exist before it.
class Drawings : public ::testing::Test {
protected:
    Drawings() {
        items.Define("Weapon.Axe", Zelk::Storekeeper::EItemType::Weapon);
        // Define sets no type id, so it is filled in on the entry just added. The opened item's
        // name and description keys are built from it.
        items.items.back().TypeId = ItemId("Weapon.Axe.Type");
    }

    // A drawing in a cell of its own, n of it.
    ItemsEntity& Held(const std::string& id, std::int32_t quantity) {
        // One counter feeds the cell id and the item instance id, so two papers of the same
        // drawing never share a cell.
        const CellId cellId(++nextCell);
        auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(cellId, Zelk::Storekeeper::ContainerId(1), nextCell);
        cell->Set(Zelk::Storekeeper::ItemInstanceId(ItemId(id), nextCell), quantity);
        cells.Add(cell);
        // The entity carries only the item id and the cell id. The quantity is in the cell, which
        // is why InCell looks there after an action.
        ItemsEntity& entity = *itemsContext.CreateEntity();
        entity.AddItemId(ItemId(id));
        entity.AddCellId(cellId);
        return entity;
    }
    std::int32_t InCell(const ItemsEntity& entity) { return cells.Get(entity.cellId().Id)->Quantity(); }

    // The erase popup's button, as a tap runs it: its close first, then the erase.
    void PressErase(std::size_t popup = 0) {
        // Popups are numbered in the order they were flushed, and `at` throws when there is no
        // such popup. Only the first button found is pressed.
        for (const auto& block : popups.flushed.at(popup).data->Blocks) {
            if (const auto* button = dynamic_cast<const Ui::Popup::ButtonPopupBlock*>(block.get())) {
                for (const auto& action : button->Actions) action();
                return;
            }
        }
        // Reached only when no button block was found; without this a test could pass having
        // pressed nothing.
        ADD_FAILURE() << "no button";
    }

    std::shared_ptr<Ui::Drawings::DrawingsDatabase> table =
        Ui::Drawings::DrawingsDatabase::Read(nlohmann::json::parse(Table), "drawings.json");
    ItemsContext itemsContext;
    Zelk::Storekeeper::CellsDatabase cells;
    int nextCell = 0;
    TradeCounts trade;
    CountingSaves saves;
    FakeInventory inventory;
    StorageContext storageContext;
    FakeStorage mailbox{storageContext};
    FakeGive give{inventory, mailbox};
    FakeItems items;
    PopupTests::RecordingPopupBuilder popups;
    Ui::Drawings::EraseDrawingPopupDrawer drawer{{popups}};
    LearnedDrawings analytics;
    Ui::Drawings::DrawingsLearnProcessor learn{{drawer, trade, *table, analytics, give, cells, saves, items}};
};

TEST_F(Drawings, TheCraftGateAndTheListFilterFollowTheDrawingKindAndWhetherItIsLearnt) {
    struct Case {
        const char* blueprint;
        bool learnt;
        bool craftable;
        bool visible;
    };
    const Case cases[] = {
        {"Blueprint.Rope", false, true, true},  // no drawing names it
        {"Blueprint.Axe", false, false, true},  // Visible, not learnt: listed, not craftable
        {"Blueprint.Bow", false, false, false}, // Hidden, not learnt: not listed
        {"Blueprint.Axe", true, true, true},    {"Blueprint.Bow", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.blueprint) + (c.learnt ? " learnt" : ""));
        // Cleared for each row, so a drawing learnt in one row does not count in the next.
        trade.counts.clear();
        if (c.learnt) {
            // A drawing counts as learnt when the trade inventory holds its id, so the id is
            // looked up from the blueprint first. The assertion guards the dereference below: a
            // learnt row must name a gated blueprint.
            const std::optional<ItemId> drawing = learn.FindRequiredDrawing(BlueprintId(c.blueprint));
            ASSERT_TRUE(drawing);
            trade.counts[drawing->Value()] = 1;
        }
        EXPECT_EQ(learn.IsDrawingNullOrLearnt(BlueprintId(c.blueprint)), c.craftable);
        EXPECT_EQ(learn.IsVisibleByDrawing(BlueprintId(c.blueprint)), c.visible);
    }
    // An ungated blueprint gives an empty optional rather than an error.
    EXPECT_FALSE(learn.FindRequiredDrawing(BlueprintId("Blueprint.Rope")));
    EXPECT_EQ(learn.FindRequiredDrawing(BlueprintId("Blueprint.Bow"))->Value(), "Drawing.Bow");
}

TEST_F(Drawings, LearningTakesOnePaperAddsTheMarkReportsAndSaves) {
    // Two papers, so the cell goes from 2 to 1 to 0 over the two calls.
    ItemsEntity& paper = Held("Drawing.Axe", 2);
    learn.LearnDrawing(paper);
    EXPECT_EQ(InCell(paper), 1);
    EXPECT_EQ(trade.counts["Drawing.Axe"], 1);
    EXPECT_TRUE(learn.IsDrawingLearned(ItemId("Drawing.Axe")));
    EXPECT_EQ(saves.saves, 1);
    // A second copy raises the count and changes nothing else.
    learn.LearnDrawing(paper);
    EXPECT_EQ(trade.counts["Drawing.Axe"], 2);
    // Still a single key: the second copy raised the same entry from 1 to 2 and added no other.
    EXPECT_EQ(trade.counts.size(), 1u);
    EXPECT_EQ(InCell(paper), 0);
    EXPECT_EQ(analytics.Learned(), (std::vector<ItemId>{ItemId("Drawing.Axe"), ItemId("Drawing.Axe")}));
    // Learning hands out no item; a draft comes only from erasing.
    EXPECT_TRUE(inventory.held.empty());
}

TEST_F(Drawings, TheErasePopupWaitsInTheQueueWithItsBlocksInOrder) {
    ItemsEntity& paper = Held("Drawing.Axe", 1);
    // A null action is accepted here; the popup is built all the same.
    learn.ShowEraseDrawingPopup(paper, nullptr);
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    std::vector<const Ui::Popup::IPopupBlock*> blocks;
    for (const auto& block : popups.flushed[0].data->Blocks) blocks.push_back(block.get());
    // Closing adds its background block next to its own.
    ASSERT_EQ(blocks.size(), 7u);
    // The icon and the caption are checked by position, and the draft block is checked to be last.
    // The blocks between are found by type below, so their order is left open.
    const auto* icon = dynamic_cast<const Ui::Popup::IconPopupBlock*>(blocks[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, "Drawing.Axe");
    EXPECT_EQ(icon->Position, Ui::Popup::EIconBlockPosition::TopCenter);
    EXPECT_EQ(icon->IconSize, Ui::Popup::EIconPopupIconSize::x380);
    EXPECT_EQ(icon->LabelSize, Ui::Popup::EIconPopupLabelSize::Big);
    const auto* caption = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[1]);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Label.Text, "Ui.Drawings.ErasePopup.Header");
    EXPECT_EQ(caption->Position, Ui::Popup::ETextBlockPosition::MiddleCenterCaption);
    const Ui::Popup::ClosePopupBlock* close = nullptr;
    const Ui::Popup::TextPopupBlock* description = nullptr;
    const Ui::Popup::ButtonPopupBlock* button = nullptr;
    const Ui::Popup::CountItemPopupBlock* drafts = nullptr;
    for (const auto* block : blocks) {
        if (const auto* found = dynamic_cast<const Ui::Popup::ClosePopupBlock*>(block)) close = found;
        // The caption and the description share one block type, so the caption already found is
        // skipped. Otherwise it could be taken for the description.
        if (const auto* found = dynamic_cast<const Ui::Popup::TextPopupBlock*>(block); found && found != caption)
            description = found;
        if (const auto* found = dynamic_cast<const Ui::Popup::ButtonPopupBlock*>(block)) button = found;
        if (const auto* found = dynamic_cast<const Ui::Popup::CountItemPopupBlock*>(block)) drafts = found;
    }
    // All four must be found before they are dereferenced below.
    ASSERT_TRUE(close && description && button && drafts);
    EXPECT_TRUE(close->ShowButton);
    EXPECT_EQ(close->Position, Ui::Popup::ECloseButtonBlockPosition::TopRight);
    EXPECT_EQ(description->Label.Text, "Ui.Drawings.ErasePopup.Description");
    EXPECT_EQ(description->Position, Ui::Popup::ETextBlockPosition::BottomLeftHalf);
    EXPECT_EQ(button->Label.Text, "Ui.Drawings.Erase.Drawing.Button");
    EXPECT_EQ(drafts->IconId, "Resource.Draft");
    // The table sets no draft count, so this is the default of 1.
    EXPECT_EQ(drafts->Count, 1);
    EXPECT_EQ(blocks.back(), drafts);
    EXPECT_EQ(InCell(paper), 1); // nothing happens before the button
}

TEST_F(Drawings, ErasingGivesOneDraftRunsTheActionAndSaves) {
    ItemsEntity& paper = Held("Drawing.Axe", 1);
    int closed = 0;
    // The action stands in for whatever the caller does after an erase; it must run exactly once,
    // and only after the button is pressed.
    learn.ShowEraseDrawingPopup(paper, [&] { ++closed; });
    PressErase();
    EXPECT_EQ(InCell(paper), 0);
    EXPECT_EQ(inventory.held["Resource.Draft"], 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_TRUE(trade.counts.empty()); // erasing learns nothing
    // The button's own closing step leaves one "Back" call on the opener.
    EXPECT_EQ(popups.opener.calls, (std::vector<std::string>{"Back"}));
}

TEST_F(Drawings, ErasingWithAFullInventoryMailsTheDraft) {
    ItemsEntity& paper = Held("Drawing.Axe", 1);
    // A room of 0 makes FakeGive fall back to the mailbox. The paper is still used up, since the
    // draft was delivered there.
    inventory.room["Resource.Draft"] = 0;
    learn.ShowEraseDrawingPopup(paper, nullptr);
    PressErase();
    EXPECT_EQ(mailbox.added["Resource.Draft"], 1);
    EXPECT_EQ(InCell(paper), 0);
}

// The popup waits in the queue; the paper may be used up before its button is pressed.
TEST_F(Drawings, AnErasePressedAfterThePaperWentGivesNothing) {
    ItemsEntity& paper = Held("Drawing.Axe", 1);
    learn.ShowEraseDrawingPopup(paper, nullptr);
    // Two popups are queued for the same single paper. The first press uses it up, so the second
    // finds an empty cell.
    learn.ShowEraseDrawingPopup(paper, nullptr);
    PressErase(0);
    // Capturing starts after the first press, so the one warning counted comes from the second.
    Platform::LogCapture log;
    PressErase(1);
    // Both totals are still those of the first press: the second neither gives a draft nor saves.
    EXPECT_EQ(inventory.held["Resource.Draft"], 1);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

TEST_F(Drawings, TheOpenedItemComesFromTheDrawingsEntryAndAnUnknownDrawingThrows) {
    const Ui::Drawings::OpenedItemData data = learn.GetOpenedItemData(ItemId("Drawing.Axe"));
    EXPECT_EQ(data.ItemId.Value(), "Weapon.Axe");
    EXPECT_EQ(data.ItemTypeId.Value(), "Weapon.Axe.Type");
    EXPECT_EQ(data.DrawingIcon, "Drawing.Axe");
    // The text keys start from the item's type id, "Weapon.Axe.Type", not from the item id.
    EXPECT_EQ(data.LocalizedName, "Weapon.Axe.Type.Name");
    EXPECT_EQ(data.LocalizedDescription, "Weapon.Axe.Type.Description");
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { (void)learn.GetOpenedItemData(ItemId("Drawing.None")); },
                                            [&] { (void)table->Get(ItemId("Drawing.None")); },
                                            [&] {
                                                // Looking up by drawing id throws even through
                                                // TryGet. Looking up by blueprint id is different:
                                                // it returns false and leaves the entry null, as the
                                                // table's own test shows.
                                                const Ui::Drawings::DrawingEntry* entry = nullptr;
                                                (void)table->TryGet(ItemId("Drawing.None"), entry);
                                            }}) {
        try {
            call();
            // Fails the test if the call returns normally, since the handler alone would let that
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Drawing for Id 'Drawing.None' not found!");
        }
    }
}

TEST(DrawingsTable, ReadsItsRowsAndRefusesDamagedOnes) {
    const auto table = Ui::Drawings::DrawingsDatabase::Read(nlohmann::json::parse(Table), "drawings.json");
    ASSERT_EQ(table->Drawings.size(), 2u);
    EXPECT_EQ(table->Drawings[1].Type, Ui::Drawings::EDrawingType::Hidden);
    EXPECT_EQ(table->Drawings[1].BlueprintId.Value(), "Blueprint.Bow");
    // The JSON names the draft but gives no count, so this checks the default.
    EXPECT_EQ(table->GivenDraftCount, 1);
    const Ui::Drawings::DrawingEntry* entry = nullptr;
    EXPECT_FALSE(table->TryGet(BlueprintId("Blueprint.Rope"), entry));
    EXPECT_EQ(entry, nullptr);
    // Each string has its own damage: an empty drawing id, an unknown type, a missing blueprint
    // id, a negative draft count, and a key the table does not know. The last one shows that a
    // misspelt key is refused, not ignored.
    for (const char* damaged : {
             R"({"Drawings": [{"DrawingId": "", "Type": "Visible", "BlueprintId": "B", "OpenedItemId": "I"}]})",
             R"({"Drawings": [{"DrawingId": "D", "Type": "Secret", "BlueprintId": "B", "OpenedItemId": "I"}]})",
             R"({"Drawings": [{"DrawingId": "D", "Type": "Visible", "OpenedItemId": "I"}]})",
             R"({"GivenDraftCount": -1})",
             R"({"GivenDrafts": 1})",
         }) {
        SCOPED_TRACE(damaged);
        EXPECT_THROW(Ui::Drawings::DrawingsDatabase::Read(nlohmann::json::parse(damaged), "drawings.json"),
                     Platform::DataException);
    }
}

// The level-up row leaves out the blueprints a drawing unlocks, and asks the table through this.
TEST(DrawingsTable, TheLevelUpLookupNamesTheBlueprintsADrawingUnlocks) {
    const auto table = Ui::Drawings::DrawingsDatabase::Read(nlohmann::json::parse(Table), "drawings.json");
    // The kind of drawing makes no difference here: the Visible axe and the Hidden bow are both
    // found, and only the ungated rope is not.
    const Ui::Drawings::DrawingsOfBlueprints drawings{*table};
    EXPECT_TRUE(drawings.TryGet(BlueprintId("Blueprint.Axe")));
    EXPECT_TRUE(drawings.TryGet(BlueprintId("Blueprint.Bow")));
    EXPECT_FALSE(drawings.TryGet(BlueprintId("Blueprint.Rope")));
}

TEST(DrawingsTable, TheShippedTableLoads) {
    // Reads the real content file from a directory fixed at build time, so a shipped table that
    // the reader refuses fails this test.
    const auto table =
        Ui::Drawings::DrawingsDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/stations/drawings.json");
    EXPECT_EQ(table->GivenDraftCount, 1);
}

TEST(DrawingTubePick, TheFirstItemWhoseRunningSumReachesTheValue) {
    // The running sums are 1, 1 and 4. A value equal to a sum counts as reaching it, so 1.0 still
    // picks A, while 1.0001 passes both A and B and picks C. B has no weight of its own: its sum
    // is reached only where A's already was, so it is never picked.
    const std::vector<LootBoxItem> items{
        {Trade::TradeItemId("A"), 1, 1.0f}, {Trade::TradeItemId("B"), 1, 0.0f}, {Trade::TradeItemId("C"), 1, 3.0f}};
    const float total = Ui::Drawings::TotalWeight(items);
    const struct {
        float r;
        const char* picked;
    } cases[] = {{0.0f, "A"}, {1.0f, "A"}, {1.0001f, "C"}, {1.5f, "C"}, {total, "C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        const LootBoxItem* picked = Ui::Drawings::PickByWeight(items, c.r);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->Item.Value(), c.picked);
    }
    // With no items there is nothing to reach, and the answer is null even for 0.
    EXPECT_EQ(Ui::Drawings::PickByWeight({}, 0.0f), nullptr);
}

// Weights that do not add up exactly in floating point still reach the last item at r = total.
TEST(DrawingTubePick, TheTotalReachesTheLastItemWhateverTheRounding) {
    std::vector<LootBoxItem> items;
    for (int i = 0; i < 10; ++i)
        items.push_back({Trade::TradeItemId(std::string("D").append(std::to_string(i))), 1, 0.1f});
    // Ten times 0.1f does not add up to exactly 1 in float, so the value comes from TotalWeight,
    // not from a literal 1. The pick must add the weights the same way as the total, or the last
    // sum could fall just short and yield null.
    const LootBoxItem* picked = Ui::Drawings::PickByWeight(items, Ui::Drawings::TotalWeight(items));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Item.Value(), "D9");
}

class TubeTable final : public Ui::Drawings::IDrawingTubeLootBoxDatabase {
public:
    // An unknown tube gives null, which is how "Tube.None" reaches the processor. The pointer
    // refers to the entry inside the map.
    const Ui::Drawings::DrawingTubeLootBoxEntry* Get(const ItemId& tube) const override {
        const auto found = tubes.find(tube.Value());
        return found == tubes.end() ? nullptr : &found->second;
    }
    std::map<std::string, Ui::Drawings::DrawingTubeLootBoxEntry> tubes;
};

// Wires the real opening processor over a scripted random source, so each test chooses the exact
// value that a roll draws.
class DrawingTubes : public ::testing::Test {
protected:
    DrawingTubes() {
        auto& tube = tubes.tubes["Tube.Common"];
        tube.DrawingTubeId = ItemId("Tube.Common");
        // The weights 1, 0 and 3 make the running sums 1, 1 and 4, so a value up to 1 gives the
        // axe and anything above it the bow.
        tube.Items = {{Trade::TradeItemId("Drawing.Axe"), 1, 1.0f},
                      {Trade::TradeItemId("Drawing.Rope"), 1, 0.0f},
                      {Trade::TradeItemId("Drawing.Bow"), 1, 3.0f}};
        // This tube exists but has no items, a different case from a tube the table does not know.
        tubes.tubes["Tube.Empty"].DrawingTubeId = ItemId("Tube.Empty");
    }

    TubeTable tubes;
    FakeInventory inventory;
    StorageContext storageContext;
    FakeStorage mailbox{storageContext};
    FakeGive give{inventory, mailbox};
    Support::Core::ScriptedRandom random;
    Ui::Drawings::DrawingsOpenProcessor open{{tubes, mailbox, inventory, give, random}};
};

TEST_F(DrawingTubes, ARollDrawsFromTheInjectedSourceOverTheWholeWeight) {
    // 1.5 is past the axe and the rope, both at 1, and is first reached by the bow at 4.
    random.PushFloat(1.5f);
    const DrawingRollResult roll = open.RollDrawing(ItemId("Tube.Common"));
    EXPECT_EQ(roll.ItemId.Value(), "Drawing.Bow");
    EXPECT_TRUE(roll.InInventory);
    EXPECT_EQ(inventory.held["Drawing.Bow"], 1);
    // The recorded bounds prove that the roll asks for the range from 0 to the total weight, 1 + 0
    // + 3 = 4.
    EXPECT_FLOAT_EQ(random.LastMin(), 0.0f);
    EXPECT_FLOAT_EQ(random.LastMax(), 4.0f);
    // The roll remembers where the drawing went, and the removal takes it back from that same
    // place.
    open.RemoveDrawing(roll);
    EXPECT_EQ(inventory.held["Drawing.Bow"], 0);
}

TEST_F(DrawingTubes, AFullInventoryMailsTheRollAndTheRerollTakesItBackFromThere) {
    inventory.room["Drawing.Axe"] = 0;
    // 1.0 sits exactly on the axe's sum, which still belongs to the axe, the one drawing with no
    // room here.
    random.PushFloat(1.0f);
    const DrawingRollResult roll = open.RollDrawing(ItemId("Tube.Common"));
    EXPECT_EQ(roll.ItemId.Value(), "Drawing.Axe");
    EXPECT_FALSE(roll.InInventory);
    EXPECT_EQ(mailbox.added["Drawing.Axe"], 1);
    open.RemoveDrawing(roll);
    EXPECT_EQ(mailbox.added["Drawing.Axe"], 0);
    // Checks for the key, not for a count of 0: the fake's Remove creates a key even for an item
    // not held, so a removal aimed at the inventory by mistake would show here.
    EXPECT_EQ(inventory.held.count("Drawing.Axe"), 0u);
}

TEST_F(DrawingTubes, AnEmptyOrUnknownTubeThrows) {
    random.PushFloat(0.0f); // only the empty tube draws
    // Both cases end in the same message: the empty tube after a draw that finds nothing, the
    // unknown one before any draw.
    for (const char* tube : {"Tube.Empty", "Tube.None"}) {
        SCOPED_TRACE(tube);
        try {
            (void)open.RollDrawing(ItemId(tube));
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Can't find any of item!");
        }
    }
    // A failed roll must leave nothing behind in the inventory.
    EXPECT_TRUE(inventory.held.empty());
}

} // namespace

} // namespace DrawingsTest
