#pragma once

#include <cstdint>

class SceneEntity;

// Stand-in for the scene-state hook until the Scene context carries its SceneState component and
// the dispatch system exists: the dispatch will hand the new state beside the entity. Whoever lands
// the real hook replaces this header with it.
namespace Zelk::Scenes {

enum class ESceneState : std::int32_t { None = 0, PrepareToLoad = 1, Loaded = 2, PrepareToUnload = 3, Unloaded = 4 };

class IOnSceneStateChangedListener {
public:
    virtual ~IOnSceneStateChangedListener() = default;
    virtual void OnSceneStateChanged(SceneEntity& scene, ESceneState state) = 0;
};

} // namespace Zelk::Scenes
