/*
 * Restores the time of day into a new clock entity on the Shared context and writes it back from
 * there. The load creates the clock whether or not a record could be read, and the save finds it
 * again through the context's globalTimeEntity.
 */
#include "persistence/saves/settings/GlobalTimeProcessors.h"

#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/settings/GlobalTimeSave.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

void GlobalTimeLoadProcessor::Load() {
    // Stays at noon when there is no record or the read throws, as the assignment below happens
    // only after a successful read.
    float time = Noon;
    if (_dataService.Has(GlobalTimeSave::Key)) {
        try {
            time = static_cast<float>(
                _dataService.GetBinaryObject<GlobalTimeSave>(GlobalTimeSave::Key, GlobalTimeSave{}).Time);
        } catch (const Platform::DataException& error) {
            D::Error(std::string("[GlobalTimeLoadProcessor] ") + GlobalTimeSave::Key +
                     " cannot be read, the day starts at noon: " + error.what());
            // Copies the record now, since the next Save replaces it.
            KeepBackup(_dataService, GlobalTimeSave::Key);
        }
    }
    SharedEntity* clock = _shared.CreateEntity();
    // Only the time of day is restored; speed, game time and progress start at zero in every run.
    clock->AddGlobalTime(time);
    clock->AddTimeSpeed(0.0f);
    clock->AddGameTime(0.0f);
    clock->AddTimeOfDayProgress(0.0f);
    clock->isActive(true);
}

void GlobalTimeSaveProcessor::Save() {
    SharedEntity* clock = _shared.globalTimeEntity();
    // Returning here leaves the stored time as it is instead of replacing it with a default.
    if (clock == nullptr) return;
    GlobalTimeSave save;
    save.Time = GlobalTimeSave::StoredSeconds(clock->globalTime().Timestamp);
    _dataService.SetBinaryObject(GlobalTimeSave::Key, save);
}

} // namespace Saves
