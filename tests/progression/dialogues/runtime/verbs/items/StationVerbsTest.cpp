// The station verbs: a station's level here or in the base's saved record, building it, changing
// its level, and the dog's scout station.

#include "ItemVerbFixture.h"

#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/runtime/verbs/items/StationTalmisFunctions.h"

#include <gtest/gtest.h>

namespace StationVerbsTest {
namespace {

using namespace ItemVerbTests;
using Platform::ELogLevel;

// Runs the station verbs over structures placed in the world with w.Station and a base record
// written by SaveBase. GetStationLevel reads the structures first and the saved record second,
// while the setting verbs act on the structures, so tests check those entities directly.
// UpgradeDogStation also depends on a counter in w.statistics. The verbs are built from members of
// w, which must therefore be declared first.
struct StationVerbs : ::testing::Test {
    World w;
    Dialogs::GetStationLevelTalmisFunction getLevel{{w.structures, w.data}};
    Dialogs::SetStationBuiltTalmisFunction setBuilt{{w.structures}};
    Dialogs::SetStationLevelTalmisFunction setLevel{{w.structures}};
    Dialogs::UpgradeDogStationTalmisFunction upgradeDog{{w.structures, w.statistics}};

    // Writes a base record holding the given stations and levels. A test that skips this call runs
    // with no saved base, which GetStationLevel answers differently from a base that lacks the
    // station.
    void SaveBase(std::initializer_list<std::pair<const char*, std::int32_t>> stations) {
        Saves::LocationSave base;
        base.Id = "Location.Base";
        for (const auto& [id, level] : stations) {
            Saves::StationSave save;
            save.StationId = Stations::StationId(id);
            save.StationLevel = level;
            // The key is the id with a suffix, such as "Station.Forge.Name", so it differs from
            // the StationId inside the record.
            base.Stations.Set(std::string(id) + ".Name", save);
        }
        // Stored under the same text as the record's own Id.
        w.data.SetBinaryObject("Location.Base", base);
    }
};

TEST_F(StationVerbs, TheScriptNamesAreTheVerbs) {
    EXPECT_EQ(getLevel.Name(), "GetStationLevel");
    EXPECT_EQ(setBuilt.Name(), "SetStationBuilt");
    EXPECT_EQ(setLevel.Name(), "SetStationLevel");
    EXPECT_EQ(upgradeDog.Name(), "UpgradeDogStation");
}

// The answer tells the cases apart: Null when no base is saved, -1 when the base has no such
// station, otherwise a level.
TEST_F(StationVerbs, GetStationLevelReadsHereThenTheSavedBase) {
    EXPECT_EQ(getLevel.Execute({Value("Station.Workbench")}).Type(), Value::EType::Null) << "no saved base";
    // The forge comes first with another level, so taking the first record instead of the matching
    // one would give 1, not 3.
    SaveBase({{"Station.Forge", 1}, {"Station.Workbench", 3}});
    EXPECT_EQ(getLevel.Execute({Value("Station.Workbench")}).AsNumber(), 3.0);
    EXPECT_EQ(getLevel.Execute({Value("Station.Kitchen")}).AsNumber(), -1.0);
    // The record still says 3, so the 2 read next can only come from this structure.
    w.Station("Station.Workbench", 2);
    EXPECT_EQ(getLevel.Execute({Value("Station.Workbench")}).AsNumber(), 2.0) << "the location's own first";
    EXPECT_EQ(getLevel.Execute({Value("")}).Type(), Value::EType::Null);
}

// A wrong count neither throws nor acts: the verb logs one error under its script name and returns
// Null.
TEST_F(StationVerbs, CountMismatchesAreLoggedAndChangeNothing) {
    // Level 1 and not built, so a call that went through despite its count would show in the
    // checks at the end.
    StructureEntity& bench = w.Station("Station.Workbench", 1);
    struct Case {
        Orvantis::Languages::Talmis::ITalmisFunction* verb;
        Values values;
        const char* logged;
    };
    const Case cases[] = {
        {&getLevel, {}, "[GetStationLevel] Has different numbers of arguments! Expects 1, but got 0"},
        {&setBuilt,
         {Value("Station.Workbench")},
         "[SetStationBuilt] Has different numbers of arguments! Expects 2, but got 1"},
        {&setLevel,
         {Value("Station.Workbench"), Value(4), Value(5)},
         "[SetStationLevel] Has different numbers of arguments! Expects 2, but got 3"},
        {&upgradeDog, {Value(1)}, "[UpgradeDogStation] Has different numbers of arguments! Expects 0, but got 1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.logged);
        // A new capture for each verb, which is why exactly one line is expected every time.
        Platform::LogCapture capture;
        EXPECT_EQ(k.verb->Execute(k.values).Type(), Value::EType::Null);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
        EXPECT_EQ(capture.Lines()[0].text.rfind(k.logged, 0), 0u) << capture.Lines()[0].text;
    }
    EXPECT_EQ(bench.stationLevel().Value, 1);
    EXPECT_FALSE(bench.isBuilt());
}

// The station id is matched against all structures, not just the first one found. Two workbenches
// start with different levels and built flags and must end alike, while the forge must not change.
TEST_F(StationVerbs, SetBuiltAndSetLevelChangeEveryStructureOfTheStation) {
    StructureEntity& first = w.Station("Station.Workbench", 1);
    StructureEntity& second = w.Station("Station.Workbench", 2, true);
    StructureEntity& other = w.Station("Station.Forge", 1);
    (void)setBuilt.Execute({Value("Station.Workbench"), Value(true)});
    EXPECT_TRUE(first.isBuilt());
    // It was built before the call, so the verb sets the flag and doesn't toggle it.
    EXPECT_TRUE(second.isBuilt());
    EXPECT_FALSE(other.isBuilt());
    (void)setLevel.Execute({Value("Station.Workbench"), Value(3)});
    EXPECT_EQ(first.stationLevel().Value, 3);
    EXPECT_EQ(second.stationLevel().Value, 3);
    EXPECT_EQ(other.stationLevel().Value, 1);
    // An empty id is no station.
    (void)setBuilt.Execute({Value(""), Value(false)});
    (void)setLevel.Execute({Value(""), Value(9)});
    EXPECT_TRUE(first.isBuilt());
    EXPECT_EQ(first.stationLevel().Value, 3);
}

// SetStationLevel is all or nothing: one workbench without a level makes the call throw, and the
// other must still read 1, with no partial change left behind.
TEST_F(StationVerbs, AStructureWithoutALevelIsRefusedAndTheOthersStayAsTheyWere) {
    StructureEntity& levelled = w.Station("Station.Workbench", 1);
    w.Station("Station.Workbench", std::nullopt);
    EXPECT_THROW((void)setLevel.Execute({Value("Station.Workbench"), Value(2)}), Platform::Exception);
    EXPECT_EQ(levelled.stationLevel().Value, 1);
    w.Station("Station.Forge", std::nullopt);
    // A structure that is here but has no level is an error; the verb doesn't go on to answer Null
    // as it would with no structure and no saved base.
    EXPECT_THROW((void)getLevel.Execute({Value("Station.Forge")}), Platform::Exception);
}

// The same call is made three times on one kennel: before any healing, after one, and once it is
// built. Only the second may change it, from level 0 and unbuilt to level 1 and built.
TEST_F(StationVerbs, TheDogStationIsBuiltOnceTheDogWasHealed) {
    StructureEntity& kennel = w.Station("Station.Scout.Dog", 0);
    (void)upgradeDog.Execute({});
    EXPECT_FALSE(kennel.isBuilt()) << "never healed";
    w.statistics.counts["DogHealing"] = 1;
    (void)upgradeDog.Execute({});
    EXPECT_TRUE(kennel.isBuilt());
    EXPECT_EQ(kennel.stationLevel().Value, 1);
    // Raised by hand so that a repeated upgrade would be noticed: setting the level to 1 again or
    // adding one would both move it off 4.
    kennel.ReplaceStationLevel(4);
    (void)upgradeDog.Execute({});
    EXPECT_EQ(kennel.stationLevel().Value, 4) << "a built station is left alone";
}

} // namespace

} // namespace StationVerbsTest
