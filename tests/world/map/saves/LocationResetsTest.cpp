// Location resets: forgetting a location's records, the move to the next presets, and the update
// step that gives the base its burglar station.

#include "MapWorldFixture.h"

#include "economy/store/keys/IInventory.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/StationSave.h"
#include "platform/core/Exception.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/map/saves/LocationResets.h"

#include <gtest/gtest.h>

#include <map>

namespace MapSavesTests {
namespace {

using Platform::ELogLevel;

// Both kinds of reset must log this text for the base, word for word. The test compares the whole
// line for equality, so a change in wording on either side fails it.
constexpr const char* Refusal = "[ResetLocationProcessor] Нельзя удалять эту локацию: Location.Base";

// Writes a scene record, which sits in binary form under the bare id, here with nothing but the id
// filled in.
void StoreScene(Support::Persistence::MemoryDataService& data, const std::string& id) {
    Saves::LocationSave save;
    save.Id = id;
    data.SetBinaryObject(id, save);
}

// Writes a map record. Its key is the id with ".Map" added, so "Location.Forest" becomes
// "Location.Forest.Map". The two records of one location can therefore be forgotten separately,
// which is what the local and global resets are told apart by.
void StoreMap(Support::Persistence::MemoryDataService& data, const std::string& id) {
    Saves::LocationMapSave save;
    save.Id = id;
    data.SetObject(Saves::LocationMapSave::ConvertToMapLocation(id), save);
}

struct Resets : ::testing::Test, MapWorld {
    Saves::LocationResetProcessor resets{data, map};
};

TEST_F(Resets, ALocalResetForgetsTheSceneRecordKeepsTheMapRecordAndAsksForARecount) {
    MapEntity& forest = Location("Location.Forest");
    // The flag is lowered first, so that finding it raised afterwards can only be the work of the
    // reset.
    forest.isRecalculateLootTotal(false);
    StoreScene(data, "Location.Forest");
    StoreMap(data, "Location.Forest");

    resets.ResetLocal(Plan::LocationId("Location.Forest"));
    EXPECT_FALSE(data.Has("Location.Forest"));
    EXPECT_TRUE(data.Has("Location.Forest.Map"));
    EXPECT_TRUE(forest.isRecalculateLootTotal());

    // Again: nothing left to forget, the recount is asked for once more.
    forest.isRecalculateLootTotal(false);
    resets.ResetLocal(Plan::LocationId("Location.Forest"));
    EXPECT_TRUE(forest.isRecalculateLootTotal());
    EXPECT_TRUE(data.Has("Location.Forest.Map"));

    // A location the map does not know only loses its record.
    StoreScene(data, "Location.Gone");
    // No entity was created for this id. The reset has nobody to ask for a recount, but it must
    // still forget the scene record and must not fail on the missing entity.
    resets.ResetLocal(Plan::LocationId("Location.Gone"));
    EXPECT_FALSE(data.Has("Location.Gone"));
}

TEST_F(Resets, AGlobalResetForgetsTheMapRecordOnly) {
    StoreScene(data, "Location.Forest");
    StoreMap(data, "Location.Forest");
    // The mirror image of the local reset: the scene record under the bare id has to survive, and
    // the second call below must accept that the map record is already gone.
    resets.ResetGlobal(Plan::LocationId("Location.Forest"));
    EXPECT_TRUE(data.Has("Location.Forest"));
    EXPECT_FALSE(data.Has("Location.Forest.Map"));
    resets.ResetGlobal(Plan::LocationId("Location.Forest"));
    EXPECT_FALSE(data.Has("Location.Forest.Map"));
}

TEST_F(Resets, TheBaseIsNeverResetAndTheRefusalIsLoggedAsAnException) {
    MapEntity& base = Location("Location.Base");
    // Lowered so that a refused reset which still asked for a recount would show up in the last
    // check.
    base.isRecalculateLootTotal(false);
    StoreScene(data, "Location.Base");
    StoreMap(data, "Location.Base");
    for (const bool local : {true, false}) {
        // A new capture for each pass, so the single expected line belongs to one call and not to
        // both together.
        Platform::LogCapture capture;
        if (local)
            EXPECT_NO_THROW(resets.ResetLocal(Plan::LocationId("Location.Base")));
        else
            EXPECT_NO_THROW(resets.ResetGlobal(Plan::LocationId("Location.Base")));
        // The refusal does not reach the caller as a throw; it has to be found in the log. This is
        // an ASSERT because the next two checks index the first line.
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Exception);
        EXPECT_EQ(capture.Lines()[0].text, Refusal);
    }
    EXPECT_TRUE(data.Has("Location.Base"));
    EXPECT_TRUE(data.Has("Location.Base.Map"));
    EXPECT_FALSE(base.isRecalculateLootTotal());
}

// ---- The move to the next presets.

class Bridge final : public Saves::ISaveBridge {
public:
    // Keeps the force flag of each request in the order of the calls, so a test can check both how
    // many saves were asked for and of which kind.
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

struct PresetChange : ::testing::Test, MapWorld {
    // Declared before the object under test, which takes it in its initializer; members are built
    // in the order of their declaration.
    Bridge bridge;
    Saves::ResetLocationOnChangePreset change{data, bridge, map};
};

TEST_F(PresetChange, OtherLocationsMoveToTheirNextPresetAndAreBuiltAgain) {
    // One case for each outcome. Forest has a different next preset and moves, House has none
    // waiting, Current is the location handed to ResetPreset, and Base stays put even with another
    // preset waiting.
    const struct {
        const char* id;
        const char* next; // nullptr: the same preset
        bool moved;
    } cases[] = {
        {"Location.Forest", "Location.Forest.B", true},
        {"Location.House", nullptr, false},
        {"Location.Current", "Location.Current.B", false},
        {"Location.Base", "Location.Base.B", false},
    };
    for (const auto& c : cases) {
        MapEntity& location = Location(c.id);
        if (c.next != nullptr) location.ReplaceNextPreset(c.next);
        StoreScene(data, c.id);
    }
    // The location passed in is spared together with the base. Its next preset stays pending,
    // which the second call below shows by passing a different location.
    change.ResetPreset(Plan::LocationId("Location.Current"));
    for (const auto& c : cases) {
        const MapEntity& location = *GetEntityWithName(project, c.id);
        // A location that did not move still has the preset the fixture gave it, the id followed
        // by ".A". Forest thus ends at "Location.Forest.B" and Current at "Location.Current.A".
        EXPECT_EQ(location.preset().Name, c.moved ? std::string(c.next) : std::string(c.id) + ".A") << c.id;
        // Forgetting the scene record goes with the move: the record describes the location as
        // built from the former preset, so a moved location must not keep it, and one that stayed
        // must not lose it.
        EXPECT_EQ(data.Has(c.id), !c.moved) << c.id;
    }
    // One write for the whole pass, not one per location.
    EXPECT_EQ(data.saves, 1);

    // Once the player is elsewhere, the former current location moves too.
    change.ResetPreset(Plan::LocationId("Location.Forest"));
    EXPECT_EQ(GetEntityWithName(project, "Location.Current")->preset().Name, "Location.Current.B");
    EXPECT_FALSE(data.Has("Location.Current"));
}

TEST_F(PresetChange, TheSaveFileIsWrittenWithNothingToChangeAndTheStartsAskForAPlainSave) {
    Location("Location.Forest");
    StoreScene(data, "Location.Forest");
    change.ResetPreset(Plan::LocationId("Location.Base"));
    EXPECT_EQ(data.saves, 1);
    EXPECT_TRUE(data.Has("Location.Forest"));

    // Makes the next write fail with this text. ResetPreset is expected to log the failure as an
    // error and return normally, since a throw would end the test here.
    data.saveFailure = "no room";
    Platform::LogCapture capture;
    change.ResetPreset(Plan::LocationId("Location.Base"));
    EXPECT_TRUE(Logged(capture, ELogLevel::Error, "no room"));

    // ResetPreset writes through the data service, while these two callbacks go through the
    // bridge. The exact comparison below also proves that the earlier ResetPreset calls asked the
    // bridge for nothing.
    change.OnMapInitialized();
    change.OnPlanInitialized();
    EXPECT_EQ(bridge.requests, (std::vector<bool>{false, false}));
}

// ---- The base's burglar station after an update.

class Inventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    // A missing item counts as zero, so Count cannot tell an item that was not added from one held
    // with quantity zero; Has makes that distinction.
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return counts.contains(id.Value()); }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    std::map<std::string, std::int32_t> counts;
};

class UpdateVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    const std::string& PreviousString() const override { return previousText; }
    const Ecs::Upgrade::Version& Previous() const override { return previous; }
    const Ecs::Upgrade::Version& Current() const override { return current; }
    bool IsUpdate() const override { return update; }
    std::string previousText;
    Ecs::Upgrade::Version previous;
    Ecs::Upgrade::Version current{1, 11, 0};
    bool update = true;
};

constexpr const char* Locations = R"([
  {"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Forest.Day"}]},
  {"Id": "Location.Base", "Scene": "Base", "Presets": [{"Id": "Base.Default"}]}])";

struct Burglar : ::testing::Test, MapWorld {
    // The base needs an entity in the map, because the upgrade marks the building version there as
    // well as in the stored record.
    Burglar() { Location("Location.Base"); }

    // Replaces the whole record of the base. Each call therefore also puts its building version
    // back to the untouched value, and the cases in a loop do not see each other's mark.
    void StoreBase(std::initializer_list<const char*> stations) {
        Saves::LocationSave save;
        save.Id = "Location.Base";
        for (const char* station : stations) save.Stations.Set(station, Saves::StationSave{});
        data.SetBinaryObject("Location.Base", save);
    }
    Saves::LocationSave Base() {
        return data.GetBinaryObject<Saves::LocationSave>("Location.Base", Saves::LocationSave{});
    }

