/*
 * Binds the storekeeper classes into one container by hand and drives them through their
 * interfaces. The first test resolves an id generator, builds a two-cell bag, puts a stack, drops
 * a cell and blocks the bag, so that the resolved services have to work on the same databases. The
 * second test checks that the installers leave the container without bindings and that declaring
 * the inventory signals declares no select signal.
 */
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/DropItemToEarthHandler.h"
#include "items/storekeeper/InventoryInstallers.h"
#include "items/storekeeper/InventorySignals.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/di/Container.h"
#include "support/items/FakeItems.h"

#include <gtest/gtest.h>

namespace BindingsTest {
namespace {

using namespace Zelk::Storekeeper;
namespace Di = Platform::Di;

// The library as a scene binds it, with the test's item table and factory in the game's place.
TEST(InventoryBindings, TheLibraryWiresUpInAContainer) {
    Support::Items::CountingItemsDatabase items({Support::Items::Kind("Stone", 10)});
    Support::Items::CountingItemsFactory factory;
    // The container is declared after the instances bound into it, so it is destroyed before them.
    Di::Container container("Scene");
    container.BindInstance(items);
    container.BindInstance(factory);
    container.Bind<ItemInstanceIdGenerator>();
    container.Bind<ContainerIdGenerator>();
    container.Bind<CellIdGenerator>();
    container.Bind<CellsDatabase>();
    container.Bind<CellFiltersSelect>();
    container.Bind<CellFiltersPut>();
    container.Bind<ContainerFilterBlocked>();
    container.Bind<ContainerManipulator>();
    container.Bind<CellsManipulator>();
    container.Bind<StackManipulator>();
    container.Bind<StackCellsManipulator>();
    container.Bind<ContainersDatabase>();
    container.Bind<CellsFactory>();
    container.Bind<DefaultDropItemToEarthHandler>();
    container.Build();

    // The id comes first because the bag and both of its cells are built with it.
    const ContainerId id = container.Resolve<Zelk::IdGenerator::IIdGenerator<ContainerId>>().Next();
    ICellsFactory& cellsFactory = container.Resolve<ICellsFactory>();
    auto bag = std::make_shared<Container>(id, CellList{cellsFactory.Create(id, 0), cellsFactory.Create(id, 1)});
    container.Resolve<IContainersDatabase>().Add(bag);

    // A stack holds 10, so 14 stones fill the first cell and leave 4 in the second.
    EXPECT_TRUE(container.Resolve<IStackManipulator>().Put(id, ItemId("Stone"), 14));
    EXPECT_EQ(Support::Items::Describe(bag->Cells()), "Stone:10 Stone:4");
    container.Resolve<IDropItemToEarthHandler>().Drop(bag->Cells()[1]->Id(), true);
    EXPECT_EQ(Support::Items::Describe(bag->Cells()), "Stone:10 _");

    // The id is registered on the filter resolved by its own type, and the put filters then report
    // the block, so both have to reach the same registrations.
    container.Resolve<ContainerFilterBlocked>().Register(id);
    EXPECT_TRUE(container.Resolve<CellFiltersPut>().IsBlocked(*bag->Cells()[0], *bag->Cells()[1]))
        << "the blocking filter is one of the put filters";
}

TEST(InventoryBindings, TheLibrarysInstallersAndSignalDeclarationAddNothing) {
    Di::Container container("Scene");
    InventoryInstaller inventory;
    ItemsDatabaseInstaller databases;
    container.Install(inventory);
    container.Install(databases);
    EXPECT_EQ(container.BindingCount(), 0u);

    InventorySignalBus::DeclareInventory(container.Bus());
    EXPECT_FALSE(container.Bus().IsDeclared<OnSelectSignal>());
    const OnDropSignal drop{{1.0f, 2.0f}, std::nullopt, CellId(4)};
    EXPECT_FALSE(drop.DestinationCellId.has_value());
}

} // namespace

} // namespace BindingsTest
