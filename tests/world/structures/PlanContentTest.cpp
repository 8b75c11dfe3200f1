// The plan's content file: what a location's plan may say, and the faults that stop its load with
// the file and the row.

#include "StructureFixture.h"

#include "platform/core/Exception.h"
#include "support/engine/TempFolder.h"
#include "world/stations/behaviours/StationBehaviours.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/actions/ActionStructureBehaviour.h"
#include "world/structures/containers/StashPlanKinds.h"
#include "world/structures/lootbox/BurglarPlanKinds.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace StructuresTest {
namespace {

using PlanFile = StructureFixture;

// Plan text goes through two stages here, and a test may stop after the first. Parse, or Load for
// a file on disk, turns JSON into content rows and refuses a faulty text with an exception that
// names the place. Build then makes scene objects from the rows, and Initialize brings their
// structures into the context, where tests look them up by dotted names such as Outdoor.Pine.
// Plans that use child kinds of other modules are read with those modules' kind sets passed along.
TEST_F(PlanFile, AWholePlanReadsWithItsDefaults) {
    // The two objects are read against each other: Spade leaves Active out and is active by
    // default, Lamp says false.
    const PlanContent plan = PlanContent::Parse(R"({
      "Outdoor": {"Triggers": [{"Name": "Gate", "Collider": {"shape": "Box", "size": [2, 2, 2], "trigger": true}}],
                  "Objects": [{"Kind": "Placeholder", "Name": "Spade", "PlaceholderId": "Tutorial.Shovel"},
                              {"Kind": "Props", "Name": "Lamp", "Angle": 45, "Active": false, "Persistent": false,
                               "Children": ["SynchronizeRotation", null], "Objects": [{"Kind": "Item", "Name": "Bulb"}]}]},
      "Buildings": [{"Name": "House", "Floors": [{"Name": "F", "Index": -1, "Rooms": [{"Name": "Cellar"}]}]}]})",
                                                "City.plan.json", world.Layers());
    ASSERT_EQ(plan.OutdoorTriggers.size(), 1u);
    EXPECT_TRUE(plan.OutdoorTriggers[0].Collider.isTrigger);
    ASSERT_EQ(plan.OutdoorObjects.size(), 2u);
    EXPECT_EQ(plan.OutdoorObjects[0].Kind, EStructureType::Placeholder);
    EXPECT_EQ(plan.OutdoorObjects[0].PlaceholderId, "Tutorial.Shovel");
    EXPECT_TRUE(plan.OutdoorObjects[0].Active);
    const PlanObjectContent& lamp = plan.OutdoorObjects[1];
    EXPECT_FALSE(lamp.Active);
    EXPECT_FALSE(lamp.Persistent);
    EXPECT_EQ(lamp.Angle, 45.0f);
    ASSERT_EQ(lamp.Children.size(), 2u);
    EXPECT_EQ(lamp.Children[0], std::optional<std::string>("SynchronizeRotation"));
    // A null child stays in the list as an empty entry, so the children keep their positions and
    // the count is 2, not 1.
    EXPECT_FALSE(lamp.Children[1].has_value());
    ASSERT_EQ(lamp.Objects.size(), 1u);
    // A floor index may be below zero; the cellar's floor is -1.
    EXPECT_EQ(plan.Buildings[0].Floors[0].Index, -1);
    EXPECT_EQ(plan.Buildings[0].Floors[0].Rooms[0].Name, "Cellar");
}

// The kind in the text is Corpse three times, yet the row's Kind is settled by CorpseType: Enemy,
// also taken when the key is missing, gives Container, Player gives Corpse and None gives Trigger.
// These match what CorpseBehaviour answers in the pickups test, and the two have to stay in step.
TEST_F(PlanFile, ACorpseIsTheKindItsTypeLinksAsAndADoorStartsClosed) {
    const PlanContent plan = PlanContent::Parse(R"({"Outdoor": {"Objects": [
        {"Kind": "Corpse", "Name": "Raider"}, {"Kind": "Corpse", "Name": "Me", "CorpseType": "Player"},
        {"Kind": "Corpse", "Name": "Rags", "CorpseType": "None"}, {"Kind": "Door", "Name": "Gate"},
        {"Kind": "Door", "Name": "Arch", "Closed": false}]}})",
                                                "City.plan.json", world.Layers());
    const auto& bodies = plan.OutdoorObjects;
    EXPECT_EQ(bodies[0].Kind, EStructureType::Container);
    EXPECT_EQ(bodies[0].CorpseType, std::optional<std::string>("Enemy"));
    EXPECT_EQ(bodies[1].Kind, EStructureType::Corpse);
    EXPECT_EQ(bodies[2].Kind, EStructureType::Trigger);
    EXPECT_TRUE(bodies[3].Closed);
    EXPECT_FALSE(bodies[4].Closed);
}

