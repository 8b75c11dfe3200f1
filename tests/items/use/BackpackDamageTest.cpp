// Backpack cells lost at death, the notice the base shows, and the removal of a bag that is broken
// through and empty.

#include "items/use/backpack/BackpackDamage.h"

#include "../entities/ItemLayerScene.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace BackpackDamageTest {
namespace {

using namespace ItemLayer;
using namespace Ecs::Storekeeper;
using Ecs::Analytics::BackpackAnalytics;
using Storekeeper::Clothes::ClothItem;
using Storekeeper::Clothes::EClothParameter;

// Adds increments up per key, so a test can read totals, and GetEntry gives the same totals back
// to the code that writes them.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        // Uses find because the method is const and a lookup must not create a key; an unknown key
        // yields a default entry.
        const auto found = counts.find(key);
        return found == counts.end() ? Zelk::Statistics::StatisticsEntry{}
                                     : Zelk::Statistics::StatisticsEntry::Of(found->second);
    }
};

// Bags by id, each losing its amount of cells per death; an amount of -1 leaves the parameter out.
class Bags final : public Storekeeper::Clothes::IClothDatabase {
public:
    void Add(const std::string& id, float amount) {
        auto cloth = std::make_shared<ClothItem>();
        // An amount of 0 still adds the parameter, which keeps "loses 0 cells" and "has no such
        // parameter" apart as inputs.
        if (amount >= 0) cloth->Parameters.push_back({EClothParameter::SlotsBrokeOnDeath, amount, 0});
        byId[id] = cloth;
        all.push_back(cloth);
    }
    const Zelk::Storekeeper::RecordPtr<ClothItem>& Get(const Zelk::Storekeeper::ItemId& id) const override {
        // Throws std::out_of_range for an unknown id. The returned reference points into the map,
        // so it ends when byId is cleared.
        return byId.at(id.Value());
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<ClothItem>>& All() const override { return all; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return byId.count(id.Value()) != 0; }
    std::vector<Zelk::Storekeeper::RecordPtr<ClothItem>> GetAllByType(Ecs::Shared::ECloth) const override {
        return all;
    }

    std::map<std::string, Zelk::Storekeeper::RecordPtr<ClothItem>> byId;
    std::vector<Zelk::Storekeeper::RecordPtr<ClothItem>> all;
};

// The draws a test wants, in order; the last one repeats.
class ScriptedRandom final : public Platform::IRandom {
public:
    // Keep at least one entry: Range caps its index at draws.size() - 1, which would wrap around
    // on an empty list.
    std::vector<int> draws{0};
    std::vector<std::pair<int, int>> ranges;
    int Range(int min, int max) override {
        ranges.emplace_back(min, max);
        const int draw = draws[std::min(next++, draws.size() - 1)];
        // The upper bound is exclusive, so a scripted value that is too large becomes the last
        // valid one: a draw of 2 for Range(0, 2) returns 1. std::clamp needs min < max here.
        return std::clamp(draw, min, max - 1);
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
    std::size_t next = 0;
};

// Writes each notification as one string, so a single vector comparison checks kind, item and
// order together.
class RecordingListener final : public IClothChangeListener {
public:
    std::vector<std::string> calls;
    void Add(ItemsEntity& item, InstanceId) override { calls.push_back("Add " + item.itemId().Id.Value()); }
    void Remove(ItemsEntity& item, InstanceId) override { calls.push_back("Remove " + item.itemId().Id.Value()); }
};

// Treats a missing component and a null list alike, as empty. The result is a copy, so a later
// death does not alter what a test has already read.
std::vector<std::int32_t> List(const ItemsEntity& item) {
    return item.hasBrokenCells() && item.brokenCells().List ? *item.brokenCells().List : std::vector<std::int32_t>{};
}

// Wires the death path and the removal path around one scene. A death finds the worn bag through
// equipment, breaks cells through damage and leaves a notice in shared; removal runs as a system
// in Frame and uses remover, popup and analytics. Members are built in declaration order and later
// ones receive earlier ones, so a new dependency must be declared above its user.
class Backpacks : public testing::Test {
protected:
    Scene scene;
    Bags bags;
    // The fixed seed makes runs repeatable, yet the tests check counts and ranges rather than
    // particular cells, so they do not depend on the generator's sequence.
    Platform::Engine::SeededRandom seeded{17};
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController controller{sent, time};
    CountingStatistics statistics;
    BackpackAnalytics analytics{{controller, statistics}};
    BackpackDamageProcessor damage{{analytics, bags, seeded}};
    Trade::EquipmentProvider equipment{{scene.world.storekeeper, scene.world.items, scene.game}};
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    BackpackDamageDeathProcessor death{{equipment, sharedProvider, damage, scene.game}};
    RecordingListener listener;
    RemoveBrokenBackpackProcessor remover{{scene.world.storekeeper, scene.world.items, {&listener}}};
    PopupTests::RecordingPopupBuilder popup;
    RemoveBrokenEmptyBackpackSystem removal{{popup, remover, analytics}, scene.world.storekeeper};
    Platform::Ecs::Systems systems;

