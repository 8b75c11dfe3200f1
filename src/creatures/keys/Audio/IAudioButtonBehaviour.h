#pragma once

// Least stand-in: the panel object builders serve this component now; its subsystem completes it.

#include "creatures/sound/keys/Audio/SoundId.h"

#include <functional>

namespace Audio {

// A button that makes a sound when clicked.
class IAudioButtonBehaviour {
public:
    virtual ~IAudioButtonBehaviour() = default;

    // Whether the button is interactable.
    virtual bool IsActive() const = 0;
    virtual SoundId Clip() const = 0;
    // Called on each click; a new subscription replaces the previous one, and the button drops it
    // when it is destroyed.
    virtual void Subscribe(std::function<void()> callback) = 0;
};

} // namespace Audio
