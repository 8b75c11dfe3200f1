#pragma once

// The project template as the game's start uses it, over the start-up test catalog: the engine's
// services, the texts of the shipped tables, the project's entity world, the project services, the configuration
// assets read from content/ and the store's catalogue and inventory.
//
// The template is wired in the start-up fixture library; a test includes this and the parts of the
// project it checks (platform/di/ProjectTemplate.h to build the template itself).

#include "ecs/Systems.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "services/analytics/AttributionSettings.h"
#include "support/startup/StartupEngine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Ecs::Bootstrap {
struct ProjectPart;
}

namespace Platform::Di {
class ProjectTemplate;
}

namespace Platform::Physics {
class LayerTable;
class PhysicsWorld;
} // namespace Platform::Physics

namespace Support::Startup {

// What FrameProbe keeps.
struct FrameProbeNeeds {
    const Platform::Engine::ITime& _time;
};

// Records the frames in which its runner executed it.
class FrameProbe final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<FrameProbeNeeds> {
public:
    using Keeps::Keeps;
    void Execute() override { Frames.push_back(_time.FrameCount()); }
    std::vector<std::int64_t> Frames;
};

// What ProbeInstaller keeps.
struct ProbeInstallerNeeds {
    FrameProbe& _probe;
};

class ProbeInstaller final : public Platform::Di::IInstaller, private Platform::Di::Keeps<ProbeInstallerNeeds> {
public:
    using Keeps::Keeps;
    void InstallBindings(Platform::Di::Container& container) override;
};

inline std::filesystem::path ContentFolder() { return std::filesystem::path(VARNHOLT_CONTENT_DIR); }

// The project's template assets read from content, with the state machines' dependencies their
// blueprints were read against: the blueprints' conditions keep a reference to that object, so the
// project binds that one, as the game does.
std::shared_ptr<Platform::Di::IInstaller> ProjectPrefabsFromContent();

std::shared_ptr<Platform::Di::IInstaller> ProjectSettingsFromContent();

std::shared_ptr<Platform::Di::IInstaller> TradeFromContent();

std::shared_ptr<Ecs::Upgrade::LegacyStoreSettings> LegacyStoreFromContent();
std::shared_ptr<Ecs::Analytics::AttributionSettings> AttributionFromContent();

Platform::Physics::LayerTable LayersFromContent();

// The composition's project template over the fixture's inputs: the shipped content without
// compiled scripts, the scene list with the splash cover, and after everything the new player in the
// City, then `extra`. `physics`: the world the test builds its location in (its plan's colliders),
// else an empty one of the template's own.
std::shared_ptr<Platform::Di::ProjectTemplate> ProjectTemplate(StartupEngine& engine,
                                                               std::shared_ptr<Platform::Di::IInstaller> extra = {},
                                                               Platform::Physics::PhysicsWorld* physics = nullptr);

// The parts of that template in its order, with the names of their places.
std::vector<Ecs::Bootstrap::ProjectPart> ProjectParts(StartupEngine& engine,
                                                      std::shared_ptr<Platform::Di::IInstaller> extra = {},
                                                      Platform::Physics::PhysicsWorld* physics = nullptr);

} // namespace Support::Startup
