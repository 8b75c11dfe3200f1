// The building factory and the piece entities it makes: their components from the template and the
// catalogue row, their names, the additional flag, the places a new piece starts at, the layers of
// its view, and the refusals that leave the world as it was.

#include "BuildingWorld.h"

#include "ecs/Building/BuildingMatcher.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/Renderers.h"
#include "world/building/keys/BuildingPositionElement.h"
#include "world/building/placement/BuildingExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BuildingFactoryTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Support::Building::BuildingWorld;

// Each test gets its own BuildingWorld whose ground already stands, because the constructor
// creates Earth before the test body runs. Earth is an entity of the same context as the pieces,
// so it takes part in the entity counts below and in the index jump that follows a taken name.
struct BuildingFactoryTest : ::testing::Test, BuildingWorld {
    BuildingFactoryTest() { BuildingExtensions::CreateEarth(building); }

    // The angle is 0 and no name is passed, so the factory picks the name itself and its index can
    // move on. Pieces placed without a position all land on the origin, which creation does not
    // refuse.
    BuildingEntity& Place(const char* id, const Vector3& at = {}) { return factory.Create(BuildingId(id), at, 0.0f); }
};

TEST_F(BuildingFactoryTest, AWallGetsEveryComponentOfItsTemplateAndItsRow) {
    // x and z differ and the angle is not 0, so swapped or dropped arguments show up in the checks
    // below.
    BuildingEntity& wall = factory.Create(BuildingId("Wall"), {2.0f, 0.0f, 3.0f}, 90.0f);

    EXPECT_TRUE(wall.hasId());
    // Stops the test on failure, because the next line reads through the behaviour's component.
    ASSERT_TRUE(wall.hasBehaviour());
    Platform::Engine::SceneObject& view = wall.behaviour().Component->Owner();
    EXPECT_EQ(view.Name(), "Wall");
    ASSERT_NE(factory.Parent(), nullptr);
    EXPECT_EQ(view.Parent(), factory.Parent());
    EXPECT_EQ(factory.Parent()->Name(), BuildingFactory::ParentName);
    EXPECT_EQ(factory.Parent()->GetScene(), &main);
    EXPECT_EQ(wall.bounds().Value.extents, (Vector3{0.5f, 1.0f, 0.1f}));
    EXPECT_EQ(wall.groundMask().Value, EGroundMask::Wall);
    EXPECT_EQ(wall.mountType().Value, EMountType::Platform);
    ASSERT_EQ(wall.renderers().List.size(), 1u);
    EXPECT_TRUE(wall.renderers().List[0].IsAlive());
    EXPECT_EQ(wall.gridSize().Horizontal, EGridSize::Wall);
    EXPECT_EQ(wall.gridSize().Vertical, EGridSize::Large);
    EXPECT_FLOAT_EQ(wall.surfaceOffset().Value, 0.1f);
    ASSERT_TRUE(wall.boundsMask().Array);
    EXPECT_EQ(wall.boundsMask().Array->size(), 1u);
    EXPECT_EQ(wall.position().Vector, (Vector3{2.0f, 0.0f, 3.0f}));
    EXPECT_NEAR(wall.rotation().Angle, 90.0f, 1e-3f);
    EXPECT_TRUE(wall.isRaycastOffset());
    EXPECT_EQ(wall.buildingAtlas().Value, EBuildingAtlas::Stations);
    ASSERT_TRUE(wall.hasVisualRootTransform());
    EXPECT_EQ(wall.visualRootTransform().Value.Get()->Name(), "Visual");
    EXPECT_EQ(wall.buildingState().Value, EBuildingState::UnderConstruction);
    // Collisions and resources are judged separately, and neither reads as passed until something
    // has judged the piece.
    EXPECT_EQ(wall.failingReason().Collisions, EBuildingFailingReason::FailedDueNotCheckedYet);
    EXPECT_EQ(wall.failingReason().Resources, EBuildingFailingReason::FailedDueNotCheckedYet);
    EXPECT_EQ(wall.failingReason().Mask, EGroundMask::Air);
    EXPECT_TRUE(wall.isDisplaceable());
    EXPECT_EQ(wall.buildingId().Value, BuildingId("Wall"));
    EXPECT_EQ(wall.removeType().Type, ERemoveBuildingType::ReturnResources);
    EXPECT_EQ(wall.buildingConstruction().Value, EBuildingConstruction::Wall);
    EXPECT_EQ(wall.buildingType().Value, EBuildingType::Structure);
    EXPECT_TRUE(wall.isMovable());
    EXPECT_TRUE(wall.isRotatable());
    EXPECT_TRUE(wall.isUpgradeable());
    // The name is the id, a dot and the factory's index, which is still 0 for the first piece.
    EXPECT_EQ(wall.name().Value, "Wall.0");
    EXPECT_FALSE(wall.isAdditionalBuilding());
    // The structure flag is not the building type: this wall has the type Structure and no flag,
    // while a Forge, a station, carries the flag.
    EXPECT_FALSE(wall.isStructure());
    // Create alone leaves the piece off the cursor; CreateAtSite is a call that puts it there.
    EXPECT_FALSE(wall.hasCursor());
    // The view stands where the entity says.
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(view);
    EXPECT_NEAR(pose.position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(pose.position.z, 3.0f, 1e-4f);
}

TEST_F(BuildingFactoryTest, AStationBecomesAStructureAndCountsOnTheIndex) {
    BuildingEntity& forge = Place("Forge");
    EXPECT_TRUE(forge.isStructure());
    EXPECT_FALSE(forge.isMovable());
    EXPECT_FALSE(forge.isUpgradeable());
    EXPECT_EQ(forge.removeType().Type, ERemoveBuildingType::PutInInventory);
    EXPECT_EQ(forge.name().Value, "Forge.0");
    // A station moves the index on by one even though its name was free at the first try.
    EXPECT_EQ(factory.Index(), 1);
    Place("Floor");
    // The Floor found its name free at index 1 and, not being a station, left the index alone.
    EXPECT_EQ(factory.Index(), 1);
    // The parent is made once.
    EXPECT_EQ(main.RootCount(), 1u);
}

TEST_F(BuildingFactoryTest, ATakenNameJumpsTheIndexByTheEntityCountToTheFirstFreeName) {
    EXPECT_EQ(factory.GetUniqueName(BuildingId("Wall")), "Wall.0");
    // Asking for a name reserves nothing: the index stays 0 and the wall placed next still takes
    // "Wall.0".
    EXPECT_EQ(factory.Index(), 0);
    Place("Wall");
    // The mode entity, Earth and one wall: the index jumps from 0 by 3.
    EXPECT_EQ(Place("Wall").name().Value, "Wall.3");
    // The index is left one past the number just used, so the next wall tries 4 first.
    EXPECT_EQ(factory.Index(), 4);
    // "Wall.4" is free again.
    EXPECT_EQ(Place("Wall").name().Value, "Wall.4");

    // A taken name after the jump counts on until one is free.
    BuildingWorld world;
    // This world does not come from the fixture, so it needs its own Earth for the entity count to
    // come out at 5.
    BuildingExtensions::CreateEarth(world.building);
    // A name passed in is used as it stands and leaves the index at 0, which lets the test lay out
    // exactly which names are taken.
    for (const char* name : {"Door.0", "Door.5", "Door.6"}) world.factory.Create(BuildingId("Door"), {}, 0.0f, name);
    // The mode entity, Earth and three doors: from 0 the index jumps to 5; "Door.5" and "Door.6" are
    // taken, "Door.7" is free.
    EXPECT_EQ(world.factory.Create(BuildingId("Door"), {}, 0.0f).name().Value, "Door.7");
}

TEST_F(BuildingFactoryTest, PiecesBeyondTheAmountAreAdditionalAndEarlierOnesAreNotRecounted) {
    BuildingEntity& first = Place("Wall");
    BuildingEntity& second = Place("Wall");
    // The amount for walls is two here, so the third is the first one beyond it.
    BuildingEntity& third = Place("Wall");
    // All three walls exist by now, so these checks also show that a later piece does not change
    // the flag of an earlier one.
    EXPECT_FALSE(first.isAdditionalBuilding());
    EXPECT_FALSE(second.isAdditionalBuilding());
    EXPECT_TRUE(third.isAdditionalBuilding());
    // The additional one does not count against the amount: a fourth is additional too.
    EXPECT_TRUE(Place("Wall").isAdditionalBuilding());
    EXPECT_FALSE(first.isAdditionalBuilding());
}

TEST_F(BuildingFactoryTest, CreateAtSiteTakesTheDefaultPlaceOnceThenTheRememberedOne) {
    // The Forge gets a default place here and a remembered one below, at different spots and
    // angles, so the result tells which of them was taken.
    auto preset = std::make_shared<BuildingPositionElement>(BuildingId("Forge"), Vector3{5.0f, 0.0f, 5.0f}, 180.0f);
    auto other = std::make_shared<BuildingPositionElement>(BuildingId("Floor"), Vector3{1.0f, 0.0f, 1.0f}, 0.0f);
    // The Floor's entry stands first, so taking the head of the list instead of the entry with the
    // right id would fail the test.
    building.SetBuildingsDefaultPosition({other, preset});
    BuildingExtensions::StorePosition(building, BuildingId("Forge"), {-3.0f, 0.0f, 2.0f}, 90.0f);

    BuildingEntity& first = factory.CreateAtSite(BuildingId("Forge"));
    EXPECT_EQ(first.position().Vector, (Vector3{5.0f, 0.0f, 5.0f}));
    EXPECT_NEAR(first.rotation().Angle, 180.0f, 1e-3f);
    EXPECT_EQ(camera.GlideTarget(), (Vector3{5.0f, 0.0f, 5.0f}));
    // A default place is used up by the piece that starts there: the Forge's entry is gone and the
    // Floor's stays.
    ASSERT_EQ(building.buildingsDefaultPosition().List.size(), 1u);
    EXPECT_EQ(building.buildingsDefaultPosition().List[0], other);
    // The new piece is under the cursor, paid as the checker says, and the mode is Create.
    EXPECT_TRUE(first.hasCursor());
    // The cursor starts at the piece's own place, so that the two agree before anything is
    // dragged.
    EXPECT_EQ(first.cursor().Position, first.position().Vector);
    EXPECT_EQ(first.buildingSource().Value, EBuildingSource::Resources);
    EXPECT_EQ(building.buildingMode().Value, EBuildingMode::Create);
    // The place is remembered in place: the same element now holds the default site.
    const BuildingPositionElementRef remembered =
        *building.buildingsPreviousPosition().Positions.Find(BuildingId("Forge"));
    // The earlier (-3, 0, 2) has been overwritten, so the next Forge would start where this one
    // did.
    EXPECT_EQ(remembered->Position, (Vector3{5.0f, 0.0f, 5.0f}));

    // The context hands out a single cursor entity, so the first Forge gives up its cursor before
    // the next piece is put under it.
    first.RemoveCursor();
    // The stored element is shared, so writing through this reference changes what the factory
    // reads on the next call.
    remembered->Position = {-4.0f, 0.0f, 1.0f};
    remembered->Angle = 270.0f;
    BuildingEntity& second = factory.CreateAtSite(BuildingId("Forge"));
    EXPECT_EQ(second.position().Vector, (Vector3{-4.0f, 0.0f, 1.0f}));
    EXPECT_NEAR(second.rotation().Angle, 270.0f, 1e-3f);
    // No default place is left for the Forge, so the second call falls back to the remembered one
    // and leaves the Floor's entry alone.
    EXPECT_EQ(building.buildingsDefaultPosition().List.size(), 1u);
    // Compares the references and not the values: the element in the store is still the one that
    // was found after the first call.
    EXPECT_EQ(*building.buildingsPreviousPosition().Positions.Find(BuildingId("Forge")), remembered);
}

TEST_F(BuildingFactoryTest, WithoutAnyPlaceANewPieceStartsAtTheScreenCentreAtAngleZero) {
    // The Floor has neither a default nor a remembered place, which leaves the centre of the
    // camera's view as the last choice.
    BuildingEntity& floor = factory.CreateAtSite(BuildingId("Floor"));
    EXPECT_EQ(floor.position().Vector, camera.CenterToWorld());
    EXPECT_NEAR(floor.rotation().Angle, 0.0f, 1e-3f);
    // The piece already stands where the camera looks, so there is nothing to glide to, unlike
    // with a default place.
    EXPECT_FALSE(camera.IsGliding());
}

TEST_F(BuildingFactoryTest, ABulkedPieceMovesItsViewToTheBuildingsLayerButKeepsTheKeptLayer) {
    BuildingEntity& wall = factory.CreateBulked(BuildingId("Wall"), {1.0f, 0.0f, 0.0f}, 0.0f);
    Platform::Engine::SceneObject& view = wall.behaviour().Component->Owner();
    EXPECT_EQ(view.Layer(), Support::Building::BuildingsLayer);
    // The change of layer goes down to the children and does not stop at the view's root.
    EXPECT_EQ(view.Child(0).Layer(), Support::Building::BuildingsLayer);
    // The move passes over a child on the kept layer, so the view of one bulked piece can span two
    // layers.
    EXPECT_EQ(view.Child(1).Layer(), Support::Building::KeptLayer);
    // A piece made by Create keeps its template's layers.
    EXPECT_EQ(Place("Floor").behaviour().Component->Owner().Layer(), 0);
}

TEST_F(BuildingFactoryTest, AnUnknownIdOrAMissingTemplateLeavesTheWorldAsItWas) {
    // Starts from Standby, so that a refused call which had already switched to Create would show.
    building.ReplaceBuildingMode(EBuildingMode::Standby);
    auto preset = std::make_shared<BuildingPositionElement>(BuildingId("Ghost"), Vector3{5.0f, 0.0f, 5.0f}, 0.0f);
    // Gives Ghost a default place that CreateAtSite could use up before it fails; the list size
    // checked after each call shows that it does not.
    building.SetBuildingsDefaultPosition({preset});
    // One piece that succeeds comes first: it makes sure the parent exists, whose children are
    // counted next, and as a station it moves the index to 1.
    Place("Forge");
    const int entities = building.count();
    const std::size_t views = factory.Parent()->ChildCount();
    struct Case {
        const char* id;
        const char* message;
        bool logged;
    };
    // Tower is not in the catalogue at all, while Ghost is in it but has no template, so the two
    // are refused at different steps with different messages.
    for (const Case& c : {Case{"Tower", "Not found building: 'Tower'", false},
                          Case{"Ghost", "[BuildingFactory] No template for building 'Ghost'", true}}) {
        SCOPED_TRACE(c.id);
        // Runs the four ways to make a piece, since each of them has to refuse without leaving
        // anything behind.
        for (int call = 0; call < 4; ++call) {
            // Each call gets a new capture, so the single error counted below belongs to that call
            // alone.
            Platform::LogCapture log;
            try {
                switch (call) {
                case 0:
                    factory.Create(BuildingId(c.id), {}, 0.0f);
                    break;
                case 1:
                    factory.Create(BuildingId(c.id), {}, 0.0f, "Named");
                    break;
                case 2:
                    factory.CreateBulked(BuildingId(c.id), {}, 0.0f);
                    break;
                default:
                    factory.CreateAtSite(BuildingId(c.id));
                    break;
                }
                // Reached only when the call returned; a throw jumps past it to the handler.
                ADD_FAILURE() << "call " << call << " did not throw";
            } catch (const Platform::Exception& error) {
                EXPECT_EQ(error.Message(), c.message) << call;
            }
            if (c.logged) {
                ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u) << call;
                EXPECT_NE(log.Lines()[0].text.find("[BuildingPrefabsDatabase]"), std::string::npos);
                EXPECT_NE(log.Lines()[0].text.find("Prefab with id Ghost not found"), std::string::npos);
            }
            // Compared after each call and not once at the end, so the first call that leaves
            // something behind is the one reported.
            EXPECT_EQ(building.count(), entities);
            EXPECT_EQ(factory.Parent()->ChildCount(), views);
            EXPECT_EQ(factory.Index(), 1);
            EXPECT_EQ(building.buildingMode().Value, EBuildingMode::Standby);
            EXPECT_EQ(building.buildingsDefaultPosition().List.size(), 1u);
        }
    }
}

