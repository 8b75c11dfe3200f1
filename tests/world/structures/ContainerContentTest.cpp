// What goes into structure containers: preset content for containers made after a first visit
// began, fixed content handed to a structure, shelves paired with their containers, and the room
// templates of the current preset.

#include "ContainerFixture.h"
#include "RunSystems.h"

#include "ecs/Contexts.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/core/LogSink.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "support/items/FakeItems.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/containers/ContainerEntityFactory.h"
#include "world/structures/containers/LocationContainerPresetProvider.h"

#include <gtest/gtest.h>

namespace StructuresTest {
namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureType;

// Both lookups return the same preset and the version is ignored, so what a test puts into the
// public pointer is what the fill system gets whichever way it asks.
class TestBuildingPresets final : public Ecs::Structures::ILocationBuilderPresetProvider {
public:
    std::shared_ptr<const Ecs::Structures::BuildingsPreset> FindBuildingPreset() override { return preset; }
    std::shared_ptr<const Ecs::Structures::BuildingsPreset> FindPresetByVersion(std::int32_t) override {
        return preset;
    }
    // Held as non-const although the lookups return it as const, so a test can go on filling it
    // after the fill system has been wired.
    std::shared_ptr<Ecs::Structures::BuildingsPreset> preset = std::make_shared<Ecs::Structures::BuildingsPreset>();
};

// The fixture base is constructed before the members, so its structures, presets, items and world
// already exist when the fill system is wired to them. No content is set here; each test adds its
// rows and ingredients, and decides when to call Build.
struct FirstRunFill : ::testing::Test, ContainerFixture {
    FirstRunFill() {
        // Both parts are given an empty value up front because the tests push straight through
        // Ingredients->, which needs a value to be there.
        buildings.preset->Buildings.emplace();
        buildings.preset->Ingredients.emplace();
    }

    // A container of the given cells owned by a structure of that name, as the builders make it.
    StorekeeperEntity& ContainerFor(const std::string& name, std::int32_t cells) {
        // Goes straight to the container factory instead of leaving a request, so the container
        // exists at once and the added system need not run before the fill.
        return factory.Create(Structure(name, EStructureType::Container), EContainerType::Shelf, cells, false);
    }

    // Gives one string per cell in cell order, "-" for an empty cell and otherwise the item id, an
    // "x" and the quantity, so two Bread read "Breadx2". The list's length therefore also checks
    // the cell count.
    static std::vector<std::string> Held(StorekeeperEntity& container) {
        std::vector<std::string> held;
        for (const auto& cell : *container.cells().Array)
            held.push_back(cell->IsEmpty() ? "-"
                                           : cell->Item().Target.Value() + "x" + std::to_string(cell->Quantity()));
        return held;
    }

    // Each rolled row draws its chance and its count.
    void Rolls(int rows) {
        // 0.5 lies below the chance of 1.0 used by the rows that should succeed. Those rows have
        // equal minimum and maximum counts, so the second draw cannot alter the quantity. Three
        // rows queue six values.
        for (int i = 0; i < rows * 2; ++i) random.PushFloat(0.5f);
    }

