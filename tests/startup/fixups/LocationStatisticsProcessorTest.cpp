// The location counters: a visit counted once the location has loaded with its save, a departure
// as its unloading begins, each under the scene's own name.

#include "startup/fixups/LocationStatisticsProcessor.h"

#include "ecs/Contexts.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "support/services/analytics/EntryStatistics.h"

#include <gtest/gtest.h>

namespace LocationStatisticsProcessorTest {
namespace {

using Zelk::Scenes::ESceneState;

struct Counters : ::testing::Test {
    // The context owns the entity, so the reference stays good for as long as contexts lives. The
    // id given here is the name that ends the counter's key, as in Location.Visited.Forest.
    SceneEntity& Scene(const char* id) {
        SceneEntity& scene = *contexts.scene().CreateEntity();
        scene.AddSceneEntry(Zelk::Scenes::SceneId(id), "Main");
        return scene;
    }
    // Used for counters that should exist; the tests check absence with HasEntry.
    double Total(const std::string& key) const { return statistics.GetEntry(key).Total; }

    ::Contexts contexts;
    Support::Analytics::EntryStatistics statistics;
    // Built from statistics, so it has to be declared after it.
    Zelk::LocationStatisticsProcessor counters{{statistics}};
};

TEST_F(Counters, LoadingTheForestAndTravellingOnCountsOneVisitAndOneDeparture) {
    SceneEntity& forest = Scene("Forest");
    SceneEntity& base = Scene("Base");
    counters.OnSceneStateChanged(forest, ESceneState::PrepareToLoad);
    counters.OnSceneStateChanged(forest, ESceneState::Loaded);
    EXPECT_FALSE(statistics.HasEntry("Location.Visited.Forest")); // not before its save has loaded
    counters.OnLocationLoaded();
    EXPECT_EQ(Total("Location.Visited.Forest"), 1.0);

    // The departure counts when unloading begins; the Unloaded state that follows adds nothing.
    counters.OnSceneStateChanged(forest, ESceneState::PrepareToUnload);
    EXPECT_EQ(Total("Location.Departed.Forest"), 1.0);
    counters.OnSceneStateChanged(forest, ESceneState::Unloaded);
    counters.OnSceneStateChanged(base, ESceneState::PrepareToLoad);
    counters.OnSceneStateChanged(base, ESceneState::Loaded);
    counters.OnLocationLoaded();

    // Read again after Base has loaded, to show that the second visit went to Base alone.
    EXPECT_EQ(Total("Location.Visited.Forest"), 1.0);
    EXPECT_EQ(Total("Location.Departed.Forest"), 1.0);
    EXPECT_EQ(Total("Location.Visited.Base"), 1.0);
    EXPECT_FALSE(statistics.HasEntry("Location.Departed.Base"));
    // Exactly Visited.Forest, Departed.Forest and Visited.Base, so no other state left a counter
    // behind.
    EXPECT_EQ(statistics.entries.size(), 3u);
}

TEST_F(Counters, AVisitIsCountedForTheSceneThatLoadedLast) {
    SceneEntity& forest = Scene("Forest");
    SceneEntity& map = Scene("MapWorld");
    counters.OnSceneStateChanged(forest, ESceneState::Loaded);
    // A scene that only starts or ends loading does not take the visit.
    counters.OnSceneStateChanged(map, ESceneState::PrepareToLoad);
    // None of the map's three states is Loaded, so Forest remains the remembered scene when the
    // save finishes loading.
    counters.OnSceneStateChanged(map, ESceneState::Unloaded);
    counters.OnSceneStateChanged(map, ESceneState::None);
    counters.OnLocationLoaded();
    EXPECT_EQ(Total("Location.Visited.Forest"), 1.0);
    EXPECT_FALSE(statistics.HasEntry("Location.Visited.MapWorld"));
    EXPECT_EQ(counters.Scene().Value(), "Forest");
}

} // namespace
} // namespace LocationStatisticsProcessorTest
