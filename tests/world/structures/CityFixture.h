#pragma once

// The City's plan as the main job loads it: the shipped plan with its presets and the locations
// table's content, made before the project, which registers the scenes and so their populator.
//
// The City's plan and its populator are wired once in the City tests' fixture library; this header
// names only what tests reach.

#include "composition/LocationPlans.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/startup/BootedProject.h"
#include "world/structures/plan/PlanContent.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform::Di {
class Container;
}

namespace StructuresTest {

using namespace Ecs::Structures;

struct CityState {
    CityState();

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, PlanContent, std::less<>> plans;
    // With a navigation, each plan gets its keeper of these cached graphs over it.
    std::unique_ptr<Platform::Nav::NavigationService> keptNavigation;
    Ecs::Scenes::NavGraphEntries keptGraphs;
};

// Builds the state's plans into a location scene as it loads, as the gameplay composition's
// populator does, with the project's signal bus once there is one.
void PopulatePlans(CityState& state, Support::Startup::BootedProject& project, const PlanObjectServices& services,
                   const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded);

// The City's content as its files give it, read apart from the game's own loaders.
nlohmann::json ContentFile(const std::filesystem::path& relative);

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
                      const std::function<void(Support::Startup::StartupEngine&)>& before = {});

    // The City current and its tree built (at most 30 frames).
    bool Loaded();

    StructureEntity& Structure(const std::string& name);

    Platform::Di::Container* manager = nullptr;
    Platform::LogCapture logs;
};

} // namespace StructuresTest
