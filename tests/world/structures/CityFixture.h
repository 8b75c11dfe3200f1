#pragma once

// The City's plan as the main job loads it: the shipped plan with its presets and the locations
// table's content, made before the project, which registers the scenes and so their populator.

#include "StructureFixture.h"

#include "composition/LocationPlans.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SeededRandom.h"
#include "platform/nav/NavCutBehaviour.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/startup/BootedProject.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace StructuresTest {

struct CityState {
    CityState() : world(TestLayers()) {
        PlanContent city =
            PlanContent::Load(PlanPath(VARNHOLT_CONTENT_DIR, "City"), world.Layers(), {&SpawnPlanKinds::Instance()});
        city.LoadPresets(VARNHOLT_CONTENT_DIR, "City",
                         Plan::LocationsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" /
                                                       "locations.json"));
        plans.emplace("City", std::move(city));
    }

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, PlanContent, std::less<>> plans;
};

// Counts the cuts' changes that the scene's navigation would rebuild.
class CountingCuts final : public Platform::Nav::INavCutListener {
public:
    void OnCutChanged(Platform::Nav::NavCutBehaviour&) override { ++changes; }
    void OnCutRemoved(Platform::Nav::NavCutBehaviour&) override {}
    int changes = 0;
};

// What the City's structures may take from the scene: a seeded random source and cuts that count.
struct CityServicesState : CityState {
    Platform::Engine::SeededRandom random{7};
    CountingCuts cuts;
};

// The City played through its gameplay composition, its plan built with or without the services.
struct CityGame : CityServicesState, Support::Startup::BootedProject {
    // `before` prepares the engine before the project starts (a save left by an earlier visit).
    explicit CityGame(bool withServices = false,
                      const std::function<void(Support::Startup::StartupEngine&)>& before = {})
        : BootedProject(
              [&before](Support::Startup::StartupEngine& starting) {
                  if (before) before(starting);
              },
              [](std::string_view name, Ecs::PrefabRecordArray records) {
                  return Ecs::Scenes::MakeLocationInstaller(name, std::move(records));
              },
              [this, withServices](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                  const PlanObjectServices services =
                      withServices ? PlanObjectServices{&random, nullptr, &cuts} : PlanObjectServices{};
                  Ecs::Scenes::PlanPopulator(
                      plans, world, engine.scheduler,
                      [this]() -> Platform::Di::SignalBus* {
                          return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                      },
                      services)(scene, loaded);
              }) {}

    // The City current and its tree built (at most 30 frames).
    bool Loaded() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) return false;
        for (int i = 0; i < 30; ++i) {
            if (Platform::Di::Container* found = ManagerContainer()) {
                if (found->Resolve<StructureContext>().count() > 0) {
                    manager = found;
                    return true;
                }
            }
            engine.loop.RunFrames(1);
        }
        return false;
    }

    StructureEntity& Structure(const std::string& name) {
        StructureEntity* entity = GetEntityWithName(manager->Resolve<StructureContext>(), name);
        if (entity == nullptr) throw std::runtime_error("no structure " + name);
        return *entity;
    }

    Platform::Di::Container* manager = nullptr;
    Platform::LogCapture logs;
};

} // namespace StructuresTest
