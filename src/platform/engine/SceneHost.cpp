/*
 * Owns the scenes and their root objects, and carries out loading, unloading and moves between
 * scenes. A root sits in a slot of its scene's list and remembers that slot, so release leaves a
 * gap instead of shifting the others, and compaction renumbers them later. Unloading destroys the
 * roots one by one; each detaches itself from the scene and is handed to the host's list of
 * destroyed objects, which outlives the scene. Listeners registered with the host hear of
 * activation and hierarchy changes passed on by the objects.
 */
#include "platform/engine/SceneHost.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>

namespace Platform::Engine {

Scene::Scene(SceneHost& host, std::string name, std::int32_t handle, std::any installers)
    : _host(host), _name(std::move(name)), _handle(handle), _installers(std::move(installers)) {}

SceneObject& Scene::CreateObject(std::string name) {
    if (!_loaded) throw Exception("[Scene] Can't create \"" + name + "\" in unloaded scene \"" + _name + "\"");
    auto object = _host.NewObject(std::move(name));
    SceneObject& result = *object;
    AdoptRoot(std::move(object));
    return result;
}

// The caller must have detached the object first. Appending keeps _firstSlot valid, since no slot
// before it is ever filled again.
void Scene::AdoptRoot(std::shared_ptr<SceneObject> object) {
    object->_scene = this;
    object->_rootSlot = _roots.size();
    _roots.push_back(std::move(object));
    ++_rootCount;
}

std::shared_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& object) {
    const std::size_t slot = object._rootSlot;
    // A slot that does not hold this very object gives nullptr and leaves the list untouched.
    if (slot >= _roots.size() || _roots[slot].get() != &object) return nullptr;
    auto result = std::move(_roots[slot]);
    --_rootCount;
    // With 200 roots released one by one, the 101st release leaves 101 gaps against 99 roots and
    // compacts to 99 slots. The floor of 64 spares small lists the repeated work.
    const std::size_t empty = _roots.size() - _rootCount;
    if (_rootCount == 0) {
        _roots.clear();
        _firstSlot = 0;
    } else if (empty > 64 && empty > _rootCount) {
        Compact();
    }
    return result;
}

SceneObject* Scene::FirstRoot() {
    while (_firstSlot < _roots.size() && !_roots[_firstSlot]) ++_firstSlot;
    return _firstSlot < _roots.size() ? _roots[_firstSlot].get() : nullptr;
}

void Scene::Compact() {
    std::erase_if(_roots, [](const auto& root) { return root == nullptr; });
    // Erasing gaps shifts the later roots, so their remembered slots must be rewritten or
    // ReleaseRoot would no longer find them.
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->_rootSlot = i;
    _firstSlot = 0;
}

// The persistent scene takes handle 1. This reads _nextSceneHandle, which must therefore stay
// declared before _persistent.
SceneHost::SceneHost()
    : _persistent(std::make_unique<Scene>(*this, std::string(PersistentSceneName), _nextSceneHandle++, std::any{})) {}

SceneHost::~SceneHost() { DestroyAll(); }

void SceneHost::DestroyAll() {
    // Views are told their objects go away at shutdown too.
    for (auto& scene : _scenes) DestroyRoots(*scene);
    DestroyRoots(*_persistent);
    _destroyed.clear();
}

std::shared_ptr<SceneObject> SceneHost::NewObject(std::string name) {
    // Stops before the increment could overflow, so the largest 32-bit value is never handed out
    // as an id.
    if (_nextInstanceId == std::numeric_limits<std::int32_t>::max()) {
        throw Exception("[SceneHost] Instance ids exhausted");
    }
    return std::make_shared<SceneObject>(*this, std::move(name), _nextInstanceId++);
}

Scene& SceneHost::AddScene(std::string name, std::any installers) {
    if (_nextSceneHandle == std::numeric_limits<std::int32_t>::max())
        throw Exception("[SceneHost] Scene handles exhausted");
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name), _nextSceneHandle++, std::move(installers)));
    Scene& scene = *_scenes.back();
    if (_active == nullptr) _active = &scene;
    return scene;
}

// Ends because Destroy detaches the root before any behaviour runs. Roots added meanwhile are
// destroyed too.
void SceneHost::DestroyRoots(Scene& scene) {
    // Destroying a root can destroy others from its behaviours; take them one at a time.
    while (SceneObject* root = scene.FirstRoot()) root->Destroy();
}

void SceneHost::UnloadSceneImmediate(Scene& scene) {
    if (&scene == _persistent.get()) throw Exception("[SceneHost] The persistent scene can't be unloaded");
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& held) { return held.get() == &scene; });
    if (it == _scenes.end()) throw Exception("[SceneHost] Scene \"" + scene.Name() + "\" is not loaded");
    scene._loaded = false; // nothing new may be created in it while its objects go
    DestroyRoots(scene);
    // Behaviours told of the destruction may have changed the list meanwhile: look again.
    it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& held) { return held.get() == &scene; });
    // Holds the scene until the function returns, so the reference is still valid after the erase
    // and while the active scene is replaced.
    auto owned = std::move(*it);
    _scenes.erase(it);
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void SceneHost::AddListener(IHierarchyListener& listener) {
    // A listener added twice is kept once, so it hears each change once.
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void SceneHost::RemoveListener(IHierarchyListener& listener) { std::erase(_listeners, &listener); }

void SceneHost::NotifyActivation(ABehaviour& behaviour, bool active) {
    // By index: a listener may remove itself while told.
    for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i]->OnBehaviourActivation(behaviour, active);
}

void SceneHost::NotifyHierarchy(SceneObject& object, SceneObject* formerParent) {
    for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i]->OnHierarchyChanged(object, formerParent);
}

Scene* SceneHost::FindLoadedScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene* SceneHost::FindSceneByHandle(std::int32_t handle) const {
    for (const auto& scene : _scenes) {
        if (scene->Handle() == handle) return scene.get();
    }
    return nullptr;
}

bool SceneHost::SetActiveScene(Scene& scene) {
    for (const auto& held : _scenes) {
        if (held.get() == &scene) {
            _active = &scene;
            return true;
        }
    }
    return false;
}

bool SceneHost::MoveObjectToScene(SceneObject& object, std::string_view sceneName) {
    // Names may repeat: the first match in load order wins. The persistent scene is not in this
    // list.
    Scene* scene = FindLoadedScene(sceneName);
    if (scene == nullptr) return false;
    MoveObjectToScene(object, *scene);
    return true;
}

void SceneHost::MoveObjectToScene(SceneObject& object, Scene& scene) {
    if (object.IsDestroyed()) throw Exception("[SceneHost] Can't move destroyed object \"" + object.Name() + "\"");
    if (object.Parent() != nullptr) {
        throw Exception("[SceneHost] Only root objects move between scenes: \"" + object.Name() + "\"");
    }
    if (!scene.IsLoaded()) throw Exception("[SceneHost] Scene \"" + scene.Name() + "\" is not loaded");
    if (object._scene == &scene) return;
    // The scene's list may hold the only owning pointer, and Detach drops it; this one keeps the
    // object alive until the new scene adopts it.
    auto self = object.shared_from_this();
    object.Detach();
    scene.AdoptRoot(std::move(self));
    NotifyHierarchy(object, nullptr);
}

SceneObject& SceneHost::CreateObject(std::string name) {
    Scene& scene = _active != nullptr ? *_active : *_persistent;
    return scene.CreateObject(std::move(name));
}

} // namespace Platform::Engine
