// The upgrade steps that reset saved state after an update, on a small project world: the
// incidents with their quests and map points, the saved locations and the player's place, the
// player's health and cohort.

#include "persistence/saves/upgrade/resets/UpdateResets.h"

#include "character/CharacterDatabase.h"
#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneHost.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/QuestContextProvider.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace UpdateResetsTest {
namespace {

using Ecs::Incidents::EIncidentState;
using TradeImplementation::ECohortType;

// The ids and the scene names differ, as in "Location.House" and "House", and the location test
// stores records under both kinds of key. Each UpdateWorld parses this text into a database of its
// own, so tests share no parsed state.
constexpr const char* Locations = R"([
  {"Id": "Location.Base", "Scene": "Base", "Presets": [{"Id": "Base.Default"}]},
  {"Id": "Location.City", "Scene": "City", "Presets": [{"Id": "City.Default"}]},
  {"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Forest.Day"}]},
  {"Id": "Location.House", "Scene": "House", "Presets": [{"Id": "House.Day"}]}])";

// Describes an update from 1.8.0 to 1.9.0. The tests switch only the update flag, so a system that
// does nothing with the flag off is held back by the flag and not by the numbers.
class UpdateVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    const std::string& PreviousString() const override { return previousText; }
    const Ecs::Upgrade::Version& Previous() const override { return previous; }
    const Ecs::Upgrade::Version& Current() const override { return current; }
    bool IsUpdate() const override { return update; }
    std::string previousText = "1.8.0";
    Ecs::Upgrade::Version previous{1, 8, 0};
    Ecs::Upgrade::Version current{1, 9, 0};
    bool update = true;
};

// Holds one row for each of the three cohort types, each with a feature id built from its type.
// Rows therefore differ in more than the type, and comparing whole entries shows whether the
// features were exchanged too.
class Cohorts final : public TradeImplementation::ICohortSettingsDatabase {
public:
    Cohorts() {
        for (const ECohortType type : {ECohortType::Default, ECohortType::Payer, ECohortType::Vip}) {
            rows[type].Type = type;
            rows[type].Features.push_back({});
            rows[type].Features.back().FeatureId = "Feature." + TradeImplementation::ToString(type);
        }
    }
    // Points into the map, whose nodes do not move when other rows are added. A type without a row
    // gives null; the tests dereference the result at once, which holds because the constructor
    // fills the types they ask for.
    const TradeImplementation::CohortSettingsEntry* Get(const ECohortType& type) const override {
        const auto found = rows.find(type);
        return found != rows.end() ? &found->second : nullptr;
    }
    std::map<ECohortType, TradeImplementation::CohortSettingsEntry> rows;
};

// Builds the contexts, the databases and one data service that the systems work on. Members are
// initialised in declaration order, so the contexts precede the providers and the player
// reference, and the data service precedes the map save that uses it.
struct UpdateWorld {
    UpdateWorld() {
        player.isPlayer(true);
        // The current location and the location are two separate components. Both start at the
        // forest, and a test can change one without the other.
        player.AddCurrentLocation(Plan::LocationId("Location.Forest"));
        player.AddLocation(Plan::LocationId("Location.Forest"));
        player.AddSaveCharacter(2, 7.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, {});
        contexts.shared().ReplaceScene(Zelk::Scenes::SceneId("Forest"));
        for (const char* id : {"Location.Base", "Location.City", "Location.Forest", "Location.House"}) Point(id);
    }
    // Starts in a state that a reset must visibly change: not available, with 12 of 40 collected.
    // The id serves as both name and location, and PointOf finds the point by the name.
    MapEntity& Point(const char* id) {
        MapEntity& point = *contexts.map().CreateEntity();
        point.AddName(id);
        point.AddLocation(Plan::LocationId(id));
        point.AddCollected(12.0F, 40.0F);
        point.isAvailable(false);
        return point;
    }
    // Dereferences the result of the lookup, so it may be used only while a point with that name
    // exists.
    MapEntity& PointOf(const char* id) { return *GetEntityWithName(contexts.map(), id); }
    // The text is just a marker: the tests ask whether a key is present and do not read its value.
    void Store(const std::string& key) { data.SetString(key, "stored"); }
    std::string Location() const { return player.currentLocation().Name.Value(); }
    std::string Scene() { return contexts.shared().scene().Current.Value(); }

