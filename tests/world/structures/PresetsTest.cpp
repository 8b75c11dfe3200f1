// Location presets: the container content by preset, the room templates, the versioned bases, the
// locations table, the providers that hand them out and the station levels they set.

#include "JsonText.h"
#include "RunSystems.h"

#include "ecs/Contexts.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/engine/SeededRandom.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/plan/SetStationLevelBuildingSystem.h"
#include "world/structures/presets/LocationPresetFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace StructuresTest::PresetsTest {
namespace {

using namespace Ecs::Structures;
using Database = Plan::LocationContainersDatabase;

// A source whose draws are given in order.
class ScriptedRandom final : public Platform::IRandom {
public:
    explicit ScriptedRandom(std::vector<float> values) : _values(std::move(values)) {}
    // Whole-number draws ignore the script and give the minimum, so only the float draws steer a
    // result.
    int Range(int min, int) override { return min; }
    // A draw is spread linearly over the range: 0.5 between 1 and 3 gives 2.
    float Range(float min, float max) override { return min + (max - min) * Value(); }
    // The script starts again after its last value, so it may be shorter than the number of draws,
    // but it must hold at least one value because the index is taken modulo its size.
    float Value() override { return _values.at(_next++ % _values.size()); }

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};

TEST(ContainerContent, ARowRollsItsCountWithinItsRange) {
    struct Case {
        float probability;
        std::int32_t min;
        std::int32_t max;
        std::vector<float> draws; // the chance, then the spread
        std::int32_t expected;
    };
    const Case cases[] = {
        {0.0f, 1, 3, {0.0f, 0.5f}, 2},                                 // a chance of 0 passes only a draw of exactly 0
        {0.0f, 1, 3, {0.01f, 0.5f}, 0}, {1.0f, 1, 3, {1.0f, 0.0f}, 1}, // always rolled; a spread of 0 gives the minimum
        {1.0f, 1, 3, {0.3f, 0.01f}, 2},                                // otherwise rounded up
        {1.0f, 1, 3, {0.3f, 1.0f}, 3},  {0.5f, 4, 4, {0.5f, 0.7f}, 4}, {0.5f, 4, 4, {0.51f, 0.7f}, 0},
    };
    for (const Case& row : cases) {
        Database::Item item{Zelk::Storekeeper::ItemId("Bread"), row.min, row.max, row.probability};
        ScriptedRandom random(row.draws);
        EXPECT_EQ(item.GetRandomCount(random), row.expected) << row.probability << " " << row.min << ".." << row.max;
    }
    // With a probability of 1 and equal bounds no draw can change the result, so the hundred rolls
    // hold for whatever numbers the seed produces.
    Database::Item always{Zelk::Storekeeper::ItemId("Bread"), 4, 4, 1.0f};
    Platform::Engine::SeededRandom seeded(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(always.GetRandomCount(seeded), 4);
}

// Day comes first and carries every kind of row, so it is the preset an unknown id falls back to.
// Night has an id only, which shows that the lists may be left out.
constexpr const char* Containers = R"({"Id": "Location.Test", "Presets": [
  {"Id": "Day", "Containers": [{"Id": "Outdoor.Box", "Items": [{"Id": "Bread", "Min": 1, "Max": 2, "Probability": 0.5}],
                                "Slots": [{"Id": "Crate.Wood"}]}],
   "Structures": [{"Id": "Outdoor.Box", "Actions": [{"Id": "Action.Search", "Chance": 1, "Grade": "Rare"}]}],
   "Creatures": [{"Id": "Rats", "Team": "Animals", "List": [{"Id": "Rat", "Minimum": 1, "Maximum": 3}]}]},
  {"Id": "Night"}]})";

