#pragma once

#include "composition/ScenesInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "startup/scenes/SceneInterfaces.h"

#include <algorithm>

namespace Ecs::Bootstrap {

// Least stand-in for the splash screen while the scenes installer binds none: scene loading and
// the gameplay scene report to it, and the run learns when the cover would go. It retires by
// itself once the installer's splash provider row binds a class.
class SplashStandIn final : public Zelk::Scenes::ISplashScreenProvider,
                            public Zelk::Scenes::ISplashScreen,
                            public Zelk::Scenes::ISceneProgressListener {
public:
    using Injection = Platform::Di::Injection<
        Platform::Di::Interfaces<Zelk::Scenes::ISplashScreenProvider, Zelk::Scenes::ISceneProgressListener>>;

    static bool Needed() {
        const auto& rows = Ecs::ScenesInstallerManifest().rows;
        return std::none_of(rows.begin(), rows.end(), [](const Composition::ManifestRow& row) {
            return row.className == "SplashScreenProvider" && row.bound != nullptr;
        });
    }

    Zelk::Scenes::ISplashScreen& GetSplash() override { return *this; }
    void OnLoaded() override { _hidden = true; }
    void OnProgress(float) override {}

    bool IsHidden() const { return _hidden; }

private:
    bool _hidden = false;
};

class SplashStandInInstaller final : public Platform::Di::IInstaller {
public:
    explicit SplashStandInInstaller(SplashStandIn& splash) : _splash(splash) {}
    void InstallBindings(Platform::Di::Container& container) override { container.BindInstance(_splash); }

private:
    SplashStandIn& _splash;
};

} // namespace Ecs::Bootstrap
