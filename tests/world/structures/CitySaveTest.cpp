// The City saved and visited again through its gameplay composition: a first visit fills its
// containers and its first save writes the location's record; leaving saves it once more, and the
// next visit, on the same save file, opens the door again, leaves the emptied container empty,
// refills the other one and keeps the picked-up can hidden.

#include "CityFixture.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/ICell.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "platform/di/Container.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SeededRandom.h"
#include "support/engine/TempFolder.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

namespace StructuresTest {
namespace {

constexpr const char* City = "Location.City";

// One visit of the City, on the save file an earlier visit left in `saved` (none for the first).
struct CityVisit final : CityGame {
    explicit CityVisit(const std::filesystem::path& saved = {})
        : CityGame(true, [saved](Support::Startup::StartupEngine& starting) {
              if (saved.empty()) return;
              for (const auto& file : std::filesystem::directory_iterator(saved))
                  std::filesystem::copy(file.path(), starting.DataFolder() / file.path().filename(),
                                        std::filesystem::copy_options::recursive);
              // The engine's preferences read the folder before the files were put there: they take
              // what the last visit left, as a start of the game reads it (its version among them, so
              // the visit is not taken for the first start of a new version).
              std::ifstream file(saved / Platform::Engine::PreferenceStore::FileName, std::ios::binary);
              const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
              const auto entries = Platform::Engine::PreferenceStore::Decode(bytes);
              if (!entries) return;
              for (const auto& [key, value] : *entries) {
                  if (const auto* text = std::get_if<std::string>(&value)) starting.preferences.SetString(key, *text);
                  if (const auto* number = std::get_if<std::int32_t>(&value)) starting.preferences.SetInt(key, *number);
                  if (const auto* real = std::get_if<float>(&value)) starting.preferences.SetFloat(key, *real);
              }
          }) {}
    void TestBody() override {}

    // The City loaded, with the least map point the save pass reads, and its record built or
    // loaded (the ninth frame after the plan) and announced (the tenth).
    bool Entered() {
        if (!Loaded()) return false;
        auto& map = manager->Resolve<MapContext>();
        if (GetEntityWithName(map, City) == nullptr) {
            MapEntity& point = *map.CreateEntity();
            point.AddName(City);
            point.AddLocation(Plan::LocationId(std::string(City)));
            point.AddPreset("City.Regular");
        }
        engine.loop.RunFrames(12);
        return true;
    }

    template <typename T>
    T& Get() {
        return manager->Resolve<T>();
    }

    StorekeeperEntity& ContainerNamed(const std::string& name) {
        StorekeeperEntity* container = GetEntityWithName(Get<StorekeeperContext>(), name);
        if (container == nullptr) throw std::runtime_error("no container " + name);
        return *container;
    }

    std::vector<std::string> Held(const std::string& name) {
        std::vector<std::string> held;
        for (const auto& cell : *ContainerNamed(name).cells().Array)
            if (!cell->IsEmpty()) held.push_back(cell->Item().Target.Value() + "x" + std::to_string(cell->Quantity()));
        return held;
    }
};

TEST(CitySave, AFirstVisitFillsAndSavesAndTheNextVisitRestoresTheDoorTheContainersAndThePickedUpCan) {
    Support::Engine::TempFolder kept;
    std::vector<std::string> filled;
    {
        CityVisit first;
        ASSERT_TRUE(first.Entered());

        // The first visit's fill, by the scene's own first-run processor: the counter's water has a
        // chance of 1; what the dumpster got comes back on the next visit.
        const std::vector<std::string> dumpster = first.Held("Outdoor.Dumpster");
        ASSERT_FALSE(dumpster.empty());
        ASSERT_FALSE(first.Held("Bar.Ground.Counter").empty());
        EXPECT_EQ(first.Held("Bar.Ground.Counter").front(), "WaterBottlex1");
        filled = dumpster;

        // The first save writes the record, with the filled containers under their names.
        first.Get<Saves::ISaveBridge>().Save(true);
        auto& data = first.Get<Zelk::DataService::IDataService>();
        ASSERT_TRUE(data.Has(City));
        const auto written = data.GetBinaryObject<Saves::LocationSave>(City, Saves::LocationSave{});
        const auto* dumpster2 = written.GetContainer("Outdoor.Dumpster");
        ASSERT_NE(dumpster2, nullptr);
        EXPECT_EQ(dumpster2->Items.size(), dumpster.size());
        EXPECT_TRUE(data.Has(std::string(City) + ".Map"));

        // The visit: the bar's door opened, the counter emptied, the can picked up.
        StructureEntity& entrance = first.Structure("Bar.Ground.Entrance");
        entrance.ReplaceSignal(1.0);
        Ecs::Storekeeper::StorekeeperContextExtension::Clear(first.ContainerNamed("Bar.Ground.Counter"));
        StructureEntity& can = first.Structure("Outdoor.Can");
        Ecs::Structures::StructureContextExtension::SetOperate(can, true, Ecs::Structures::EStructureOperate::Used);
        can.ReplaceSignal(1.0);
        first.engine.loop.RunFrames(1);
        ASSERT_FALSE(can.behaviour().Component.Get()->Owner().ActiveSelf());

        // Leaving saves the location before its scene goes.
        first.SceneOf(City).ReplaceSceneState(Zelk::Scenes::ESceneState::PrepareToUnload);
        first.engine.loop.RunFrames(1);
        for (const auto& file : std::filesystem::directory_iterator(first.engine.DataFolder()))
            std::filesystem::copy(file.path(), kept.Path() / file.path().filename(),
                                  std::filesystem::copy_options::recursive);
    }

    CityVisit next(kept.Path());
    ASSERT_TRUE(next.Entered());
    const Saves::LocationSave* record = next.Get<Saves::LocationSaveDataProvider>().GetSave();
    ASSERT_NE(record, nullptr);
    // The record left by the leaving save: the counter's entry is there, with nothing in it.
    const auto* counter2 = record->GetContainer("Bar.Ground.Counter");
    ASSERT_NE(counter2, nullptr);
    EXPECT_TRUE(counter2->Items.empty());

    StructureEntity& entrance = next.Structure("Bar.Ground.Entrance");
    EXPECT_DOUBLE_EQ(entrance.signal().Value, 1.0);
    EXPECT_FALSE(dynamic_cast<Ecs::Structures::DoorBehaviour&>(*entrance.behaviour().Component.Get()).IsClosed());
    // The scene's load processor put the stored containers back, not a second first-run fill.
    EXPECT_EQ(next.Held("Outdoor.Dumpster"), filled);
    EXPECT_TRUE(next.Held("Bar.Ground.Counter").empty());
    StructureEntity& can = next.Structure("Outdoor.Can");
    EXPECT_DOUBLE_EQ(can.signal().Value, 1.0);
    EXPECT_NE(static_cast<int>(can.operate().Type) & static_cast<int>(Ecs::Structures::EStructureOperate::Used), 0);
    EXPECT_FALSE(can.behaviour().Component.Get()->Owner().ActiveSelf());
}

} // namespace
} // namespace StructuresTest
