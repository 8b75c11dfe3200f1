/*
 * Copies four small feature states between the Shared context and binary records, one record for
 * each. A load sets its state whether or not a record exists, so the matching save, which reads
 * that state without checking for it, relies on the load having run first. Each save builds a new
 * record and replaces the stored one whole.
 */
#include "persistence/saves/records/OpenedStateProcessors.h"

#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/records/FeatureSaves.h"

namespace Saves {

void OpenedBlueprintsLoadProcessor::Initialize() {
    const auto save = Stored<OpenedBlueprintsSave>(_dataService);
    _shared.SetOpenedBlueprints(save ? save->Dictionary : Ecs::Shared::OpenedBlueprintStates{});
}

void OpenedBlueprintsSaveProcessor::Save() {
    OpenedBlueprintsSave save;
    save.Dictionary = _shared.openedBlueprints().Dictionary;
    _dataService.SetBinaryObject(OpenedBlueprintsSave::Key, save);
}

void OpenedBuildingsLoadProcessor::Initialize() {
    // Both values are taken from one record, stored or default, so the dictionary and its Updated
    // value stay a matching pair.
    const auto save = Stored<OpenedBuildingsSave>(_dataService).value_or(OpenedBuildingsSave{});
    _shared.SetOpenedBuildings(save.Dictionary, save.Updated);
}

void OpenedBuildingsSaveProcessor::Save() {
    OpenedBuildingsSave save;
    save.Dictionary = _shared.openedBuildings().Dictionary;
    save.Updated = _shared.openedBuildings().Updated;
    _dataService.SetBinaryObject(OpenedBuildingsSave::Key, save);
}

void OpenedFiltersLoadProcessor::Initialize() {
    const auto save = Stored<OpenedFiltersSave>(_dataService);
    _shared.SetOpenedFilters(save ? save->HashSet : Ecs::Shared::BuildingTypeSet{});
}

void OpenedFiltersSaveProcessor::Save() {
    OpenedFiltersSave save;
    save.HashSet = _shared.openedFilters().HashSet;
    _dataService.SetBinaryObject(OpenedFiltersSave::Key, save);
}

void PlayTimeLoadProcessor::Initialize() {
    const auto save = Stored<PlayTimeSave>(_dataService);
    // With no record the count starts from zero; otherwise it goes on from the stored value.
    _shared.SetPlayTime(save ? save->SaveTime : 0.0f);
}

void PlayTimeSaveProcessor::Save() {
    PlayTimeSave save;
    save.SaveTime = _shared.playTime().Value;
    _dataService.SetBinaryObject(PlayTimeSave::Key, save);
}

} // namespace Saves
