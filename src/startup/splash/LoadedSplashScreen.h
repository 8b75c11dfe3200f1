#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "services/localization/LocalizedBehaviours.h"
#include "startup/scenes/SceneInterfaces.h"
#include "startup/splash/SplashScreenBehaviour.h"

#include <memory>

namespace Zelk {

// The cover's view as the container hands it out: the one SplashScreenBehaviour among the loaded
// scene objects (the cover is scene data, so the container finds it rather than making it). It
// keeps the cover's object alive while handed out, and passes the loading progress on to it. The
// cover was built before the project's services, so its localized labels are constructed here,
// with the first localizer factory the container binds (none: they stay unconstructed).
class LoadedSplashScreen final : public Scenes::ISceneProgressListener {
public:
    using Injection = Platform::Di::Interfaces<Scenes::ISceneProgressListener>;

    // None, or more than one, is a configuration error.
    explicit LoadedSplashScreen(Platform::Engine::SceneHost& host,
                                std::vector<Localization::ILocalizedBehaviourFactory*> localizers = {});

    SplashScreenBehaviour& View() const { return *_view; }
    void OnProgress(float value) override { _view->OnProgress(value); }

private:
    std::shared_ptr<Platform::Engine::SceneObject> _keeper;
    SplashScreenBehaviour* _view = nullptr; // owned by the kept object
};

} // namespace Zelk
