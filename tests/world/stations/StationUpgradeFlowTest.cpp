/*
 * Runs station upgrades from the request to the raised level and checks what changes on the way. A
 * test places a station, starts its upgrade through the shared upgrades object, moves the clock
 * and runs frames, in which the systems time the queue and complete the upgrade. Results are read
 * from the station's flags and queue and from the fixture's inventory, statistics, analytics
 * records and shared save entries. The last test adds level models and a save and restore in the
 * middle of an upgrade. Flags and queue changes take effect in a later frame, so the number and
 * order of frames matter.
 */
#include "world/stations/StationFlowFixture.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneHost.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/IAttribution.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/localization/TextTable.h"
#include "world/stations/behaviours/StationBehaviours.h"
#include "world/stations/upgrade/BuildStationBlockers.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace StationUpgradeFlowTest {
namespace {

using namespace StationTests;
using Blueprints::BlueprintId;
using ::testing::HasSubstr;

// Adds a forge with two steps to the flow fixture: a repair from level 0 lasting 300 seconds for 5
// planks, and an upgrade from level 1 lasting 600 seconds for 8. The 20 planks held cover both and
// leave 7, so a refused upgrade in these tests is never due to missing items.
class UpgradeFlow : public FlowFixture {
protected:
    UpgradeFlow() {
        repair = UpgradeOf("Forge.Up0", 0, 300, {Item("Planks", 5)});
        upgrade = UpgradeOf("Forge.Up1", 1, 600, {Item("Planks", 8)});
        // An ordinary recipe stands first in the list, so an upgrade found by simply taking the
        // first blueprint would be the wrong one.
        forge = Definition("Station.Forge", {Recipe("B", {"Bandage"}), repair, upgrade});
        inventory.held = {{"Planks", 20}};
    }

    // Every call places another station of the same definition, so tests that loop gather several
    // forges in one context. The frame gives the systems their turn with the new entity before the
    // test touches it.
    StructureEntity& Forge(bool built = false) {
        StructureEntity& station = Placed(forge, built);
        Frame();
        return station;
    }

    // Returns the live list, so edits through it change the station's queue without replacing the
    // component. The station must already have a queue. Ask again after a frame instead of keeping
    // the reference, since a refresh may have replaced the queue.
    std::vector<Stations::BlueprintQueueElement>& QueueOf(StructureEntity& station) {
        return *station.blueprintQueue().Queue;
    }

    // Real time runs on so the upgrade refresh replaces the queue again, which the next frame times.
    void Later(std::int64_t seconds) {
        // The two clocks move separately: Later(300) adds 300 seconds to the time upgrades are
        // measured by, but one second of real time. Later(0) therefore still brings a refresh
        // without bringing an upgrade nearer to its end.
        clock.now += seconds;
        clock.time += 1.0f;
        Frame();
        Frame();
    }

    // Gives the recorded analytics calls that contain the text, in the order they were sent.
    std::vector<std::string> Events(const std::string& part) const {
        std::vector<std::string> found;
        for (const std::string& call : sent.calls)
            if (call.find(part) != std::string::npos) found.push_back(call);
        return found;
    }

    // Null means either that no station has been saved yet or that this one is not in the list.
    // The pointer leads into the list itself, so use it before anything adds an entry.
    const Ecs::Shared::StationSaveEntry* Entry(const std::string& id) {
        if (!shared.hasStations()) return nullptr;
        for (const auto& entry : shared.stations().List)
            if (entry.Id.Value() == id) return &entry;
        return nullptr;
    }