TEST_F(BuildingFactoryTest, ATemplateWithoutAVisualRootLeavesThePieceWithoutOne) {
    // Ghost has a catalogue row but no template, so a test can supply whatever template it needs
    // under that id.
    prefabs.Prefabs.push_back({BuildingId("Ghost"), Support::Building::PieceTemplate(false)});
    // A missing visual root is no error: the component is just absent, so code that reads it has
    // to ask hasVisualRootTransform first.
    EXPECT_FALSE(Place("Ghost").hasVisualRootTransform());
}

TEST_F(BuildingFactoryTest, ATemplateWithoutABuildingBehaviourIsRefusedWithItsCopyDestroyed) {
    // The builder adds nothing to the copy, so the piece has a template but no building behaviour.
    prefabs.Prefabs.push_back({BuildingId("Ghost"), [](Platform::Engine::SceneObject&) {}});
    Place("Floor");
    const int entities = building.count();
    EXPECT_THROW(Place("Ghost"), Platform::Exception);
    EXPECT_EQ(building.count(), entities);
    // The one child is the Floor's view; the copy made for Ghost is gone again.
    EXPECT_EQ(factory.Parent()->ChildCount(), 1u);
}

TEST_F(BuildingFactoryTest, TheGroundIsFoundByNameAndEntersTheOctreeAsItsBoxStands) {
    // The fixture's world already has its Earth, so a separate world shows the ground being made
    // from the start.
    BuildingWorld world;
    BuildingEntity& earth = BuildingExtensions::CreateEarth(world.building);
    EXPECT_EQ(GetEntityWithName(world.building, "Earth"), &earth);
    EXPECT_EQ(earth.position().Vector, (Vector3{0.0f, -1.05f, 0.0f}));
    EXPECT_EQ(earth.bounds().Value.Size(), (Vector3{100.0f, 2.0f, 100.0f}));
    // The box is 2 high around y = -1.05, so its top is at -0.05, and a surface offset of 0.05
    // brings the ground to height 0.
    EXPECT_NEAR(earth.bounds().Value.Max().y + earth.surfaceOffset().Value, 0.0f, 1e-6f);
    EXPECT_EQ(earth.groundMask().Value, EGroundMask::Ground);
    EXPECT_EQ(earth.buildingConstruction().Value, EBuildingConstruction::Earth);
    EXPECT_TRUE(earth.isUnselectable());
    EXPECT_TRUE(earth.boundsMask().Array && earth.boundsMask().Array->empty());
    EXPECT_EQ(earth.buildingState().Value, EBuildingState::Complete);
    EXPECT_EQ(earth.buildingSource().Value, EBuildingSource::Complete);
    // Without a building id, Earth is found by its name and not by a search for an id.
    EXPECT_FALSE(earth.hasBuildingId());
    EXPECT_FALSE(earth.hasSnapshot());
    EXPECT_FALSE(earth.hasBehaviour());
    EXPECT_TRUE(world.building.octree().Reference->Contains(&earth));
    // The octree retains it as its named owner.
    EXPECT_TRUE(earth.IsRetainedBy(world.building.octree().Reference.get()));
    // A search that finds nothing gives null and does not throw, so callers have to test the
    // result.
    EXPECT_EQ(BuildingExtensions::GetFirstBuilding(world.building, BuildingId("Wall")), nullptr);
}

TEST_F(BuildingFactoryTest, GetComponentLooksAtTheViewThenItsFirstChild) {
    BuildingEntity& wall = Place("Wall");
    EXPECT_NE(BuildingExtensions::GetComponent<BuildingPrefabBehaviour>(wall), nullptr);
    EXPECT_NE(BuildingExtensions::GetComponent<Platform::Render::MeshRenderer>(wall), nullptr);
    EXPECT_EQ(BuildingExtensions::GetFirstBuilding(building, BuildingId("Wall")), &wall);
    BuildingEntity& earth = *GetEntityWithName(building, "Earth");
    // Earth has no behaviour and so no view to search, and the answer is null.
    EXPECT_EQ(BuildingExtensions::GetComponent<BuildingPrefabBehaviour>(earth), nullptr);
}

} // namespace

} // namespace BuildingFactoryTest
