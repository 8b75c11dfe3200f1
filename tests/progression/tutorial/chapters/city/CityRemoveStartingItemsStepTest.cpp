// The chapter's last step: the starting clothes but the jeans, and one machete, leave the player's
// pockets, clothes, backpack and melee slot.

#include "CityWorld.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperPooledList.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "platform/core/Exception.h"
#include "progression/tutorial/chapters/city/CityRemoveStartingItemsStep.h"
#include "startup/inventory/StartingInventory.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tests::TutorialCity::CityRemoveStartingItemsStepTest {
namespace {

using namespace Ecs::Tutorial::City;
using Ecs::Databases::ContainerIngredientsEntry;
using Ecs::Storekeeper::EContainerType;
namespace Storekeeper = Zelk::Storekeeper;

using Stacks = std::vector<std::pair<std::string, std::int32_t>>;

// Builds one entry of a starting set. The items keep the order in which they are written, and a
// container type may appear in several entries of the same set.
ContainerIngredientsEntry Entry(EContainerType container, const Stacks& items) {
    ContainerIngredientsEntry entry;
    entry.Container = container;
    for (const auto& [item, quantity] : items) entry.Ingredients.push_back({Storekeeper::ItemId(item), quantity});
    return entry;
}

// The starting set "Player" as the content gives it: pockets, then clothes with the jeans among them.
std::vector<ContainerIngredientsEntry> PlayerSet() {
    // The apples appear in the second Cloth entry and also in the pockets of the test containers.
    // A step that read every Cloth entry would take them out of the pockets, and the expected
    // contents would no longer match.
    return {Entry(EContainerType::Pockets, {{"Food.Apple", 2}}),
            Entry(EContainerType::Cloth, {{"Cloth.Shirt", 1}, {"Cloth.Trousers.Jeans", 1}, {"Cloth.Boots", 1}}),
            Entry(EContainerType::Cloth, {{"Food.Apple", 1}})};
}

// Passes everything on, and fails the first RemoveAll when asked to.
struct ThrowingManipulator final : Storekeeper::IStackCellsManipulator {
    // Keeps a reference only, so the manipulator passed in has to outlive this object.
    explicit ThrowingManipulator(Storekeeper::IStackCellsManipulator& passedOn) : inner(passedOn) {}
    bool Put(Storekeeper::CellSpan c, const Storekeeper::ItemId& id, std::int32_t q) override {
        return inner.Put(c, id, q);
    }
    std::pair<bool, std::int32_t> PutAny(Storekeeper::CellSpan c, const Storekeeper::ItemId& id,
                                         std::int32_t q) override {
        return inner.PutAny(c, id, q);
    }
    void Remove(Storekeeper::CellSpan c, const Storekeeper::ItemId& id, std::int32_t a) override {
        inner.Remove(c, id, a);
    }
    void RemoveAll(Storekeeper::CellSpan c, const Storekeeper::ItemId& id) override {
        // The exception comes before the inner call, so this RemoveAll leaves the cells as they
        // were. The other operations, Remove among them, are passed on whatever the flag says.
        if (throws) throw Platform::Exception("[ThrowingManipulator] RemoveAll failed", "as the test asks");
        inner.RemoveAll(c, id);
    }
    bool IsEnoughSpace(Storekeeper::CellSpan c, const Storekeeper::ItemId& id, std::int32_t a) override {
        return inner.IsEnoughSpace(c, id, a);
    }
    bool IsEnoughSpace(Storekeeper::CellSpan c, std::span<const Storekeeper::ItemAmount> e) override {
        return inner.IsEnoughSpace(c, e);
    }
    std::int32_t Count(Storekeeper::CellSpan c, const Storekeeper::ItemId& id) override { return inner.Count(c, id); }
    bool Contains(Storekeeper::CellSpan c, const Storekeeper::ItemId& id) override { return inner.Contains(c, id); }
    std::pair<bool, Storekeeper::ItemId> ContainsAnyOf(Storekeeper::CellSpan c,
                                                       std::span<const Storekeeper::ItemId> ids) override {
        return inner.ContainsAnyOf(c, ids);
    }
    std::pair<bool, Storekeeper::ItemInstanceId> FindAnyInstanceOf(Storekeeper::CellSpan c,
                                                                   const Storekeeper::ItemId& id) override {
        return inner.FindAnyInstanceOf(c, id);
    }
    std::pair<bool, Storekeeper::ItemInstanceId> FindAnyInstanceOf(Storekeeper::CellSpan c,
                                                                   std::span<const Storekeeper::ItemId> ids) override {
        return inner.FindAnyInstanceOf(c, ids);
    }
    bool FindAllInstancesOf(Storekeeper::CellSpan c, std::span<const Storekeeper::ItemId> ids,
                            std::vector<Storekeeper::ItemInstanceId>& found) override {
        return inner.FindAllInstancesOf(c, ids, found);
    }

