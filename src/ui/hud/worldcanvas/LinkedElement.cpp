/*
 * Keeps a pointer to one element valid through a Link shared with that element's destroy
 * subscription, so that either side can end the tie first.
 */
#include "ui/hud/worldcanvas/LinkedElement.h"

#include "ecs/WorldCanvas/WorldCanvasEntity.h"

#include <memory>
#include <utility>

namespace Ecs::WorldCanvas {

// Lives in the element's destroy subscription: it goes with the subscription and tells the handle.
struct LinkedElement::Link {
    LinkedElement* handle;
    ~Link() {
        if (handle != nullptr) {
            handle->_element = nullptr;
            handle->_link = nullptr;
        }
    }
};

void LinkedElement::Follow(WorldCanvasEntity& element) {
    if (_element == &element) return;
    Reset();
    // The temporary Link{this} dies at the end of this statement and its destructor clears the
    // handle, so _link and _element may be set only afterwards.
    auto link = std::make_shared<Link>(Link{this});
    _link = link.get();
    _element = &element;
    _destroyedToken = element.OnDestroyEntity().Subscribe([link](Platform::Ecs::Entity*) {
        if (LinkedElement* handle = link->handle) handle->Reset();
    });
}

void LinkedElement::Reset() {
    if (_link == nullptr) return;
    // Cleared first, so that the Link destroyed by the unsubscribing does not write to this
    // handle.
    _link->handle = nullptr;
    WorldCanvasEntity* element = std::exchange(_element, nullptr);
    _link = nullptr;
    element->OnDestroyEntity().Unsubscribe(std::exchange(_destroyedToken, 0));
}

} // namespace Ecs::WorldCanvas
