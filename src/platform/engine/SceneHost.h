#pragma once

#include "platform/core/Assert.h"
#include "platform/engine/PointerView.h"
#include "platform/engine/SceneObject.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// A loaded scene: its root objects in order and the installers its container runs, kept as an
// opaque payload so the engine layer knows nothing of the container.
class Scene {
public:
    Scene(SceneHost& host, std::string name, std::int32_t handle, std::any installers);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    std::int32_t Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    const std::any& Installers() const { return _installers; }

    using Roots = PointerView<SceneObject, std::shared_ptr<SceneObject>>;

    std::size_t RootCount() const { return _rootCount; }
    // The roots in order, without a copy; see PointerView for changes made during a walk.
    Roots RootObjects() const { return {_roots, _firstSlot, _rootCount}; }
    // Each root in order, for walks that must not build a list; `visit` returns true to stop. The
    // walk must not add or release roots.
    template <typename TVisit>
    SceneObject* FindRoot(TVisit&& visit) const {
        for (std::size_t i = _firstSlot; i < _roots.size(); ++i) {
            if (_roots[i] && visit(*_roots[i])) return _roots[i].get();
        }
        return nullptr;
    }
    SceneObject& CreateObject(std::string name);

private:
    friend class SceneHost;
    friend class SceneObject;

    void AdoptRoot(std::shared_ptr<SceneObject> object);
    // Constant time: the object knows its slot, which is left empty until the next compaction.
    std::shared_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    // The first root in order, or nullptr when there is none.
    SceneObject* FirstRoot();
    void Compact();

    SceneHost& _host;
    std::string _name;
    std::int32_t _handle;
    std::any _installers;
    bool _loaded = true;
    // In order, with the slots of released roots empty; compacted once they are the larger part,
    // so a scene's teardown stays linear in its roots.
    std::vector<std::shared_ptr<SceneObject>> _roots;
    std::size_t _rootCount = 0;
    std::size_t _firstSlot = 0; // every slot before it is empty
};

// Told of the changes that move what a system keeps lists of, so it need not walk the scenes each
// frame. Listeners are not owned and must remove themselves before they go.
class IHierarchyListener {
public:
    // A behaviour became active and enabled, or stopped being so (also when its object is destroyed).
    virtual void OnBehaviourActivation(ABehaviour& behaviour, bool active) = 0;
    // The object moved (parent, place among its siblings, scene), changed its own active flag or was
    // destroyed; formerParent is the parent it left, or nullptr when it left none.
    virtual void OnHierarchyChanged(SceneObject& object, SceneObject* formerParent) = 0;

protected:
    ~IHierarchyListener() = default;
};

// Holds the loaded scenes, the active one and the scene of objects that survive scene loads.
// Destroyed objects are kept until CollectDestroyed (the frame loop's frame end), so code that
// destroys its own object can still return safely.
class SceneHost {
public:
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";

    SceneHost();
    ~SceneHost();
    // Destroys every object of every scene, the persistent one too: what the destructor does, for an
    // owner whose services the objects' behaviours still use when they go (tweens, schedulers).
    void DestroyAll();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // Adds a loaded scene; the first one becomes the active scene.
    Scene& AddScene(std::string name, std::any installers = {});
    // Destroys every object of the scene (their behaviours are told) and removes it. The active
    // scene passes to the first scene still loaded. The persistent scene can't be unloaded.
    void UnloadSceneImmediate(Scene& scene);

    using SceneList = PointerView<Scene, std::unique_ptr<Scene>>;

    // Loaded scenes in load order, without the persistent one, without a copy: copy it into a
    // vector to unload through it.
    SceneList Scenes() const { return {_scenes, 0, _scenes.size()}; }
    // The same by position, for per-frame walks that must not allocate; a load or unload moves
    // the positions.
    std::size_t SceneCount() const { return _scenes.size(); }
    Scene& SceneAt(std::size_t position) const {
        VARNHOLT_ASSERT(position < _scenes.size(), "a scene position past the loaded scenes");
        return *_scenes[position];
    }
    Scene* FindLoadedScene(std::string_view name) const;
    // Scene handles are never reused, so a stale handle finds nothing.
    Scene* FindSceneByHandle(std::int32_t handle) const;
    Scene* ActiveScene() const { return _active; }
    // false when the scene is not loaded here.
    [[nodiscard]] bool SetActiveScene(Scene& scene);
    Scene& PersistentScene() { return *_persistent; }

    // Moves a root object into the loaded scene of that name; false when there is none.
    [[nodiscard]] bool MoveObjectToScene(SceneObject& object, std::string_view sceneName);
    void MoveObjectToScene(SceneObject& object, Scene& scene);

    // A new root object in the active scene (the persistent one when no scene is loaded).
    SceneObject& CreateObject(std::string name);

    void AddListener(IHierarchyListener& listener);
    void RemoveListener(IHierarchyListener& listener);

    void CollectDestroyed() { _destroyed.clear(); }
    std::size_t PendingDestroyedCount() const { return _destroyed.size(); }

private:
    friend class Scene;
    friend class SceneObject;

    std::shared_ptr<SceneObject> NewObject(std::string name);
    void Bury(std::shared_ptr<SceneObject> object) { _destroyed.push_back(std::move(object)); }
    void DestroyRoots(Scene& scene);
    void NotifyActivation(ABehaviour& behaviour, bool active);
    void NotifyHierarchy(SceneObject& object, SceneObject* formerParent);

    std::int32_t _nextInstanceId = 1;
    std::int32_t _nextSceneHandle = 1;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _destroyed;
    std::vector<IHierarchyListener*> _listeners; // not owned
};

} // namespace Platform::Engine
