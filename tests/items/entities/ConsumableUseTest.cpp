// Using consumables: a unit or a point of wear taken, the parameters started on the character, the
// use counted and reported, and a used-up stack ended by the clean-up.

#include "items/entities/consumables/ConsumableUseProvider.h"

#include "ItemLayerScene.h"
#include "character/entities/UmpireContextExtension.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/destruction/ItemDestructors.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ConsumableUseTest {
namespace {

using namespace ItemLayer;
using Storekeeper::EConsumableParameter;

// Adds up the increments by key. A key that was not seen before starts at 0, so the map lists
// exactly the keys that were reported.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
};

// Accepts every item and writes down the calls in order. The number after "in cell" is hasCellId
// as 1 or 0: it tells whether the item still has a cell, not which cell it is.
struct RecordingDestructor final : Ecs::Storekeeper::IItemDestructor {
    std::vector<std::string> log;
    bool Accepts(const ItemsEntity&) override { return true; }
    void ProcessBeforeDestroy(ItemsEntity& item) override {
        log.push_back("Before " + item.itemId().Id.Value() + " in cell " + std::to_string(item.hasCellId()));
    }
    // Gets no item, as the item may be gone by then. Whatever is needed from it has to be read in
    // the call before.
    void ProcessAfterDestroy() override { log.push_back("After"); }
};

// Wires the use provider to real evaluators and to recording ends for statistics and analytics.
// Uses take effect at once, while the passing of time, the breaking and the clean-up wait for
// Frame.
class Using : public testing::Test {
protected:
    Scene scene;
    ItemsContext& items = scene.world.items;
    StorekeeperContext& storekeeper = scene.world.storekeeper;
    Platform::Engine::EngineTime time;
    Storekeeper::ConsumableTickTime tick;
    Storekeeper::ConsumableParametersEvaluator parameters{scene.umpire, time, tick};
    Storekeeper::ConsumableEffectsEvaluator effects;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    CountingStatistics statistics;
    Ecs::Analytics::UseItemsAnalytics useAnalytics{analytics, scene.umpire};
    Ecs::Storekeeper::ConsumableUseProvider provider{scene.world.cells, parameters,  effects,
                                                     statistics,        storekeeper, useAnalytics};
    RecordingDestructor destructor;
    Ecs::Storekeeper::ItemsCleanerSystem cleaner{{items, scene.world.cells, {&destructor}, storekeeper}};
    Storekeeper::Tools::BreakDamagedItemSystem breakDamaged{{storekeeper}, items};
    Platform::Ecs::Systems systems;
    UmpireEntity* player = nullptr;

    // The character is created on the scene's existing player entity. Level 4 is the number that
    // turns up in the expected analytics text.
    Using() {
        Ecs::Umpire::Character sheet;
        sheet.Level = 4;
        player = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(*scene.umpire.playerEntity(), sheet);
        systems.Add(breakDamaged).Add(cleaner);
    }

    // Parameters tick first, then the systems execute, then they clean up. An item worn down to 0
    // can thus be ended by the break step and leave its cell within one frame.
    void Frame() {
        time.BeginFrame(1);
        parameters.Tick();
        systems.Execute();
        systems.Cleanup();
    }

    // Lists the types of the entries still running, in entry order. It has to be read before a
    // frame lets entries end.
    std::vector<EConsumableParameter> Started() const {
        std::vector<EConsumableParameter> types;
        for (const auto& entry : parameters.Entries()) types.push_back(entry.Type);
        return types;
    }
};

TEST_F(Using, OnlyConsumablesAreUsable) {
    EXPECT_TRUE(provider.IsUsable(scene.Give("pockets", 0, "Soup")));
    EXPECT_FALSE(provider.IsUsable(scene.Give("pockets", 1, "Wood")));
    EXPECT_FALSE(provider.IsUsable(scene.Give("pockets", 2, "Knife")));
}

