// A station placed in the base shows the catalogue's level, or, placed from the inventory, the
// level it had when taken out; its level model arrives later.

#include "BuildingWorld.h"

#include "ecs/Building/BuildingEntity.h"
#include "persistence/saves/location/StructureSavesJson.h"
#include "platform/tasks/Scheduler.h"
#include "support/persistence/MemoryDataService.h"
#include "world/building/keys/EBuildingSource.h"
#include "world/building/ui/BuildingVisibleController.h"
#include "world/building/views/StationVisibleSystem.h"
#include "world/stations/behaviours/IStationBehaviours.h"
#include "world/structures/plan/StructureTagBehaviours.h"

#include <gtest/gtest.h>

#include <vector>

namespace StationLevelTest {
namespace {

using namespace Ecs::Building;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

Platform::Tasks::MainThreadScheduler* scheduler = nullptr;
bool ready = false;

// Shows a level once the test lets it: a child model with building meshes of the Stations2 atlas.
class Levels final : public Platform::Engine::ABehaviour, public ::Stations::IStructureLevelBehaviour {
public:
    // The level is noted before the wait, so tests can read it while the model is still pending.
    Platform::Tasks::Task<Ref<SceneObject>> SetLevel(std::int32_t level) override {
        asked.push_back(level);
        // The object may be destroyed during the wait, and this behaviour with it. After resuming,
        // only this reference is used, and a dead one ends the task with an empty result.
        Ref<SceneObject> self = Owner().GetRef();
        co_await scheduler->WaitUntil([] { return ready; });
        if (!self.IsAlive()) co_return Ref<SceneObject>{};
        SceneObject& model = self.Get()->CreateChild("Level");
        model.AddBehaviour<::Ecs::Structures::BuildingMeshesBehaviour>().Atlas = EBuildingAtlas::Stations2;
        co_return model.GetRef();
    }
    std::vector<std::int32_t> asked;
};

struct StationLevel : ::testing::Test, Support::Building::BuildingWorld {
    StationLevel() {
        scheduler = &tasks;
        ready = false;
        BuildingItemEntry& forge = const_cast<BuildingItemEntry&>(database->Find(BuildingId("Forge")));
        // The catalogue level is 1, different from the recorded 3 and 7, so the number asked for
        // tells where it came from.
        forge.VisibleSettings = {{EBuildingItemVisibleType::Default, "Icon.Forge", 1}};
        prefabs.Prefabs.clear();
        prefabs.Prefabs.push_back({BuildingId("Forge"), [](SceneObject& root) {
                                       Support::Building::PieceTemplate(true, true)(root);
                                       root.CreateChild("Levels").AddBehaviour<Levels>();
                                   }});
    }
    ~StationLevel() override {
        // The system lets go of its waiting work while the entities still exist. The scheduler
        // itself is a member and is destroyed only after this body.
        system.Clear();
        building.DestroyAllEntities();
        scheduler = nullptr;
    }

    // Entries keep their order and may repeat an id. An empty list still saves a record, which is
    // not the same as having none.
    void Record(std::vector<std::pair<const char*, std::int32_t>> kept) {
        ::Saves::BuildingStructuresSave record;
        for (const auto& [id, level] : kept) {
            ::Saves::BuildingStructureSave& entry = record.List.emplace_back();
            entry.Id = BuildingId(id);
            entry.Station.StationId = ::Stations::StationId(std::string("Station.") + id);
            entry.Station.StationLevel = level;
        }
        data.SetObject(::Saves::BuildingStructuresSave::Key, record);
    }
    BuildingEntity& Station(EBuildingSource source) {
        BuildingEntity& piece = factory.Create(BuildingId("Forge"), {2.0f, 0.0f, 2.0f}, 0.0f);
        // The source decides between the catalogue's level and the recorded one, so it has to be
        // set before the system executes.
        piece.ReplaceBuildingSource(source);
        return piece;
    }
    Levels& LevelsOf(BuildingEntity& piece) {
        return *piece.behaviour().Component.Get()->Owner().GetBehaviourInChildren<Levels>();
    }
    // The flag must be set before the update, because the waiting tasks test it when the scheduler
    // runs.
    void Load() {
        ready = true;
        tasks.Update();
    }

    Support::Persistence::MemoryDataService data;
    Ecs::Building::Ui::BuildingVisibleController visible;
    Platform::Tasks::MainThreadScheduler tasks{time};
    StationVisibleSystem system{{building, data, *database, visible}};
};

TEST_F(StationLevel, WithoutTheRecordNothingHappens) {
    // Record is not called, so the data service holds nothing under the key and no level is
    // requested, not even the catalogue's.
    BuildingEntity& piece = Station(EBuildingSource::Resources);
    system.Execute();
    EXPECT_TRUE(LevelsOf(piece).asked.empty());
}

TEST_F(StationLevel, TheCatalogueLevelOrTheOneItWasTakenOutAt) {
    Record({{"Forge", 3}, {"Forge", 7}});
    BuildingEntity& bought = Station(EBuildingSource::Resources);
    BuildingEntity& kept = Station(EBuildingSource::Inventory);
    system.Execute();
    // The bought station ignores the record and asks for 1, although the same id is recorded with
    // 3.
    EXPECT_EQ(LevelsOf(bought).asked, std::vector<std::int32_t>{1});
    EXPECT_EQ(LevelsOf(kept).asked, std::vector<std::int32_t>{3}); // the first record only
    // Until the model arrives: no renderers, no cut.
    EXPECT_TRUE(kept.renderers().List.empty());
    EXPECT_FALSE(kept.hasNavmeshCut());
    EXPECT_EQ(system.Pending(), 2u);

    Load();
    EXPECT_EQ(kept.buildingAtlas().Value, EBuildingAtlas::Stations2);
    EXPECT_EQ(system.Pending(), 0u);
    // The record is left as it was.
    EXPECT_EQ(data.GetObject<::Saves::BuildingStructuresSave>(::Saves::BuildingStructuresSave::Key).List.size(), 2u);
}

TEST_F(StationLevel, APieceDestroyedBeforeItsModelGetsNothing) {
    Record({});
    BuildingEntity& piece = Station(EBuildingSource::Resources);
    system.Execute();
    const EBuildingAtlas before = piece.buildingAtlas().Value;
    // Only the flag is set, so the entity is still readable and its unchanged atlas can be checked
    // after the model arrives.
    piece.isDestroyed(true);
    Load();
    EXPECT_EQ(piece.buildingAtlas().Value, before);
    EXPECT_EQ(system.Pending(), 0u);
}

} // namespace

namespace {

TEST_F(StationLevel, AnEntityGoneBeforeItsModelIsNeverWritten) {
    Record({});
    BuildingEntity& piece = Station(EBuildingSource::Resources);
    system.Execute();
    piece.RemoveAllComponents();
    piece.Destroy(); // still held by the waiting task
    // Made after Execute, so the system has not handled this piece. Its atlas could change only if
    // the late model were written to the wrong entity, for example one reusing the destroyed one's
    // place.
    BuildingEntity& next = Station(EBuildingSource::Resources);
    const EBuildingAtlas before = next.buildingAtlas().Value;
    Load();
    // The waiting entry is dropped even though its entity is gone, so nothing stays pending.
    EXPECT_EQ(system.Pending(), 0u);
    EXPECT_EQ(next.buildingAtlas().Value, before);
}

} // namespace

} // namespace StationLevelTest
