// The Storekeeper context: its component order, the entity indices, what flags and removals notify,
// and the accessor interface it shares with the Items context.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "support/ecs/EventCounter.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Ui::Organizers::EContainerCellType;
using Zelk::Storekeeper::ContainerId;

// The position in this table is the component index, from Destroyed at 0 to TossSelfMode at 27.
// The first four names come from other namespaces and the rest from Ecs.Storekeeper, so a name
// added near the top also moves the limits in StorekeeperNamespaceAt.
const std::vector<std::string> kStorekeeperOrder = {"Destroyed",
                                                    "Owner",
                                                    "PlayerProperty",
                                                    "Name",
                                                    "AdvertiseType",
                                                    "AdvertiseWatched",
                                                    "Cells",
                                                    "CellSettings",
                                                    "CellsMask",
                                                    "CellsPool",
                                                    "Changed",
                                                    "Compound",
                                                    "ContainerBlocked",
                                                    "ContainerChangedSubscribers",
                                                    "Container",
                                                    "ContainerSize",
                                                    "ContainerType",
                                                    "Dynamic",
                                                    "Empty",
                                                    "Filter",
                                                    "ItemParent",
                                                    "Opened",
                                                    "Resize",
                                                    "SharedContainer",
                                                    "Slots",
                                                    "TossOther",
                                                    "TossSelf",
                                                    "TossSelfMode"};

// The tests run in ascending order and depend on it: index 0 has already returned when the second
// one is reached, so "up to 2" means Owner and PlayerProperty. Index 3 is Name, and from 4 onwards
// the last line answers.
std::string StorekeeperNamespaceAt(std::size_t index) {
    if (index == 0) return "Ecs.Games";
    if (index <= 2) return "Ecs.Handlers";
    if (index == 3) return "Ecs";
    return "Ecs.Storekeeper";
}

class StorekeeperContextTest : public ::testing::Test {
protected:
    // The look-ups by container id, name and owner work on these indices, so they are set up
    // before a test creates its first container.
    StorekeeperContextTest() { storekeeper.InitializeEntityIndices(); }

    // Adds the two keys that must be unique, the id first and then the name. If either is taken
    // the call throws and returns nothing. The returned pointer is not the test's to delete, since
    // the entity belongs to the context.
    StorekeeperEntity* Container(int id, const std::string& name) {
        StorekeeperEntity* container = storekeeper.CreateEntity();
        container->AddContainer(ContainerId(id));
        container->AddName(name);
        return container;
    }

    StorekeeperContext storekeeper;
};

TEST(StorekeeperContextLayout, HoldsTheTwentyEightComponentsInTheirOrder) {
    Support::Ecs::ExpectFinishedOrder<StorekeeperComponentsLookup>(kStorekeeperOrder, StorekeeperNamespaceAt);
    Support::Ecs::ExpectCompleteInReport("Storekeeper", 28, 3);
    // Spot checks by number catch a mistake made in both the lookup and the table above. Index 27
    // is the last one because indices start at 0 and there are 28 components.
    EXPECT_EQ(StorekeeperComponentsLookup::componentNames()[14], "Container");
    EXPECT_EQ(StorekeeperComponentsLookup::componentNames()[27], "TossSelfMode");
    EXPECT_EQ(StorekeeperComponentsLookup::TotalComponents, 28);
    // The matcher must be the same object on both calls, which is why the addresses are compared
    // and not the contents.
    EXPECT_EQ(&StorekeeperMatcher::Destroyed(), &StorekeeperMatcher::Destroyed());
}

TEST(StorekeeperContextLayout, ImplementsTheTenSharedEntityInterfaces) {
    // The second pair of parentheses is needed: without it the preprocessor would split the
    // template arguments at their comma and see two macro arguments. Checking at run time lets the
    // other lines still report when one interface is lost.
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IAdvertiseTypeEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::ICellSettingsEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IChangedEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IContainerBlockedEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IContainerTypeEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Games::IDestroyedEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Storekeeper::IEmptyEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::INameEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Handlers::IOwnerEntity, StorekeeperEntity>));
    EXPECT_TRUE((std::is_base_of_v<Ecs::Handlers::IPlayerPropertyEntity, StorekeeperEntity>));
}

TEST_F(StorekeeperContextTest, ContainersAreFoundByIdNameAndOwner) {
    StorekeeperEntity* backpack = Container(100, "#12.Backpack");
    backpack->AddOwner(InstanceId(12));
    EXPECT_EQ(GetEntityWithContainer(storekeeper, ContainerId(100)), backpack);
    EXPECT_EQ(GetEntityWithName(storekeeper, "#12.Backpack"), backpack);
    EXPECT_EQ(GetEntityWithName(storekeeper, "#12.Pockets"), nullptr);
    // Owner is not a unique key, so this look-up returns a group. An unknown owner gives an empty
    // group, whereas the unique look-ups by id and name return null when nothing matches.
    EXPECT_EQ(GetEntitiesWithOwner(storekeeper, InstanceId(12)).Count(), 1);
    EXPECT_TRUE(GetEntitiesWithOwner(storekeeper, InstanceId(13)).Empty());
    // Ids and names are unique among containers.
    EXPECT_THROW(Container(100, "#12.Other"), Platform::Exception);
    // Id 101 is free, so this exception can come only from the name. The call before it is the
    // reverse case, with a free name and a taken id.
    EXPECT_THROW(Container(101, "#12.Backpack"), Platform::Exception);
}