    // Fills the components that the reset has to blank or remove, so that a forgotten one is
    // noticed. The quest link and the active mark are left to the tests that need them.
    IncidentEntity& Incident(const char* id, EIncidentState state) {
        IncidentEntity& incident = *contexts.incident().CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId(id));
        // The first argument is the previous state and the second the current one, so the state
        // passed in always ends up as the current one.
        incident.AddIncidentState(EIncidentState::Started, state);
        incident.AddIncidentResult(Ecs::Incidents::EIncidentResult::Success);
        incident.AddIncidentResultType(Ecs::Incidents::EIncidentResultType::None);
        incident.AddTimestamp(1700000000.0);
        incident.AddStartTime(1700000000);
        incident.AddNextIncident(Ecs::Incidents::IncidentId("Incident.Next"));
        incident.AddCooldown(1700003600);
        incident.AddLocation(Plan::LocationId("Location.Forest"));
        return incident;
    }
    QuestEntity& Quest(const char* id) {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        return quest;
    }
    // A condition is an entity of its own in the quest context, tied to its quest only by the
    // quest's id. Destroying the quest entity alone would leave it behind.
    QuestEntity& Condition(const char* owner) {
        QuestEntity& condition = *contexts.quest().CreateEntity();
        condition.AddConditionOwner(Ecs::Quests::QuestId(owner));
        return condition;
    }

    Ecs::Upgrade::ResetIncidentAfterUpdateSystem IncidentReset() {
        return Ecs::Upgrade::ResetIncidentAfterUpdateSystem{
            {version, incidents, quests, map, *incidentTable, locations, data}};
    }
    // Unlike the incident reset, this system receives no version provider, so the update flag of
    // the world has no influence on it.
    Ecs::Upgrade::ResetLocationAfterUpdateSystem LocationReset() {
        return Ecs::Upgrade::ResetLocationAfterUpdateSystem{{shared, map, locations, data, mapSave}};
    }

    ::Contexts contexts;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    ::Shared::IncidentContextProvider incidents{contexts};
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    SharedEntity& player = *contexts.shared().CreateEntity();
    UpdateVersion version;
    Support::Persistence::MemoryDataService data;
    // Works on the same data service as the tests, so the records it forgets disappear from data
    // as well.
    Ecs::Maps::MapLocationSaveProcessor mapSave{{data}};
    Plan::LocationsDatabase locations = Plan::LocationsDatabase::Parse(Locations, "locations.json");
    // Only the nest is marked as a start incident. That difference decides whether an incident is
    // active after the reset.
    std::unique_ptr<Ecs::Incidents::IncidentsDatabase> incidentTable =
        Ecs::Incidents::IncidentsDatabase::Read(nlohmann::json::parse(R"({"Incidents": [
            {"Id": "Incident.Nest", "IncidentType": "Nest", "IsStartIncident": true, "Locations": [{"LocationId": "Location.Forest"}]},
            {"Id": "Incident.Attack", "IncidentType": "MutantAttack", "Locations": [{"LocationId": "Location.Base"}]}]})"),
                                                "incidents.json");
    // The levels run from 1 to 3, which lets the health test step outside the table on both sides.
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Player", "Character": [
            {"Level": 1, "HealthMaximum": 100}, {"Level": 2, "HealthMaximum": 120}, {"Level": 3, "HealthMaximum": 150}]}]})",
        "characters.json");
    Cohorts cohorts;
};

// Passed as both arguments of Upgrade. What the tests expect therefore depends on the world they
// set up and not on a difference between these two versions.
const Ecs::Upgrade::Version Any{1, 0};

