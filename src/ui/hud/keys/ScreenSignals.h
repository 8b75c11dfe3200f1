#pragma once

// What the free screen area tells of the player's fingers, on the scene's signal bus: a tap, each
// step of a drag, and the direction of a finished swipe.

#include "ui/hud/keys/ESwipeDirection.h"
#include "ui/hud/keys/TouchEvent.h"

namespace Ui::Hud {

struct OnScreenClickSignal {
    TouchEvent Event;
};

struct OnScreenDragSignal {
    TouchEvent Event;
};

struct OnScreenSwipeSignal {
    ::Behaviours::ESwipeDirection Direction = ::Behaviours::ESwipeDirection::Up;
};

// Whether the sleep screen opens or closes. Nothing fires or listens to it yet.
struct OnSleepSignal {
    bool Open = false;
};

} // namespace Ui::Hud