TEST(ContainerContent, PresetsAndRowsAreFoundByIdAndAnUnknownPresetFallsBackToTheFirst) {
    const auto database = Database::Parse(Containers, "test.containers.json");
    EXPECT_EQ(database->Id, Plan::LocationId("Location.Test"));
    EXPECT_EQ(database->GetPreset("Night")->Id, "Night");
    EXPECT_EQ(database->GetPreset("Winter")->Id, "Day");
    EXPECT_EQ(database->GetPreset("")->Id, "Day");
    // The reference points into the database, which has to stay alive while the rows are read.
    const Database::Preset& day = *database->GetPreset("Day");
    ASSERT_NE(day.GetContainer("Outdoor.Box"), nullptr);
    EXPECT_EQ(day.GetContainer("Outdoor.Box")->Slots.size(), 1u);
    // The fallback is for presets only: an unknown container or structure id answers null, so
    // callers must check it.
    EXPECT_EQ(day.GetContainer("Outdoor.Crate"), nullptr);
    ASSERT_NE(day.GetStructure("Outdoor.Box"), nullptr);
    EXPECT_EQ(day.GetStructure("Outdoor.Box")->Actions[0].Grade, Zelk::Storekeeper::EGrade::Rare);
    EXPECT_EQ(day.GetStructure("Outdoor.Box")->Actions[0].Probability(), 1.0f);
    EXPECT_EQ(day.Creatures.at(0).List.at(0).Maximum, 3);
    EXPECT_EQ(database->GetPreset("Night")->GetStructure("Outdoor.Box"), nullptr); // no structure rows

    const auto empty = Database::Parse(R"({"Id": "Location.Empty", "Presets": []})", "empty.json");
    // With no presets there is no first one to fall back to, so GetPreset can return null after
    // all. An empty list is valid, whereas a missing one is refused in the test below.
    EXPECT_EQ(empty->GetPreset("Day"), nullptr);
}

TEST(ContainerContent, DamagedRowsAreRefused) {
    // Each document is meant to break a single rule. Among them are a minimum of 3 above a maximum
    // of 1, a probability of 2, a structure without actions, a chance of -1, two presets with the
    // same id, an unknown team and a missing preset list. A new rule for the parser deserves its
    // own row here.
    const char* cases[] = {
        R"({"Id": "L", "Presets": [{"Id": "P", "Containers": [{"Id": "B", "Items": [{"Id": "I", "Min": 3, "Max": 1, "Probability": 1}]}]}]})",
        R"({"Id": "L", "Presets": [{"Id": "P", "Containers": [{"Id": "B", "Items": [{"Id": "I", "Min": 1, "Max": 1, "Probability": 2}]}]}]})",
        R"({"Id": "L", "Presets": [{"Id": "P", "Structures": [{"Id": "S", "Actions": []}]}]})",
        R"({"Id": "L", "Presets": [{"Id": "P", "Structures": [{"Id": "S", "Actions": [{"Id": "A", "Chance": -1}]}]}]})",
        R"({"Id": "L", "Presets": [{"Id": "P"}, {"Id": "P"}]})",
        R"({"Id": "L", "Presets": [{"Id": "P", "Creatures": [{"Id": "C", "Team": "Ghosts"}]}]})",
        R"({"Id": "", "Presets": []})",
        R"({"Id": "L"})",
    };
    for (const char* text : cases) {
        // The trace prints the document with a failure, since the loop would otherwise not tell
        // which one was accepted.
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Database::Parse(text, "bad.json"), Platform::DataException);
    }
}

