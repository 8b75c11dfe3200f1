/*
 * Finds the plan template for an area by its full name and the current preset name.
 */
#include "world/structures/containers/LocationContainerPresetProvider.h"

#include "world/structures/plan/PresetProviders.h"

namespace Ecs::Structures {

const PlanTemplate* LocationContainerPresetProvider::GetPrefab(const std::string& fullName) const {
    if (!_database) return nullptr;
    const auto* entry = _database->GetPreset(fullName, CurrentPresetName(_shared.Context(), _map.Context()));
    // The pointer is borrowed from the entry; callers must not delete it.
    return entry != nullptr ? entry->Prefab.get() : nullptr;
}

} // namespace Ecs::Structures
