// A structure's container request becomes the container its kind asks for, named as it is saved and
// filled; the put filters guard protected containers; destroyed containers are torn down.

#include "ContainerFixture.h"
#include "RunSystems.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/ICell.h"
#include "platform/ecs/EntityIndex.h"
#include "world/structures/containers/ContainerEntityFactory.h"
#include "world/structures/containers/ContainerFilters.h"

#include <gtest/gtest.h>

namespace StructuresTest {
namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureType;
using Stations::EStationType;
using Ui::Organizers::EContainerCellType;

// One row of the table that drives the parameterised test. The make function prepares whatever
// settings or preset rows the kind needs and returns the structure carrying the request. The test
// then lets the reacting system answer it and compares the text describing the result with
// expected. Since make is a plain function pointer, the lambdas in the table must stay captureless
// and reach everything through the fixture they are given.
struct BuilderCase {
    const char* what;
    StructureEntity& (*make)(ContainerFixture&);
    std::string expected;
};

// Five plus three plain cells and two Coins cells. An ordinary chest opens the 8 plain ones and
// keeps Coins:2 as a setting, while the VIP chest opens all 10. The table and the VIP test both
// rely on these sums, so changing a number here means changing both expectations.
void ChestSettings(ContainerFixture& f) {
    f.settings.Add("Station.Chest",
                   {{EContainerCellType::Cell, 5}, {EContainerCellType::Cell, 3}, {EContainerCellType::Coins, 2}});
}

// In an expected text each container reads as name, type and cell count, with open cells before
// the pool size where the two differ, and the kept settings in brackets. Semicolons separate
// several containers of one structure, and the name after the arrow is the container the structure
// links to.
const BuilderCase BuilderCases[] = {
    {"a station chest lays out its plain cells and keeps the rest as settings",
     [](ContainerFixture& f) -> StructureEntity& {
         // The two Cell rows are added together, 5 + 3 = 8, and the Coins row does not count
         // towards the open cells. The size passed with the station is 0, so the 8 can only come
         // from these settings.
         f.settings.Add("Station.Box",
                        {{EContainerCellType::Cell, 5}, {EContainerCellType::Cell, 3}, {EContainerCellType::Coins, 2}});
         return f.Station("Outdoor.Box", EStationType::Container, "Station.Box", 0);
     },
     "Outdoor.Box#Container Chest 8/50 [Coins:2] -> Outdoor.Box#Container"},
    {"the player's chest keeps its locked cells without the VIP purchase",
     [](ContainerFixture& f) -> StructureEntity& {
         ChestSettings(f);
         return f.Station("Outdoor.Chest", EStationType::Container, "Station.Chest", 0);
     },
     "Outdoor.Chest#Container Chest 8/50 [Coins:2] -> Outdoor.Chest#Container"},
    {"an unknown station id gets no cells",
     [](ContainerFixture& f) -> StructureEntity& {
         // No settings are added for this id, so no cell is open, yet the container is still built
         // with its pool of 50 and linked.
         return f.Station("Outdoor.Odd", EStationType::Container, "Station.Unknown", 0);
     },
     "Outdoor.Odd#Container Chest 0/50 [] -> Outdoor.Odd#Container"},
    {"an NPC gets its main container and one container per gear slot",
     [](ContainerFixture& f) -> StructureEntity& {
         // The 6 requested cells go to the main container only. Each gear container has one cell
         // and takes the owner's name with the slot after a hash sign, and the structure's link
         // stays on the main one.
         return f.Request("Outdoor.Trader", EStructureType::Npc, EContainerType::Chest, 6);
     },
     "Outdoor.Trader Chest 6; Outdoor.Trader#Fists Fists 1; Outdoor.Trader#MeleeWeapon MeleeWeapon 1; "
     "Outdoor.Trader#RangedWeapon RangedWeapon 1 -> Outdoor.Trader"},
    {"a vehicle gets five cells whatever it asked",
     [](ContainerFixture& f) -> StructureEntity& {
         // The request for 10 cells is there to differ from the fixed 5, so a builder that passed
         // the requested size through would fail the case.
         return f.Station("Outdoor.Truck", EStationType::Vehicle, "Station.Truck", 10);
     },
     "Outdoor.Truck Station 5 -> Outdoor.Truck"},
    {"a lootbox station gets an empty station container",
     [](ContainerFixture& f) -> StructureEntity& {
         return f.Station("Outdoor.Crate", EStationType::Lootbox, "Station.Crate", 4);
     },
     "Outdoor.Crate Station 0 -> Outdoor.Crate"},
    {"an item gets one loot cell whatever it asked",
     [](ContainerFixture& f) -> StructureEntity& {
         return f.Request("Outdoor.Can", EStructureType::Item, EContainerType::Chest, 9);
     },
     "Outdoor.Can Loot 1 -> Outdoor.Can"},
    {"a loot pile gets one enemy-loot cell",
     [](ContainerFixture& f) -> StructureEntity& {
         return f.Request("Outdoor.Pile", EStructureType::Loot, EContainerType::Chest, 9);
     },
     "Outdoor.Pile EnemyLoot 1 -> Outdoor.Pile"},
    {"a resource gets one resource cell",
     [](ContainerFixture& f) -> StructureEntity& {
         return f.Request("Outdoor.Tree", EStructureType::Resource, EContainerType::Chest, 9);
     },
     "Outdoor.Tree Resource 1 -> Outdoor.Tree"},
    {"a stash keeps its size but not its type",
     [](ContainerFixture& f) -> StructureEntity& {
         // The request asks for a Chest of 3. The size survives, but the structure's kind decides
         // the type, which becomes Stash.
         return f.Request("Outdoor.Stash", EStructureType::StashSlots, EContainerType::Chest, 3);
     },
     "Outdoor.Stash Stash 3 -> Outdoor.Stash"},
    {"a shelf without preset slots gets only its main container",
     [](ContainerFixture& f) -> StructureEntity& {
         // The preset row exists but its slot list is empty. With the advertise type set as in the
         // next case, the slots are the only difference between the two, so they alone decide
         // whether the second container appears.
         f.presets.preset.Containers.push_back({"Outdoor.Shelf", {}, {}});
         StructureEntity& shelf = f.Request("Outdoor.Shelf", EStructureType::Container, EContainerType::Shelf, 10);
         shelf.AddAdvertiseType(Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
         return shelf;
     },
     "Outdoor.Shelf Shelf 10 -> Outdoor.Shelf"},
    {"a shelf with preset slots also gets its additional loot",
     [](ContainerFixture& f) -> StructureEntity& {
         // Two loot boxes still give an Advertise container of 5 cells, so its size does not
         // follow the number of slots. The shelf's own link remains on the main container.
         f.presets.preset.Containers.push_back(
             {"Outdoor.Shelf", {}, {{Ecs::Lootbox::LootBoxId("Box.A")}, {Ecs::Lootbox::LootBoxId("Box.B")}}});
         StructureEntity& shelf = f.Request("Outdoor.Shelf", EStructureType::Container, EContainerType::Shelf, 10);
         shelf.AddAdvertiseType(Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
         return shelf;
     },
     "Outdoor.Shelf Shelf 10; Outdoor.Shelf.Advertise Advertise 5 -> Outdoor.Shelf"},
    {"a corpse of type None is a trigger, which no builder takes",
     [](ContainerFixture& f) -> StructureEntity& {
         // Nothing is built even though the request names a container type and five cells, so the
         // description is that of the request still standing.
         return f.Request("Outdoor.Body", EStructureType::Trigger, EContainerType::Corpse, 5);
     },
     "request"},
};

// GoogleTest constructs a new fixture object for each parameter, so the settings and presets one
// case adds to its fixture are not there for the next.
class StructureContainerBuilders : public ::testing::TestWithParam<BuilderCase>, public ContainerFixture {};

// The order matters: make must have put its settings and preset rows in place before the system
// reacts, because the container is built from them during that reaction.
TEST_P(StructureContainerBuilders, BuildTheContainerOfTheKind) {
    StructureEntity& structure = GetParam().make(*this);
    React(added);
    EXPECT_EQ(Describe(structure), GetParam().expected);
}

// Without a name generator the cases are numbered by their position in the table, so inserting one
// in the middle renumbers those after it. Test filters that pick a case by number are affected.
INSTANTIATE_TEST_SUITE_P(Kinds, StructureContainerBuilders, ::testing::ValuesIn(BuilderCases));

struct Containers : ::testing::Test, ContainerFixture {};

// The boxes are listed as B then A, so a builder that sorted them would fail. The shelf reaches
// this container through its separate advertise link, and the blocked flag set before the reaction
// must arrive on the main container.
TEST_F(Containers, TheShelfsAdditionalLootListsTheRowsLootBoxesInOrder) {
    presets.preset.Containers.push_back(
        {"Outdoor.Shelf", {}, {{Ecs::Lootbox::LootBoxId("Box.B")}, {Ecs::Lootbox::LootBoxId("Box.A")}}});
    StructureEntity& shelf = Request("Outdoor.Shelf", EStructureType::Container, EContainerType::Shelf, 10);
    shelf.AddAdvertiseType(Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
    shelf.isContainerBlocked(true);
    React(added);
    StorekeeperEntity& advertise = *Named("Outdoor.Shelf.Advertise");
    EXPECT_EQ(shelf.advertiseContainer().Id, advertise.container().Id);
    ASSERT_EQ(advertise.slots().List->size(), 2U);
    EXPECT_EQ((*advertise.slots().List)[0].Value(), "Box.B");
    EXPECT_EQ((*advertise.slots().List)[1].Value(), "Box.A");
    EXPECT_EQ(advertise.advertiseType().Value, Ecs::Storekeeper::EAdvertiseType::AdditionalLoot);
    EXPECT_EQ(advertise.advertiseWatched().Amount, 0);
    EXPECT_TRUE(Named("Outdoor.Shelf")->isContainerBlocked());
    EXPECT_TRUE(advertise.isChanged());
}

// The purchase flag has to be set before the reaction, as the upgrade happens while the chest is
// built. The new size is 5 + 3 + 2 = 10: the two Coins cells open with the rest, which is why no
// cell settings remain. The structure's stage then records the upgrade.
TEST_F(Containers, TheBoughtVipChestOpensEveryCellOnceAndStaysOpen) {
    ChestSettings(*this);
    sharedContext.isChestVip(true);
    StructureEntity& chest = Station("Outdoor.Chest", EStationType::Container, "Station.Chest", 0);
    React(added);
    StorekeeperEntity& container = *Named("Outdoor.Chest#Container");
    EXPECT_TRUE(container.isSharedContainer());
    EXPECT_TRUE(container.isDynamic());
    EXPECT_EQ(container.advertiseType().Value, Ecs::Storekeeper::EAdvertiseType::Chest);
    EXPECT_EQ(container.resize().NewSize, 10);
    EXPECT_TRUE(container.cellSettings().List->empty());
    EXPECT_EQ(chest.stage().Value, Ecs::Structures::EStructureStage::Vip);

    // Built again as a VIP chest with nothing locked left, it is not upgraded twice.
    settings.Remove("Station.Chest");
    // The same station id now has plain cells only, so there is nothing left to open. The stage is
    // put on the second chest by hand, standing for an upgrade already made, and the absence of a
    // resize shows that it is respected.
    settings.Add("Station.Chest", {{EContainerCellType::Cell, 4}});
    StructureEntity& again = Station("Outdoor.Chest2", EStationType::Container, "Station.Chest", 0);
    again.AddStage(Ecs::Structures::EStructureStage::Vip);
    React(added);
    EXPECT_FALSE(Named("Outdoor.Chest2#Container")->hasResize());
}

// A station standing as a piece of the base gets its chest's stored entry back; the same station of
// the plan, with no piece of its name, is left to the location's load.
TEST_F(Containers, AStationChestOfTheBaseIsRestoredFromTheLocationsRecord) {
    // Three stations separate the two conditions for a restore. The workbench has both a building
    // piece and a stored entry, the shed has an entry but no piece, and the third has a piece but
    // no entry. Only the first may receive the nails.
    settings.Add("Station.Box", {{EContainerCellType::Cell, 3}});
    Saves::ContainerSave stored;
    stored.CellsCount = 3;
    Saves::ItemSaveEntry nails;
    nails.Id = Zelk::Storekeeper::ItemId("Nails");
    nails.Quantity = 7;
    nails.Cell = 1;
    stored.Items.push_back(nails);
    location.save.emplace();
    location.save->Containers.Set("Outdoor.Workbench#Container", stored);
    location.save->Containers.Set("Outdoor.Shed#Container", stored);
    // Pieces are matched to stations by name. Whether the piece is created before or after its
    // station makes no difference here, as long as both exist when the system reacts.
    buildings.CreateEntity()->AddName("Outdoor.Workbench");

    Station("Outdoor.Workbench", EStationType::Container, "Station.Box", 0);
    Station("Outdoor.Shed", EStationType::Container, "Station.Box", 0);
    Station("Outdoor.Empty", EStationType::Container, "Station.Box", 0);
    buildings.CreateEntity()->AddName("Outdoor.Empty");
    React(added);
    const auto& restored = *Named("Outdoor.Workbench#Container")->cellsPool().Array;
    EXPECT_EQ(restored[1]->Item().Target.Value(), "Nails");
    EXPECT_EQ(restored[1]->Quantity(), 7);
    EXPECT_TRUE(Named("Outdoor.Workbench#Container")->isChanged());
    for (const char* untouched : {"Outdoor.Shed#Container", "Outdoor.Empty#Container"}) {
        SCOPED_TRACE(untouched);
        for (const auto& cell : *Named(untouched)->cellsPool().Array) EXPECT_TRUE(cell->IsEmpty());
    }

    // Without a record nothing is restored.
    location.save.reset();
    // This station does have its piece, so a missing piece cannot be the reason its cells stay
    // empty.
    buildings.CreateEntity()->AddName("Outdoor.Bench");
    Station("Outdoor.Bench", EStationType::Container, "Station.Box", 0);
    React(added);
    for (const auto& cell : *Named("Outdoor.Bench#Container")->cellsPool().Array) EXPECT_TRUE(cell->IsEmpty());
}

TEST_F(Containers, AChestWithoutSettingsIsLoggedByTheTable) {
    Station("Outdoor.Odd", EStationType::Container, "Station.Unknown", 0);
    React(added);
    bool logged = false;
    for (const auto& line : logs.Lines()) logged = logged || line.text.find("Station.Unknown") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The pool holds 50 cells, numbered 0 to 49, of which 2 are visible. Cell 3 is therefore hidden
// but valid, and cell 50 is the first one outside.
TEST_F(Containers, TheBootIsFilledFromTheMotorcycleAndPassesOverAnEntryOutsideThePool) {
    settings.Add("Station.Motorcycle", {{EContainerCellType::Cell, 2}, {EContainerCellType::Ads, 1}});
    SharedEntity& bike = *sharedContext.CreateEntity();
    bike.AddMotorcycle(true);
    Saves::ItemSaveEntry wheel;
    wheel.Id = Zelk::Storekeeper::ItemId("Wheel");
    wheel.Quantity = 2;
    wheel.Cell = 3; // a cell of the pool, beyond the visible ones
    Saves::ItemSaveEntry lost = wheel;
    lost.Id = Zelk::Storekeeper::ItemId("Lost");
    lost.Cell = 50;
    Saves::ItemSaveEntry oil = wheel;
    oil.Id = Zelk::Storekeeper::ItemId("Oil");
    oil.Cell = 0;
    // The invalid entry stands between two valid ones on purpose: finding the oil in cell 0
    // afterwards shows that the fill goes on past the bad entry instead of stopping there.
    bike.AddInventory(std::vector<Saves::ItemSaveEntry>{wheel, lost, oil});
    StructureEntity& motorcycle = Station("Outdoor.Bike", EStationType::Motorcycle, "Station.Motorcycle", 0);
    React(added);
    EXPECT_EQ(Describe(motorcycle), "Outdoor.Bike#Container Motorcycle 2/50 [Ads:1] -> Outdoor.Bike#Container");
    StorekeeperEntity& boot = *Named("Outdoor.Bike#Container");
    const auto& pool = *boot.cellsPool().Array;
    EXPECT_EQ(pool[3]->Item().Target.Value(), "Wheel");
    EXPECT_EQ(pool[3]->Quantity(), 2);
    EXPECT_EQ(pool[0]->Item().Target.Value(), "Oil");
    EXPECT_TRUE(boot.isChanged());
    bool named = false;
    // Both the item's id and its cell must appear in the same log line, so two unrelated messages
    // cannot satisfy the check together.
    for (const auto& line : logs.Lines())
        named =
            named || (line.text.find("Lost") != std::string::npos && line.text.find("cell 50") != std::string::npos);
    EXPECT_TRUE(named);
}

// The link always points at the container created last for the structure: first the chest, then
// the one named Other. The overload that takes only the owner's id has no structure to write to,
// so the link still points at Other after the third call.
TEST_F(Containers, TheFactoryNamesContainersAndReplacesTheOwnersLinkEveryTime) {
    StructureEntity& owner = Structure("Outdoor.Box", EStructureType::Container);
    StorekeeperEntity& first = factory.Create(owner, EContainerType::Chest, 2, true);
    EXPECT_EQ(first.name().Value, "Outdoor.Box");
    EXPECT_EQ(first.owner().Id, owner.id().Value);
    EXPECT_EQ(first.cells().Array->size(), 2U);
    EXPECT_EQ(first.cellsPool().Array->size(), 2U);
    EXPECT_EQ(owner.container().Id, first.container().Id);
    StorekeeperEntity& second = factory.Create(owner, EContainerType::Loot, "Other", 1, 1, false);
    EXPECT_EQ(owner.container().Id, second.container().Id);
    // Without a structure nothing is linked.
    StorekeeperEntity& loose = factory.Create(owner.id().Value, EContainerType::Loot, "Loose", 1, 1, false);
    EXPECT_EQ(owner.container().Id, second.container().Id);
    EXPECT_TRUE(loose.isChanged());
}

// Cells of two containers; the build filter's mask names "Plank" for the protected one's cell 0.
struct ContainerFilters : ::testing::Test, ContainerFixture {
    // The constructor body runs after the member initialisers, so both containers already exist
    // when their masks are added. The world they come from belongs to a base class and is built
    // earlier still.
    ContainerFilters() {
        source.AddCellsMask(std::make_shared<std::vector<Blueprints::Ingredient>>());
        target.AddCellsMask(std::make_shared<std::vector<Blueprints::Ingredient>>(
            std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Plank"), 1}}));
    }
    // The index is not checked here. Both containers are created with two cells, so only 0 and 1
    // are valid.
    Zelk::Storekeeper::ICell& Cell(StorekeeperEntity& container, std::size_t index) {
        return *(*container.cells().Array)[index];
    }
    StorekeeperEntity& source = *world.factory.Create(2, EContainerType::Station);
    StorekeeperEntity& target = *world.factory.Create(2, EContainerType::Station);
    Ecs::Structures::StationBuildContainerFilter build{world.storekeeper};
    Ecs::Structures::StationResultContainerFilter result;
};

// The plank's move into cell 0 is allowed while only the target is registered and blocked once the
// source is too, so the second registration alone causes the change. After the clear, the stone
// may enter cell 0, a move refused earlier, which shows that the target's registration is gone as
// well.
TEST_F(ContainerFilters, TheBuildFilterGuardsItsContainersByTheirMask) {
    world.Put(source, 0, "Plank", 1);
    world.Put(source, 1, "Stone", 1);
    EXPECT_FALSE(build.IsBlocked(Cell(source, 0), Cell(target, 1))) << "nothing protected";
    build.Register(target.container().Id);
    EXPECT_FALSE(build.IsBlocked(Cell(source, 0), Cell(target, 0))) << "the mask's item";
    EXPECT_TRUE(build.IsBlocked(Cell(source, 1), Cell(target, 0))) << "another item";
    EXPECT_TRUE(build.IsBlocked(Cell(source, 0), Cell(target, 1))) << "a cell past the mask";
    build.Register(source.container().Id);
    EXPECT_TRUE(build.IsBlocked(Cell(source, 0), Cell(target, 0))) << "leaving a protected container";
    build.Clear();
    EXPECT_FALSE(build.IsBlocked(Cell(source, 1), Cell(target, 0)));
}

// Registrations are counted, not kept as a set: after two registrations and one removal the
// container is still protected, and the second removal frees it. Code that registers a container
// must therefore unregister it as many times.
TEST_F(ContainerFilters, UnregisterTakesOneOccurrence) {
    result.Register(target.container().Id);
    result.Register(target.container().Id);
    result.Unregister(target.container().Id);
    EXPECT_TRUE(result.IsBlocked(Cell(source, 0), Cell(target, 0)));
    result.Unregister(target.container().Id);
    EXPECT_FALSE(result.IsBlocked(Cell(source, 0), Cell(target, 0)));
    EXPECT_FALSE(result.IsBlocked(Cell(target, 0), Cell(source, 0)));
}

// The count drops by 4 because an NPC owns its main container and three gear containers. The id is
// read while the link still exists, and the count is compared with its earlier value because the
// fixture's own two containers stay in the same context.
TEST_F(ContainerFilters, ATornDownContainerLeavesNoEntityAndNoStoreEntry) {
    Ecs::Structures::ContainersDestroyedSystem destroyed{{world.containers}, world.storekeeper};
    StructureEntity& npc = Request("Outdoor.Trader", EStructureType::Npc, EContainerType::Chest, 2);
    React(added);
    const auto id = npc.container().Id;
    (void)world.containers.Get(id); // cached in the store
    const std::size_t before = world.storekeeper.count();
    // Every container of the owner is flagged, not just the linked one; the gear containers can be
    // reached only through the owner index, as the structure's link names the main container.
    for (StorekeeperEntity* container : GetEntitiesWithOwner(world.storekeeper, npc.id().Value))
        container->isDestroyed(true);
    React(destroyed);
    EXPECT_EQ(world.storekeeper.count(), before - 4);
    EXPECT_EQ(GetEntityWithContainer(world.storekeeper, id), nullptr);
    EXPECT_THROW((void)world.containers.Get(id), Platform::Exception);
}

} // namespace
} // namespace StructuresTest