TEST(PlanDatabase, RoomTemplatesByTheFirstThreePartsOfAFullName) {
    // Night is listed for the hall without a prefab, so that an entry without a template can be
    // told from no entry at all.
    const nlohmann::json document = ParseJson(R"({"Name": "Test",
      "Outdoor": [{"Name": "Day", "Prefab": "Outdoor.Day"}],
      "Buildings": [{"Name": "Bar", "Floors": [{"Name": "Ground", "Rooms": [
        {"Name": "Hall", "Presets": [{"Name": "Day", "Prefab": "Hall.Day"}, {"Name": "Night"}]}]}]}]})");
    const auto plan = PlanDatabaseAsset::Read(document, "test.presets.json");
    struct Case {
        const char* fullName;
        const char* preset;
        const char* prefab; // nullptr: no entry
    };
    // A name is looked up by building, floor and room, and further parts are ignored:
    // Bar.Ground.Hall.Corner finds the entry of Bar.Ground.Hall. Names with fewer parts find
    // nothing, except Outdoor, which has a list of its own and matches only as the whole name, so
    // Outdoor.Ground.Hall finds nothing.
    const Case cases[] = {
        {"Outdoor", "Day", "Outdoor.Day"},
        {"Outdoor", "Night", nullptr},
        {"Bar.Ground.Hall", "Day", "Hall.Day"},
        {"Bar.Ground.Hall.Corner", "Day", "Hall.Day"},
        {"Bar.Ground.Hall", "Night", ""},
        {"Bar.Ground", "Day", nullptr},
        {"Bar", "Day", nullptr},
        {"Bar.Cellar.Hall", "Day", nullptr},
        {"Outdoor.Ground.Hall", "Day", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.fullName) + " " + row.preset);
        const PlanDatabaseAsset::Preset* found = plan->GetPreset(row.fullName, row.preset);
        if (row.prefab == nullptr) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // The assertion has to be fatal, because the next line reads through the pointer.
        ASSERT_NE(found, nullptr);
        // A null Prefab on an entry that was found is compared as an empty name; it means that the
        // preset is known but has no template.
        EXPECT_EQ(found->Prefab ? found->Prefab->Name : std::string(), row.prefab);
    }
}

std::shared_ptr<const PlanBuildingPresetAsset> Bases() {
    // The bench has no level in version 1, level 2 in version 2 and level 3 in version 3, so its
    // level tells which version answered. Only version 3 has buildings, ingredients and points.
    // Base.Empty is an entry without versions. Several tests below share this data and depend on
    // these numbers.
    return PlanBuildingPresetAsset::Read(ParseJson(R"({"Presets": [
      {"Preset": "Base.Regular", "VersionBuildings": [
        {"Version": 1}, {"Version": 2, "Levels": [{"Name": "Outdoor.Bench", "Level": 2}]},
        {"Version": 3, "Buildings": [{"Name": "Outdoor.Wall", "Id": "Wall.Wood", "Position": [1, 0, 2]}],
         "Levels": [{"Name": "Outdoor.Bench", "Level": 3}, {"Name": "Outdoor.Bed", "Level": 1}],
         "Ingredients": [{"Name": "Outdoor.Box", "Ingredients": [{"Item": "Bread", "Quantity": 2}]}],
         "Points": [{"Name": "Outdoor.Gate", "GroupId": "Raiders", "Team": "Military",
                     "Points": [{"Position": [0, 0, 1], "PauseTime": 2}], "Area": [[0, 0, 0], [1, 0, 0]]}]}]},
      {"Preset": "Base.Empty", "VersionBuildings": []}]})"),
                                         "test.presets.json");
}

TEST(BuildingPresets, TheNewestVersionOrTheOneAskedFor) {
    const auto bases = Bases();
    ASSERT_NE(bases->FindPreset("Base.Regular"), nullptr);
    EXPECT_EQ(bases->FindPreset("Base.Regular")->Version, 3);
    EXPECT_EQ(bases->FindPresetByVersion("Base.Regular", 2)->Version, 2);
    // A version is matched exactly: asking for 4 does not fall back to 3, although asking without
    // a version gives 3.
    EXPECT_EQ(bases->FindPresetByVersion("Base.Regular", 4), nullptr);
    EXPECT_EQ(bases->FindPreset("Base.Empty"), nullptr); // an entry without versions answers none
    EXPECT_EQ(bases->FindPreset("Base.Other"), nullptr);
    EXPECT_EQ(bases->GetVersionBuildings("Base.Other"), nullptr);
    // The whole list comes back here, where FindPreset picks one version from it; an unknown
    // preset gives null instead of an empty list.
    ASSERT_NE(bases->GetVersionBuildings("Base.Regular"), nullptr);
    EXPECT_EQ(bases->GetVersionBuildings("Base.Regular")->size(), 3u);
}