    Backpacks() {
        shared.InitializeEntityIndices();
        // The player must be marked first, as playerEntity() is dereferenced on the next line.
        scene.game.isPlayer(true);
        scene.game.playerEntity()->AddId(Player);
        // The fraction tells truncation from rounding: 3.9 must give 3, not 4.
        bags.Add("Rucksack", 3.9f);
        systems.Add(removal);
    }

    // The worn bag: size 10 (the scene's), with those cells broken.
    ItemsEntity& Wear(std::vector<std::int32_t> broken) {
        ItemsEntity& bag = scene.Give("spine", 0, "Rucksack");
        // The component is added even for an empty list, so tests that change it later call
        // ReplaceBrokenCells.
        bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::move(broken)));
        return bag;
    }
    // Null when there is no notice; tests that expect one check this before reading its value.
    SharedEntity* Notice() { return GetEntityWithName(shared, BackpackDamageDeathProcessor::NoticeName); }
    // Runs one frame of the removal system. It does not reset the scene's Changed flags, so a test
    // calls scene.ClearChanged() before it marks a new change.
    void Frame() {
        systems.Execute();
        systems.Cleanup();
    }
    std::vector<std::string> Sent() const { return sent.calls; }
};

TEST_F(Backpacks, ADeathBreaksThatManyNewCellsAndLeavesTheNotice) {
    ItemsEntity& bag = Wear({1, 3});
    EXPECT_EQ(damage.GetCellsCountToBreak(&bag), 3); // 3.9 truncated
    death.Process();

    const std::vector<std::int32_t> broken = List(bag);
    ASSERT_EQ(broken.size(), 5u);
    EXPECT_EQ(broken[0], 1);
    EXPECT_EQ(broken[1], 3);
    // New cells are appended after the two old ones, so everything from index 2 on comes from this
    // death. The set drops duplicates, and a size of 3 proves three different cells.
    const std::set<std::int32_t> added(broken.begin() + 2, broken.end());
    EXPECT_EQ(added.size(), 3u);
    for (std::int32_t cell : added) {
        EXPECT_TRUE(cell >= 0 && cell < 10 && cell != 1 && cell != 3) << cell;
    }
    ASSERT_NE(Notice(), nullptr);
    // The notice carries what this death broke, 3, not the bag's total of 5.
    EXPECT_EQ(Notice()->float_().Value, 3.0f);
    EXPECT_TRUE(Notice()->isActive());
    EXPECT_EQ(statistics.counts[BackpackAnalytics::BrokenCellsKey], 3);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Log(Progress, {"Backpack": {"BrokenSlots": "3"}}))"});
}

TEST_F(Backpacks, FewerIntactCellsThanTheCountBreakAllThatAreLeft) {
    // Cells 5 and 8 are intact, so of the 3 breaks asked for 2 can happen, and the notice and the
    // event must both say 2.
    ItemsEntity& bag = Wear({0, 1, 2, 3, 4, 6, 7, 9});
    death.Process();
    std::vector<std::int32_t> broken = List(bag);
    // Sorted because the order in which the last cells break depends on the random draws.
    std::sort(broken.begin(), broken.end());
    EXPECT_EQ(broken, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Notice()->float_().Value, 2.0f);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Log(Progress, {"Backpack": {"BrokenSlots": "2"}}))"});
}

