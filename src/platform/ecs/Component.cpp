#include "platform/ecs/Component.h"

namespace Platform::Ecs {

void ComponentPool::Clear() {
    for (IComponent* component : _free) {
        delete component;
        --_members;
    }
    _free.clear();
    if (_closed && _members == 0) delete this;
}

void ComponentPool::Close() {
    _closed = true;
    Clear(); // deletes the pool itself when no object of it is held any more
}

void ComponentPool::TakeBack(IComponent* component) {
    if (!_closed) {
        _free.push_back(component);
        return;
    }
    delete component;
    if (--_members == 0) delete this;
}

void ReleaseComponent(IComponent* component) {
    if (--component->_refCount > 0) return;
    if (ComponentPool* pool = component->_pool) {
        pool->TakeBack(component);
    } else {
        delete component;
    }
}

} // namespace Platform::Ecs
