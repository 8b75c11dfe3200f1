#pragma once

#include "platform/core/Result.h"
#include "platform/nav/NavigationFrameHook.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Engine {
class FrameLoop;
class SceneHost;
} // namespace Platform::Engine

namespace Ecs::Bootstrap {

// The physics and navigation of the location being played: the physics world over the content's
// layer table, whose contacts (trigger enters and exits) step with the frame loop's fixed steps, and
// the navigation service stepped at every frame's end, whose graphs come from the location's
// walkable mesh in the content folder ("locations/<scene>/<scene>.navcache.json").
class LocationWorld {
public:
    LocationWorld(Platform::Engine::SceneHost& host, Platform::Engine::FrameLoop& loop,
                  Platform::Physics::LayerTable layers);
    ~LocationWorld();
    LocationWorld(const LocationWorld&) = delete;
    LocationWorld& operator=(const LocationWorld&) = delete;

    // Reads and queues the walkable mesh of the location scene; what it loaded ("1 graph, 4
    // triangles"), or why not: a cache that is there but bad, or a scene name that is no plain
    // folder name. A location that ships no cache keeps empty graphs.
    [[nodiscard]] Platform::Result<std::string> LoadLocation(const std::filesystem::path& content,
                                                             std::string_view scene);

    Platform::Physics::PhysicsWorld& Physics() { return _physics; }
    Platform::Nav::NavigationService& Navigation() { return _navigation; }

    // Where the content keeps a location scene's walkable mesh.
    static std::filesystem::path CachePath(const std::filesystem::path& content, std::string_view scene);

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Physics::PhysicsWorld _physics;
    Platform::Physics::PhysicsKernel _contacts;
    Platform::Nav::NavigationService _navigation;
    Platform::Nav::NavigationFrameHook _hook;
};

} // namespace Ecs::Bootstrap