// Follows one resource from text to entity. Pine sets the optional keys and Stump none of them, so
// the pair shows which components appear on request.
TEST_F(PlanFile, AResourceBuildsAsAGatherableOneCellResourceUnderItsName) {
    const PlanContent plan = PlanContent::Parse(R"({"Outdoor": {"Objects": [
        {"Kind": "Resource", "Name": "Pine", "ResourceName": "Tree", "Sound": "Tree",
         "Children": ["AlwaysVisible", {"Kind": "RadarIcon", "Id": "Radar.Tree"}],
         "Action": {"Id": "FellingTrees", "ActionRadius": 1.5, "Offset": [0, 0.5, 0]}},
        {"Kind": "Resource", "Name": "Stump"}]}})",
                                                "City.plan.json", world.Layers());
    EXPECT_EQ(plan.OutdoorObjects[0].ResourceName, EResourceName::Tree);
    EXPECT_EQ(plan.OutdoorObjects[1].ResourceName, EResourceName::None);
    content = plan;
    Platform::Engine::SceneObject& root = scene.CreateObject("Forest");
    // Build makes the objects under the root and hands its result to Initialize; the context holds
    // their entities after that, so the search has to come later.
    Initialize(content.Build(
        root, world, scheduler, [] { return nullptr; }, "Forest.plan.json"));
    StructureEntity* pine = nullptr;
    StructureEntity* stump = nullptr;
    // An object's entity is named after its place, Outdoor plus a dot plus the row's name. hasName
    // is asked first because name() is read from a component that an entity need not have.
    for (StructureEntity* entity : structures.GetEntities()) {
        if (entity->hasName() && entity->name().Value == "Outdoor.Pine") pine = entity;
        if (entity->hasName() && entity->name().Value == "Outdoor.Stump") stump = entity;
    }
    ASSERT_NE(pine, nullptr);
    ASSERT_NE(stump, nullptr);
    ASSERT_TRUE(pine->hasActionSoundType());
    EXPECT_EQ(pine->actionSoundType().Type, Ecs::Sound::EActionSoundType::Tree);
    // Without a Sound key the component is left off altogether, rather than added with an empty
    // kind.
    EXPECT_FALSE(stump->hasActionSoundType());
    EXPECT_TRUE(pine->isSpawnNpcAlwaysVisible());
    // The two child forms do different work: the bare word raises a flag, while the object carries
    // an id that ends up in the radar icon.
    ASSERT_TRUE(pine->hasRadarIcon());
    EXPECT_EQ(pine->radarIcon().Id.Value(), "Radar.Tree");
    EXPECT_EQ(pine->structure().Type, EStructureType::Resource);
    EXPECT_EQ(pine->resourceName().Value, EResourceName::Tree);
    EXPECT_EQ(pine->actionId().Value, ActionId(std::string("FellingTrees")));
    EXPECT_FLOAT_EQ(pine->actionRadius().Value, 1.5f);
    EXPECT_EQ(pine->offset().Vector, (Platform::Vector3{0.0f, 0.5f, 0.0f}));
    // The size of one cell comes without a key in the row, as do the Idle state and the
    // visibility.
    EXPECT_EQ(pine->createContainer().Size, 1);
    EXPECT_EQ(pine->structureState().State, EStructureState::Idle);
    EXPECT_TRUE(pine->isVisible());
}

