#pragma once

// The small contracts of scene loading: where progress goes, which scene to start from, and how the
// loading systems reach the splash screen.

#include "ecs/Scene/SceneState.h"
#include "startup/scenes/keys/SceneId.h"

namespace Zelk::Scenes {

class ISceneProgress {
public:
    virtual ~ISceneProgress() = default;
    virtual void OnProgress(float value) = 0;
};

class ISceneProgressListener {
public:
    virtual ~ISceneProgressListener() = default;
    virtual void OnProgress(float value) = 0;
};

class ISceneProvider {
public:
    virtual ~ISceneProvider() = default;
    virtual SceneId Scene() const = 0;
};

// What scene loading needs of the splash screen: being told that the new location's player and
// camera are shown, so the cover can go (after whatever steps the splash runs first).
class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;
    virtual void OnLoaded() = 0;
};

class ISplashScreenProvider {
public:
    virtual ~ISplashScreenProvider() = default;
    virtual ISplashScreen& GetSplash() = 0;
};

} // namespace Zelk::Scenes
