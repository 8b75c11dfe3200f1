/*
 * Picks the navigation graph for a layout preset, preferring its cached data over a fresh scan.
 */
#include "world/structures/creatures/NavGraphUpdateNavmeshBehaviour.h"

#include "platform/nav/NavigationService.h"
#include "services/logging/D.h"

namespace Behaviours {

void NavGraphUpdateNavmeshBehaviour::UpdateGraph(const std::string& preset) {
    // With this flag set, nothing is loaded or scanned, whatever the preset.
    if (_isUseDefaultCache) return;
    if (_navigation == nullptr) {
        D::Error("[NavGraphUpdateNavmeshBehaviour]", "No navigation to give the graph of '" + preset + "' to");
        return;
    }
    for (const Entry& entry : _cachedGraphs) {
        if (entry.Preset != preset) continue;
        // A null cache is treated like one that fails, and later entries of the same preset are
        // not tried.
        if (entry.CacheGraph != nullptr && _navigation->LoadCache(*entry.CacheGraph)) return;
        D::Error("[NavGraphUpdateNavmeshBehaviour]",
                 "The cached graph of '" + preset + "' does not load: the graphs are scanned instead");
        break;
    }
    _navigation->Scan();
}

} // namespace Behaviours
