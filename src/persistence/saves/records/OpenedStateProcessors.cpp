#include "persistence/saves/records/OpenedStateProcessors.h"

#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/records/FeatureSaves.h"

namespace Saves {

void OpenedBlueprintsLoadProcessor::Initialize() {
    if (!_dataService.Has(OpenedBlueprintsSave::Key)) {
        _shared.SetOpenedBlueprints({});
        return;
    }
    auto save = _dataService.GetBinaryObject(OpenedBlueprintsSave::Key, OpenedBlueprintsSave{});
    _shared.SetOpenedBlueprints(save.Dictionary);
}

void OpenedBlueprintsSaveProcessor::Save() {
    OpenedBlueprintsSave save;
    save.Dictionary = _shared.openedBlueprints().Dictionary;
    _dataService.SetBinaryObject(OpenedBlueprintsSave::Key, save);
}

void OpenedBuildingsLoadProcessor::Initialize() {
    if (!_dataService.Has(OpenedBuildingsSave::Key)) {
        _shared.SetOpenedBuildings({}, {});
        return;
    }
    auto save = _dataService.GetBinaryObject(OpenedBuildingsSave::Key, OpenedBuildingsSave{});
    _shared.SetOpenedBuildings(save.Dictionary, save.Updated);
}

void OpenedBuildingsSaveProcessor::Save() {
    OpenedBuildingsSave save;
    save.Dictionary = _shared.openedBuildings().Dictionary;
    save.Updated = _shared.openedBuildings().Updated;
    _dataService.SetBinaryObject(OpenedBuildingsSave::Key, save);
}

void OpenedFiltersLoadProcessor::Initialize() {
    if (!_dataService.Has(OpenedFiltersSave::Key)) {
        _shared.SetOpenedFilters({});
        return;
    }
    auto save = _dataService.GetBinaryObject(OpenedFiltersSave::Key, OpenedFiltersSave{});
    _shared.SetOpenedFilters(save.HashSet);
}

void OpenedFiltersSaveProcessor::Save() {
    OpenedFiltersSave save;
    save.HashSet = _shared.openedFilters().HashSet;
    _dataService.SetBinaryObject(OpenedFiltersSave::Key, save);
}

void PlayTimeLoadProcessor::Initialize() {
    const float time = _dataService.Has(PlayTimeSave::Key)
                           ? _dataService.GetBinaryObject(PlayTimeSave::Key, PlayTimeSave{}).SaveTime
                           : 0.0f;
    _shared.SetPlayTime(time);
}

void PlayTimeSaveProcessor::Save() {
    PlayTimeSave save;
    save.SaveTime = _shared.playTime().Value;
    _dataService.SetBinaryObject(PlayTimeSave::Key, save);
}

} // namespace Saves