TEST(BuildingPresets, FindsGiveTheFirstEntryOrAnEmptyOne) {
    const auto bases = Bases();
    const BuildingsPreset& newest = *bases->FindPreset("Base.Regular");
    // Entries are found by the full name of the place, not by the id of what stands there:
    // Outdoor.Wall is the place and Wall.Wood the building.
    EXPECT_EQ(newest.FindBuilding("Outdoor.Wall").Id, Ecs::Building::BuildingId("Wall.Wood"));
    EXPECT_EQ(newest.FindBuilding("Outdoor.Wall").Position, (Platform::Vector3{1, 0, 2}));
    EXPECT_EQ(newest.FindLevel("Outdoor.Bed").Level, 1);
    EXPECT_EQ(newest.FindIngredients("Outdoor.Box").Ingredients.at(0).Quantity, 2);
    EXPECT_EQ(newest.FindPoint("Outdoor.Gate").Area.size(), 2u);
    EXPECT_EQ(newest.FindPoint("Outdoor.Gate").Points.at(0).PauseTime, 2.0f);
    // A name that is not listed gives a default entry and raises nothing, so the caller recognises
    // a miss by the empty name.
    const BuildingLevel none = newest.FindLevel("Outdoor.Nothing");
    EXPECT_TRUE(none.Name.empty());
    EXPECT_EQ(none.Level, 0);
    // A version without a list answers the empty entry too.
    EXPECT_TRUE(bases->FindPresetByVersion("Base.Regular", 1)->FindLevel("Outdoor.Bench").Name.empty());
}

// A guard's pause at a point is never negative; 0 walks straight on.
TEST(BuildingPresets, ANegativePauseIsRefusedWithItsPlace) {
    // The pause is pasted into the document as text, so the accepted and the refused case differ
    // in that number alone.
    const auto read = [](std::string_view pause) {
        return PlanBuildingPresetAsset::Read(
            ParseJson(R"({"Presets": [{"Preset": "Base.Regular", "VersionBuildings": [{"Version": 1, "Points": [)"
                      R"({"Name": "Outdoor.Gate", "Points": [{"Position": [0, 0, 1], "PauseTime": )" +
                      std::string(pause) + "}]}]}]}]}"),
            "test.presets.json");
    };
    // Zero is the lowest pause allowed, which guards against a check that refuses everything not
    // above 0.
    EXPECT_EQ(read("0")->FindPreset("Base.Regular")->FindPoint("Outdoor.Gate").Points.at(0).PauseTime, 0.0f);
    try {
        (void)read("-1.5");
        FAIL() << "the presets were read";
    } catch (const Platform::DataException& error) {
        // The three checks cover the file, the field and the value found, which together let an
        // author of content find the entry.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("test.presets.json"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("PauseTime"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("expected a pause of at least 0 seconds, found -1.5"));
    }
}

// The table has one location of each kind the lookup treats differently: a plain one with two
// presets, a raid with two, a raid with none and one that cannot be reached.
constexpr const char* Locations = R"([
  {"Id": "Location.City", "Scene": "City", "Level": 3, "TravelCost": 2, "Quest": "Quest.Find",
   "Presets": [{"Id": "Day", "Next": "Night", "IsInitial": true, "Tools": [{"Id": "Axe"}, {"Id": "Spade"}]},
               {"Id": "Night"}]},
  {"Id": "Location.Raid", "Scene": "Raid", "Type": "Raid", "Presets": [{"Id": "First"}, {"Id": "Second"}]},
  {"Id": "Location.EmptyRaid", "Scene": "EmptyRaid", "Type": "Raid"},
  {"Id": "Location.Nowhere", "Scene": ""}])";

