/*
 * Implements the object tree: parents own their children, scenes own the roots, and an object
 * reaches its scene by climbing to its root. Changes to an object raise its version and tell its
 * watchers, for its descendants as well where they inherit the change. Changes to activity run
 * down the tree and call OnEnable or OnDisable on just those behaviours whose effective state
 * flips, then tell the host's listeners. Destruction detaches the object, marks its whole subtree
 * and leaves it with the host, so references stay usable until the host collects it.
 */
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
    // A destroyed object's ancestors may already be gone; don't walk them.
    if (_destroyed) return false;
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (!object->_activeSelf) return false;
    }
    return !_destroyed;
}

Scene* SceneObject::GetScene() const {
    if (_destroyed) return nullptr;
    // Only a root carries the scene pointer, so moving a root moves its whole subtree without
    // touching the children.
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

void SceneObject::Layer(int layer) {
    if (_layer == layer) return;
    _layer = layer;
    ChangedSelf(); // a layer is not inherited
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Changed();
    // Listeners hear the activation of single behaviours first and the change of the object last,
    // when the subtree has settled.
    RefreshActivation();
    _host.NotifyHierarchy(*this, nullptr);
}

// Climbs the ancestors once; the overload then passes the result down, so no descendant has to
// climb again.
void SceneObject::RefreshActivation() { RefreshActivation(_parent == nullptr || _parent->ActiveInHierarchy()); }

void SceneObject::RefreshActivation(bool activeAbove) {
    const bool active = activeAbove && _activeSelf && !_destroyed;
    // By index: a notice may attach behaviours or children.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        auto keep = _behaviours[i];
        RefreshBehaviour(*keep, active);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // An owning copy: the notices sent below may detach this child or make the list
        // reallocate.
        auto keep = _children[i];
        keep->RefreshActivation(active);
    }
}

void SceneObject::RefreshBehaviour(ABehaviour& behaviour, bool active) {
    const bool now = active && behaviour._enabled && !_destroyed;
    // Only a real change goes further, so refreshing a subtree twice sends nothing the second
    // time. A disabled behaviour on an object that becomes active stays silent as well.
    if (behaviour._activeAndEnabled == now) return;
    // Stored before the call, so a refresh started from within OnEnable or OnDisable compares
    // against the new state and does not repeat the same notice.
    behaviour._activeAndEnabled = now;
    try {
        if (now) {
            behaviour.OnEnable();
        } else {
            behaviour.OnDisable();
        }
    } catch (const std::exception& error) {
        // One failing behaviour must not keep its siblings from hearing the change.
        LogSink::Instance().Write(ELogLevel::Exception, std::string("[SceneObject] ") +
                                                            (now ? "OnEnable" : "OnDisable") + " failed on \"" + _name +
                                                            "\": " + error.what());
    }
    _host.NotifyActivation(behaviour, now);
}

std::size_t SceneObject::SiblingIndex() const {
    if (_parent != nullptr) {
        const auto& siblings = _parent->_children;
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == this) return i;
        }
    } else if (_scene != nullptr) {
        // A scene's list keeps released roots' slots empty until it compacts; they take no place.
        std::size_t index = 0;
        // With slots A, empty, B, C, the object C has slot 3 but sibling index 2, as only A and B
        // are counted.
        for (std::size_t i = 0; i < _rootSlot && i < _scene->_roots.size(); ++i) {
            if (_scene->_roots[i]) ++index;
        }
        return index;
    }
    // An object with neither parent nor scene counts as the first.
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (_destroyed) return;
    std::vector<std::shared_ptr<SceneObject>>* siblings = nullptr;
    if (_parent != nullptr) {
        siblings = &_parent->_children;
    } else if (_scene != nullptr) {
        _scene->Compact(); // no empty slots, so places and slots agree
        siblings = &_scene->_roots;
    }
    if (siblings == nullptr || siblings->empty()) return;
    const std::size_t from = SiblingIndex();
    // The index is the final place, counted after the object is taken out: moving A to 1 in A, B,
    // C gives B, A, C. Larger values are clamped to the last place.
    const std::size_t to = std::min(index, siblings->size() - 1);
    if (from == to) return;
    auto self = (*siblings)[from];
    siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(from));
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    if (_parent == nullptr) {
        // Every root between the two places has shifted, so the slots are renumbered to match the
        // list again.
        for (std::size_t i = 0; i < siblings->size(); ++i) (*siblings)[i]->_rootSlot = i;
    }
    ChangedSelf();
    _host.NotifyHierarchy(*this, nullptr);
}

