// A station taken out of the base keeps its state under "Building.RemovedStructures", newest
// first; whatever structure a removed piece stood for is destroyed; a record that cannot be read
// is kept aside rather than overwritten.

#include "BuildingWorld.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "support/persistence/MemoryDataService.h"
#include "world/building/views/BuildingStructureSaveSystems.h"
#include "world/building/views/RemoveStructureBuildingCommand.h"

#include <gtest/gtest.h>

#include <string>

namespace BuildingRemovalTest {
namespace {

using namespace Ecs::Building;
using Ecs::Structures::EStructureType;
using Platform::Vector3;
using Support::Building::BuildingWorld;

// Exercises the removal of building pieces that stand for a structure, and the saved state that
// outlives them. Structures live in their own context, pieces in the building world, and the two
// are joined by an instance id. The command follows that id, destroys the structure and, for a
// station, writes its state to the in-memory data service, from which the load system later gives
// it to a new station. The default positions of buildings go through the same data service.
struct Removal : ::testing::Test, BuildingWorld {
    Removal() { structure.InitializeEntityIndices(); }
    ~Removal() override { structure.DestroyAllEntities(); }

    StructureEntity& Structure(std::int32_t id, EStructureType type, double signal) {
        StructureEntity& made = *structure.CreateEntity();
        made.AddId(InstanceId(id));
        made.AddName("Outdoor.Piece" + std::to_string(id));
        made.AddStructure(type);
        made.AddSignal(signal);
        return made;
    }

    // The target is stored as a bare id, so a piece can point at a structure that does not exist;
    // the test with id 99 relies on this.
    BuildingEntity& Piece(const char* id, std::int32_t target) {
        BuildingEntity& piece = factory.Create(BuildingId(id), Vector3{}, 0.0f);
        piece.AddStructureTarget(InstanceId(target));
        return piece;
    }

    // The command is built from structure and data, so both must stay declared above it: members
    // are initialised in declaration order.
    StructureContext structure;
    Support::Persistence::MemoryDataService data;
    RemoveStructureBuildingCommand command{{structure, data}};
};

TEST_F(Removal, TheSameStationTwiceLeavesTwoEntriesNewestFirst) {
    StructureEntity& first = Structure(10, EStructureType::Station, 0.25);
    StructureEntity& second = Structure(11, EStructureType::Station, 0.75);
    // Both pieces are created before either is removed. Station 10 goes first and 11 second, so
    // the later signal, 0.75, must end up at index 0 and 0.25 at index 1.
    for (auto [piece, made] : {std::pair{&Piece("Forge", 10), &first}, std::pair{&Piece("Forge", 11), &second}}) {
        ASSERT_TRUE(command.Accepts(*piece));
        command.Remove(*piece);
        EXPECT_TRUE(made->isDestroyed());
    }
    const Saves::BuildingStructuresSave stored = ReadRemovedStructures(data);
    ASSERT_EQ(stored.List.size(), 2u);
    EXPECT_EQ(stored.List[0].Id, BuildingId("Forge"));
    EXPECT_DOUBLE_EQ(stored.List[0].Structure.Signal, 0.75);
    EXPECT_DOUBLE_EQ(stored.List[1].Structure.Signal, 0.25);
    EXPECT_EQ(data.saves, 2); // written at once each time
}

TEST_F(Removal, ADoorTargetRecordsNothingAndIsDestroyed) {
    // Whether a state is recorded depends on the structure's type: the door is destroyed like a
    // station, but the save key is never written.
    StructureEntity& door = Structure(12, EStructureType::Door, 1.0);
    command.Remove(Piece("Door", 12));
    EXPECT_TRUE(door.isDestroyed());
    EXPECT_FALSE(data.Has(RemoveStructureBuildingCommand::SaveKey));
    // A piece of the same id without a structure target is not accepted by the command.
    EXPECT_FALSE(command.Accepts(factory.Create(BuildingId("Door"), Vector3{}, 0.0f)));
}

TEST_F(Removal, AGoneStructureIsAnErrorNamingThePiece) {
    Platform::LogCapture log;
    // No structure has id 99, so the lookup fails; the piece's name must appear in the logged
    // error and no record may be written.
    BuildingEntity& piece = Piece("Forge", 99);
    command.Remove(piece);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find(piece.name().Value), std::string::npos);
    EXPECT_FALSE(data.Has(RemoveStructureBuildingCommand::SaveKey));
}

TEST_F(Removal, AnUnreadableRecordIsKeptAsideAndReadAsEmpty) {
    Platform::LogCapture log;
    // The text is cut off and List holds a number, so it cannot be read as a record.
    data.SetString(RemoveStructureBuildingCommand::SaveKey, "{\"List\": 7");
    Structure(13, EStructureType::Station, 0.5);
    command.Remove(Piece("Forge", 13));
    EXPECT_EQ(data.GetString(std::string(RemoveStructureBuildingCommand::SaveKey) + ".bak"), "{\"List\": 7");
    // The unreadable text counts as an empty list, so the new record holds just the piece removed
    // above.
    EXPECT_EQ(ReadRemovedStructures(data).List.size(), 1u);
    EXPECT_GE(log.Count(Platform::ELogLevel::Error), 1u);

    // A second bad read does not replace the first backup.
    data.SetString(RemoveStructureBuildingCommand::SaveKey, "broken again");
    EXPECT_TRUE(ReadRemovedStructures(data).List.empty());
    EXPECT_EQ(data.GetString(std::string(RemoveStructureBuildingCommand::SaveKey) + ".bak"), "{\"List\": 7");
}

} // namespace