    Blueprints::BlueprintRef repair, upgrade;
    Stations::StationRef forge;
};

TEST_F(UpgradeFlow, ARepairThenAnUpgradeRaiseTheStationAndItsCounters) {
    StructureEntity& station = Forge();
    bool called = false;
    upgrades.Upgrade(station.id().Value, [&called] { called = true; });
    // The callback has run by the time Upgrade returns: it reports the start of the upgrade, not
    // its end.
    EXPECT_TRUE(called);
    EXPECT_EQ(inventory.held["Planks"], 15);
    EXPECT_TRUE(station.isUpgradeCraft());
    EXPECT_TRUE(station.isPushNotification());
    ASSERT_EQ(QueueOf(station).size(), 1u);
    ASSERT_EQ(Events("StationRepairs").size(), 1u);
    EXPECT_THAT(Events("StationRepairs")[0], HasSubstr("Station.Forge"));
    // The forge's repair is an analytics event but no attribution; the boat's repair below is
    // both.
    EXPECT_TRUE(attribution.Sent().empty());

    // This frame times the new element while no time has passed, so the finished flag must stay
    // off.
    Frame();
    EXPECT_FALSE(station.isUpgradeComplete());
    Later(300);
    EXPECT_EQ(station.stationLevel().Value, 1);
    EXPECT_TRUE(station.isBuilt());
    EXPECT_FALSE(station.isUpgradeCraft());
    EXPECT_FALSE(station.isPushNotification());
    EXPECT_FALSE(station.isClock());
    EXPECT_TRUE(QueueOf(station).empty());
    EXPECT_EQ(statistics.GetEntry("Station.Built").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Station.Built.Station.Forge").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Crafted.Forge.Up0").Count, 1);
    // The total grows by the level reached: 1 after the repair, then 1 + 2 = 3 after the upgrade.
    // The check further down relies on this sum.
    EXPECT_EQ(statistics.GetEntry("Station.Upgrade.Station.Forge").Total, 1.0);
    ASSERT_NE(Entry("Station.Forge"), nullptr);
    EXPECT_EQ(Entry("Station.Forge")->Level, 1);
    // Both accepting processors ran, in binding order, after the level rose.
    EXPECT_EQ(calls, (std::vector<std::string>{"first accept Station.Forge", "first complete at 1",
                                               "second accept Station.Forge", "second complete at 1"}));

    // Without a building the finished flag stays set until the running upgrade's first refresh.
    upgrades.Upgrade(station.id().Value);
    EXPECT_EQ(inventory.held["Planks"], 7);
    EXPECT_EQ(Events("StationRepairs").size(), 1u);
    // Gives the running upgrade its first refresh, which clears the finished flag left by the
    // repair. Only then does the time of the upgrade itself pass.
    Later(0);
    Later(600);
    EXPECT_EQ(station.stationLevel().Value, 2);
    // Built and crafted counters belong to the repair alone: after the second step the first is
    // still 1 and the one for Forge.Up1 is 0.
    EXPECT_EQ(statistics.GetEntry("Station.Built").Count, 1);
    EXPECT_EQ(statistics.GetEntry("Crafted.Forge.Up1").Count, 0);
    EXPECT_EQ(statistics.GetEntry("Station.Upgrade.Station.Forge").Total, 3.0);
    ASSERT_EQ(shared.stations().List.size(), 1u);
    EXPECT_EQ(Entry("Station.Forge")->Level, 2);
}

// A running upgrade element: duration 300 s, 60 s of it boosted away.
TEST_F(UpgradeFlow, AnUpgradeEndsWhenItsBoostedDurationHasPassed) {
    const struct {
        double start; // from now
        bool complete;
        double timestamp; // from now, after timing
    } cases[] = {{-240, true, -240}, {-239, false, -239}, {+50, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        StructureEntity& station = Forge(true);
        station.ReplaceStationLevel(0);
        station.isUpgradeCraft(true);
        const double now = static_cast<double>(clock.now);
        QueueOf(station).push_back({BlueprintId("Forge.Up0"), now + c.start, 60.0, false});
        // Pushing into the list goes unnoticed by the component, so the same list is set again to
        // announce the change.
        station.ReplaceBlueprintQueue(station.blueprintQueue().Queue);
        // Runs the timing system alone. A whole frame would also let the completion take the
        // finished element out of the queue, and the checks below need it there.
        static_cast<Platform::Ecs::IExecuteSystem&>(upgradeTiming).Execute();
        ASSERT_EQ(QueueOf(station).size(), 1u);
        EXPECT_EQ(QueueOf(station)[0].IsComplete, c.complete);
        EXPECT_EQ(QueueOf(station)[0].Timestamp, now + c.timestamp);
        EXPECT_EQ(station.isUpgradeComplete(), c.complete);
    }
}

TEST_F(UpgradeFlow, TheBoatsRepairIsAttributedAsItStarts) {
    auto boat = Definition("Station.Boat.Start", {UpgradeOf("Boat.Up0", 0, 900)}, Stations::EStationType::Vehicle);
    StructureEntity& station = Placed(boat, false);
    Frame();
    upgrades.Upgrade(station.id().Value);
    // The attribution goes out as the repair starts, whatever its name suggests: the station is
    // still at level 0 here.
    EXPECT_EQ(attribution.Sent(), std::vector<std::string>{"boat_completed"});
    EXPECT_EQ(Events("StationRepairs").size(), 1u);
    EXPECT_EQ(station.stationLevel().Value, 0);
}

TEST_F(UpgradeFlow, TheCountdownsEndCompletesOnlyAFinishedUpgrade) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        StructureEntity& station = Forge();
        upgrades.Upgrade(station.id().Value);
        station.isClock(true);
        // Lets the systems see the clock running, so that switching it off afterwards counts as
        // the end of a countdown.
        Frame();
        // Set by hand, because this is the one thing that differs between the rounds: the
        // countdown ends in both, but only a finished element may raise the level from 0 to 1.
        QueueOf(station)[0].IsComplete = finished;
        // Timed by the countdown, not by the queue.
        station.isUpgradeCraft(false);
        station.isClock(false);
        Frame();
        Frame();
        EXPECT_EQ(station.stationLevel().Value, finished ? 1 : 0);
    }
}

