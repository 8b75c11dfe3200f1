#pragma once

#include "platform/engine/SceneObject.h"
#include "world/structures/creatures/NavMeshColliders.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Nav {
class NavigationService;
}

namespace Behaviours {

// On a location's plan: the path-finding graph of each layout preset, cached, or scanned anew for a
// layout the location keeps no cache for.
class NavGraphUpdateNavmeshBehaviour final : public Platform::Engine::ABehaviour,
                                             public Ecs::Structures::INavmeshGraphUpdater {
public:
    struct Entry {
        std::string Preset;
        // The navigation's serialised graphs; shared, as every preset of a location keeps one.
        std::shared_ptr<const std::string> CacheGraph;
    };

    explicit NavGraphUpdateNavmeshBehaviour(Platform::Nav::NavigationService* navigation) : _navigation(navigation) {}

    // The first entry of exactly this preset loads; with none the graphs are scanned. A cache that
    // does not load is logged and the graphs scanned, so no half graph is left.
    void UpdateGraph(const std::string& preset) override;

    bool _isUseDefaultCache = false;
    std::vector<Entry> _cachedGraphs;

private:
    Platform::Nav::NavigationService* _navigation;
};

} // namespace Behaviours
