#pragma once

namespace Ecs::Installers {

// The application's operating-system events, as features receive them on the project signal bus.

struct OnApplicationPauseSignal {
    bool IsPaused = false; // true when the application goes to the background
};

struct OnApplicationFocusSignal {
    bool OnFocus = false; // true when the application gains focus
};

struct OnApplicationQuitSignal {};

} // namespace Ecs::Installers