    // The presets and the random source are declared before the fill system because it is
    // constructed from them, and members are made in declaration order.
    TestBuildingPresets buildings;
    Support::Core::ScriptedRandom random;
    Ecs::Structures::FillBuildingContainerFirstRunSystem fill{{structures, buildings, presets, items, random},
                                                              world.storekeeper};
};

using Row = Plan::LocationContainersDatabase::Item;

// Three certain rows meet two cells: Bread takes the first, Water the second, and Rope finds none.
// The Plank ingredient for the same name must not get in either.
TEST_F(FirstRunFill, ARowRollingMoreThanTheCellsKeepsTheFirstAndThenFindsNoCellForTheIngredients) {
    presets.preset.Containers.push_back(
        {"Outdoor.Box",
         {Row{Zelk::Storekeeper::ItemId("Bread"), 2, 2, 1.0f}, Row{Zelk::Storekeeper::ItemId("Water"), 1, 1, 1.0f},
          Row{Zelk::Storekeeper::ItemId("Rope"), 3, 3, 1.0f}},
         {}});
    buildings.preset->Ingredients->push_back({"Outdoor.Box", {{Zelk::Storekeeper::ItemId("Plank"), 4}}});
    // Build comes before the container is made, since a container that the system meets before
    // Build is not filled later.
    fill.Build();
    StorekeeperEntity& box = ContainerFor("Outdoor.Box", 2);
    Rolls(3);
    React(fill);
    EXPECT_EQ(Held(box), (std::vector<std::string>{"Breadx2", "Waterx1"}));
    // The two items are the Bread and the Water. A third would mean that an entity had been
    // created for the Rope or the Plank and then left without a cell.
    EXPECT_EQ(world.items.count(), 2U) << "no item is made for a roll that finds no cell";
}

// No preset row carries this name, so the ingredients are used. No random values are queued: the
// quantities 4 and 9 go in as listed, one ingredient to a cell, and the third cell stays empty.
TEST_F(FirstRunFill, WithoutARowTheBasesIngredientsFillTheContainer) {
    buildings.preset->Ingredients->push_back(
        {"Outdoor.Crate", {{Zelk::Storekeeper::ItemId("Plank"), 4}, {Zelk::Storekeeper::ItemId("Nail"), 9}}});
    fill.Build();
    StorekeeperEntity& crate = ContainerFor("Outdoor.Crate", 3);
    React(fill);
    EXPECT_EQ(Held(crate), (std::vector<std::string>{"Plankx4", "Nailx9", "-"}));
}

TEST_F(FirstRunFill, ARowWithoutItemsAnswersForTheContainerAndARollOfNoneIsPassedOver) {
    presets.preset.Containers.push_back({"Outdoor.Empty", {}, {}});
    presets.preset.Containers.push_back({"Outdoor.Box", {Row{Zelk::Storekeeper::ItemId("Bread"), 1, 1, 0.25f}}, {}});
    buildings.preset->Ingredients->push_back({"Outdoor.Empty", {{Zelk::Storekeeper::ItemId("Plank"), 4}}});
    fill.Build();
    StorekeeperEntity& empty = ContainerFor("Outdoor.Empty", 1);
    StorekeeperEntity& box = ContainerFor("Outdoor.Box", 1);
    random.PushFloat(0.5f); // above the chance: nothing, and no count drawn
    React(fill);
    EXPECT_EQ(Held(empty), std::vector<std::string>{"-"});
    EXPECT_EQ(Held(box), std::vector<std::string>{"-"});
}

// The early container has a certain row, so only its timing can keep it empty. The late one has
// the same row and differs only in being made after Build.
TEST_F(FirstRunFill, AContainerMadeWhileTheSwitchIsOffIsDropped) {
    presets.preset.Containers.push_back({"Outdoor.Early", {Row{Zelk::Storekeeper::ItemId("Bread"), 1, 1, 1.0f}}, {}});
    presets.preset.Containers.push_back({"Outdoor.Late", {Row{Zelk::Storekeeper::ItemId("Bread"), 1, 1, 1.0f}}, {}});
    StorekeeperEntity& early = ContainerFor("Outdoor.Early", 1);
    // This pass takes in the early container while filling is off. The pass after Build then shows
    // that it was not kept for later; no rolls are queued for it.
    React(fill);
    fill.Build();
    React(fill);
    EXPECT_EQ(Held(early), std::vector<std::string>{"-"});
    StorekeeperEntity& late = ContainerFor("Outdoor.Late", 1);
    Rolls(1);
    React(fill);
    EXPECT_EQ(Held(late), std::vector<std::string>{"Breadx1"});
}

// Members follow their dependencies: the stack manipulator is built on the item kinds, and the
// filler on the manipulator.
struct FixedContent : ::testing::Test, ContainerFixture {
    Support::Items::CountingItemsDatabase kinds{{Support::Items::Kind("Tool.Spade", 1)}};
    Zelk::Storekeeper::StackManipulator stacks{{kinds, world.itemFactory, world.containers}};
    Ecs::Structures::ContentFillerSystem content{{world.storekeeper, stacks}, structures};
};

// Two spades are handed to a one-cell container, then one more once the cell is taken. One is left
// out each time, which accounts for the two warnings expected at the end.
TEST_F(FixedContent, HandedContentGoesInAndWhatDoesNotFitIsDroppedWithTheContainerStillChanged) {
    Platform::LogCapture capture;
    StructureEntity& spot = Request("Outdoor.Spade", EStructureType::Item, EContainerType::Loot, 1);
    spot.AddContent(std::make_shared<std::vector<Blueprints::Ingredient>>(std::vector<Blueprints::Ingredient>{
        {Zelk::Storekeeper::ItemId("Tool.Spade"), 1}, {Zelk::Storekeeper::ItemId("Tool.Spade"), 1}}));
    // The container comes first in the frame.
    React(added);
    React(content);
    StorekeeperEntity& container = *Named("Outdoor.Spade");
    EXPECT_EQ((*container.cells().Array)[0]->Item().Target.Value(), "Tool.Spade");
    // Cleared so that the flag checked below can only have been set by the second pass.
    container.isChanged(false);
    spot.ReplaceContent(std::make_shared<std::vector<Blueprints::Ingredient>>(
        std::vector<Blueprints::Ingredient>{{Zelk::Storekeeper::ItemId("Tool.Spade"), 1}}));
    React(content);
    // Nothing went in this time, since the quantity is still 1, yet the container is marked as
    // changed.
    EXPECT_TRUE(container.isChanged());
    EXPECT_EQ((*container.cells().Array)[0]->Quantity(), 1);
    // Each spade left out is said, with its structure.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Warning), 2u);
    // The count asserted above guarantees a last line to read. It comes from the second pass,
    // which had one spade and no room for it.
    EXPECT_NE(capture.Lines().back().text.find("\"Outdoor.Spade\" for 1 of \"Tool.Spade\""), std::string::npos)
        << capture.Lines().back().text;
}

// A shelf as the filler sees it.
class TestShelf final : public Platform::Engine::ABehaviour, public Ecs::Structures::IShelfBehaviour {
public:
    // The pairing test compares only the behaviour's address, so the other answers are minimal: no
    // reserved post is ever found, and reserving does nothing.
    std::int32_t Size() const override { return 3; }
    std::vector<Ecs::Structures::ShelfPostReserved>& Reserved() override { return _reserved; }
    Ecs::Structures::ShelfPostReserved* GetReservedByIndex(std::int32_t) override { return nullptr; }
    void Reserve(std::int32_t, Platform::Engine::SceneObject&) override {}

private:
    std::vector<Ecs::Structures::ShelfPostReserved> _reserved;
};

// The scene is created through the engine and the registration system refers to the shelf
// database, so both must be declared after what they use.
struct ShelfRegistration : ::testing::Test, ContainerFixture {
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("City");
    Ecs::Structures::ShelfFillerDatabase shelves;
    Ecs::Structures::RegisterShelfFillerSystem registration{{structures, shelves}, world.storekeeper};
};

// Both structures carry the very same shelf behaviour, so the crate's missing entry cannot come
// from a missing behaviour. What sets it apart is its request, for a Chest instead of a Shelf.
TEST_F(ShelfRegistration, AShelfsContainerIsPairedWithItsBehaviourAndOtherContainersAreNot) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Shelf");
    TestShelf& behaviour = object.AddBehaviour<TestShelf>();
    StructureEntity& shelf = Request("Outdoor.Shelf", EStructureType::Container, EContainerType::Shelf, 10);
    shelf.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(behaviour));
    StructureEntity& crate = Request("Outdoor.Crate", EStructureType::Container, EContainerType::Chest, 2);
    crate.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(behaviour));
    // The containers must be made first: the registration and the lookups below both depend on the
    // container id that the structure receives here.
    React(added);
    React(registration);
    EXPECT_EQ(shelves.Find(shelf.container().Id), &behaviour);
    EXPECT_EQ(shelves.Find(crate.container().Id), nullptr);
}

