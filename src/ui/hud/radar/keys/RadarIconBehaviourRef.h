#pragma once

#include "platform/engine/SceneObject.h"

namespace Ui::Hud::Radar {

class RadarIconBehaviour;

// The pooled picture an icon on screen draws with; reads as gone once its object is destroyed.
using RadarIconBehaviourRef = Platform::Engine::Ref<RadarIconBehaviour>;

} // namespace Ui::Hud::Radar
