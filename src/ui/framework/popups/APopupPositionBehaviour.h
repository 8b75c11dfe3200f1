#pragma once

#include "platform/engine/SceneObject.h"
#include "ui/framework/popups/keys/EPopupBlock.h"

namespace Ui::Popup {

class IPopupBlock;

// A place in the popup panel that widgets go into, set up in the panel's asset. The panel hides it
// at each show until a block is placed there; it takes the blocks of its Type (each kind narrows
// that to its own block class and position) and parents their widgets to Container, or to itself
// when that is empty. The kinds are in behaviours/.
class APopupPositionBehaviour : public Platform::Engine::ABehaviour {
public:
    EPopupBlock Type = EPopupBlock::Text;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;

    virtual bool Accepts(const IPopupBlock& block) const;
    virtual Platform::Engine::SceneObject& GetContainer();
};

} // namespace Ui::Popup