    Storekeeper::IStackCellsManipulator& inner;
    // On from the start, so a test gets the failure without further setup.
    bool throws = true;
};

// Runs the step on real cells through the real StackCellsManipulator, so the tests compare the
// contents that are left and not the calls that were made.
struct Removal : CityWorld {
    // A container of the player's of that type, one cell per stack.
    StorekeeperEntity& Container(EContainerType type, const Stacks& stacks, bool mine = true) {
        StorekeeperEntity& container = *contexts.storekeeper().CreateEntity();
        const Storekeeper::ContainerId id(++containerIds);
        container.AddContainer(id);
        container.AddContainerType(type);
        // Passing false for mine gives the container a fixed foreign owner, which lets a test
        // place a matching container that is not the player's.
        container.AddOwner(mine ? player->id().Value : InstanceId(987654));
        auto cells = std::make_shared<Storekeeper::CellList>();
        for (const auto& [item, quantity] : stacks) {
            // The last argument is the cell's place in its container: the list size before the
            // push, so 0 for the first stack, 1 for the second and so on.
            auto cell = std::make_shared<Storekeeper::CellModel>(Storekeeper::CellId(++cellIds), id,
                                                                 static_cast<std::int32_t>(cells->size()));
            // A quantity of 0 leaves the cell empty, which Describe prints as an underscore. Each
            // filled cell gets an instance number of its own, so two machetes are two different
            // instances.
            if (quantity > 0) cell->Set(Storekeeper::ItemInstanceId(Storekeeper::ItemId(item), ++instances), quantity);
            cells->push_back(cell);
        }
        container.AddCells(cells);
        return container;
    }

    // Has to be called before Run, which builds the StartingInventory from the asset. Without this
    // call the asset has no set at all.
    void Starting(std::vector<ContainerIngredientsEntry> set) {
        asset.All.push_back({CityRemoveStartingItemsStep::StartingSet, std::move(set)});
    }

    // The player's usual four containers after a new game and the chapter.
    void FourContainers() {
        // The machete lies in the pockets, the backpack and the melee slot, so the contents
        // afterwards show which container gave one up. The jeans lie in the clothes and in the
        // backpack, so both places show that they are spared.
        pockets = &Container(EContainerType::Pockets, {{"Cloth.Shirt", 1}, {"Food.Apple", 2}, {"Weapon.Machete", 1}});
        cloth =
            &Container(EContainerType::Cloth, {{"Cloth.Shirt", 1}, {"Cloth.Trousers.Jeans", 1}, {"Cloth.Boots", 1}});
        backpack = &Container(EContainerType::Backpack,
                              {{"Cloth.Boots", 1}, {"Weapon.Machete", 1}, {"Cloth.Trousers.Jeans", 1}, {"", 0}});
        melee = &Container(EContainerType::MeleeWeapon, {{"Weapon.Machete", 1}});
    }

    // The order is pockets, clothes, backpack, melee slot, and the expected arrays follow it. All
    // four pointers are dereferenced, so each has to be set before the call.
    std::array<std::string, 4> Contents() const {
        return {Support::Items::Describe(*pockets->cells().Array), Support::Items::Describe(*cloth->cells().Array),
                Support::Items::Describe(*backpack->cells().Array), Support::Items::Describe(*melee->cells().Array)};
    }