// A structure that is a creature too: its body and sheet are made of the NPC row its "Npc" child
// names once the mark links; a structure without the mark stays a structure only.
TEST_F(PlanFile, ADamagableChildMarksItsStructureForABodyOfItsOwn) {
    // Turret has the Npc child and the Damagable word and Bench has neither, so the marks checked
    // at the end can be traced to those two.
    const PlanContent plan = PlanContent::Parse(R"({"Outdoor": {"Objects": [
        {"Kind": "Station", "Name": "Turret", "Children": [{"Kind": "Station", "Id": "Station.Turret"},
                                                          {"Kind": "Npc", "Id": "Npc.Turret"}, "Damagable"]},
        {"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": "Station.Bench"}]}]}})",
                                                "City.plan.json", world.Layers(),
                                                {&SpawnPlanKinds::Instance(), &Stations::StationPlanKinds::Instance()});
    // A bare word is kept under its own spelling and in its place, third behind the two object
    // children.
    EXPECT_EQ(plan.OutdoorObjects[0].Children[2], std::optional<std::string>("Damagable"));
    content = plan;
    Platform::Engine::SceneObject& root = scene.CreateObject("City");
    Initialize(content.Build(
        root, world, scheduler, [] { return nullptr; }, "City.plan.json"));
    // Returns the first entity with this dotted name, or null, which the assertions below catch
    // before it is used.
    const auto named = [this](const std::string& name) -> StructureEntity* {
        for (StructureEntity* entity : structures.GetEntities())
            if (entity->hasName() && entity->name().Value == name) return entity;
        return nullptr;
    };
    StructureEntity* turret = named("Outdoor.Turret");
    StructureEntity* bench = named("Outdoor.Bench");
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(bench, nullptr);
    EXPECT_TRUE(turret->isDamagable());
    // The creature row is taken from the Npc child and not from the structure's name or station
    // id.
    EXPECT_EQ(turret->npc().Id, Ecs::Npc::NpcId("Npc.Turret"));
    EXPECT_FALSE(bench->isDamagable());
}

// One plan object made on an object that stands elsewhere (a building's piece): the object itself
// gets the structure, its station child and its action placement, and no child is made for it. A
// collider has no physics world to go in there, so it is refused before anything is added.
TEST_F(PlanFile, AnObjectBuildsOnAnObjectMadeElsewhereAndRefusesACollider) {
    const PlanContent plan = PlanContent::Parse(R"({"Outdoor": {"Objects": [
        {"Kind": "Station", "Name": "Campfire", "Children": [{"Kind": "Station", "Id": "Station.Campfire", "Slots": 1}],
         "Action": {"Id": "Action.Station", "Offset": [0, 0, 1], "ActionRadius": 1.5}},
        {"Kind": "Station", "Name": "Fenced", "Children": [{"Kind": "Station", "Id": "Station.Campfire"}],
         "Collider": {"shape": "Box", "size": [1, 1, 1], "trigger": true}}]}})",
                                                "piece", world.Layers(), {&Stations::StationPlanKinds::Instance()});
    Platform::Engine::SceneObject& piece = scene.CreateObject("Piece");
    // BuildObject takes one row of the plan and the object to put it on, with no physics world or
    // scheduler, unlike Build.
    plan.BuildObject(piece, plan.OutdoorObjects[0], "piece");
    EXPECT_EQ(piece.ChildCount(), 0u);
    // Asking by the interface finds the structure behaviour whatever its concrete class is.
    auto* structure = piece.GetBehaviour<IStructureBehaviour>();
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->Structure(), EStructureType::Station);
    EXPECT_EQ(structure->Children().size(), 2u) << "the station child and the action placement";
    auto* station = piece.GetBehaviour<Stations::StationStructureBehaviour>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->StationId(), Stations::StationId("Station.Campfire"));
    // Slots comes from the station child's row, not from the object's.
    EXPECT_EQ(station->_slots, 1);
    auto* action = piece.GetBehaviour<ActionStructureBehaviour>();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->_actionId, ActionId(std::string("Action.Station")));

    Platform::Engine::SceneObject& fenced = scene.CreateObject("Fenced");
    // The row would also bring a station child, so the two null checks that follow show that the
    // refusal comes before the structure and the station are added.
    EXPECT_THROW(plan.BuildObject(fenced, plan.OutdoorObjects[1], "piece"), Platform::Exception);
    EXPECT_EQ(fenced.GetBehaviour<IStructureBehaviour>(), nullptr);
    EXPECT_EQ(fenced.GetBehaviour<Stations::StationStructureBehaviour>(), nullptr);
}

