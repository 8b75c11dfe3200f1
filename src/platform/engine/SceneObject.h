#pragma once

#include "platform/core/Assert.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Engine {

class Scene;
class SceneHost;
class SceneObject;

// Something attached to a scene object (a view, a marker, a controller). Found on its object by
// its own type or by any interface it implements.
class ABehaviour {
public:
    virtual ~ABehaviour() = default;

    // The object it is attached to; valid as long as the behaviour is reachable.
    SceneObject& Owner() const { return *_owner; }

    // A disabled behaviour stays attached but is told it is off, as when its object goes inactive.
    bool Enabled() const { return _enabled; }
    void Enabled(bool value);
    // Enabled, on an object active in its hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }

protected:
    ABehaviour() = default;

    // Told when the behaviour becomes active and enabled (also when attached to an active object)
    // and when it stops being so (also just before it is destroyed).
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // The engine destroys the object: views unlink from their entities here. The object and its
    // behaviours are still readable during the call.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _activeAndEnabled = false;
};

// Told when an object's world placement or active state may have changed: its own transform,
// active flag, parent or layer, or those of an ancestor. Watchers keep caches (physics poses)
// without polling every object.
class ISceneObjectWatcher {
public:
    virtual void OnSceneObjectChanged(SceneObject& object) = 0;

protected:
    ~ISceneObjectWatcher() = default;
};

// A handle to a scene object or behaviour that reads as gone once the engine destroyed it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::weak_ptr<T> target, std::weak_ptr<SceneObject> object)
        : _target(std::move(target)), _object(std::move(object)), _targetPointer(_target.lock().get()),
          _objectPointer(_object.lock().get()) {}
    // The same target seen as one of its bases or interfaces.
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other._target), _object(other._object), _targetPointer(other._targetPointer),
          _objectPointer(other._objectPointer) {}

    // The target, or nullptr once destroyed.
    T* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    // The target, which must be alive. Checked in every build: reading through a handle whose target
    // is gone would be a null read, and the check is one branch beside the reads Get makes.
    T& operator*() const;
    T* operator->() const { return &**this; }
    // The same target seen as another of its classes or interfaces; empty when it is none of them.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(_target.lock()), _object);
    }

private:
    template <typename U>
    friend class Ref;

    std::weak_ptr<T> _target;
    std::weak_ptr<SceneObject> _object;
    // What the two handles point at, read only while they have not expired.
    T* _targetPointer = nullptr;
    SceneObject* _objectPointer = nullptr;
};

// An object in a scene: a name, an active flag, a place in a hierarchy, a local transform, a
// layer, a unique instance id and its behaviours. Owned by its parent or, as a root, by its scene.
class SceneObject final : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(SceneHost& host, std::string name, std::int32_t instanceId);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return _name; }
    void Name(std::string name) { _name = std::move(name); }
    std::int32_t InstanceId() const { return _instanceId; }
    int Layer() const { return _layer; }
    void Layer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Grows whenever the world transform, the active state in the hierarchy or the layer of this
    // object may have changed (its own or an ancestor's change), so a cache compares one number.
    std::uint64_t Version() const { return _version; }
    // Watchers are not owned and must remove themselves before they go.
    void AddWatcher(ISceneObjectWatcher& watcher);
    void RemoveWatcher(ISceneObjectWatcher& watcher);

    // The scene of the hierarchy's root; nullptr once destroyed.
    Scene* GetScene() const;
    // The host of every scene the object may move between.
    SceneHost& Host() const { return _host; }
    SceneObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(std::size_t index) const;
    // Moves the object under parent (nullptr: a root of its current scene) as the last child. The
    // local position, rotation and scale are kept, now relative to the new parent.
    void SetParent(SceneObject* parent);
    SceneObject& CreateChild(std::string name);
    // The place among the parent's children (or the scene's roots), which is also the drawing order.
    std::size_t SiblingIndex() const;
    // Moves the object to that place among its siblings; past the end means last.
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    const Vector3& LocalPosition() const { return _localPosition; }
    void LocalPosition(const Vector3& value);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void LocalRotation(const Quaternion& value);
    const Vector3& LocalScale() const { return _localScale; }
    void LocalScale(const Vector3& value);

    template <typename T, typename... Args>
    T& AddBehaviour(Args&&... args);
    // The first attached behaviour that is a T (its class or an interface of it), or nullptr.
    template <typename T>
    T* GetBehaviour() const;
    template <typename T>
    std::vector<T*> GetBehaviours() const;
    template <typename T>
    Ref<T> GetBehaviourRef() const;
    // Calls visit with each attached T in order, without building a list; behaviours added
    // meanwhile are not visited.
    template <typename T, typename Visit>
    void ForEachBehaviour(Visit&& visit) const;
    // The handle of one of this object's own behaviours; empty when it is not attached here.
    Ref<ABehaviour> GetBehaviourRef(const ABehaviour& behaviour) const;
    // The same, typed as the behaviour's own class.
    template <typename T>
    Ref<T> GetBehaviourRefTo(const T& behaviour) const;
    std::size_t BehaviourCount() const { return _behaviours.size(); }
    // Every T on this object and below it, depth first in hierarchy order, each object's behaviours
    // in attachment order; objects inactive in the hierarchy only when includeInactive.
    template <typename T>
    std::vector<T*> GetBehavioursInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetBehaviourInChildren(bool includeInactive = false) const;
    // The first T on this object or an ancestor.
    template <typename T>
    T* GetBehaviourInParent() const;

    // Moves a root object to the scene that survives every scene load; logged and ignored for a child.
    void DontDestroyOnLoad();

    // Destroys the object and its children: their behaviours are told, handles read as gone, the
    // object leaves its scene at once and its memory goes at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    Ref<SceneObject> GetRef() { return {weak_from_this(), weak_from_this()}; }

