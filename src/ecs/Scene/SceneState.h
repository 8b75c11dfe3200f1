#pragma once

#include <cstdint>
#include <string>

class SceneEntity;

// The state a Scene entity passes through as its location is loaded and left, and the hook that
// the scene-state fan-out calls on every change. Beside the Scene context, so the save pipeline and
// start-up both reach it without one depending on the other.
namespace Zelk::Scenes {

enum class ESceneState : std::int32_t { None = 0, PrepareToLoad = 1, Loaded = 2, PrepareToUnload = 3, Unloaded = 4 };

// The state's enumerator name, as logs and reports show it; a value outside the enumeration is its
// number, as the enumeration's own text form would give.
inline std::string ToString(ESceneState state) {
    switch (state) {
    case ESceneState::None:
        return "None";
    case ESceneState::PrepareToLoad:
        return "PrepareToLoad";
    case ESceneState::Loaded:
        return "Loaded";
    case ESceneState::PrepareToUnload:
        return "PrepareToUnload";
    case ESceneState::Unloaded:
        return "Unloaded";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

class IOnSceneStateChangedListener {
public:
    virtual ~IOnSceneStateChangedListener() = default;
    // The entity's state at the time of the call comes beside it.
    virtual void OnSceneStateChanged(SceneEntity& scene, ESceneState state) = 0;
};

} // namespace Zelk::Scenes
