/*
 * Finds the preset name of the player's location and serves the presets stored under it. The
 * strategy picks one sub-provider at construction and forwards each call to it. The regular one
 * answers from what CachePresets took from the plan, so until the plan has loaded its lookups
 * return nullptr.
 */
#include "world/structures/plan/PresetProviders.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/ArgumentOutOfRange.h"

#include <algorithm>

namespace Ecs::Structures {

std::string CurrentPresetName(SharedContext& shared, MapContext& map) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return {};
    MapEntity* location = GetEntityWithName(map, player->currentLocation().Name.ToString());
    if (location == nullptr || !location->hasPreset()) return {};
    return location->preset().Name;
}

PresetsProviderStrategy::PresetsProviderStrategy(const PresetsProviderStrategyNeeds& needs) : Keeps(needs) {
    if (_providers.empty())
        throw Platform::ArgumentOutOfRangeException("_providers",
                                                    "[PresetsProviderStrategy] No preset provider is bound");
    // The sort is stable, so sub-providers of equal Order keep their given sequence: with orders
    // 100000, 5 and 5, the first of the two fives serves the scene.
    std::stable_sort(_providers.begin(), _providers.end(),
                     [](const IPresetSubProvider* a, const IPresetSubProvider* b) { return a->Order() < b->Order(); });
    _provider = _providers.front();
}

void RegularPresetSubProvider::CachePresets(PlanBehaviour& plan) {
    _containers = plan.Containers;
    _buildingPreset = plan.BuildingPreset;
    // The name is taken once per plan load; a later change of the player's location does not alter
    // the lookups until CachePresets runs again.
    _presetName = CurrentPresetName(_shared.Context(), _map.Context());
}

const ::Plan::LocationContainersDatabase::Preset* RegularPresetSubProvider::GetLocationContainerPreset() {
    return _containers ? _containers->GetPreset(_presetName) : nullptr;
}

std::shared_ptr<const BuildingsPreset> RegularPresetSubProvider::FindPresetByVersion(std::int32_t version) {
    return _buildingPreset ? _buildingPreset->FindPresetByVersion(_presetName, version) : nullptr;
}

std::shared_ptr<const BuildingsPreset> RegularPresetSubProvider::FindBuildingPreset() {
    return _buildingPreset ? _buildingPreset->FindPreset(_presetName) : nullptr;
}

} // namespace Ecs::Structures
