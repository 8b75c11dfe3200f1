/*
 * Builds a small quest and map world, runs the system that blocks locations for quests and the one
 * that unblocks them, and checks the list kept on the map. That list works as a count: it has one
 * entry for each time a quest names a location, so a location stays blocked until as many entries
 * are taken out as were put in. A tick runs adding before removing. A reset shows in two places,
 * the timer taken off the location and the name noted by the recording save processor.
 */
#include "GuidanceWorld.h"

#include "platform/core/LogSink.h"
#include "progression/quests/guidance/QuestBlockedLocationsSystems.h"
#include "support/persistence/MemoryDataService.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GuidanceTests {
namespace {

// Records which locations' saved states were forgotten.
class RecordingSaves final : public Ecs::Maps::MapLocationSaveProcessor {
public:
    explicit RecordingSaves(Zelk::DataService::IDataService& data) : MapLocationSaveProcessor({data}) {}
    // Notes the name and deletes nothing, so a test can compare the order and the number of the
    // resets.
    void Delete(MapEntity& location) override { deleted.push_back(location.name().Value); }
    std::vector<std::string> deleted;
};

class QuestBlockedLocationsTest : public ::testing::Test {
protected:
    // With blockedBefore true the quest looks like one restored from a save: its locations are
    // counted again but keep their timers and saves.
    QuestEntity& Blocking(const std::string& id, const std::vector<std::string>& locations,
                          bool blockedBefore = false) {
        QuestEntity& quest = *world.quests.CreateEntity();
        std::vector<Plan::LocationId> ids;
        for (const std::string& location : locations) ids.emplace_back(location);
        quest.AddBlockedUpdateLocations(ids);
        quest.isAddedBlockUpdateLocations(blockedBefore);
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        quest.AddQuestType(EQuestType::Regular);
        return quest;
    }
    MapEntity& Timed(const std::string& name) {
        MapEntity& location = world.Location(name);
        location.AddTimerTimestamp(1000);
        return location;
    }
    std::vector<std::string> Blocked() {
        // A map without the component reads as an empty list, so the tests need not tell "never
        // blocked" from "all unblocked".
        return world.map.hasBlockedUpdateLocations() ? world.map.blockedUpdateLocations().List
                                                     : std::vector<std::string>{};
    }
    void Tick() {
        add.Execute();
        remove.Execute();
    }

    GuidanceWorld world;
    Support::Persistence::MemoryDataService data;
    // Declared after data and before the systems, which take it by reference; reordering these
    // members would hand out an object not yet constructed.
    RecordingSaves saves{data};
    Ecs::Quests::QuestAddBlockedLocationsSystem add{{saves}, world.questProvider, world.mapProvider};
    Ecs::Quests::QuestRemoveBlockedLocationsSystem remove{world.questProvider, world.mapProvider};
};

TEST_F(QuestBlockedLocationsTest, ALocationBlockedTwiceStaysBlockedUntilBothQuestsComplete) {
    MapEntity& city = Timed("Location.City");
    QuestEntity& first = Blocking("Q.First", {"Location.City"});
    Tick();
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.City"}));
    EXPECT_FALSE(city.hasTimerTimestamp());
    EXPECT_TRUE(first.isAddedBlockUpdateLocations());

    // The first reset took the timer off. A new one is put on so that a second reset would show.
    city.AddTimerTimestamp(2000);
    QuestEntity& second = Blocking("Q.Second", {"Location.City", "Location.Motel"});
    // The motel is made after the quest that names it, which works because names are looked up
    // during the tick.
    world.Location("Location.Motel");
    Tick();
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.City", "Location.City", "Location.Motel"}));
    EXPECT_TRUE(city.hasTimerTimestamp()) << "already blocked: not reset again";
    EXPECT_EQ(saves.deleted, (std::vector<std::string>{"Location.City", "Location.Motel"}));

    first.isComplete(true);
    Tick();
    // Completing the first quest takes out one of the two city entries, so three entries become
    // two and the city is still blocked.
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.City", "Location.Motel"}));
    second.isComplete(true);
    Tick();
    EXPECT_EQ(Blocked(), std::vector<std::string>{});
}

TEST_F(QuestBlockedLocationsTest, TheBaseLosesItsTimerButKeepsItsSave) {
    MapEntity& base = Timed("Location.Base");
    MapEntity& forest = Timed("Location.Forest");
    Blocking("Q.Home", {"Location.Base", "Location.Forest"});
    Tick();
    EXPECT_FALSE(base.hasTimerTimestamp());
    EXPECT_FALSE(forest.hasTimerTimestamp());
    // Only the forest is listed although both lost their timers: the base is exempt from the save
    // deletion alone.
    EXPECT_EQ(saves.deleted, (std::vector<std::string>{"Location.Forest"}));
}

TEST_F(QuestBlockedLocationsTest, ARestoredQuestCountsItsLocationsWithoutResettingThem) {
    MapEntity& city = Timed("Location.City");
    Blocking("Q.Saved", {"Location.City"}, true);
    Tick();
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.City"}));
    EXPECT_TRUE(city.hasTimerTimestamp());
    EXPECT_TRUE(saves.deleted.empty());
}

TEST_F(QuestBlockedLocationsTest, AQuestNamingOneLocationTwiceResetsItOnceAndCountsItTwice) {
    Timed("Location.City");
    Blocking("Q.Twice", {"Location.City", "Location.City"});
    Tick();
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.City", "Location.City"}));
    EXPECT_EQ(saves.deleted, (std::vector<std::string>{"Location.City"}));
}

TEST_F(QuestBlockedLocationsTest, AnUnknownLocationIsLoggedWithTheQuestAndStillCounted) {
    Platform::LogCapture capture;
    // The unknown name comes first, so the city's reset also shows that the rest of the list is
    // still worked through.
    QuestEntity& quest = Blocking("Q.Lost", {"Location.Nowhere", "Location.City"});
    Timed("Location.City");
    EXPECT_NO_THROW(Tick());
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.Nowhere", "Location.City"}));
    EXPECT_EQ(saves.deleted, (std::vector<std::string>{"Location.City"}));
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    const std::string& line = capture.Lines().front().text;
    EXPECT_NE(line.find("Q.Lost"), std::string::npos) << line;
    EXPECT_NE(line.find("Location.Nowhere"), std::string::npos) << line;
    // Completion must take out the unknown name too, or its entry would stay in the list for good.
    quest.isComplete(true);
    Tick();
    EXPECT_EQ(Blocked(), std::vector<std::string>{});
}

TEST_F(QuestBlockedLocationsTest, QuestsWithoutLocationsOrIncompleteOnesLeaveTheListAlone) {
    world.Location("Location.City");
    world.map.SetBlockedUpdateLocations({"Location.City"});
    Blocking("Q.None", {});
    world.Quest("Q.Plain", EQuestType::Regular).isComplete(true);
    QuestEntity& running = Blocking("Q.Running", {"Location.City"}, true);
    Tick();
    running.isRefreshed(true);
    Tick();
    // The seeded entry plus the one from Q.Running give two. Q.None adds nothing, the completed
    // Q.Plain removes nothing, and refreshing Q.Running without completing it gives nothing back.
    EXPECT_EQ(Blocked(), (std::vector<std::string>{"Location.City", "Location.City"}));
}

} // namespace
} // namespace GuidanceTests
