// The raid cheats over a raid queue of their own: which raid a difficulty starts, where it travels,
// what a queue without the difficulty or with an index outside its list does, and the fuel.

#include "debug/cheats/world/RaidCheats.h"
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/tween/TweenManager.h"
#include "support/items/NullStacks.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "world/map/ui/raid/RaidPanel.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RaidCheatsTest {

using Ecs::Raids::ERaidDifficult;
using Ecs::Raids::RaidId;

// Every Put and Remove written down, and Put refused: the cheat goes on to the next station.
class Stacks final : public Support::Items::NullStacks {
public:
    bool Put(Zelk::Storekeeper::ContainerId container, const Zelk::Storekeeper::ItemId& id,
             std::int32_t quantity) override {
        calls.push_back("put " + std::to_string(container.Value()) + " " + id.Value() + " " + std::to_string(quantity));
        return false;
    }
    void Remove(Zelk::Storekeeper::ContainerId container, const Zelk::Storekeeper::ItemId& id,
                std::int32_t amount) override {
        calls.push_back("remove " + std::to_string(container.Value()) + " " + id.Value() + " " +
                        std::to_string(amount));
    }
    std::vector<std::string> calls;
};

// The queue holds "Queue.A" (raids Easy and Hard) and "Queue.B" (Medium); each raid's location is a
// map entity whose own Location is where the travel goes.
struct Raids : ::testing::Test {
    Raids() {
        raids.InitializeEntityIndices();
        map.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        Ecs::Structures::ActionEntry entry;
        entry.Type = Plan::EActionType::StationOpen;
        entry.Duration = 2.0f;
        database.Actions.push_back({Ecs::Structures::ActionId("Action.Station"), {entry}});
        Ecs::Structures::StructureActionType cycle;
        cycle.Id = Plan::EActionType::RaidStationLevelCycle;
        database.Types.push_back(cycle);
        queue = raids.SetRaidQueue({RaidId("Queue.A"), RaidId("Queue.B")});
        queue->AddCurrentRaid(0);
        queue->AddStationId(Stations::StationId("Station.Raid"));
        easy = &Raid("Queue.A", ERaidDifficult::Easy, "Point.Easy");
        hard = &Raid("Queue.A", ERaidDifficult::Hard, "Point.Hard");
        medium = &Raid("Queue.B", ERaidDifficult::Medium, "Point.Medium");
        signals.DeclareSignal<Ui::Hud::OnGotoLocation>();
        signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.Value()); });
    }
    RaidEntity& Raid(const std::string& id, ERaidDifficult difficulty, const std::string& point) {
        RaidEntity* raid = raids.CreateEntity();
        raid->AddRaid(RaidId(id));
        raid->AddDifficult(difficulty);
        raid->AddLocation(Plan::LocationId(point));
        MapEntity* entity = map.CreateEntity();
        entity->AddName(point);
        entity->AddLocation(Plan::LocationId("Location." + point));
        return *raid;
    }
    std::size_t Logged(const std::string& text) const {
        std::size_t found = 0;
        for (const auto& line : logs.Lines())
            if (line.text.find(text) != std::string::npos) ++found;
        return found;
    }

    Platform::LogCapture logs;
    MapContext map;
    Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    RaidContext raids;
    Shared::RaidContextProvider raidProvider{Platform::Di::byHand, raids};
    StructureContext structures;
    Stacks stacks;
    Platform::Di::SignalBus signals{"Scene"};
    ActionsContext actions;
    Ecs::Structures::ActionsDatabase database;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    Platform::Engine::EngineTime time;
    Platform::Tween::TweenManager tweens{time};
    // After the contexts: the window argument it keeps holds a structure until it goes.
    Support::Windows::RecordingWindowOpener opener;
    Ui::Cheats::RaidCheats cheat{opener,  mapProvider, raidProvider, structures, stacks, signals,
                                 actions, database,    navigation,   active,     tweens};
    RaidEntity* queue = nullptr;
    RaidEntity* easy = nullptr;
    RaidEntity* hard = nullptr;
    RaidEntity* medium = nullptr;
    std::vector<std::string> travels;
};

TEST_F(Raids, ADifficultyStartsTheCurrentQueuesRaidAndTravelsToItsMapLocation) {
    cheat.StartRaid(ERaidDifficult::Hard);
    EXPECT_TRUE(hard->isCurrent());
    EXPECT_FALSE(easy->isCurrent());
    EXPECT_EQ(travels, (std::vector<std::string>{"Location.Point.Hard"}));
    // A second start moves the flag: only one raid is current.
    cheat.StartRaid(ERaidDifficult::Easy);
    EXPECT_TRUE(easy->isCurrent());
    EXPECT_FALSE(hard->isCurrent());
    EXPECT_EQ(raids.currentEntity(), easy);
}

TEST_F(Raids, TheDefaultTravelsToTheEasyRaidWithoutMakingItCurrent) {
    cheat.TravelToDefault();
    EXPECT_EQ(travels, (std::vector<std::string>{"Location.Point.Easy"}));
    EXPECT_FALSE(easy->isCurrent());
}