TEST_F(StorekeeperContextTest, TryRemoveResizeTellsWhetherThereWasARequest) {
    StorekeeperEntity* chest = Container(100, "Chest#Container");
    // The counter starts after the container has its id and name, so those additions are not part
    // of what it sees.
    Support::Ecs::EventCounter events(*chest);
    // Without a Resize component the call reports false and raises no removal. That makes it
    // usable as a test and a removal in one step, with no hasResize check before it.
    EXPECT_FALSE(chest->TryRemoveResize());
    EXPECT_EQ(events.removed, 0);
    chest->AddResize(20);
    EXPECT_TRUE(chest->TryRemoveResize());
    EXPECT_FALSE(chest->hasResize());
    // One removal in total: the failed attempt added nothing to the count, and the successful one
    // added exactly one.
    EXPECT_EQ(events.removed, 1);
}

TEST_F(StorekeeperContextTest, ChangedSetAgainIsSeenOnlyAfterAClear) {
    StorekeeperEntity* chest = Container(100, "Chest#Container");
    // The collector gathers entities whose Changed flag gets set from here on, which is how a
    // change reaches code that runs later.
    auto changed = storekeeper.CreateCollector(StorekeeperMatcher::Changed());
    chest->isChanged(true);
    ASSERT_EQ(changed->count(), 1);
    // Emptying the collector lets the next counts show new notifications alone. The flag on the
    // chest stays set, and that is the state the rest of the test depends on.
    changed->ClearCollectedEntities();

    Support::Ecs::EventCounter events(*chest);
    chest->isChanged(true); // already set: no notification
    EXPECT_EQ(events.added + events.replaced + events.removed, 0);
    EXPECT_EQ(changed->count(), 0);

    // Lowering the flag first turns the next set into a real change, so the chest is collected
    // again. Code that handles a change has to clear the flag, or later changes go unseen.
    chest->isChanged(false);
    chest->isChanged(true);
    EXPECT_EQ(changed->count(), 1);
    changed->ClearCollectedEntities();
}

TEST_F(StorekeeperContextTest, ASubscriberReplacingTheHeldListStillNotifies) {
    StorekeeperEntity* chest = Container(100, "Chest#Container");
    auto listeners = std::make_shared<std::vector<Ecs::Storekeeper::IContainerChangedListener*>>();
    chest->AddContainerChangedSubscribers(listeners);
    // Created after the component was added, so the addition is not collected and the count of 1
    // below belongs to the replacement.
    auto subscribers = storekeeper.CreateCollector(StorekeeperMatcher::ContainerChangedSubscribers());
    // The test and the component share this list, so the component sees the new element at once,
    // but editing a list notifies nobody. The null entry only makes the list longer and is not
    // called here.
    listeners->push_back(nullptr);
    // Replacing notifies even though the pointer is the same as before. This differs from flags,
    // where setting the same value again is silent.
    chest->ReplaceContainerChangedSubscribers(listeners);
    EXPECT_EQ(chest->containerChangedSubscribers().Listeners, listeners);
    EXPECT_EQ(subscribers->count(), 1);
    subscribers->ClearCollectedEntities();
}

// One code path edits the cell groups of a bag and of a container.
void UnlockAdvertCells(Ecs::Storekeeper::ICellSettingsEntity& entity) {
    // This copies the shared pointer and not the list, so the new group goes straight into the
    // list that the entity holds. The replacement afterwards is what tells collectors about it.
    auto groups = entity.cellSettings().List;
    groups->push_back({EContainerCellType::Ads, 5});
    entity.ReplaceCellSettings(groups);
}

TEST(SharedCellSettings, OneInterfaceEditsItemsAndContainers) {
    // Neither context sets up its entity indices, because this test does no look-up by key.
    ItemsContext items;
    StorekeeperContext storekeeper;
    ItemsEntity* bag = items.CreateEntity();
    StorekeeperEntity* chest = storekeeper.CreateEntity();
    auto bagGroups = std::make_shared<std::vector<Ecs::ContainerCell>>();
    // The chest starts with a group of its own while the bag starts empty, so the test can tell
    // appending from overwriting. The vector type is spelled out because make_shared cannot deduce
    // it from nested braces.
    auto chestGroups = std::make_shared<std::vector<Ecs::ContainerCell>>(
        std::vector<Ecs::ContainerCell>{{EContainerCellType::Coins, 2}});
    bag->AddCellSettings(bagGroups);
    chest->AddCellSettings(chestGroups);
    // Both collectors come after the components were added, so they count just the replacements
    // made through the interface.
    auto bags = items.CreateCollector(ItemsMatcher::CellSettings());
    auto chests = storekeeper.CreateCollector(StorekeeperMatcher::CellSettings());

    // The element type has to be named, since bag and chest point to different classes and a bare
    // brace list of the two would not deduce. Both convert to the shared interface.
    for (Ecs::Storekeeper::ICellSettingsEntity* entity :
         std::initializer_list<Ecs::Storekeeper::ICellSettingsEntity*>{bag, chest}) {
        UnlockAdvertCells(*entity);
    }
    EXPECT_EQ(bag->cellSettings().GetCellsCount(EContainerCellType::Ads), 5);
    EXPECT_EQ(chest->cellSettings().GetCellsCount(EContainerCellType::Ads), 5);
    // The two Coins cells are still there next to the five Ads cells, so the edit added a group
    // and left the existing one alone.
    EXPECT_EQ(chest->cellSettings().GetCellsCount(EContainerCellType::Coins), 2);
    EXPECT_EQ(bags->count(), 1);
    EXPECT_EQ(chests->count(), 1);
    bags->ClearCollectedEntities();
    chests->ClearCollectedEntities();
}

} // namespace
