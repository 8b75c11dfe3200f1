/*
 * Finds the base preset of the raid entry being played and hands it out to the location in several
 * forms. CachePresets has to run first: until it has succeeded once, the getters return null.
 * RaidAddAlarmStructuresSystem reads the same data through IRaidPresetDataProvider when structures
 * gain a name, and turns the preset's alarm settings into a component on each matching structure.
 */
#include "progression/raids/RaidPresets.h"

#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Exception.h"
#include "progression/raids/data/RaidDatabase.h"
#include "services/logging/D.h"

namespace Ecs::Raids {

void RaidPresetSubProvider::CachePresets(::Ecs::Structures::PlanBehaviour&) { CachePresets(); }

void RaidPresetSubProvider::CachePresets() {
    const RaidEntity* entry = _raids.Context().currentEntity();
    if (entry == nullptr) {
        D::Error("[RaidPresetSubProvider]", "Нет пресета или это тестовый заход");
        return;
    }
    const std::string name = entry->hasPreset() ? entry->preset().Name : std::string();
    std::shared_ptr<const RaidPresetData> data = _database.FindPreset(name);
    // Thrown before either member is assigned, so a failed lookup leaves the earlier _data and
    // _preset as a matching pair.
    if (data == nullptr) throw Platform::Exception("No preset for [" + name + "]");
    _data = std::move(data);
    ::Plan::LocationContainersDatabase::Preset preset;
    preset.Containers = _data->Containers;
    preset.Creatures = _data->GetGroups();
    _preset = std::move(preset);
}

const ::Plan::LocationContainersDatabase::Preset* RaidPresetSubProvider::GetLocationContainerPreset() {
    // Points into the provider's own optional, so the next successful CachePresets changes what
    // the caller sees through it.
    return _preset ? &*_preset : nullptr;
}

std::shared_ptr<const ::Ecs::Structures::BuildingsPreset> RaidPresetSubProvider::FindBuildingPreset() {
    return _data ? _data->Buildings : nullptr;
}

RaidAddAlarmStructuresSystem::RaidAddAlarmStructuresSystem(const RaidAddAlarmStructuresSystemNeeds& needs,
                                                           StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Name(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

void RaidAddAlarmStructuresSystem::React(std::vector<StructureEntity*>& entities) {
    const RaidPresetData* preset = _presets.GetRaidPresetData();
    // Without a cached preset the whole batch is dropped; these structures are not kept for a
    // later try.
    if (preset == nullptr) return;
    for (StructureEntity* structure : entities) {
        const AlarmableStructure* alarm = preset->FindAlarmable(structure->name().Value);
        if (alarm == nullptr) continue;
        // GetEnemies runs once per structure and fills a vector of its own, so two structures of
        // one name share no enemy list.
        structure->ReplaceSpawnRaidEnemies(alarm->TriggerHost, alarm->SpawnGroup.Value(),
                                           std::make_shared<std::vector<EnemyGroup>>(alarm->GetEnemies(_random)));
    }
}

} // namespace Ecs::Raids
