#pragma once

#include "platform/engine/SceneObject.h"

namespace Ui::Popup {

// A place in the popup panel that widgets go into. For now only what the panel needs of it: its
// object, which the panel hides at each show until a block is placed there; which blocks it takes
// and how it sizes them come with the popup containers.
class APopupPositionBehaviour : public Platform::Engine::ABehaviour {};

} // namespace Ui::Popup
