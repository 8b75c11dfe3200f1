/*
 * Puts each location of the table that has a preset on the map as one entity and works out what
 * its containers are worth on average. Initialize gives an entity its table defaults, passes it to
 * the save processor, marks it if the player is there and then calls SearchReward. That order
 * matters, because SearchReward reads the name and preset from the entity and not from the table.
 * The two member buffers are scratch space shared by successive calls and have to be empty between
 * them.
 */
#include "world/map/SharedMapLoadProcessor.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"
#include "world/map/MapLocationSaveProcessor.h"

#include <algorithm>
#include <string>

namespace Ecs::Maps {

namespace {

// A player without a location component gets the same fallback as a missing player, so no entity
// is then marked current.
std::string PlayerLocationName(SharedContext& shared) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasLocation()) return SharedMapLoadProcessor::NoLocation;
    return player->location().Name.Value();
}

} // namespace

void SharedMapLoadProcessor::Initialize() {
    MapContext& map = _map.Context();
    map.ReplaceBlockedUpdateLocations({});
    const std::string playerLocation = PlayerLocationName(_shared.Context());
    for (const Plan::LocationData& data : _locations.Locations) {
        if (data.Presets.empty()) {
            // Refused rather than read from a first preset that is not there; the others go on.
            D::Error("[SharedMapLoadProcessor] Location [" + data.Id.Value() +
                     "] has no preset and is left off the map!");
            continue;
        }
        const Plan::LocationPresetData& preset = data.Presets.front();
        MapEntity* entity = map.CreateEntity();
        entity->AddName(data.Id.Value());
        entity->AddLocation(data.Id);
        entity->AddScene(data.Scene);
        entity->AddMapPointType(data.Type);
        entity->AddLevelRequired(data.Level);
        if (!data.Quest.Value().empty()) entity->AddQuestRequired(data.Quest);
        entity->AddTravelCost(data.TravelCost);
        entity->isBoatRequired(data.IsBoatRequired);
        entity->isVehicleRequired(data.IsVehicleRequired);
        entity->isSceneRequired(data.Scene == Zelk::Scenes::SceneId::None());
        entity->isAvaibleSavePosition(!data.NoSavePlayerPosition);
        entity->isSafe(data.IsSafe);
        entity->AddPreset(preset.Id);
        // The next preset starts out equal to the current one.
        entity->AddNextPreset(preset.Id);
        entity->AddBuildingVersionPreset(-1);
        entity->AddTimestampToUpdate(static_cast<double>(preset.ResetDuration));
        entity->AddCollected(0.0f, preset.Progress);
        entity->AddInfection(preset.Infection);
        entity->AddDanger(preset.Danger);
        entity->AddTrophies(preset.Trophies);
        entity->AddRequirement(preset.ToolsAsItems());
        entity->isUpdatableLocation(preset.IsUpdatable);
        entity->isRecalculateLootTotal(true);
        entity->AddEnemies(1, 1);
        entity->isAvailable(true);
        // Load comes after the defaults, so it works on an entity that already has them, and
        // before SearchReward, so a preset it changes is the one whose loot is counted.
        _saves.Load(*entity);
        if (data.Id.Value() == playerLocation) entity->isCurrentLocation(true);
        SearchReward(*entity);
    }
}

void SharedMapLoadProcessor::SearchReward(MapEntity& location) {
    const auto database = _locations.FindDatabase(location.name().Value);
    // A location without a database keeps its rewards untouched, whereas a database without the
    // wanted preset goes on and stores an empty reward map.
    if (database == nullptr) return;
    const auto* preset = database->GetPreset(location.hasPreset() ? location.preset().Name : std::string{});
    if (preset != nullptr) {
        for (const auto& container : preset->Containers) {
            for (const auto& item : container.Items) {
                // Chance times the mean amount: probability 0.5 with 1 to 3 pieces gives 0.5 * 4 *
                // 0.5 = 1. An item found in several containers adds up under its id.
                const float expected = item.Probability * static_cast<float>(item.Min + item.Max) * 0.5f;
                const float* sum = _buffer.Find(item.Id);
                _buffer.Set(item.Id, (sum != nullptr ? *sum : 0.0f) + expected);
            }
        }
    }
    for (const auto& [item, sum] : _buffer.Entries()) _sortBuffer.emplace_back(item, sum);
    // Stable, so equal sums keep the order their items were first seen in.
    std::stable_sort(_sortBuffer.begin(), _sortBuffer.end(), &SharedMapLoadProcessor::SortBuffer);
    // The map iterates in insertion order, so filling it from the sorted pairs is what keeps the
    // largest sum first.
    Platform::InsertionOrderedMap<::Zelk::Storekeeper::ItemId, float> rewards;
    for (const auto& [item, sum] : _sortBuffer) rewards.Set(item, sum);
    location.ReplaceRewardsExtended(rewards);
    // Sums left here would be counted into the next location's rewards.
    _buffer.Clear();
    _sortBuffer.clear();
}

} // namespace Ecs::Maps