    // The step and the starting inventory live only for this call, so several runs in one world
    // would share nothing but the containers and the asset. The step's index and id are checked on
    // every run along the way.
    EPathProcessResult Run(Storekeeper::IStackCellsManipulator& with) {
        Ecs::Databases::StartingInventory starting{{asset}};
        CityRemoveStartingItemsStep step{with, contexts.storekeeper(), game, starting};
        EXPECT_EQ(step.Index(), 5120);
        EXPECT_EQ(step.Id(), "RemoveStartingItems");
        return Play(step);
    }
    // The usual way to run: with the world's own manipulator, which does not fail on purpose.
    EPathProcessResult Run() { return Run(manipulator); }

    std::int32_t containerIds = 0;
    std::int32_t cellIds = 0;
    std::int64_t instances = 0;
    Ecs::Umpire::Systems::StartingInventoryAsset asset;
    Support::Items::CountingItemsDatabase items{
        {Support::Items::Kind("Cloth.Shirt", 1), Support::Items::Kind("Cloth.Trousers.Jeans", 1),
         Support::Items::Kind("Cloth.Boots", 1), Support::Items::Kind("Weapon.Machete", 1),
         Support::Items::Kind("Food.Apple", 10)}};
    Support::Items::CountingItemsFactory factory;
    // Built from items and factory, and members are initialised in the order of their declaration,
    // so both have to stay above this line.
    Storekeeper::StackCellsManipulator manipulator{{items, factory}};
    // The four pointers are null until FourContainers or the test itself sets them.
    StorekeeperEntity* pockets = nullptr;
    StorekeeperEntity* cloth = nullptr;
    StorekeeperEntity* backpack = nullptr;
    StorekeeperEntity* melee = nullptr;
};

TEST(CityRemoveStartingItems, TheStartingClothesButTheJeansAndOneMacheteAreTaken) {
    struct Case {
        const char* name;
        // Keeps apart a set that is missing and a set that is there but has no Cloth entry; set is
        // ignored when this is false.
        bool hasSet;
        std::vector<ContainerIngredientsEntry> set;
        std::array<std::string, 4> after;
    };
    // The machetes are part of this expectation: without a Cloth entry to work from, the step
    // takes neither clothes nor a machete.
    const std::array<std::string, 4> untouched = {
        "Cloth.Shirt:1 Food.Apple:2 Weapon.Machete:1", "Cloth.Shirt:1 Cloth.Trousers.Jeans:1 Cloth.Boots:1",
        "Cloth.Boots:1 Weapon.Machete:1 Cloth.Trousers.Jeans:1 _", "Weapon.Machete:1"};
    // In the first row the shirt leaves the pockets and the clothes, and the boots leave the
    // clothes and the backpack, so a listed item goes from every one of these containers. The
    // machete goes once, from the pockets, and the other two stay.
    const std::vector<Case> cases = {
        // Only the first Cloth entry counts: the apples of the second stay, as do the pockets' own.
        {"the first Cloth entry",
         true,
         PlayerSet(),
         {"_ Food.Apple:2 _", "_ Cloth.Trousers.Jeans:1 _", "_ Weapon.Machete:1 Cloth.Trousers.Jeans:1 _",
          "Weapon.Machete:1"}},
        {"no Cloth entry", true, {Entry(EContainerType::Pockets, {{"Cloth.Shirt", 1}})}, untouched},
        {"no starting set", false, {}, untouched},
        // Jeans alone in the entry: nothing of the clothes goes, but the machete does.
        {"the jeans only",
         true,
         {Entry(EContainerType::Cloth, {{"Cloth.Trousers.Jeans", 1}})},
         {"Cloth.Shirt:1 Food.Apple:2 _", "Cloth.Shirt:1 Cloth.Trousers.Jeans:1 Cloth.Boots:1",
          "Cloth.Boots:1 Weapon.Machete:1 Cloth.Trousers.Jeans:1 _", "Weapon.Machete:1"}},
    };
    for (const Case& c : cases) {
        // Names the case in the failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, because a run changes the cells for good.
        Removal world;
        world.FourContainers();
        if (c.hasSet) world.Starting(c.set);
        EXPECT_EQ(world.Run(), EPathProcessResult::Success);
        EXPECT_EQ(world.Contents(), c.after);
    }
}

TEST(CityRemoveStartingItems, OneMacheteOfThreeGoesFromTheFirstContainerHoldingOne) {
    Removal world;
    world.Starting(PlayerSet());
    world.pockets = &world.Container(EContainerType::Pockets, {{"Food.Apple", 2}});
    // A container without cells is described by an empty string, unlike a container with one empty
    // cell, which gives an underscore.
    world.cloth = &world.Container(EContainerType::Cloth, {});
    // The pockets and the clothes hold no machete, so the backpack is the first container with
    // one. Only its first cell is emptied, giving "_ Weapon.Machete:1", and the melee slot is not
    // touched.
    world.backpack = &world.Container(EContainerType::Backpack, {{"Weapon.Machete", 1}, {"Weapon.Machete", 1}});
    world.melee = &world.Container(EContainerType::MeleeWeapon, {{"Weapon.Machete", 1}});
    EXPECT_EQ(world.Run(), EPathProcessResult::Success);
    EXPECT_EQ(world.Contents(),
              (std::array<std::string, 4>{"Food.Apple:2", "", "_ Weapon.Machete:1", "Weapon.Machete:1"}));
}

TEST(CityRemoveStartingItems, OtherContainersAndOtherOwnersKeepTheirItems) {
    Removal world;
    world.Starting(PlayerSet());
    world.FourContainers();
    // Each of the two extra containers differs from the affected ones in a single point: the stash
    // is the player's but of another type, and the other one is of type Cloth but has another
    // owner.
    StorekeeperEntity& stash = world.Container(EContainerType::Stash, {{"Cloth.Shirt", 1}, {"Weapon.Machete", 1}});
    StorekeeperEntity& other = world.Container(EContainerType::Cloth, {{"Cloth.Boots", 1}}, false);
    EXPECT_EQ(world.Run(), EPathProcessResult::Success);
    EXPECT_EQ(Support::Items::Describe(*stash.cells().Array), "Cloth.Shirt:1 Weapon.Machete:1");
    EXPECT_EQ(Support::Items::Describe(*other.cells().Array), "Cloth.Boots:1");
}

TEST(CityRemoveStartingItems, AThrowingRemovalStillGivesTheContainerListBack) {
    Removal world;
    world.Starting(PlayerSet());
    world.FourContainers();
    // Warm the pool so that the step's list comes from it and must go back to it.
    { const Ecs::Storekeeper::StorekeeperPooledList::Scope warm(Ecs::Storekeeper::StorekeeperPooledList::Spawn()); }
    // Counted after the warming list has gone back to the pool. If the step kept its own list when
    // the exception passes through, the count at the end would be one lower.
    const std::size_t pooled = Ecs::Storekeeper::StorekeeperPooledList::PooledCount();
    ThrowingManipulator throwing{world.manipulator};
    Ecs::Databases::StartingInventory starting{{world.asset}};
    CityRemoveStartingItemsStep step{throwing, world.contexts.storekeeper(), world.game, starting};
    // Enter is called directly, since the removal happens there and the exception has to reach
    // this check.
    EXPECT_THROW(step.Enter(), Platform::Exception);
    EXPECT_EQ(Ecs::Storekeeper::StorekeeperPooledList::PooledCount(), pooled);
}

TEST(CityRemoveStartingItems, WithoutAPlayerNothingIsRemoved) {
    Removal world;
    world.Starting(PlayerSet());
    world.FourContainers();
    // The contents are noted while everything is in place. The containers also have to be made
    // before the player is destroyed, because Container reads the player's id for the owner.
    const std::array<std::string, 4> before = world.Contents();
    world.player->Destroy();
    // The entity is gone after Destroy, so the pointer is cleared and not left pointing at it. The
    // containers still carry the old owner id, yet the step succeeds and removes nothing.
    world.player = nullptr;
    EXPECT_EQ(world.Run(), EPathProcessResult::Success);
    EXPECT_EQ(world.Contents(), before);
}

} // namespace
} // namespace Tests::TutorialCity::CityRemoveStartingItemsStepTest
