#pragma once

// Least stand-in: the panel object builders serve this component now; the guidance screens
// complete it.

#include "platform/engine/SceneObject.h"

namespace Ecs {
class IClock;
}

namespace Ui::Guidance {

// A label that counts time down; it reads the game clock, handed over when its panel's view is
// made unless the view already gave it one.
class LabelTimerBehaviour final : public Platform::Engine::ABehaviour {
public:
    const Ecs::IClock* _clock = nullptr;
};

} // namespace Ui::Guidance