TEST(LocationsTable, PresetsByIdARaidsFirstAndAClearErrorOtherwise) {
    const auto database = Plan::LocationsDatabase::Parse(Locations, "locations.json");
    const Plan::LocationData& city = *database.GetLocation("Location.City");
    EXPECT_EQ(city.Level, 3);
    EXPECT_EQ(city.Quest, Ecs::Quests::QuestId("Quest.Find"));
    EXPECT_TRUE(city.IsReachable());
    EXPECT_FALSE(database.GetLocation("Location.Nowhere")->IsReachable());
    EXPECT_EQ(city.GetPreset("Night").Id, "Night");
    // The tools keep the order they have in the file, as the comparison is between ordered lists.
    EXPECT_EQ(
        city.GetPreset("Day").ToolsAsItems(),
        (std::vector<Zelk::Storekeeper::ItemId>{Zelk::Storekeeper::ItemId("Axe"), Zelk::Storekeeper::ItemId("Spade")}));
    const Plan::LocationData& raid = *database.GetLocation("Location.Raid");
    // A raid pays no attention to the id it is asked for and gives its first preset, so a mistyped
    // id raises no error there.
    EXPECT_EQ(raid.GetPreset("Anything").Id, "First");
    struct Case {
        const char* location;
        const char* preset;
        const char* message;
    };
    // A plain location raises an error for an unknown id, and a raid does so when it has no first
    // preset to give. This differs from the container database, which falls back or answers null.
    // The message calls the location City and not by its full id, Location.City.
    for (const Case& row : {Case{"Location.City", "Winter", "No preset [Winter] for [City] found!"},
                            Case{"Location.EmptyRaid", "Any", "No preset [Any] for [EmptyRaid] found!"}}) {
        try {
            (void)database.GetLocation(row.location)->GetPreset(row.preset);
            ADD_FAILURE() << row.location;
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
    EXPECT_EQ(database.FindDatabase("Location.City"), nullptr); // parsed alone: no content files
}

TEST(LocationsTable, TheShippedTableLoadsTheCitysContentAndPresets) {
    // This test reads the real content directory, so an edit to the content can fail it without
    // any change to the code.
    const std::filesystem::path content(VARNHOLT_CONTENT_DIR);
    const auto database = Plan::LocationsDatabase::Load(content / "locations" / "locations.json");
    const auto city = database.FindDatabase("Location.City");
    ASSERT_NE(city, nullptr);
    ASSERT_FALSE(city->Presets.empty());
    // The locations table and the City's content name the same presets.
    for (const Plan::LocationPresetData& preset : database.GetLocation("Location.City")->Presets) {
        // Comparing the ids is essential: GetPreset falls back to the first preset for an unknown
        // id, so a check for null would pass even if the two files disagreed.
        EXPECT_EQ(city->GetPreset(preset.Id)->Id, preset.Id);
    }
    // A location that ships no content of its own has none.
    EXPECT_EQ(database.FindDatabase("Location.Mountain"), nullptr);
    const LocationPresetFile presets = LocationPresetFile::Load(PresetsPath(content, "City"));
    ASSERT_NE(presets.Plan, nullptr);
    // The plan templates are looked up by the same preset ids as the containers, so the first id
    // of the City's content must have an outdoor entry too.
    EXPECT_NE(presets.Plan->GetPreset("Outdoor", city->Presets.front().Id), nullptr);
    // A location without presets gives a file object whose Plan is null, and loading it raises
    // nothing; callers have to check Plan.
    EXPECT_EQ(LocationPresetFile::Load(PresetsPath(content, "Nowhere")).Plan, nullptr);
}

// Only the order matters to the strategy's choice, so every lookup here answers null.
class OrderedProvider final : public IPresetSubProvider {
public:
    explicit OrderedProvider(std::int32_t order) : _order(order) {}
    std::int32_t Order() const override { return _order; }
    void CachePresets(PlanBehaviour&) override { ++Cached; }
    const Database::Preset* GetLocationContainerPreset() override { return nullptr; }
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t) override { return nullptr; }
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override { return nullptr; }
    int Cached = 0;

private:
    std::int32_t _order;
};

TEST(PresetProviders, TheLowestOrderServesAndNoneBoundIsAnError) {
    OrderedProvider regular(100000);
    OrderedProvider raid(1000);
    OrderedProvider tie(1000);
    // The provider with the highest order is listed first, so the choice cannot come from the
    // position in the list alone.
    PresetsProviderStrategy strategy({{&regular, &raid, &tie}});
    // The addresses are compared because two providers share the order 1000 and their orders could
    // not tell them apart.
    EXPECT_EQ(&strategy.Provider(), &raid); // stable: the first of equals
    // The error comes from the constructor, so a missing binding shows at once and not at the
    // first lookup.
    EXPECT_THROW(PresetsProviderStrategy({}), Platform::ArgumentOutOfRangeException);
}

struct RegularPresets : ::testing::Test {
    ~RegularPresets() override {
        // The destructor's body runs before any member is destroyed, so the plan objects are
        // removed while the scheduler and the engine they use still exist. Left to the members
        // alone, the scheduler would go before the engine that holds the scene.
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // The player in the City, whose Map entity names its preset (nullptr: no Map entity).
    void PlayerInCity(const char* preset) {
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId("Location.City"));
        if (preset != nullptr) {
            MapEntity& location = *contexts.map().CreateEntity();
            // The Map entity is found by its name, which has to equal the id in the player's
            // current location; the preset is read from there and not from the player.
            location.AddName("Location.City");
            location.AddPreset(preset);
        }
    }
    // A plan object holding the City's content presets and the bases.
    PlanBehaviour& Plan() {
        PlanBehaviour& plan = scene.CreateObject("Plan").AddBehaviour<PlanBehaviour>(scheduler, [] { return nullptr; });
        // Base.Night is first here and has no entry in Bases(), while Base.Regular is second and
        // has one. The fallback to the first preset can therefore never be mistaken for the preset
        // the location names.
        plan.Containers = Database::Parse(R"({"Id": "Location.City", "Presets": [{"Id": "Base.Night"},
                                             {"Id": "Base.Regular"}]})",
                                          "City.containers.json");
        plan.BuildingPreset = Bases();
        return plan;
    }

    // The order of these members matters: the scene is a reference into the engine's host, the
    // scheduler uses the engine's time, and the provider is built from the two context providers,
    // which are built from the contexts.
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("City");
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    ::Contexts contexts;
    Shared::MapContextProvider mapProvider{contexts};
    Shared::SharedContextProvider sharedProvider{contexts.shared()};
    RegularPresetSubProvider provider{mapProvider, sharedProvider};
};

