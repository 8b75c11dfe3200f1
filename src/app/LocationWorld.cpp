/*
 * Ties a location's physics contacts to the frame loop for the object's lifetime, and fills its
 * navigation from a mesh file. A load checks the scene name, builds the path, parses the file and
 * only then hands the graphs over, so a failed load leaves navigation untouched.
 */
#include "app/LocationWorld.h"

#include "platform/engine/Files.h"
#include "platform/engine/FrameLoop.h"
#include "platform/nav/NavCache.h"

#include <utility>

namespace Ecs::Bootstrap {

namespace {

// The scene name comes from the content tables and becomes part of a path: only a plain name may
// do that, never one that climbs out of the content folder or names another place.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

} // namespace

// Members are built in the header's order: _contacts and _navigation need _physics, and _hook
// needs _navigation, so keep that order when adding fields.
LocationWorld::LocationWorld(Platform::Engine::SceneHost& host, Platform::Engine::FrameLoop& loop,
                             Platform::Physics::LayerTable layers)
    : _loop(loop), _physics(std::move(layers)), _contacts(_physics), _navigation(host, _physics.Layers()),
      _hook(loop, _navigation) {
    // Paired with RemoveKernel in the destructor, which uses _loop, so the loop must outlive this
    // object.
    _loop.AddKernel(_contacts);
}

LocationWorld::~LocationWorld() { _loop.RemoveKernel(_contacts); }

std::filesystem::path LocationWorld::CachePath(const std::filesystem::path& content, std::string_view scene) {
    return Platform::Nav::NavCachePath(content, scene);
}

Platform::Result<std::string> LocationWorld::LoadLocation(const std::filesystem::path& content,
                                                          std::string_view scene) {
    if (!IsPlainName(scene))
        return Platform::Fail("the location scene \"" + std::string(scene) + "\" is no plain folder name");
    const std::filesystem::path path = CachePath(content, scene);
    if (!Platform::Engine::Files::Exists(path)) return std::string("no walkable mesh");
    auto data = Platform::Nav::LoadNavCacheFile(path.generic_string());
    if (!data) return Platform::Fail("the walkable mesh " + data.Error());
    std::size_t triangles = 0;
    // Three indices make one triangle, so 12 entries count as 4. Both counts are taken before the
    // move below gives the data away.
    for (const auto& graph : data->graphs) triangles += graph.mesh.triangles.size() / 3;
    const std::size_t graphs = data->graphs.size();
    _navigation.LoadCache(std::move(data).Value());
    return std::to_string(graphs) + (graphs == 1 ? " graph, " : " graphs, ") + std::to_string(triangles) +
           " triangles from " + path.generic_string();
}

} // namespace Ecs::Bootstrap
