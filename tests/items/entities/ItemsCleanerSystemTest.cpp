// The end-of-frame removal of destroyed items: out of their cells, with the destructors around it.

#include "items/entities/cells/ItemsCleanerSystem.h"
#include "ItemLayerScene.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/storekeeper/CellsManipulator.h"
#include "support/items/ContainerWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Logs every call; accepts as told, and may act on the item before it goes.
struct RecordingDestructor final : Ecs::Storekeeper::IItemDestructor {
    // The log is kept by reference and shared by several destructors, which gives one common order
    // of calls. It has to outlive them.
    RecordingDestructor(std::string who, bool accepts, std::vector<std::string>& into)
        : name(std::move(who)), accepting(accepts), log(into) {}

    bool Accepts(const ItemsEntity& item) override {
        log.push_back(name + " Accepts " + item.itemId().Id.Value());
        return accepting;
    }
    void ProcessBeforeDestroy(ItemsEntity& item) override {
        // The call is logged before the hook runs, so anything the hook sets off comes later in
        // the log.
        log.push_back(name + " Before " + item.itemId().Id.Value());
        if (before) before(item);
    }
    // No item is passed here, so the log line can carry just the destructor's name.
    void ProcessAfterDestroy() override { log.push_back(name + " After"); }

    std::string name;
    bool accepting;
    std::vector<std::string>& log;
    // Optional hook. An empty std::function tests as false, so destructors without one simply log.
    std::function<void(ItemsEntity&)> before;
};

// Scene with a cleaner and three destructors, of which the second refuses every item. The cleaner
// is declared last because it is built with pointers to the destructors, and these refer to the
// log.
struct Cleaning : ItemLayer::Scene {
    std::vector<std::string> log;
    RecordingDestructor first{"first", true, log};
    RecordingDestructor second{"second", false, log};
    RecordingDestructor third{"third", true, log};
    Ecs::Storekeeper::ItemsCleanerSystem cleaner{
        {world.items, world.cells, {&first, &second, &third}, world.storekeeper}};

    // Counts the entities still in the context, including those flagged as destroyed but not yet
    // cleaned up.
    std::size_t Items() { return world.items.GetEntities().size(); }
};

TEST(ItemsCleanerSystem, AnItemWithoutACellIsSimplyDestroyed) {
    Cleaning scene;
    ItemsEntity& loose = static_cast<Ecs::Storekeeper::IStorekeeperItemsFactory&>(scene.factory)
                             .Create(ItemLayer::Store::ItemId("Wood"));
    // This sets the flag and nothing more; the entity stays in the context until Cleanup.
    loose.isDestroyed(true);
    // Destroyed through the factory, the item has left its cell already.
    scene.Give("pockets", 0, "Stone", 2);
    scene.manipulator.ClearCell(scene.Id("pockets", 0));
    scene.ClearChanged();
    // Both items are still present, the loose Wood and the Stone taken out of its cell, so the
    // drop to 0 below is the work of Cleanup.
    ASSERT_EQ(scene.Items(), 2u);

    scene.cleaner.Cleanup();
    EXPECT_EQ(scene.Items(), 0u);
    // Neither item was in a cell, so the destructors are not even asked whether they accept.
    EXPECT_TRUE(scene.log.empty());
    EXPECT_TRUE(scene.Changed().empty());
}

TEST(ItemsCleanerSystem, AnItemInACellLeavesItEmptyWithTheAcceptingDestructorsToldBeforeAndAfter) {
    Cleaning scene;
    ItemsEntity& used = scene.Give("backpack", 3, "Soup", 1);
    // An unflagged neighbour, to show that the cleaner leaves other cells of the same container
    // alone.
    scene.Give("backpack", 4, "Wood", 2);
    used.isDestroyed(true);

    scene.cleaner.Cleanup();
    // Accepts and Before alternate for each destructor in list order, and the After calls follow
    // once all have been asked. The second one refused, so it gets neither Before nor After.
    EXPECT_EQ(scene.log,
              (std::vector<std::string>{"first Accepts Soup", "first Before Soup", "second Accepts Soup",
                                        "third Accepts Soup", "third Before Soup", "first After", "third After"}));
    EXPECT_TRUE(scene.Cell("backpack", 3).IsEmpty());
    EXPECT_EQ(scene.Describe("backpack"), "_ _ _ _ Wood:2 _ _ _ _ _");
    EXPECT_EQ(scene.Items(), 1u);
    EXPECT_EQ(scene.Changed(), std::vector<std::string>{"backpack"});

    scene.log.clear();
    scene.cleaner.Cleanup();
    EXPECT_TRUE(scene.log.empty()) << "nothing is left over for the next frame";
}

TEST(ItemsCleanerSystem, AnItemThatADestructorEndedMeanwhileIsPassedOver) {
    Cleaning scene;
    ItemsEntity& first = scene.Give("pockets", 0, "Soup", 1);
    ItemsEntity& second = scene.Give("pockets", 1, "Pill", 1);
    first.isDestroyed(true);
    second.isDestroyed(true);
    // When the Soup is about to go, the hook ends the Pill, which is also waiting for removal. The
    // address check limits this to the Soup's turn. Destroy ends the entity at once, unlike the
    // flag, so the cleaner must not use it when it reaches the Pill.
    scene.first.before = [&](ItemsEntity& item) {
        if (&item == &first) second.Destroy();
    };

    scene.cleaner.Cleanup();
    EXPECT_EQ(scene.Items(), 0u);
    // Not even an Accepts call may name the Pill, since that call would read an entity that has
    // already ended.
    for (const std::string& call : scene.log) EXPECT_EQ(call.find("Pill"), std::string::npos) << call;
    EXPECT_EQ(scene.Describe("pockets"), "_ _ _ _ _ _ _ _ _ _");
}

} // namespace