    Inventory inventory;
    UpdateVersion version;
    Plan::LocationsDatabase database = Plan::LocationsDatabase::Parse(Locations, "locations.json");
    Saves::GetBurglarSystem burglar{version, data, inventory, map, database};
};

TEST_F(Burglar, AnUpdateFromUpTo1_10_3GivesTheStationTheBaseLacks) {
    EXPECT_EQ(burglar.Order(), 1100);
    // The boundary lies between 1.10.3, which still gets the station, and 1.10.4, which does not.
    // With 1.9.20 the second number decides before the third: 20 is above 3, yet 9 is below 10.
    // The same 1.10.3 gives nothing when the start is not an update.
    const struct {
        Ecs::Upgrade::Version previous;
        bool update;
        bool given;
    } cases[] = {
        {{1, 10, 3}, true, true},  {{1, 10, 4}, true, false},  {{1, 9, 20}, true, true}, {{1, 10, 0}, true, true},
        {{1, 11, 0}, true, false}, {{1, 10, 3}, false, false}, {{2, 3, 99}, true, true},
    };
    for (const auto& c : cases) {
        // A station left over from one case would count as held in the next and keep it from being
        // given.
        inventory.counts.clear();
        StoreBase({"Station.Chest"});
        version.update = c.update;
        burglar.Upgrade(c.previous, version.current);
        EXPECT_EQ(inventory.Count(Trade::TradeItemId("Station.Burglar")), c.given ? 1 : 0) << c.previous.ToString();
        // An untouched record keeps -1, which its one byte reads back as 255.
        EXPECT_EQ(Base().BuildingVersionPreset, c.given ? 1 : 255) << c.previous.ToString();
    }
    EXPECT_EQ(GetEntityWithName(project, "Location.Base")->buildingVersionPreset().Value, 1);
}

TEST_F(Burglar, ABuiltOrHeldStationIsNotGivenAgain) {
    // The two built stations carry the id "Station.Burglar" at the start and at the end of a
    // longer name, so a comparison for equality would miss both.
    const struct {
        std::initializer_list<const char*> stations;
        bool held;
    } cases[] = {
        {{"Station.Burglar.1"}, false},
        {{"Base.Station.Burglar"}, false},
        {{}, true},
    };
    for (const auto& c : cases) {
        inventory.counts.clear();
        // Zero on purpose: Has answers true while Count stays 0, so a station given by mistake
        // would show as 1.
        if (c.held) inventory.Set(Trade::TradeItemId("Station.Burglar"), 0);
        StoreBase(c.stations);
        burglar.Upgrade({1, 10, 3}, version.current);
        EXPECT_EQ(inventory.Count(Trade::TradeItemId("Station.Burglar")), 0);
        EXPECT_EQ(Base().BuildingVersionPreset, 1) << "the base is marked whatever it had";
    }
}

TEST_F(Burglar, ABaseWithoutRecordIsLeftAloneAndAShortVersionIsRefusedByName) {
    burglar.Upgrade({1, 10, 3}, version.current);
    EXPECT_TRUE(inventory.counts.empty());
    EXPECT_FALSE(data.Has("Location.Base"));

    // With a record in place, its absence can no longer be the reason why nothing is given, and
    // the version itself gets judged.
    StoreBase({});
    try {
        // The version has two numbers where the rule needs three. The upgrade must throw with the
        // version in its message, and do so before anything reaches the inventory.
        burglar.Upgrade({1, 10}, version.current);
        FAIL() << "a version without a third number";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("[1.10]"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(inventory.counts.empty());
}

} // namespace
} // namespace MapSavesTests