TEST_F(PlanFile, AMalformedPlanNamesTheFileAndTheRow) {
    struct Case {
        const char* text;
        // Compared as a beginning, so the wording after it is left open.
        const char* message;
    };
    // An entry pairs a faulty text with the message it must give. Places are written as a path
    // with indices counted from 0, so Objects[1] is the second object; with a repeated name it is
    // the later row that is blamed. An Index of 4294967296 is 2 to the 32nd, which cut down to 32
    // bits would pass as 0, so the range has to be checked before narrowing. In the text with a
    // repeated key, column 61 is the closing quote of the second Name, counted from 1.
    const Case cases[] = {
        {R"({"Outdoor": {"Objects": [{"Kind": "Spaceship", "Name": "X"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"X\"): unknown kind \"Spaceship\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Floor", "Name": "X"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"X\"): unknown kind \"Floor\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Resource", "Name": "X", "Sound": "Thunder"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"X\"): unknown sound kind \"Thunder\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Resource", "Name": "X", "Children": [{"Kind": "RadarIcon"}]}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"X\"): a radar icon child names no \"Id\""},
        {R"({"Outdoor": {}, "Buildings": [{"Name": "H", "Floors": [{"Name": "F", "Index": 0,
             "Rooms": [{"Name": "R", "Triggers": [{"Name": "T"}]}]}]}]})",
         "City.plan.json: row Buildings[0].Floors[0].Rooms[0].Triggers[0] (\"T\"): the trigger has no collider"},
        {R"({"Buildings": []})", "City.plan.json: row (top): the plan has no \"Outdoor\""},
        {R"({"Outdoor": {"Doors": []}})", "City.plan.json: row Outdoor: unknown key \"Doors\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item"}]}})",
         "City.plan.json: row Outdoor.Objects[0]: expected a non-empty \"Name\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A.B"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A.B\"): a name holds no \".\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A"}, {"Kind": "Item", "Name": "A"}]}})",
         "City.plan.json: row Outdoor.Objects[1] (\"A\"): the name is given twice here"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "Children": ["Wings"]}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): unknown child kind \"Wings\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "Position": [1, 2]}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): \"Position\" is not [x, y, z]"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "PlaceholderId": "P"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): a placeholder, and only a placeholder"},
        {R"({"Outdoor": {}, "Buildings": [{"Name": "H", "Floors": [{"Name": "F"}]}]})",
         "City.plan.json: row Buildings[0].Floors[0] (\"F\"): the floor has no \"Index\""},
        {R"({"Outdoor": {}, "Buildings": [{"Name": "H", "Floors": [{"Name": "F", "Index": 4294967296}]}]})",
         "City.plan.json: row Buildings[0].Floors[0] (\"F\"): \"Index\" is out of range"},
        {R"({"Outdoor": {}, "Buildings": [{"Name": "Outdoor"}]})",
         "City.plan.json: row Buildings[0] (\"Outdoor\"): a building is not named \"Outdoor\""},
        {R"({"Outdoor": {"Triggers": [{"Name": "T", "Collider": {"shape": "Box", "size": [-1, 1, 1]}}]}})",
         "[Colliders] City.plan.json: collider of \"Outdoor.Triggers[0] \"T\"\": the size is below 0"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Door", "Name": "A", "Destination": "Location.Forest"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): \"Destination\" is only for the kind Exit"},
        {R"({"Outdoor": {"Objects": [{"Kind": "SignalEmitter", "Name": "P", "Targets": [""]}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"P\"): an emitter target is empty or not a name"},
        {R"({"Outdoor": {"Objects": [{"Kind": "SignalEmitter", "Name": "P", "Targets": ["Lamp"]}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"P\"): the target \"Lamp\" names no object here"},
        {R"({"Outdoor": {"Objects": [{"Kind": "SignalEmitter", "Name": "P", "Filter": ["Martians"]}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"P\"): unknown team \"Martians\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "SignalReceiver", "Name": "L", "Receivers": [{"Kind": "Blink"}]}]}})",
         "City.plan.json: row Outdoor.Objects[0].Receivers[0]: unknown receiver kind \"Blink\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "Closed": false}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): \"Closed\" is only for the kind Door"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Door", "Name": "A", "Action": {"Id": "Action.Door"}}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): a door takes its actions from the presets"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "ResourceName": "Tree"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): \"ResourceName\" is only for the kind Resource"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Resource", "Name": "A", "ResourceName": "Gold"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): unknown resource name \"Gold\""},
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "CorpseType": "Enemy"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): \"CorpseType\" is only for the kind Corpse"},
        {R"({"Outdoor": {"Objects": [{"Kind": "Corpse", "Name": "A", "CorpseType": "Zombie"}]}})",
         "City.plan.json: row Outdoor.Objects[0] (\"A\"): unknown corpse type \"Zombie\""},
        {"{\"Outdoor\": ", "City.plan.json: not JSON"},
        // The plain reader would keep the second silently.
        {R"({"Outdoor": {"Objects": [{"Kind": "Item", "Name": "A", "Name": "B"}]}})",
         "City.plan.json: line 1, column 61, field \"Outdoor.Objects[0].Name\": given twice"},
        {"[]", "City.plan.json: row (top): expected an object"},
        {R"({"Outdoor": {}, "BuildingSettings": {"Enabled": true, "Area": [4, 4]}})",
         "City.plan.json: row BuildingSettings: unknown key \"Area\""},
        {R"({"Outdoor": {}, "BuildingSettings": {"Enabled": 1}})",
         "City.plan.json: row BuildingSettings: \"Enabled\" is not true or false"},
        {R"({"Outdoor": {}, "BuildingSettings": {"Size": [4, 4, 4]}})",
         "City.plan.json: row BuildingSettings: \"Size\" is not [x, z]"},
        {R"({"Outdoor": {}, "BuildingSettings": {"Size": [4, -1]}})",
         "City.plan.json: row BuildingSettings: \"Size\" holds no whole number of cells from 0 to 100000"},
        {R"({"Outdoor": {}, "BuildingSettings": {"Size": [4.5, 4]}})",
         "City.plan.json: row BuildingSettings: \"Size\" holds no whole number of cells from 0 to 100000"},
        {R"({"Outdoor": {}, "BuildingSettings": {"CameraLimit": {"Scale": [10, 1, -2]}}})",
         "City.plan.json: row BuildingSettings.CameraLimit: \"Scale\" holds a negative size"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        try {
            PlanContent::Parse(row.text, "City.plan.json", world.Layers());
            ADD_FAILURE() << "read without a fault";
        } catch (const Platform::DataException& error) {
            // rfind with position 0 can match nowhere but at the start, which makes this a prefix
            // test. An exception of an unrelated type is not caught here and ends the test as
            // failed.
            EXPECT_EQ(std::string(error.what()).rfind(row.message, 0), 0u) << error.what();
        }
    }
}