TEST_F(Using, TheLastUnitOfAStackStaysInItsCellUntilTheCleanUpEndsIt) {
    ItemsEntity& soup = scene.Give("pockets", 0, "Soup", 2);
    // The first of two units: the cell goes from 2 to 1 and the item lives on.
    provider.OnUse(Player, soup);
    EXPECT_EQ(scene.Cell("pockets", 0).Quantity(), 1);
    EXPECT_FALSE(soup.isDestroyed());
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"pockets"});
    scene.ClearChanged();

    // The last unit: the item is marked as destroyed, yet the cell keeps its quantity of 1 for
    // now. The cell is still reported as changed.
    provider.OnUse(Player, soup);
    EXPECT_TRUE(soup.isDestroyed());
    EXPECT_EQ(scene.Cell("pockets", 0).Quantity(), 1) << "the cell lets go only in the clean-up";
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"pockets"});
    // One unit gives one effect: a further use within the frame does nothing.
    provider.OnUse(Player, soup);
    EXPECT_EQ(Started(),
              (std::vector<EConsumableParameter>{EConsumableParameter::Hunger, EConsumableParameter::Hunger}));
    // Three calls but two units: the call on the destroyed item adds neither a parameter nor a
    // count.
    EXPECT_EQ(statistics.counts, (std::map<std::string, double>{{"Item.Use.Soup", 2}}));
    scene.ClearChanged();

    // One second passes and the clean-up empties the cell, which is reported as a change of its
    // own.
    Frame();
    EXPECT_TRUE(scene.Cell("pockets", 0).IsEmpty());
    EXPECT_EQ(destructor.log, (std::vector<std::string>{"Before Soup in cell 1", "After"}));
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"pockets"});
    // The parameters run on after the item has gone: 2 of 20 hunger per second over 10 seconds, twice.
    EXPECT_EQ(*player->hungerModification().List, (std::vector<float>{2, 2}));
}

// Writes down each gift with whether the watched cell had been emptied by then.
struct RecordingGive final : Storekeeper::PickingUp::IGiveStrategy {
    // Gives are accepted without a condition, so the records depend just on when and how the
    // destructor calls.
    bool CanGive(InstanceId, const Store::ItemId&, std::int32_t) override { return true; }
    bool TryGive(InstanceId receiver, const Store::ItemId& item, std::int32_t quantity) override {
        // If no cell is being watched, the record says before the removal, so watched must be set
        // before the first gift that matters.
        gifts.push_back("give " + std::to_string(quantity) + " " + item.Value() + " to " + receiver.ToString() +
                        (watched != nullptr && watched->IsEmpty() ? " after the removal" : " before the removal"));
        return true;
    }
    // Names the receiver as the agent and passes on to the overload above, so one gift makes one
    // record whichever overload is called.
    bool TryGive(InstanceId receiver, const Store::ItemId& item, std::int32_t quantity, InstanceId& agent) override {
        agent = receiver;
        return TryGive(receiver, item, quantity);
    }
    std::vector<std::string> gifts;
    Store::ICell* watched = nullptr;
};

// The empty bottle comes back once per drink used up, not per unit drunk.
TEST_F(Using, ADrinksLastUnitGivesExactlyOneReplacementAfterTheRemoval) {
    RecordingGive give;
    Ecs::Storekeeper::ReplaceableItemDestructor replaceable{storekeeper, give};
    // A cleaner of its own with the replacing destructor alone. The test calls its Cleanup
    // directly, because Frame would run the fixture's cleaner, which gives no replacement.
    Ecs::Storekeeper::ItemsCleanerSystem replacing{{items, scene.world.cells, {&replaceable}, storekeeper}};
    ItemsEntity& water = scene.Give("pockets", 0, "Water", 2);
    // Makes sure that the item data names a replacement. Without it, the checks for no gift would
    // pass for the wrong reason.
    ASSERT_TRUE(water.hasReplaceable());
    give.watched = &scene.Cell("pockets", 0);

    provider.OnUse(Player, water);
    replacing.Cleanup();
    EXPECT_TRUE(give.gifts.empty()) << "a unit is left";

    provider.OnUse(Player, water);
    ASSERT_TRUE(water.isDestroyed());
    EXPECT_TRUE(give.gifts.empty()) << "nothing before the clean-up";
    replacing.Cleanup();
    // Two units drunk give one bottle, and the watched cell is already empty when it is given, so
    // the bottle could take that place.
    EXPECT_EQ(give.gifts, (std::vector<std::string>{"give 1 Bottle to " + Player.ToString() + " after the removal"}));
    EXPECT_TRUE(scene.Cell("pockets", 0).IsEmpty());
    replacing.Cleanup();
    EXPECT_EQ(give.gifts.size(), 1U) << "a later clean-up gives no second bottle";
}

