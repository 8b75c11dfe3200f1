// The City's plan and its populator for the City tests, wired once beside the fixture's header.

#include "CityFixture.h"

#include "StructureFixture.h"

#include "composition/LocationPlans.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Container.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace StructuresTest {

// The world is built first because reading the plan needs its layers.
CityState::CityState() : world(TestLayers()) {
    PlanContent city = PlanContent::Load(PlanPath(VARNHOLT_CONTENT_DIR, "City"), world.Layers(),
                                         {&SpawnPlanKinds::Instance(), &Stations::StationPlanKinds::Instance()});
    // The presets are loaded while the plan is still a local; afterwards it is moved into the map
    // under the name the tests look it up by.
    city.LoadPresets(
        VARNHOLT_CONTENT_DIR, "City",
        Plan::LocationsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" / "locations.json"));
    plans.emplace("City", std::move(city));
}

void PopulatePlans(CityState& state, Support::Startup::BootedProject& project, const PlanObjectServices& services,
                   const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
    // The populator is made and called in one expression, so nothing of it is kept between loads.
    // The bus is asked for through a function because the project container may not exist yet, in
    // which case the answer is null. The navigation pointer is null too unless a test has set one.
    Ecs::Scenes::PlanPopulator(
        state.plans, state.world, project.engine.scheduler,
        [&project]() -> Platform::Di::SignalBus* {
            return project.containers.Project() != nullptr ? &project.containers.Project()->Bus() : nullptr;
        },
        services, state.keptGraphs, state.keptNavigation.get())(scene, loaded);
}

// The state base is built before BootedProject, so the plans, random source and cuts are ready
// when the project's callbacks use them. `before` is captured by reference and may be empty, hence
// the check before the call.
CityGame::CityGame(bool withServices, const std::function<void(Support::Startup::StartupEngine&)>& before)
    : BootedProject(
          [&before](Support::Startup::StartupEngine& starting) {
              if (before) before(starting);
          },
          [](std::string_view name, Ecs::PrefabRecordArray records) {
              return Ecs::Scenes::MakeLocationInstaller(name, std::move(records));
          },
          [this, withServices](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
              const PlanObjectServices services =
                  withServices ? PlanObjectServices{&random, nullptr, &cuts, {}, nullptr} : PlanObjectServices{};
              PopulatePlans(*this, *this, services, scene, loaded);
          }) {}

// Looks before running each frame, so a tree that is already built costs none. `manager` is set
// only once the structure context holds entities; on failure it is left as it was.
bool CityGame::Loaded() {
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

// Needs a successful Loaded() first, since `manager` is null until then. An unknown name throws,
// so a test stops with that name instead of using a null entity.
StructureEntity& CityGame::Structure(const std::string& name) {
    StructureEntity* entity = GetEntityWithName(manager->Resolve<StructureContext>(), name);
    if (entity == nullptr) throw std::runtime_error("no structure " + name);
    return *entity;
}

} // namespace StructuresTest
