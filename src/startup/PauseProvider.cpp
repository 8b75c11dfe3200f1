/*
 * Switches the pause flag, time scale and frame rate together.
 */
#include "startup/PauseProvider.h"

#include "ecs/Shared/SharedContext.h"

#include <algorithm>

namespace Ecs::Bootstrap {

void PauseProvider::Pause() {
    _isPaused = true;
    _time.TimeScale(0.0f);
    _application.TargetFrameRate(5);
}

// Pauses do not nest: one Resume ends however many Pause calls came before.
void PauseProvider::Resume() {
    _isPaused = false;
    _time.TimeScale(1.0f);
    int frameRate = 30;
    if (SharedEntity* settings = _shared.gameSettingsEntity(); settings && settings->hasFpsSetting()) {
        frameRate = static_cast<int>(settings->fpsSetting().Value);
    }
    // A setting of 120 gives 60.
    _application.TargetFrameRate(std::clamp(frameRate, 30, 60));
}

} // namespace Ecs::Bootstrap