TEST_F(UpgradeFlow, TheBlockersSayWhy) {
    texts.texts = {{"Ui.Blueprint.NeedLevel.Player", "Needs level {0}"},
                   {"Ui.CantCraft.ByQuest", "Finish {0} first"},
                   {"Quest.14.Name", "The Crossing"}};
    Stations::LevelBuildStationBlocker level{stationCraft, texts};
    Stations::QuestBuildStationBlocker quest{statistics, texts};
    StructureEntity& station = Forge();
    repair->Levels[0].RequiredPlayerLevel = 5;
    // The blocker answers with a pair: whether it blocks, and the text to show, which is empty
    // when it does not. A requirement of 5 blocks and one of 3 does not, with the number filled
    // into the text's {0}.
    EXPECT_EQ(level.IsBlock(station, *repair), std::make_pair(true, std::string("Needs level 5")));
    repair->Levels[0].RequiredPlayerLevel = 3;
    EXPECT_EQ(level.IsBlock(station, *repair), std::make_pair(false, std::string()));

    EXPECT_EQ(quest.IsBlock(station, *repair), std::make_pair(false, std::string()));
    // The quest holds back vehicles only. The same station with the same blueprint passes before
    // its type is changed, and passes again once the quest's completion has been counted.
    station.ReplaceStationType(Stations::EStationType::Vehicle);
    EXPECT_EQ(quest.IsBlock(station, *repair), std::make_pair(true, std::string("Finish The Crossing first")));
    statistics.IncrementValue("Quest.Complete.Quest.14", 1);
    EXPECT_EQ(quest.IsBlock(station, *repair), std::make_pair(false, std::string()));
}

// An upgrade that cannot start takes nothing, sets nothing and does not call back.
TEST_F(UpgradeFlow, AnUpgradeThatCannotStartChangesNothing) {
    StructureEntity& full = Forge();
    // With this capacity the station refuses an upgrade although nothing is queued, as the last
    // loop confirms.
    full.ReplaceBlueprintQueueCapacity(1, 0);
    StructureEntity& top = Forge(true);
    // The forge's steps start from levels 0 and 1, so at level 2 there is none left to find.
    top.ReplaceStationLevel(2);
    const struct {
        const char* name;
        InstanceId id;
        const char* logged;
    } cases[] = {{"missing", InstanceId(9999), "No station"},
                 {"top level", top.id().Value, "no upgrade at level 2"},
                 {"full queue", full.id().Value, "has no room"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of one and the first line belong to this case
        // alone.
        Platform::LogCapture log;
        bool called = false;
        upgrades.Upgrade(c.id, [&called] { called = true; });
        EXPECT_FALSE(called);
        EXPECT_EQ(inventory.held["Planks"], 20);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(c.logged));
    }
    for (StructureEntity* station : {&full, &top}) {
        EXPECT_FALSE(station->isUpgradeCraft());
        EXPECT_FALSE(station->isPushNotification());
        EXPECT_TRUE(QueueOf(*station).empty());
    }
}