TEST_F(RegularPresets, ThePresetThePlayersLocationNamesServes) {
    PlayerInCity("Base.Regular");
    // The provider's constructor takes only the contexts, so the plan's data reaches it through
    // this call, which has to come before the lookups.
    provider.CachePresets(Plan());
    EXPECT_EQ(provider.PresetName(), "Base.Regular");
    EXPECT_EQ(provider.GetLocationContainerPreset()->Id, "Base.Regular");
    // Without a version the newest of the three answers, while the next line gets an older one by
    // its number.
    EXPECT_EQ(provider.FindBuildingPreset()->Version, 3);
    EXPECT_EQ(provider.FindPresetByVersion(1)->Version, 1);
}

TEST_F(RegularPresets, WithoutTheMapEntityThePresetNameIsEmptyAndTheFirstPresetServes) {
    PlayerInCity(nullptr);
    provider.CachePresets(Plan());
    EXPECT_EQ(provider.PresetName(), "");
    // The two lookups treat a missing name differently: the container content falls back to its
    // first preset, but the bases have no fallback and answer null, so no base is built by
    // accident.
    EXPECT_EQ(provider.GetLocationContainerPreset()->Id, "Base.Night");
    EXPECT_EQ(provider.FindBuildingPreset(), nullptr);
}

TEST_F(RegularPresets, APlanWithoutPresetsAnswersNone) {
    PlayerInCity("Base.Regular");
    PlanBehaviour& plan = Plan();
    // Both are cleared before caching, so the provider has to accept null for either and still
    // answer each lookup.
    plan.Containers = nullptr;
    plan.BuildingPreset = nullptr;
    provider.CachePresets(plan);
    EXPECT_EQ(provider.GetLocationContainerPreset(), nullptr);
    EXPECT_EQ(provider.FindBuildingPreset(), nullptr);
    EXPECT_EQ(provider.FindPresetByVersion(3), nullptr);
}