TEST_F(Using, AConsumableWithDurabilityWearsOutWhileItsStackStaysWhole) {
    ItemsEntity& flask = scene.Give("backpack", 3, "Flask");
    ASSERT_TRUE(flask.hasDurability());
    // The flask starts with 3 points and each use takes one. At 0 it is worn out but not yet
    // destroyed, and the quantity in its cell stays 1 throughout.
    for (float expected : {2.0F, 1.0F, 0.0F}) {
        provider.OnUse(Player, flask);
        EXPECT_EQ(flask.durability().Value, expected);
        EXPECT_EQ(scene.Cell("backpack", 3).Quantity(), 1);
        EXPECT_FALSE(flask.isDestroyed());
    }
    // Worn out but not yet ended by the break step: nothing more to use.
    provider.OnUse(Player, flask);
    // The fourth use counts for nothing: three entries and three reported uses. No frame has run
    // yet, so none of the entries could have ended.
    EXPECT_EQ(parameters.Entries().size(), 3U);
    EXPECT_EQ(statistics.counts.at("Item.Use.Flask"), 3);

    // A single frame is enough for the break step to end the flask and for the clean-up to empty
    // its cell.
    Frame();
    EXPECT_TRUE(scene.Cell("backpack", 3).IsEmpty());
    EXPECT_EQ(destructor.log, (std::vector<std::string>{"Before Flask in cell 1", "After"}));
}

TEST_F(Using, AnItemInNoCellIsUsedUpAndItsParametersStillStart) {
    // Made by the factory directly, through its interface, so the pill lies in no container.
    ItemsEntity& pill =
        static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(scene.factory).Create(Store::ItemId("Pill"));
    provider.OnUse(Player, pill);
    EXPECT_TRUE(pill.isDestroyed());
    // No container held the pill, so none is reported as changed.
    EXPECT_TRUE(scene.Changed().empty());
    EXPECT_EQ(Started(), std::vector<EConsumableParameter>{EConsumableParameter::Health});

    Frame();
    // The destructors are not called for an item without a cell, but the health gain still
    // arrives, all 30 in one tick.
    EXPECT_TRUE(destructor.log.empty());
    EXPECT_EQ(*player->healthModification().List, std::vector<float>{30});
}

// A report needs both a medicine and the player's character: soup and the stranger send nothing. A
// stored scene name becomes a level of its own around the character's level.
TEST_F(Using, AMedicineUsedByACharacterIsReported) {
    struct Case {
        const char* kind;
        InstanceId character;
        bool sceneStored;
        std::string expected;
    };
    // The order matters: a stored scene name stays in the analytics for the later cases, so the
    // case without one has to come first.
    const Case cases[] = {
        // Before any scene has stored its name.
        {"Pill", Player, false, R"(Log(Progress, {"Heal": {"Level": "4"}}))"},
        {"Pill", Player, true, R"(Log(Progress, {"Heal": {"Base": {"Level": "4"}}}))"},
        {"Soup", Player, true, ""},
        {"Pill", Stranger, true, ""},
    };
    std::int32_t cell = 0;
    for (const Case& c : cases) {
        // Cleared for each case, so an empty list means that this use sent nothing and is compared
        // as an empty string.
        sent.calls.clear();
        if (c.sceneStored) analytics.StoreValue("SceneName", "Base");
        // Each case puts its item into the next cell, 0 to 3, so the cases don't share a stack.
        provider.OnUse(c.character, scene.Give("pockets", cell++, c.kind));
        EXPECT_EQ(sent.calls.empty() ? std::string() : sent.calls.back(), c.expected) << c.kind;
    }
}

} // namespace

} // namespace ConsumableUseTest