// The template is found in two steps. The dotted name walks the nested entries Bar, Ground and
// Hall, then the preset of the player's current location picks among the templates listed there.
TEST(RoomTemplates, APresetEntryGivesItsTemplateAndNoEntryNone) {
    ::Contexts project;
    ::Shared::MapContextProvider maps{project};
    ::Shared::SharedContextProvider shared{project.shared()};
    ::Shared::RaidContextProvider raids{project};
    Ecs::Structures::LocationContainerPresetProvider provider{maps, shared, raids};
    EXPECT_EQ(provider.GetPrefab("Bar.Ground.Hall"), nullptr) << "before the plan's database";

    auto database = std::make_shared<Ecs::Structures::PlanDatabaseAsset>();
    auto hall = std::make_shared<const Ecs::Structures::PlanTemplate>(Ecs::Structures::PlanTemplate{"Hall", {}});
    database->Buildings.push_back({"Bar", {{"Ground", {{"Hall", {{"City.Night", hall}}}}}}});
    provider.SetDatabase(database);
    SharedEntity& player = *project.shared().CreateEntity();
    player.isPlayer(true);
    // The location id has the same text as the map entity's name below, which is how the player's
    // location leads to that entity's preset.
    player.AddCurrentLocation(Plan::LocationId(std::string("Location.City")));
    MapEntity& city = *project.map().CreateEntity();
    city.AddName("Location.City");
    city.AddPreset("City.Regular");
    EXPECT_EQ(provider.GetPrefab("Bar.Ground.Hall"), nullptr) << "no entry for this preset";
    // Only the preset changes between the two lookups, so the provider has to read it on each
    // request; a remembered answer would still be null.
    city.ReplacePreset("City.Night");
    EXPECT_EQ(provider.GetPrefab("Bar.Ground.Hall"), hall.get());
    EXPECT_EQ(provider.GetPrefab("Bar.Ground.Loft"), nullptr);
}

} // namespace
} // namespace StructuresTest