class FixedBases final : public ILocationBuilderPresetProvider {
public:
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override {
        // The calls are counted so that a test can tell one lookup per run from one lookup per
        // station.
        ++Asked;
        return Preset;
    }
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t) override { return nullptr; }
    std::shared_ptr<const BuildingsPreset> Preset;
    int Asked = 0;
};

TEST(StationLevels, TheBasesLevelsApplyUntilTheSplashHasHidden) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    FixedBases bases;
    auto levels = std::make_shared<BuildingsPreset>();
    // The buildings list is present but empty, and that is enough for the levels to apply; the
    // test below shows that without the list they do not.
    levels->Buildings.emplace();
    levels->Levels = std::vector<BuildingLevel>{{"Outdoor.Bench", 3}, {"Outdoor.Bed", 1}};
    bases.Preset = levels;
    SetStationLevelBuildingSystem system({bases}, structures);
    const auto station = [&](const std::string& name, int level) -> StructureEntity& {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddName(name);
        entity.AddStationLevel(level);
        return entity;
    };
    StructureEntity& bench = station("Outdoor.Bench", 1);
    StructureEntity& bed = station("Outdoor.Bed", 1);
    StructureEntity& other = station("Outdoor.Other", 2);
    // The collector is created after the stations, so it counts only what the system changes and
    // not the levels they were given at the start.
    auto watcher = structures.CreateCollector(StructureMatcher::StationLevel());
    React(system);
    EXPECT_EQ(bench.stationLevel().Value, 3);
    EXPECT_EQ(bed.stationLevel().Value, 1);
    EXPECT_EQ(other.stationLevel().Value, 2);
    EXPECT_EQ(watcher->count(), 1); // only the bench was replaced: the bed kept its level
    // Three stations were visited with a single lookup, so the preset is fetched per run and not
    // per entity.
    EXPECT_EQ(bases.Asked, 1);      // once per run

    system.OnSplashStateChanged(Ui::ESplashState::HideBegin);
    // The level is set back to 1 so that the next run has something to correct. HideBegin alone
    // does not switch the system off, so the bench returns to 3.
    bench.ReplaceStationLevel(1);
    React(system);
    EXPECT_EQ(bench.stationLevel().Value, 3);
    // HideEnd is the state that ends the work; the ShowBegin that follows must not start it again.
    system.OnSplashStateChanged(Ui::ESplashState::HideEnd);
    system.OnSplashStateChanged(Ui::ESplashState::ShowBegin); // off for good
    // A changed level and a new station both precede this run, so the bench staying at 1 comes
    // from the system being off and not from a lack of work.
    bench.ReplaceStationLevel(1);
    station("Outdoor.Bench2", 0);
    React(system);
    EXPECT_EQ(bench.stationLevel().Value, 1);
    EXPECT_FALSE(system.IsFirstRun());
}

TEST(StationLevels, WithoutAPresetOrItsBuildingsNothingChanges) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    FixedBases bases;
    SetStationLevelBuildingSystem system({bases}, structures);
    StructureEntity& bench = *structures.CreateEntity();
    bench.AddName("Outdoor.Bench");
    bench.AddStationLevel(1);
    // The provider still answers null here, so the run has to get through without reading a
    // preset.
    React(system);
    auto levels = std::make_shared<BuildingsPreset>();
    levels->Levels = std::vector<BuildingLevel>{{"Outdoor.Bench", 3}};
    // The level of 3 would apply to the bench if the levels alone counted. The unset buildings
    // list makes the whole preset count as absent for this system, unlike the empty list in the
    // test above.
    bases.Preset = levels; // levels, but no buildings list
    // The level is written again so that the second run, like the later ones in the test above,
    // follows a fresh write to the station.
    bench.ReplaceStationLevel(1);
    React(system);
    EXPECT_EQ(bench.stationLevel().Value, 1);
}

} // namespace
} // namespace StructuresTest::PresetsTest