struct NothingBreaks {
    const char* name;
    float amount;  // the bag's SlotsBrokeOnDeath, -1 for none
    int flags;     // 1 Unbreakable, 2 NotLostAtDeath, 4 no bag worn, 8 every cell broken
    bool reported; // the analytics still hear of 0
};

TEST_F(Backpacks, NothingBreaksAndNoNoticeIsLeft) {
    const NothingBreaks cases[] = {
        {"a count of 0", 0.0f, 0, true},       {"an amount below 1", 0.7f, 0, true},  {"no parameter", -1.0f, 0, true},
        {"unbreakable", 3.0f, 1, false},       {"not lost at death", 3.0f, 2, false}, {"no bag", 3.0f, 4, false},
        {"every cell broken", 3.0f, 8, false},
    };
    // Each case gets its own scene, bag table, analytics and shared context, so that neither a bag
    // flag nor a notice can carry over to the next case.
    for (const NothingBreaks& test : cases) {
        SCOPED_TRACE(test.name);
        Scene own;
        Bags table;
        table.Add("Rucksack", test.amount);
        Support::Analytics::RecordingAnalyticsProvider calls;
        Zelk::Analytics::AnalyticsController events{calls, time};
        CountingStatistics counts;
        BackpackAnalytics reports{{events, counts}};
        BackpackDamageProcessor rule{{reports, table, seeded}};
        Trade::EquipmentProvider worn{{own.world.storekeeper, own.world.items, own.game}};
        SharedContext notices;
        notices.InitializeEntityIndices();
        ::Shared::SharedContextProvider provider{notices};
        own.game.isPlayer(true);
        own.game.playerEntity()->AddId(Player);
        // The other bits describe the worn bag, so they have an effect only when bit 4 is clear.
        if ((test.flags & 4) == 0) {
            ItemsEntity& bag = own.Give("spine", 0, "Rucksack");
            bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>());
            if ((test.flags & 1) != 0) bag.isUnbreakable(true);
            if ((test.flags & 2) != 0) bag.isNotLostAtDeath(true);
            if ((test.flags & 8) != 0) {
                bag.ReplaceBrokenCells(std::make_shared<std::vector<std::int32_t>>(
                    std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
            }
        }
        BackpackDamageDeathProcessor(BackpackDamageDeathProcessorNeeds{worn, provider, rule, own.game}).Process();
        // No notice at all is expected, rather than one with a value of 0.
        EXPECT_EQ(GetEntityWithName(notices, BackpackDamageDeathProcessor::NoticeName), nullptr);
        // A count of 0 is still sent for a bag that could lose cells. Exempt bags, a missing bag
        // and a fully broken one send nothing, although their amount is 3.
        if (test.reported) {
            EXPECT_EQ(calls.calls, std::vector<std::string>{R"(Log(Progress, {"Backpack": {"BrokenSlots": "0"}}))"});
        } else {
            EXPECT_TRUE(calls.calls.empty());
        }
    }
}

TEST_F(Backpacks, ASecondDeathBeforeTheBaseShowsTheNoticeKeepsOnlyTheSecondCount) {
    ItemsEntity& bag = Wear({});
    death.Process();
    SharedEntity* first = Notice();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->float_().Value, 3.0f);

    // The amount drops from 3 to 2 between the deaths, so a value of 2 shows that the count was
    // replaced; adding would give 5.
    bags.byId.clear();
    bags.Add("Rucksack", 2.0f);
    death.Process();
    // The same entity is reused, so the base finds one notice however many deaths came before.
    ASSERT_EQ(Notice(), first);
    EXPECT_EQ(first->float_().Value, 2.0f);
    EXPECT_TRUE(first->isActive());
    EXPECT_FALSE(first->isDestroyed());
    // Unlike the notice, the damage adds up: 3 cells from the first death and 2 from the second.
    EXPECT_EQ(List(bag).size(), 5u);

    // A death that breaks nothing takes the old notice away.
    bag.ReplaceBrokenCells(
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    death.Process();
    // The notice is flagged, not freed, which is why first can still be read here.
    EXPECT_TRUE(first->isDestroyed());
}

TEST_F(Backpacks, AStoredEntryLosesCellsWithoutAnalytics) {
    Saves::ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId("Rucksack");
    // A stored entry brings its own size, so valid cells are 0 to 5 here, not the scene's 10.
    entry.BackpackSize = 6;
    bags.byId.clear();
    bags.Add("Rucksack", 2.0f);
    EXPECT_EQ(damage.Broke(entry), 2);
    ASSERT_EQ(entry.BrokenCells->size(), 2u);
    EXPECT_NE((*entry.BrokenCells)[0], (*entry.BrokenCells)[1]);
    for (std::int32_t cell : *entry.BrokenCells) EXPECT_TRUE(cell >= 0 && cell < 6);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Backpacks, RepeatsAndOutOfRangeIndicesNeverHideAnIntactCell) {
    ScriptedRandom random;
    random.draws = {2, 2, 2};
    BackpackDamageProcessor rule{{analytics, bags, random}};
    // Cells 1, 2, 3 are intact although the list has three entries for a bag of four.
    const std::vector<std::int32_t> stored{0, 0, 9};
    // The repeated 0 counts once and 9 lies outside the bag, which leaves 1, 2 and 3. The draw of
    // 2 picks the third of them, cell 3.
    EXPECT_EQ(rule.GetUnbrokenCell(4, stored), 3);
    // The draw spans the three intact cells, not the bag's four, so one draw is enough to find an
    // intact cell.
    EXPECT_EQ(random.ranges.back(), (std::pair<int, int>{0, 3}));
    // -1 means that no intact cell is left; a bag of size 0 gives the same answer.
    EXPECT_EQ(rule.GetUnbrokenCell(4, {0, 1, 2, 3}), -1);
    EXPECT_EQ(rule.GetUnbrokenCell(0, {}), -1);

    Saves::ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId("Rucksack");
    entry.BackpackSize = 4;
    entry.BrokenCells = std::make_shared<std::vector<std::int32_t>>(stored);
    EXPECT_EQ(rule.Broke(entry), 3);
    std::vector<std::int32_t> all = *entry.BrokenCells;
    std::sort(all.begin(), all.end());
    // The three intact cells are added while the stored repeat and the out-of-range 9 stay in the
    // list as they were.
    EXPECT_EQ(all, (std::vector<std::int32_t>{0, 0, 1, 2, 3, 9}));
}

TEST_F(Backpacks, CanRemoveSaysWhyABagStays) {
    EXPECT_EQ(remover.CanRemove(Player).BackpackRemoveResult, EBackpackRemoveResult::NotExist);

    // Nine of ten cells are broken; cell 9 alone keeps the bag.
    ItemsEntity& bag = Wear({0, 1, 2, 3, 4, 5, 6, 7, 8});
    BackpackRemoveData data = remover.CanRemove(Player);
    EXPECT_EQ(data.BackpackRemoveResult, EBackpackRemoveResult::HasIntact);
    // The bag, its container and its cell are filled in even when removal is refused.
    EXPECT_EQ(data.Item, &bag);
    EXPECT_EQ(data.Container, scene.containers.at("backpack"));
    EXPECT_EQ(data.Cell, &scene.Cell("spine", 0));

    bag.ReplaceBrokenCells(
        std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(remover.CanRemove(Player).BackpackRemoveResult, EBackpackRemoveResult::Success);
    scene.Give("backpack", 4, "Wood");
    EXPECT_EQ(remover.CanRemove(Player).BackpackRemoveResult, EBackpackRemoveResult::NotEmpty);
    bag.AddCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>(
        std::vector<Ecs::ContainerCell>{{Ui::Organizers::EContainerCellType::Cell, 1}}));
    // The reasons are bit flags and are reported together, so compare the whole value when several
    // can apply.
    EXPECT_EQ(remover.CanRemove(Player).BackpackRemoveResult,
              EBackpackRemoveResult::NotEmpty | EBackpackRemoveResult::HasLocked);
    BackpackRemoveData kept;
    // A refused removal must have no side effects: the bag stays in its cell and the listener
    // hears nothing.
    EXPECT_FALSE(remover.TryRemove(Player, kept));
    EXPECT_FALSE(scene.Cell("spine", 0).IsEmpty());
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(Backpacks, ABrokenBagIsTakenOnceItsLastItemLeavesWithThePopup) {
    Wear({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    scene.Give("backpack", 4, "Wood");
    // The mark gets the container looked at, but the Wood inside still keeps the fully broken bag
    // in place.
    scene.containers.at("backpack")->isChanged(true);
    Frame();
    EXPECT_FALSE(scene.Cell("spine", 0).IsEmpty());
    EXPECT_TRUE(popup.flushed.empty());

    // The scene clears Changed every frame; a change after that is a new one.
    scene.ClearChanged();
    scene.Cell("backpack", 4).Remove(1);
    scene.containers.at("backpack")->isChanged(true);
    Frame();
    EXPECT_TRUE(scene.Cell("spine", 0).IsEmpty());
    EXPECT_EQ(listener.calls, std::vector<std::string>{"Remove Rucksack"});
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(Log(Progress, {"Backpack": {"BrokenBackpack": "1"}}))"});

    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_FALSE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    // The blocks are checked by position, so their order is part of the expectation. Each
    // dynamic_cast yields null for another block type, and the assertion after it stops the test
    // before the pointer is used.
    const auto& blocks = popup.flushed[0].data->Blocks;
    // The close button brings its background block along.
    ASSERT_EQ(blocks.size(), 6u);
    const auto* icon = dynamic_cast<const Ui::Popup::IconPopupBlock*>(blocks[0].get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, "Rucksack");
    EXPECT_EQ(icon->Position, Ui::Popup::EIconBlockPosition::TopCenter);
    const auto* caption = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[1].get());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Label.Text, "Ui.Backpack.Broken.Caption");
    EXPECT_EQ(caption->Position, Ui::Popup::ETextBlockPosition::MiddleCenterCaption);
    const auto* description = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[2].get());
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Label.Text, "Ui.Backpack.Broken.Description");
    EXPECT_EQ(description->Position, Ui::Popup::ETextBlockPosition::BottomCenter);
    const auto* button = dynamic_cast<const Ui::Popup::ButtonPopupBlock*>(blocks[3].get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Label.Text, "Ui.Buttons.Ok");
    // Searches both remaining blocks, so the close block and its background may come in either
    // order.
    EXPECT_TRUE(std::any_of(blocks.begin() + 4, blocks.end(), [](const auto& block) {
        return dynamic_cast<const Ui::Popup::ClosePopupBlock*>(block.get()) != nullptr;
    }));

    // The next change finds no bag and does nothing more.
    scene.ClearChanged();
    scene.containers.at("backpack")->isChanged(true);
    Frame();
    // The count stays at 1 from the earlier removal; a second popup would make it 2.
    EXPECT_EQ(popup.flushed.size(), 1u);
}

TEST_F(Backpacks, OnlyTheBackpackContainerIsWatched) {
    // The bag is fully broken and its container is empty from the start, so which container is
    // marked as changed is all that decides the outcome.
    Wear({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    scene.containers.at("pockets")->isChanged(true);
    Frame();
    EXPECT_FALSE(scene.Cell("spine", 0).IsEmpty());
    // Drops the mark on the pockets, so the second frame sees a change of the backpack alone.
    scene.ClearChanged();
    scene.containers.at("backpack")->isChanged(true);
    Frame();
    EXPECT_TRUE(scene.Cell("spine", 0).IsEmpty());
}

} // namespace

} // namespace BackpackDamageTest