// The cast gives the largest size_t, which SetSiblingIndex clamps to the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void SceneObject::LocalPosition(const Vector3& value) {
    _localPosition = value;
    Changed();
}

void SceneObject::LocalRotation(const Quaternion& value) {
    _localRotation = value;
    Changed();
}

void SceneObject::LocalScale(const Vector3& value) {
    _localScale = value;
    Changed();
}

void SceneObject::AddWatcher(ISceneObjectWatcher& watcher) {
    if (std::find(_watchers.begin(), _watchers.end(), &watcher) == _watchers.end()) _watchers.push_back(&watcher);
}

void SceneObject::RemoveWatcher(ISceneObjectWatcher& watcher) { std::erase(_watchers, &watcher); }

void SceneObject::ChangedSelf() {
    // Raised before the watchers are told, so they already see the new version.
    ++_version;
    // By index: a watcher may remove itself while told.
    for (std::size_t i = 0; i < _watchers.size(); ++i) _watchers[i]->OnSceneObjectChanged(*this);
}

// For changes that descendants inherit, such as a transform or an active flag: the whole subtree
// is told, parents before children.
void SceneObject::Changed() {
    ChangedSelf();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Changed();
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
    // Starts at the parent, so an object is not its own ancestor; SetParent tests that case
    // separately.
    for (const SceneObject* object = other._parent; object != nullptr; object = object->_parent) {
        if (object == this) return true;
    }
    return false;
}

// Sends no notices and leaves the object without parent or scene. The caller must attach it
// elsewhere or bury it.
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
        // Either case would close a loop in the parent links, and the walks up to the root would
        // never end.
        if (parent == this || IsAncestorOf(*parent)) {
            throw Exception("[SceneObject] Can't parent \"" + _name + "\" under its own descendant \"" + parent->_name +
                            "\"");
        }
    }
    // Must be read before Detach cuts the links that lead to it. An object set free from its
    // parent becomes the last root of this same scene.
    Scene* scene = GetScene();
    SceneObject* former = _parent;
    auto self = shared_from_this();
    Detach();
    if (parent != nullptr) {
        _parent = parent;
        // Giving the current parent again is not skipped: the object moves to the end of its
        // siblings.
        parent->_children.push_back(std::move(self));
    } else if (scene != nullptr) {
        scene->AdoptRoot(std::move(self));
    }
    Changed();
    RefreshActivation();
    _host.NotifyHierarchy(*this, former);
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
    // Set before any behaviour is called, so the object already reads as inactive and a nested
    // Destroy on it returns at once.
    _destroyed = true;
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        auto keep = _behaviours[i];
        RefreshBehaviour(*keep, false);
    }
    // Runs after all behaviours here were disabled, so OnDisable comes before OnDestroy. The
    // children follow only when this object's own behaviours are done.
    for (const auto& behaviour : _behaviours) {
        try {
            behaviour->OnDestroy();
        } catch (const std::exception& error) {
            // One failing view must not keep the others from unlinking.
            LogSink::Instance().Write(ELogLevel::Exception, std::string("[SceneObject] OnDestroy failed on \"") +
                                                                _name + "\": " + error.what());
        }
    }
    // Children stay linked to their parent; only the top object was detached, and burying it keeps
    // the whole subtree alive.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->MarkDestroyed();
}

void SceneObject::Destroy() {
    if (_destroyed) return;
    // Detach drops the owner's pointer, so without this one the object could be freed while its
    // behaviours are still being told.
    auto self = shared_from_this();
    SceneObject* former = _parent;
    Detach();
    MarkDestroyed();
    // The parent link is already cut, so the former parent is passed along for listeners that need
    // to know where the object was.
    _host.NotifyHierarchy(*this, former);
    _host.Bury(std::move(self));
}

} // namespace Platform::Engine
