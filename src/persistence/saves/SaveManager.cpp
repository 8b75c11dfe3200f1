#include "persistence/saves/SaveManager.h"

#include "ecs/Shared/SharedContext.h"

namespace Saves {

void SaveManager::Save(bool force) {
    _saveRequested = true;
    _pause = RequestDelay;
    if (force) OnSave();
}

void SaveManager::Execute() {
    if (_pause < 1) return;
    // The countdown holds while saving is disabled.
    if (_saveRequested && !_shared.isSaveEnable()) return;
    --_pause;
    if (_pause == 0) SaveInner();
}

void SaveManager::SaveInner() {
    if (_shared.isSaveEnable()) OnSave();
}

void SaveManager::OnSave() {
    // Set only after a pass that reached the disk, so a failed forced pass is retried by the countdown.
    if (!_facade.Save()) return;
    _pause = -1;
    _saveRequested = false;
}

} // namespace Saves
