/*
 * Matches a block to a place by type equality alone, and falls back to the behaviour's own object
 * when the Container reference yields nothing.
 */
#include "ui/framework/popups/APopupPositionBehaviour.h"

#include "ui/framework/popups/keys/IPopupBlock.h"

namespace Ui::Popup {

bool APopupPositionBehaviour::Accepts(const IPopupBlock& block) const { return block.Type() == Type; }

Platform::Engine::SceneObject& APopupPositionBehaviour::GetContainer() {
    if (Platform::Engine::SceneObject* inner = Container.Get()) return *inner;
    return Owner();
}

} // namespace Ui::Popup