// A difficulty only another queue has is logged with the queue's id and nothing travels.
TEST_F(Raids, ADifficultyTheQueueLacksOnlyLogs) {
    cheat.StartRaid(ERaidDifficult::Medium);
    EXPECT_TRUE(travels.empty());
    EXPECT_FALSE(medium->isCurrent());
    EXPECT_EQ(Logged("Не найден пресет для [Queue.A.Medium]"), 1u);
    queue->ReplaceCurrentRaid(1);
    cheat.StartRaid(ERaidDifficult::Easy);
    cheat.TravelToDefault();
    EXPECT_TRUE(travels.empty());
    EXPECT_EQ(Logged("Не найден пресет для [Queue.B.Easy]"), 1u);
    EXPECT_EQ(Logged("Не найден пресет для [Queue.B]"), 1u);
}

// An index outside the queue's list reads no raid id at all: every raid button logs and does nothing.
TEST_F(Raids, AQueueIndexOutsideTheListLogsAndChangesNothing) {
    for (const std::int32_t index : {2, -1}) {
        queue->ReplaceCurrentRaid(index);
        cheat.StartRaid(ERaidDifficult::Easy);
        cheat.TravelToDefault();
        cheat.SetAllComplete(true);
        EXPECT_TRUE(travels.empty()) << index;
        for (RaidEntity* raid : {easy, hard, medium}) {
            EXPECT_FALSE(raid->isCurrent()) << index;
            EXPECT_FALSE(raid->isComplete()) << index;
        }
    }
    EXPECT_EQ(Logged("The raid queue has no current raid"), 6u);
}

TEST_F(Raids, MakeAllCompleteReachesOnlyTheCurrentQueuesRaids) {
    cheat.SetAllComplete(true);
    EXPECT_TRUE(easy->isComplete());
    EXPECT_TRUE(hard->isComplete());
    EXPECT_FALSE(medium->isComplete());
    cheat.SetAllComplete(false);
    EXPECT_FALSE(easy->isComplete());
    EXPECT_FALSE(hard->isComplete());
}

// Each raid station's container gets one fuel each way, a refused put notwithstanding; other
// stations and a station without a container are left alone.
TEST_F(Raids, FuelGoesIntoAndOutOfEveryRaidStationsContainer) {
    for (const auto& [station, container] : std::vector<std::pair<const char*, std::int32_t>>{
             {"Station.Raid", 7}, {"Station.Forge", 8}, {"Station.Raid", 9}}) {
        StructureEntity* structure = structures.CreateEntity();
        structure->AddStation(Stations::StationId(station));
        structure->AddContainer(Zelk::Storekeeper::ContainerId(container));
    }
    structures.CreateEntity()->AddStation(Stations::StationId("Station.Raid"));
    cheat.ChangeFuel(true);
    cheat.ChangeFuel(false);
    EXPECT_EQ(stacks.calls,
              (std::vector<std::string>{"put 7 Resource.FuelCanister 1", "put 9 Resource.FuelCanister 1",
                                        "remove 7 Resource.FuelCanister 1", "remove 9 Resource.FuelCanister 1"}));
    cheat.OpenRaidWindow();
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Raid::RaidWindow>());
    ASSERT_EQ(opener.arguments.size(), 1u);
}

// Only a station structure without the cycle gets one, and it is switched on a tenth of a second
// later in unscaled time, a stopped clock notwithstanding.
TEST_F(Raids, TheLevelCycleIsAddedOnceToEachStationAndSwitchedOnLater) {
    const auto station = [this](std::int32_t id, const char* action) {
        StructureEntity* structure = structures.CreateEntity();
        structure->AddId(InstanceId(id));
        structure->AddActionId(Ecs::Structures::ActionId(action));
        structure->AddMatrix(Platform::Matrix4x4::Identity());
        return structure;
    };
    station(1, "Action.Station");
    station(2, "Action.Workbench");
    station(3, "Action.Station");
    ActionsEntity* existing = actions.CreateEntity();
    existing->AddActionTarget(InstanceId(3));
    existing->AddAction(Plan::EActionType::RaidStationLevelCycle);

    cheat.SetLevelCycle();
    const auto& added = GetEntitiesWithAction(actions, Plan::EActionType::RaidStationLevelCycle);
    std::vector<ActionsEntity*> created;
    for (ActionsEntity* action : added)
        if (action != existing) created.push_back(action);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->actionTarget().Id, InstanceId(1));
    EXPECT_FALSE(created[0]->isActive());
    // A second press finds the cycle there and adds none.
    cheat.SetLevelCycle();
    EXPECT_EQ(GetEntitiesWithAction(actions, Plan::EActionType::RaidStationLevelCycle).Count(), 2);

    time.TimeScale(0.0f);
    time.BeginFrame(0.05);
    tweens.Step();
    EXPECT_FALSE(created[0]->isActive());
    time.BeginFrame(0.06);
    tweens.Step();
    EXPECT_TRUE(created[0]->isActive());
}

} // namespace RaidCheatsTest