TEST(ResetLocationAfterUpdate, ResetsEverySavedLocationButTheBaseAndMovesThePlayerHomeUnlessInTheCity) {
    // The columns are the current location before the reset, then the current location and the
    // scene expected after it. From the forest or the house the player ends at the base. In the
    // City nothing moves, and the scene stays at the forest that the world started with.
    const struct {
        const char* from;
        const char* location;
        const char* scene;
    } cases[] = {
        {"Location.Forest", "Location.Base", "Base"},
        {"Location.House", "Location.Base", "Base"},
        {"Location.City", "Location.City", "Forest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        UpdateWorld world;
        // Changes the current location only; the location component and the scene still say
        // forest. In the house case both must therefore go from the forest to the base.
        world.player.ReplaceCurrentLocation(Plan::LocationId(c.from));
        // The forest's records are under its id, the house's under its scene name, the City's both.
        for (const char* key : {"Location.Forest", "Location.Forest.Map", "House", "Location.City", "City",
                                "Location.Base", "Location.Base.Map"}) {
            world.Store(key);
        }
        // A timer target is added to show that the reset removes it along with the collected
        // amount.
        world.PointOf("Location.Forest").AddTimerTarget(Ecs::Maps::ELocationTimerTarget::Lock);
        world.LocationReset().Upgrade(Any, Any);

        for (const char* gone : {"Location.Forest", "Location.Forest.Map", "Location.City"}) {
            EXPECT_FALSE(world.data.Has(gone)) << gone;
        }
        // The scene-named record is found, but the map save forgets the records under the id.
        EXPECT_TRUE(world.data.Has("House"));
        // The house is reset too, although its only record is stored under the scene name: that
        // record is enough to count the location as saved. The collected amount drops from 12 to
        // 0, while the limit of 40 is kept.
        for (const char* gone : {"Location.Forest", "Location.House", "Location.City"}) {
            EXPECT_TRUE(world.PointOf(gone).isAvailable()) << gone;
            EXPECT_EQ(world.PointOf(gone).collected().Current, 0.0F) << gone;
            EXPECT_EQ(world.PointOf(gone).collected().Limit, 40.0F) << gone;
        }
        EXPECT_FALSE(world.PointOf("Location.Forest").hasTimerTarget());
        EXPECT_TRUE(world.data.Has("Location.Base"));
        EXPECT_TRUE(world.data.Has("Location.Base.Map"));
        // Still unavailable, as Point created it, which shows that the base's point was passed
        // over just like its records.
        EXPECT_FALSE(world.PointOf("Location.Base").isAvailable());
        EXPECT_EQ(world.Location(), c.location);
        // Turning one side into a std::string makes this a comparison of the text; comparing two
        // const char pointers would compare addresses.
        EXPECT_EQ(world.player.location().Name.Value(),
                  c.from == std::string("Location.City") ? "Location.Forest" : c.location);
        EXPECT_EQ(world.Scene(), c.scene);
    }
}

TEST(ResetLocationAfterUpdate, ALocationWithoutItsMapEntityKeepsItsRecordsWithOneError) {
    UpdateWorld world;
    // The point is destroyed while the location stays in the database, so the system meets a saved
    // location that has no entity to reset.
    world.PointOf("Location.House").Destroy();
    world.Store("Location.House");
    world.Store("Location.Forest");
    // Created just before the call, after the world is set up, so that the count covers the reset
    // itself.
    Platform::LogCapture capture;
    world.LocationReset().Upgrade(Any, Any);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The house is skipped as a whole, its record included, but the loop goes on: the forest is
    // still reset and the player is still moved to the base.
    EXPECT_TRUE(world.data.Has("Location.House"));
    EXPECT_FALSE(world.data.Has("Location.Forest"));
    EXPECT_EQ(world.Location(), "Location.Base");
}

TEST(ReviveAfterUpdate, RefillsTheSavedHealthToTheMaximumOfTheSavedLevel) {
    // Levels outside the table take the nearest row: 12 lies above the last level and gives 150,
    // and 0 lies below the first and gives 100.
    const struct {
        std::int32_t level;
        float health;
    } cases[] = {{1, 100.0F}, {2, 120.0F}, {3, 150.0F}, {12, 150.0F}, {0, 100.0F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        UpdateWorld world;
        world.player.saveCharacter().Level = c.level;
        Ecs::Upgrade::ReviveAfterUpdateSystem{{world.shared, *world.characters}}.Upgrade(Any, Any);
        EXPECT_EQ(world.player.saveCharacter().Health, c.health);
        // The nearest row is used only to find the health. The saved level keeps its value, so 12
        // stays 12.
        EXPECT_EQ(world.player.saveCharacter().Level, c.level);
    }
}

TEST(ChangeCohortAfterUpdate, OnlyAVipPlayerBecomesAPayerWithTheVipCustomerFlag) {
    using Ecs::Shared::ECustomerType;
    // Only the first case changes anything. The last one has the same cohort but the flag off, so
    // it separates the effect of the flag from that of the cohort.
    const struct {
        const char* name;
        ECohortType cohort;
        bool update;
        ECohortType cohortAfter;
        ECustomerType customerAfter;
    } cases[] = {
        {"a vip", ECohortType::Vip, true, ECohortType::Payer, ECustomerType::Vip},
        {"a payer", ECohortType::Payer, true, ECohortType::Payer, ECustomerType::None},
        {"a default player", ECohortType::Default, true, ECohortType::Default, ECustomerType::None},
        {"a vip on a start that is no update", ECohortType::Vip, false, ECohortType::Vip, ECustomerType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateWorld world;
        world.version.update = c.update;
        world.player.AddCohort(*world.cohorts.Get(c.cohort));
        world.player.AddCustomer(ECustomerType::None);
        Ecs::Upgrade::ChangeCohortAfterUpdateSystem{{world.version, world.shared, world.cohorts}}.Upgrade(Any, Any);
        // Compares the whole entry, features included, so changing only the type inside the old
        // entry would not be enough.
        EXPECT_EQ(world.player.cohort().SettingsEntry, *world.cohorts.Get(c.cohortAfter));
        EXPECT_EQ(world.player.customer().Type, c.customerAfter);
    }
}

TEST(ChangeCohortAfterUpdate, TheVipFlagIsAddedToTheFlagsThePlayerHas) {
    // No customer component is added here, so the first run has to cope with a player who has none
    // and still end with the vip flag.
    UpdateWorld world;
    world.player.AddCohort(*world.cohorts.Get(ECohortType::Vip));
    Ecs::Upgrade::ChangeCohortAfterUpdateSystem{{world.version, world.shared, world.cohorts}}.Upgrade(Any, Any);
    EXPECT_EQ(world.player.customer().Type, Ecs::Shared::ECustomerType::Vip);
    // Again as a payer: nothing changes.
    Ecs::Upgrade::ChangeCohortAfterUpdateSystem{{world.version, world.shared, world.cohorts}}.Upgrade(Any, Any);
    // The first run made the player a payer, and a payer is left alone. Running the system again
    // is therefore harmless: cohort and flag stay as they were.
    EXPECT_EQ(world.player.cohort().SettingsEntry.Type, ECohortType::Payer);
    EXPECT_EQ(world.player.customer().Type, Ecs::Shared::ECustomerType::Vip);
}

TEST(ResetIncidentAfterUpdate, AnIncidentUnderWayEndsInNoneWithItsQuestGoneAndItsMapPointCleared) {
    UpdateWorld world;
    IncidentEntity& nest = world.Incident("Incident.Nest", EIncidentState::InProgress);
    // The incident names its quest by id only. The reset has to follow that id to the quest entity
    // and to the conditions owned by it.
    nest.AddQuest(Ecs::Quests::QuestId("Quest.Nest"));
    QuestEntity& quest = world.Quest("Quest.Nest");
    QuestEntity& condition = world.Condition("Quest.Nest");
    // A second quest with its own condition shares the context, so a reset that destroyed every
    // quest would be caught.
    QuestEntity& otherQuest = world.Quest("Quest.Other");
    QuestEntity& otherCondition = world.Condition("Quest.Other");
    MapEntity& forest = world.PointOf("Location.Forest");
    forest.AddIncident(Ecs::Incidents::IncidentId("Incident.Nest"));
    forest.AddTimerTimestamp(1700000000.0);
    // The point is cleared only if its location has a stored map record; without this line the
    // incident would stay on the point.
    world.Store("Location.Forest.Map");

    world.IncidentReset().Upgrade(Any, Any);

    // Both halves are blanked: Started and InProgress become None and None. An ordinary state
    // change that shifted the current state into the previous one would leave InProgress here.
    EXPECT_EQ(nest.incidentState().Previous, EIncidentState::None);
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::None);
    EXPECT_EQ(nest.incidentResult().Value, Ecs::Incidents::EIncidentResult::None);
    EXPECT_EQ(nest.incidentResultType().Value, Ecs::Incidents::EIncidentResultType::None);
    // The state, the results, the timestamp and the location stay on the entity with blank values,
    // so they can still be read. The start time, the next incident, the cooldown and the quest are
    // removed, and code must ask for them before reading.
    EXPECT_EQ(nest.timestamp().Value, 0.0);
    EXPECT_FALSE(nest.hasStartTime());
    EXPECT_FALSE(nest.hasNextIncident());
    EXPECT_FALSE(nest.hasCooldown());
    EXPECT_EQ(nest.location().Name, Plan::LocationId::None());
    EXPECT_FALSE(nest.hasQuest());
    EXPECT_TRUE(quest.isDestroyed());
    EXPECT_TRUE(condition.isDestroyed());
    EXPECT_FALSE(otherQuest.isDestroyed());
    EXPECT_FALSE(otherCondition.isDestroyed());
    // Its row starts it again.
    EXPECT_TRUE(nest.isActive());
    EXPECT_FALSE(forest.hasIncident());
    EXPECT_FALSE(forest.hasTimerTimestamp());
}

TEST(ResetIncidentAfterUpdate, AMapPointKeepsItsIncidentWithoutAMapRecordOrAnIncidentEntity) {
    // A point is cleared only when both conditions hold: a stored map record for its location, and
    // an entity for the incident it names. The second and the third case each take one of them
    // away.
    const struct {
        const char* name;
        bool mapRecord;
        const char* incident;
        bool cleared;
    } cases[] = {
        {"record and incident", true, "Incident.Attack", true},
        {"no map record", false, "Incident.Attack", false},
        {"an incident nobody has", true, "Incident.Gone", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateWorld world;
        IncidentEntity& attack = world.Incident("Incident.Attack", EIncidentState::Success);
        // Set beforehand so that the final check proves a change; without it the mark would be off
        // from the start.
        attack.isActive(true);
        MapEntity& base = world.PointOf("Location.Base");
        base.AddIncident(Ecs::Incidents::IncidentId(c.incident));
        if (c.mapRecord) world.Store("Location.Base.Map");
        world.IncidentReset().Upgrade(Any, Any);
        EXPECT_EQ(base.hasIncident(), !c.cleared);
        // Not a start incident in its row: inactive after the reset.
        EXPECT_FALSE(attack.isActive());
    }
}

TEST(ResetIncidentAfterUpdate, OnAStartThatIsNoUpdateNothingChanges) {
    UpdateWorld world;
    // The previous and current versions still differ, so the flag alone has to stop the reset.
    world.version.update = false;
    IncidentEntity& nest = world.Incident("Incident.Nest", EIncidentState::InProgress);
    world.IncidentReset().Upgrade(Any, Any);
    EXPECT_EQ(nest.incidentState().Current, EIncidentState::InProgress);
    EXPECT_TRUE(nest.hasStartTime());
}

TEST(ClearCacheAfterUpdate, DropsTheDownloadedGroupsOnlyOnAnUpdate) {
    for (const bool update : {true, false}) {
        SCOPED_TRACE(update ? "update" : "no update");
        Platform::Engine::SceneHost host;
        Platform::Engine::AssetSystem assets{host};
        assets.RegisterContentGroup("Preload", 1024);
        auto download = assets.DownloadDependenciesAsync("Preload");
        // Advances at most four times and stops as soon as the download succeeds, so a download
        // that never finishes cannot hang the test.
        for (int frame = 0; frame < 4 && !download.Succeeded(); ++frame) assets.Advance();
        // Without this check a failed download would leave the group off the device, and the
        // update case would pass without anything having been dropped.
        ASSERT_TRUE(download.Succeeded());
        UpdateVersion version;
        version.update = update;
        Ecs::Upgrade::ClearCacheAfterUpdateSystem cache{{version, assets}};
        EXPECT_EQ(cache.Order(), 1000);
        cache.Upgrade(Any, Any);
        // With the flag on the group must be gone, and with it off the finished download must
        // still be there.
        EXPECT_EQ(assets.IsGroupOnDevice("Preload"), !update);
    }
}

} // namespace
} // namespace UpdateResetsTest
