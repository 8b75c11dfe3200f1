// The graded loot chests of a location entered for the first time reported once each by grade,
// and nothing from a location loaded from its save.

#include "world/structures/containers/SpawnLootboxAnalytics.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EGrade.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "world/structures/keys/EStructureType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SpawnLootboxAnalyticsTest {

using Ecs::Structures::EStructureType;
using Zelk::Storekeeper::EGrade;

class SpawnLootbox : public testing::Test {
protected:
    // The stored scene name is where the "SceneFarm" in the expected line comes from, so it is set
    // before a report can be sent.
    SpawnLootbox() { analytics.StoreValue("SceneName", std::string("Farm")); }

    StructureEntity& Chest(EGrade grade, EStructureType type = EStructureType::LootboxChest) {
        StructureEntity& chest = *structures.CreateEntity();
        chest.AddStructure(type);
        chest.AddGrade(grade);
        return chest;
    }
    // Builds the whole recorded call. For "Rare" it is Log(SceneFarm, {"Chests": {"Spawn":
    // "Rare"}}).
    static std::string Spawned(const char* grade) {
        return std::string(R"(Log(SceneFarm, {"Chests": {"Spawn": ")") + grade + "\"}})";
    }

    StructureContext structures;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    // Declared last because it is built from the structures and the analytics above.
    Ecs::Analytics::SpawnLootboxAnalytics system{{structures, analytics}};
};

TEST_F(SpawnLootbox, AFirstRunReportsEachGradedChestOnceThenEveryChestGradedLater) {
    Chest(EGrade::Rare);
    Chest(EGrade::None);
    Chest(EGrade::Epic, EStructureType::Container); // not a loot chest
    // Build is what marks a first run; the test for a loaded location leaves it out. The chests
    // already exist here, so the first Execute has to pick them up.
    system.Build();
    system.Execute();
    EXPECT_EQ(sent.calls, (std::vector<std::string>{Spawned("Rare")}));

    StructureEntity& later = Chest(EGrade::None);
    // A chest without a grade reports nothing. It is reported once its grade is replaced, and the
    // Rare chest is not sent a second time.
    system.Execute();
    later.ReplaceGrade(EGrade::Legendary);
    system.Execute();
    EXPECT_EQ(sent.calls, (std::vector<std::string>{Spawned("Rare"), Spawned("Legendary")}));
}

TEST_F(SpawnLootbox, ALocationLoadedFromItsSaveReportsNone) {
    Chest(EGrade::Rare);
    // Without Build, Execute stays silent about chests that were there before as well as about one
    // added and regraded afterwards.
    system.Execute();
    Chest(EGrade::Common).ReplaceGrade(EGrade::Epic);
    system.Execute();
    EXPECT_TRUE(sent.calls.empty());
}

} // namespace SpawnLootboxAnalyticsTest
