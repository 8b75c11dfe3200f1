// A placed station or piece of furniture becomes one structure of the location, under the outdoor
// and named like the piece; placing it again after an edit makes no second one.

#include "BuildingWorld.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/CreateStructureBuildingSystems.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BuildingStructureTest {
namespace {

using namespace Ecs::Building;
using Ecs::Structures::EStructureType;
using Ecs::Structures::IStructureBehaviour;
using Ecs::Structures::StructureChildRef;
using Platform::Vector3;
using Support::Building::BuildingWorld;

// Has both roles a test piece needs: it can be attached to the piece's scene object, and it
// answers as the structure behaviour. It says Station even on a furniture piece, since the cases
// differ in the piece's own flag and type and not in the view.
class StationView final : public Platform::Engine::ABehaviour, public IStructureBehaviour {
public:
    const std::vector<StructureChildRef>& Children() const override { return children; }
    EStructureType Structure() const override { return EStructureType::Station; }
    void Link(StructureEntity&) override {}
    std::vector<StructureChildRef> children;
};

// Makes plain structure entities with the next id, the name and the parent given.
struct Builder final : Ecs::Structures::IStructureBuilder {
    explicit Builder(StructureContext& context) : structures(context) {}
    // The list of parents gets one entry per call, so the tests read it both as the parents given
    // and as the number of structures made.
    StructureEntity& Initialize(InstanceId parentId, IStructureBehaviour& behaviour,
                                const std::string& fullName) override {
        StructureEntity& made = *structures.CreateEntity();
        made.AddId(InstanceId(next++));
        made.AddName(fullName);
        made.AddStructure(behaviour.Structure());
        parents.push_back(parentId);
        return made;
    }
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId, std::string, std::string,
                                                        Platform::Vector3) override {
        // The systems are expected to go through Initialize alone. Reaching this method raises an
        // error instead of handing back a null structure.
        throw Platform::Exception("not used");
    }
    StructureContext& structures;
    // Starts well above the outdoor's id of 1, so the structures made get 500, 501 and so on and
    // do not collide with it.
    std::int32_t next = 500;
    std::vector<InstanceId> parents;
};

struct Structures : ::testing::Test, BuildingWorld {
    Structures() {
        // GetEntityWithId works through an entity index, so the indices have to exist before a
        // test looks up a structure.
        structure.InitializeEntityIndices();
        BuildingExtensions::CreateEarth(building);
    }
    // A destructor's body runs before the members are destroyed, so the entities go while the
    // context, the builder and both systems still exist.
    ~Structures() override { structure.DestroyAllEntities(); }

    // Called by the tests and not by the constructor, because a missing outdoor is a case of its
    // own. Call it at most once per test, as the id is fixed.
    StructureEntity& Outdoor() {
        StructureEntity& outdoor = *structure.CreateEntity();
        outdoor.AddId(InstanceId(1));
        outdoor.AddName("Outdoor");
        outdoor.AddStructure(EStructureType::Outdoor);
        return outdoor;
    }

    // A piece whose view carries a structure behaviour, as the station templates do.
    BuildingEntity& Piece(const char* id, bool station, EBuildingType type) {
        BuildingEntity& piece = factory.Create(BuildingId(id), Vector3{2.0f, 0.0f, 2.0f}, 0.0f);
        // Attached while the piece is still under construction, so the behaviour is there when the
        // state turns Complete and the systems take the piece up.
        piece.behaviour().Component->Owner().AddBehaviour<StationView>();
        // Flag and type are set here whatever the catalogue says, so the one id Forge can play a
        // flagged station, an unflagged one or a piece of furniture.
        piece.isStructure(station);
        piece.ReplaceBuildingType(type);
        return piece;
    }

    void Run() {
        // Both systems run on each call, so a piece without a target afterwards was taken by
        // neither.
        stations.Execute();
        furniture.Execute();
    }

    StructureContext structure;
    Builder builder{structure};
    CreateStructureBuildingSystem stations{{building, builder, structure}};
    CreateStructureFromFurnitureBuildingSystem furniture{{building, builder, structure}};
};

TEST_F(Structures, ACompletedStationBecomesOneStructureNamedLikeThePiece) {
    Outdoor();
    BuildingEntity& forge = Piece("Forge", true, EBuildingType::Station);
    Run(); // under construction: not yet
    EXPECT_FALSE(forge.hasStructureTarget());
    forge.ReplaceBuildingState(EBuildingState::Complete);
    Run();
    ASSERT_TRUE(forge.hasStructureTarget());
    StructureEntity* made = GetEntityWithId(structure, forge.structureTarget().Id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name().Value, forge.name().Value);
    // One comparison checks two things: exactly one structure was made, and its parent is the
    // outdoor with id 1.
    EXPECT_EQ(builder.parents, std::vector<InstanceId>{InstanceId(1)});

    // Edited and placed again: the piece keeps its structure.
    forge.ReplaceBuildingState(EBuildingState::UnderConstruction);
    // Running here lets the systems meet the piece while it is being edited. Without this run the
    // two state changes would fall together, and the second completion would not be tested as a
    // step of its own.
    Run();
    forge.ReplaceBuildingState(EBuildingState::Complete);
    Run();
    EXPECT_EQ(builder.parents.size(), 1u);
}

TEST_F(Structures, WhichPiecesBecomeStructures) {
    struct Case {
        const char* id;
        bool structureFlag;
        EBuildingType type;
        bool becomes;
    };
    Outdoor();
    // Rows one and four differ only in the flag: a station needs it. Rows two and four differ only
    // in the type: furniture is taken without the flag. Pieces of earlier rows stay in the
    // context, so a row checks only its own piece.
    for (const Case& c :
         {Case{"Forge", true, EBuildingType::Station, true}, Case{"Forge", false, EBuildingType::Furniture, true},
          Case{"Door", false, EBuildingType::Structure, false}, Case{"Forge", false, EBuildingType::Station, false}}) {
        BuildingEntity& piece = Piece(c.id, c.structureFlag, c.type);
        piece.ReplaceBuildingState(EBuildingState::Complete);
        Run();
        EXPECT_EQ(piece.hasStructureTarget(), c.becomes) << c.id << " " << ToString(c.type);
    }
}

TEST_F(Structures, WithoutAnOutdoorNothingChangesButAnError) {
    Platform::LogCapture log;
    BuildingEntity& forge = Piece("Forge", true, EBuildingType::Station);
    forge.ReplaceBuildingState(EBuildingState::Complete);
    Run();
    EXPECT_FALSE(forge.hasStructureTarget());
    EXPECT_TRUE(builder.parents.empty());
    // The assertion stops the test if nothing was logged, since back() on an empty list is
    // undefined. A count of one also means that the two systems do not both report the same piece.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find(forge.name().Value), std::string::npos);
}

} // namespace

} // namespace BuildingStructureTest
