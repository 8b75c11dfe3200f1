/*
 * Follows one element without owning it: a subscription to its destroy event holds a Link that
 * clears the handle.
 */
#include "ui/elements/ElementHandle.h"

#include "ecs/Dudero/DuderoEntity.h"

#include <memory>
#include <utility>

namespace Dudero {

// Lives in the element's destroy subscription: it goes with the subscription and tells the handle.
struct ElementHandle::Link {
    ElementHandle* handle;
    ~Link() {
        if (handle != nullptr) {
            handle->_element = nullptr;
            handle->_link = nullptr;
        }
    }
};

void ElementHandle::Follow(DuderoEntity& element) {
    Reset();
    auto link = std::make_shared<Link>(Link{this});
    // Set only after make_shared, since the temporary Link's destructor clears both fields.
    _link = link.get();
    _element = &element;
    _destroyedToken = element.OnDestroyEntity().Subscribe([link](Platform::Ecs::Entity*) {
        if (ElementHandle* handle = link->handle) handle->Reset();
    });
}

void ElementHandle::Reset() {
    if (_link == nullptr) return;
    // Cut first, so the Link destroyed by unsubscribing does not reach back into the handle.
    _link->handle = nullptr;
    DuderoEntity* element = std::exchange(_element, nullptr);
    _link = nullptr;
    element->OnDestroyEntity().Unsubscribe(std::exchange(_destroyedToken, 0));
}

} // namespace Dudero