// The building ground goes onto the plan's behaviour, its camera box as an object of the plan; a
// plan without it is no building ground, with an area of no size.
TEST_F(PlanFile, TheBuildingSettingsReachThePlanWithTheirCameraBox) {
    // The settings are read from the behaviour that Plan returns, not from the parsed content, so
    // the way from text to behaviour is covered whole.
    PlanBehaviour& ground = Plan(R"({"Outdoor": {}, "BuildingSettings": {"Enabled": true, "Size": [12, 8],
        "CameraLimit": {"Position": [2, 0, 3], "Scale": [20, 1, 14]}}})");
    EXPECT_TRUE(ground.Settings.Enabled);
    EXPECT_EQ(ground.Settings.Size, (std::array<std::int32_t, 2>{12, 8}));
    // The camera box is held by a reference that can be dead, so it is checked before it is
    // followed.
    ASSERT_TRUE(ground.Settings.CameraLimit.IsAlive());
    const Platform::Engine::SceneObject& box = *ground.Settings.CameraLimit;
    // Position and Scale of the text are the box's local pose; the size is carried as scale.
    EXPECT_EQ(box.LocalPosition(), (Platform::Vector3{2, 0, 3}));
    EXPECT_EQ(box.LocalScale(), (Platform::Vector3{20, 1, 14}));

    // A missing block is not a fault: it gives a size of 0 by 0, a false Enabled and a dead
    // reference to the box.
    PlanBehaviour& plain = Plan(R"({"Outdoor": {}})");
    EXPECT_FALSE(plain.Settings.Enabled);
    EXPECT_EQ(plain.Settings.Size, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_FALSE(plain.Settings.CameraLimit.IsAlive());
}