TEST_F(UpgradeFlow, BoostingAnEmptyQueueIsLoggedAndOffersNothing) {
    StructureEntity& station = Forge();
    Platform::LogCapture log;
    upgrades.OnBoost(station.id().Value);
    EXPECT_FALSE(upgrades.IsBoostAvailable(station.id().Value));
    // One error from each of the two calls, the boost and the question whether one is available.
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 0u);

    EXPECT_TRUE(boost.opened.empty());
    EXPECT_TRUE(boost.asked.empty());

    // With an upgrade running the offer is asked for its first element; only a success marks the
    // station for its notice.
    upgrades.Upgrade(station.id().Value);
    log.Clear();
    boost.available = true;
    upgrades.OnBoost(station.id().Value);
    EXPECT_TRUE(upgrades.IsBoostAvailable(station.id().Value));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    const std::string upgradeId = QueueOf(station).front().Blueprint.Value();
    EXPECT_EQ(boost.opened, std::vector<std::string>{upgradeId});
    EXPECT_EQ(boost.asked, std::vector<std::string>{upgradeId});
    // The fake keeps the callback it was given. The test stops here if there is none, as calling
    // an empty function would throw in the loop below.
    ASSERT_TRUE(boost.last);
    for (const auto result : {Trade::EPurchaseResult::Failure, Trade::EPurchaseResult::NotEnoughCurrency}) {
        boost.last(result, &station, QueueOf(station).front());
        EXPECT_FALSE(station.isUpdateNotification());
    }
    boost.last(Trade::EPurchaseResult::Success, &station, QueueOf(station).front());
    EXPECT_TRUE(station.isUpdateNotification());
    // Cleared so that the next check sees the flag set by OnShowed and not the one left by the
    // callback.
    station.isUpdateNotification(false);
    upgrades.OnShowed(Trade::EPurchaseResult::Success, station);
    EXPECT_TRUE(station.isUpdateNotification());
}

// A station or queued upgrade older content no longer defines: one error, the station as it was,
// however often the running upgrade is refreshed.
TEST_F(UpgradeFlow, AnUndefinedUpgradeIsLoggedOnceAndLeftAsItIs) {
    StructureEntity* orphan = structures.CreateEntity();
    orphan->AddStation(Stations::StationId("Station.Lost"));
    orphan->AddBlueprintQueue(std::make_shared<std::vector<Stations::BlueprintQueueElement>>(
        std::vector<Stations::BlueprintQueueElement>{{BlueprintId("Forge.Up0"), 5.0, 0.0, false}}));
    // The factory logs here that the lost station has no definition.
    StructureEntity& station = Forge();
    Platform::LogCapture log;
    // Marks the lost station as upgrading, so the refresh looks at it like at the forge.
    orphan->isUpgradeCraft(true);
    upgrades.Upgrade(station.id().Value);
    QueueOf(station).push_back({BlueprintId("Forge.Gone"), 5.0, 0.0, false});
    // Ten refreshes with no upgrade time passing. The forge's real upgrade never finishes, so the
    // undefined one stays second in the queue, where the last check reads it. Logging at every
    // refresh would give far more than the two errors expected, one for each undefined upgrade.
    for (int round = 0; round < 10; ++round) Later(0);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_EQ((*orphan->blueprintQueue().Queue)[0].Timestamp, 5.0);
    EXPECT_FALSE(orphan->isUpgradeComplete());
    EXPECT_EQ(QueueOf(station)[1].Timestamp, 5.0);
}

