/*
 * Reacts to station levels and overwrites them with those in the building preset, until the splash
 * screen reports HideEnd and Filter turns every entity away.
 */
#include "world/structures/plan/SetStationLevelBuildingSystem.h"

#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"

namespace Ecs::Structures {

SetStationLevelBuildingSystem::SetStationLevelBuildingSystem(const SetStationLevelBuildingSystemNeeds& needs,
                                                             StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::StationLevel())), Keeps(needs) {}

void SetStationLevelBuildingSystem::OnSplashStateChanged(Ui::ESplashState state) {
    if (state == Ui::ESplashState::HideEnd) _isFirstRun = false;
}

bool SetStationLevelBuildingSystem::Filter(StructureEntity*) { return _isFirstRun; }

void SetStationLevelBuildingSystem::React(std::vector<StructureEntity*>& entities) {
    const auto preset = _presets.FindBuildingPreset();
    if (!preset || !preset->Buildings) return;
    for (StructureEntity* station : entities) {
        // Checked again here because the component accessors below need both.
        if (!station->hasStationLevel() || !station->hasName()) continue;
        const BuildingLevel level = preset->FindLevel(station->name().Value);
        // A level with an empty name counts as no entry, so the station keeps its own. Equal
        // levels are skipped to avoid a needless replacement: a station at 1 with preset level 3
        // is replaced once, then left alone.
        if (!level.Name.empty() && level.Level != station->stationLevel().Value)
            station->ReplaceStationLevel(level.Level);
    }
}

} // namespace Ecs::Structures