namespace {

TEST_F(Removal, AStationPlacedAgainTakesBackTheNewestStateOfItsId) {
    Structure(20, EStructureType::Station, 0.25);
    Structure(21, EStructureType::Station, 0.75);
    command.Remove(Piece("Forge", 20));
    // After this the record holds 0.75 from station 21, then 0.25 from station 20, both under the
    // id Forge.
    command.Remove(Piece("Forge", 21));

    BuildingStructureLoadSystem loads{{structure, building, data}};
    // The new station's structure, named like its piece; it becomes persistent with its view.
    BuildingEntity& placed = factory.Create(BuildingId("Forge"), Vector3{}, 0.0f);
    StructureEntity& station = *structure.CreateEntity();
    station.AddId(InstanceId(30));
    // The station shares both name and behaviour with the placed piece, which ties the two
    // together for the load.
    station.AddName(placed.name().Value);
    station.AddStructure(EStructureType::Station);
    station.AddBehaviour(placed.behaviour().Component);
    station.isPersistent(true);
    loads.Execute();
    EXPECT_DOUBLE_EQ(station.signal().Value, 0.75);
    // A restored state is taken out of the record, so another Forge placed later would get 0.25
    // and not 0.75 a second time.
    const Saves::BuildingStructuresSave left = ReadRemovedStructures(data);
    ASSERT_EQ(left.List.size(), 1u);
    EXPECT_DOUBLE_EQ(left.List[0].Structure.Signal, 0.25);
}

TEST_F(Removal, DefaultPlacesAreReadAtStartAndWrittenAtOnce) {
    BuildingsDefaultPositionLoadSystem load{{building, data}};
    BuildingsDefaultPositionSaveSystem save{{building, data}};
    load.Initialize();
    ASSERT_TRUE(building.hasBuildingsDefaultPosition());
    EXPECT_TRUE(building.buildingsDefaultPosition().List.empty());
    // This save runs before the count is taken, so a write caused by loading the empty list cannot
    // be mistaken for the one expected after the change.
    save.Execute();
    const int before = data.saves;

    auto element = std::make_shared<BuildingPositionElement>();
    element->Id = BuildingId("Forge");
    element->Position = Vector3{3.0f, 0.0f, 4.0f};
    element->Angle = 90.0f;
    building.ReplaceBuildingsDefaultPosition({element});
    save.Execute();
    EXPECT_EQ(data.saves, before + 1);

    // A second world over the same data service plays the part of a restart: only what was written
    // to data can reach it.
    BuildingWorld restarted;
    BuildingsDefaultPositionLoadSystem again{{restarted.building, data}};
    again.Initialize();
    ASSERT_EQ(restarted.building.buildingsDefaultPosition().List.size(), 1u);
    EXPECT_EQ(restarted.building.buildingsDefaultPosition().List[0]->Position, (Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_FLOAT_EQ(restarted.building.buildingsDefaultPosition().List[0]->Angle, 90.0f);

    // The previous positions are set up from the building context alone, without the data service,
    // so they start empty even though default positions were saved.
    BuildingsPreviousPositionLoadSystem previous{{restarted.building}};
    previous.Initialize();
    EXPECT_EQ(restarted.building.buildingsPreviousPosition().Positions.Count(), 0u);
}

} // namespace

} // namespace BuildingRemovalTest