private:
    friend class ABehaviour;
    friend class Scene;
    friend class SceneHost;

    void Detach();
    void MarkDestroyed();
    bool IsAncestorOf(const SceneObject& other) const;
    void Changed();
    void ChangedSelf();
    // Tells behaviours whose active-and-enabled state changed, here and below.
    void RefreshActivation();
    void RefreshActivation(bool activeAbove);
    void RefreshBehaviour(ABehaviour& behaviour, bool active);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool activeAbove) const;

    SceneHost& _host;
    std::string _name;
    std::int32_t _instanceId;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    Scene* _scene = nullptr;        // set on roots only
    std::size_t _rootSlot = 0;      // where a root sits in its scene's list
    SceneObject* _parent = nullptr; // not owned
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<ABehaviour>> _behaviours;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    std::uint64_t _version = 0;
    std::vector<ISceneObjectWatcher*> _watchers; // not owned
};

template <typename T>
T* Ref<T>::Get() const {
    // Scene objects live and die on the main thread, where handles are read: a handle that has not
    // expired points at a live object, so the reads take no lock (a lock is two atomic updates).
    if (_objectPointer == nullptr || _object.expired() || _objectPointer->IsDestroyed() || _target.expired()) {
        return nullptr;
    }
    return _targetPointer;
}

template <typename T>
T& Ref<T>::operator*() const {
    T* target = Get();
    if (target == nullptr)
        AssertFailed("IsAlive()", "A handle is read after its target was destroyed", __FILE__, __LINE__);
    return *target;
}

template <typename T, typename... Args>
T& SceneObject::AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<ABehaviour, T>, "behaviours derive from ABehaviour");
    auto behaviour = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *behaviour;
    static_cast<ABehaviour&>(result)._owner = this;
    _behaviours.push_back(std::move(behaviour));
    RefreshBehaviour(result, ActiveInHierarchy());
    return result;
}

template <typename T>
T* SceneObject::GetBehaviour() const {
    for (const auto& behaviour : _behaviours) {
        if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetBehaviours() const {
    std::vector<T*> result;
    for (const auto& behaviour : _behaviours) {
        if (auto* match = dynamic_cast<T*>(behaviour.get())) result.push_back(match);
    }
    return result;
}

template <typename T, typename Visit>
void SceneObject::ForEachBehaviour(Visit&& visit) const {
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        if (auto* match = dynamic_cast<T*>(_behaviours[i].get())) visit(*match);
    }
}

template <typename T>
Ref<T> SceneObject::GetBehaviourRef() const {
    for (const auto& behaviour : _behaviours) {
        if (auto* match = dynamic_cast<T*>(behaviour.get())) {
            return {std::shared_ptr<T>(behaviour, match), std::const_pointer_cast<SceneObject>(shared_from_this())};
        }
    }
    return {};
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool activeAbove) const {
    const bool active = activeAbove && _activeSelf;
    if (!active && !includeInactive) return;
    for (const auto& behaviour : _behaviours) {
        if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    }
    for (const auto& child : _children) child->CollectInChildren(found, includeInactive, active);
}

template <typename T>
std::vector<T*> SceneObject::GetBehavioursInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (_destroyed) return found;
    const bool activeAbove = _parent == nullptr || _parent->ActiveInHierarchy();
    CollectInChildren(found, includeInactive, activeAbove);
    return found;
}

template <typename T>
T* SceneObject::GetBehaviourInChildren(bool includeInactive) const {
    if (_destroyed || (!includeInactive && !ActiveInHierarchy())) return nullptr;
    if (auto* own = GetBehaviour<T>()) return own;
    for (const auto& child : _children) {
        if (auto* found = child->GetBehaviourInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
T* SceneObject::GetBehaviourInParent() const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (auto* found = object->GetBehaviour<T>()) return found;
    }
    return nullptr;
}

inline Ref<ABehaviour> SceneObject::GetBehaviourRef(const ABehaviour& behaviour) const {
    for (const auto& attached : _behaviours) {
        if (attached.get() == &behaviour) {
            return {attached, std::const_pointer_cast<SceneObject>(shared_from_this())};
        }
    }
    return {};
}

template <typename T>
Ref<T> SceneObject::GetBehaviourRefTo(const T& behaviour) const {
    for (const auto& attached : _behaviours) {
        if (attached.get() == &behaviour) {
            return {std::shared_ptr<T>(attached, const_cast<T*>(&behaviour)),
                    std::const_pointer_cast<SceneObject>(shared_from_this())};
        }
    }
    return {};
}

inline void ABehaviour::Enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (_owner != nullptr) _owner->RefreshBehaviour(*this, _owner->ActiveInHierarchy());
}

} // namespace Platform::Engine