// The whole road in a headless base: a station placed unbuilt is completed by the factory,
// repaired through its queue, upgraded with its level model following, then saved and restored
// with a running upgrade that completes after the restore.
TEST_F(UpgradeFlow, AStationIsBuiltUpgradedSavedAndRestoredInABase) {
    for (int level = 0; level < 3; ++level)
        engine.assets.RegisterTemplate("Forge.L" + std::to_string(level), [](Platform::Engine::SceneObject&) {});
    stations.Add(forge->Id, forge);
    StructureEntity& outdoor = *structures.CreateEntity();
    outdoor.AddName("Outdoor");
    outdoor.AddId(InstanceId(1));

    // Builds the object tree a placed station needs: the station behaviour at the root, a child
    // choosing the level model, and below it the parent the models are spawned under. The three
    // references are in level order, so level 1 shows Forge.L1. The station must know its level
    // child before the entity is created from it.
    const auto place = [&](const std::string& object) -> std::pair<StructureEntity*, Platform::Engine::SceneObject*> {
        auto& root = scene.CreateObject(object);
        auto& behaviour = root.AddBehaviour<Stations::StationBehaviour>(engine.assets, scheduler);
        behaviour._station = forge->Id;
        auto& child = root.CreateChild("Levels");
        auto& levels = child.AddBehaviour<Stations::StationLevelStructureBehaviour>(engine.assets, scheduler);
        auto& models = child.CreateChild("Models");
        levels._parent = models.GetRef();
        levels.Levels().LevelsReference = {{"Forge.L0"}, {"Forge.L1"}, {"Forge.L2"}};
        behaviour._children.push_back(child.GetBehaviourRef<Stations::StationLevelStructureBehaviour>());
        StructureEntity& entity =
            Ecs::Structures::StructureContextExtension::Create(structures, behaviour, outdoor, "Outdoor.Forge");
        return {&entity, &models};
    };
    // Gives loading and spawning a few engine frames and clears destroyed objects, so the former
    // level's model no longer counts. Exactly one model gives its name; otherwise the text tells
    // how many there are, such as "2 models", which makes a failed comparison readable.
    const auto shown = [&](Platform::Engine::SceneObject& models) {
        EngineFrames(3);
        engine.host.CollectDestroyed();
        return models.ChildCount() == 1 ? models.Child(0).Name() : std::to_string(models.ChildCount()) + " models";
    };

    auto [station, models] = place("Forge");
    Frame();
    ASSERT_TRUE(station->hasBlueprints());
    EXPECT_EQ(station->stationLevel().Value, 0);
    EXPECT_EQ(shown(*models), "Forge.L0");

    upgrades.Upgrade(station->id().Value);
    // One second short of the repair's 300: the level must hold here and rise with the next
    // second.
    Later(299);
    EXPECT_EQ(station->stationLevel().Value, 0);
    Later(1);
    EXPECT_TRUE(station->isBuilt());
    EXPECT_EQ(shown(*models), "Forge.L1");

    upgrades.Upgrade(station->id().Value);
    Later(0);
    Later(600);
    EXPECT_EQ(station->stationLevel().Value, 2);
    EXPECT_EQ(shown(*models), "Forge.L2");

    // A third level is queued, the base saved and left, and the next session restores it.
    forge->Blueprints.push_back(UpgradeOf("Forge.Up2", 2, 1000));
    // The placed station has its own list of blueprints, so the new step is added there as well.
    // The restored station gets it from the definition.
    station->blueprints().List->push_back(forge->Blueprints.back());
    upgrades.Upgrade(station->id().Value);
    Later(0);
    // Uses up 400 of the 1000 seconds before the save. The clock runs on through the restore, so
    // 600 remain: after 599 the level is still 2, and one second later it is 3.
    Later(400);
    Saves::LocationSave save;
    dynamic_cast<Stations::StationBehaviour&>(*station->behaviour().Component.Get()).Save(save);
    QuorvelLib::Utils::NetDataWriter writer;
    save.Serialize(writer);
    // Leaving the base: the station's entity goes, its view lets it go.
    station->Destroy();

    QuorvelLib::Utils::NetDataReader reader(writer.Data());
    Saves::LocationSave read;
    read.Deserialize(reader);
    auto [restored, restoredModels] = place("Forge");
    // The new entity is completed by a frame before the save is loaded into it, and the frame
    // after Load lets the systems act on the restored state.
    Frame();
    dynamic_cast<Stations::StationBehaviour&>(*restored->behaviour().Component.Get()).Load(read);
    Frame();
    EXPECT_EQ(restored->stationLevel().Value, 2);
    EXPECT_TRUE(restored->isUpgradeCraft());
    EXPECT_TRUE(restored->isBuilt());
    EXPECT_EQ(shown(*restoredModels), "Forge.L2");
    Later(599);
    EXPECT_EQ(restored->stationLevel().Value, 2);
    Later(1);
    EXPECT_EQ(restored->stationLevel().Value, 3);
    EXPECT_FALSE(restored->isUpgradeCraft());
    EXPECT_EQ(Entry("Station.Forge")->Level, 3);
}

} // namespace

} // namespace StationUpgradeFlowTest