// The base is a building ground: its area, a box of the size plus one about the origin, holds the
// whole yard.
TEST_F(PlanFile, TheBasesBuildingAreaHoldsItsYard) {
    // The real content file is read, with the kind sets of spawns, stations, stashes and burglars
    // passed along, so editing the base's plan can make this test fail.
    const PlanContent plan =
        PlanContent::Load(PlanPath(VARNHOLT_CONTENT_DIR, "Base"), world.Layers(),
                          {&SpawnPlanKinds::Instance(), &Stations::StationPlanKinds::Instance(),
                           &Ecs::Structures::StashPlanKinds::Instance(), &Ecs::Lootbox::BurglarPlanKinds::Instance()});
    const PlanBuildingSettingsContent& settings = plan.BuildingSettings;
    EXPECT_TRUE(settings.Enabled);
    // Half of the size plus one, about the origin: a size of 12 would reach from -6.5 to 6.5. The
    // division is done in float, or 13 / 2 would lose the half.
    const float halfX = (static_cast<float>(settings.Size[0]) + 1.0f) / 2.0f;
    const float halfZ = (static_cast<float>(settings.Size[1]) + 1.0f) / 2.0f;
    const auto yard = std::find_if(plan.OutdoorTriggers.begin(), plan.OutdoorTriggers.end(),
                                   [](const PlanTriggerContent& trigger) { return trigger.Name == "Yard"; });
    // The yard is found by name, so renaming that trigger in the content stops the test here.
    ASSERT_NE(yard, plan.OutdoorTriggers.end());
    // The collider's centre is an offset from the trigger's position, so the two are added. Edges
    // are then centre plus and minus half the size, and touching the border still counts as
    // inside.
    const Platform::Vector3 centre = yard->Position + yard->Collider.center;
    const Platform::Vector3 size = yard->Collider.size;
    EXPECT_LE(centre.x + size.x / 2.0f, halfX);
    EXPECT_GE(centre.x - size.x / 2.0f, -halfX);
    EXPECT_LE(centre.z + size.z / 2.0f, halfZ);
    EXPECT_GE(centre.z - size.z / 2.0f, -halfZ);
}

TEST_F(PlanFile, LoadReadsTheLocationsFileAndNamesAMissingOne) {
    Support::Engine::TempFolder folder;
    // PlanPath puts the path together without asking whether the file is there, which lets the
    // first Load meet a missing one.
    const auto path = PlanPath(folder.Path(), "Town");
    EXPECT_EQ(path, folder.Path() / "locations" / "Town" / "Town.plan.json");
    EXPECT_THROW(PlanContent::Load(path, world.Layers()), Platform::DataException);
    // An output stream does not create folders, so the tree must exist before the file is written.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary: it closes and flushes at the end of this statement, before Load
    // reads the file.
    std::ofstream(path) << R"({"Outdoor": {"Objects": [{"Kind": "Exit", "Name": "Road"}]}})";
    EXPECT_EQ(PlanContent::Load(path, world.Layers()).OutdoorObjects.at(0).Name, "Road");
}

// The shipped City: an outdoor trigger, a building with a floor and a room, the starting position,
// an exit and a few plain structures, read as the game reads it.
TEST_F(PlanFile, TheCitysPlanBuildsItsTree) {
    const auto path = PlanPath(VARNHOLT_CONTENT_DIR, "City");
    const PlanContent plan =
        PlanContent::Load(path, world.Layers(), {&SpawnPlanKinds::Instance(), &Stations::StationPlanKinds::Instance()});
    content = plan;
    Platform::Engine::SceneObject& root = scene.CreateObject("City");
    Initialize(content.Build(
        root, world, scheduler, [] { return nullptr; }, path.string()));
    // The expected rows are worked out from the same parsed plan that was built, so the comparison
    // checks the building and not the content, and edits to the city's objects need no new list
    // here.
    const auto expected = ExpectedTree(plan);
    ExpectTree(structures, expected);
    // Since the expectation comes from the plan itself, an emptied plan would match an empty tree.
    // Asking for at least one structure of each of the six kinds rules that out.
    for (const EStructureType kind : {EStructureType::StartingPosition, EStructureType::Exit, EStructureType::Trigger,
                                      EStructureType::Room, EStructureType::Floor, EStructureType::Building}) {
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                                [kind](const ExpectedStructure& row) { return row.type == kind; }));
    }
}

} // namespace
} // namespace StructuresTest
