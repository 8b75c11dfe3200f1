#include "platform/engine/SceneObject.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"

#include <algorithm>
#include <exception>

namespace Platform::Engine {

SceneObject::SceneObject(SceneHost& host, std::string name, std::int32_t instanceId)
    : _host(host), _name(std::move(name)), _instanceId(instanceId) {}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf) return false;
    }
    return !_destroyed;
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->_parent != nullptr) root = root->_parent;
    return _destroyed ? nullptr : root->_scene;
}

SceneObject& SceneObject::Child(std::size_t index) const {
    if (index >= _children.size()) {
        throw Exception("[SceneObject] Child index " + std::to_string(index) + " out of range for \"" + _name + "\"");
    }
    return *_children[index];
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
    for (const SceneObject* object = other._parent; object != nullptr; object = object->_parent) {
        if (object == this) return true;
    }
    return false;
}

void SceneObject::Detach() {
    // Hands the owning pointer to the caller through the new owner; the caller holds a reference.
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; }));
        _parent = nullptr;
    } else if (_scene != nullptr) {
        _scene->ReleaseRoot(*this);
        _scene = nullptr;
    }
}

void SceneObject::SetParent(SceneObject* parent) {
    if (_destroyed) throw Exception("[SceneObject] Can't reparent destroyed object \"" + _name + "\"");
    if (parent == nullptr && _parent == nullptr) return; // already a root
    if (parent != nullptr) {
        if (parent->_destroyed)
            throw Exception("[SceneObject] Can't parent \"" + _name + "\" under a destroyed object");
        if (parent == this || IsAncestorOf(*parent)) {
            throw Exception("[SceneObject] Can't parent \"" + _name + "\" under its own descendant \"" + parent->_name +
                            "\"");
        }
    }
    Scene* scene = GetScene();
    auto self = shared_from_this();
    Detach();
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
    } else if (scene != nullptr) {
        scene->AdoptRoot(std::move(self));
    }
}

SceneObject& SceneObject::CreateChild(std::string name) {
    if (_destroyed) throw Exception("[SceneObject] Can't add a child to destroyed object \"" + _name + "\"");
    auto child = _host.NewObject(std::move(name));
    SceneObject& result = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    return result;
}

void SceneObject::DontDestroyOnLoad() {
    if (_destroyed) return;
    if (_parent != nullptr) {
        LogSink::Instance().Write(ELogLevel::Warning,
                                  "[SceneObject] DontDestroyOnLoad only works for root objects: \"" + _name + "\"");
        return;
    }
    _host.MoveObjectToScene(*this, _host.PersistentScene());
}

void SceneObject::MarkDestroyed() {
    _destroyed = true;
    for (const auto& behaviour : _behaviours) {
        try {
            behaviour->OnDestroy();
        } catch (const std::exception& error) {
            // One failing view must not keep the others from unlinking.
            LogSink::Instance().Write(ELogLevel::Exception, std::string("[SceneObject] OnDestroy failed on \"") +
                                                                _name + "\": " + error.what());
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->MarkDestroyed();
}

void SceneObject::Destroy() {
    if (_destroyed) return;
    auto self = shared_from_this();
    Detach();
    MarkDestroyed();
    _host.Bury(std::move(self));
}

} // namespace Platform::Engine
