#pragma once

#include "ecs/Scene/SceneEntity.h"
#include "ecs/Scene/SceneState.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "startup/scenes/SceneInterfaces.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/PlayerStats.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashState.h"

#include <string>
#include <string_view>

namespace Zelk {

class SplashScreenProvider;

// What SplashScreenController keeps.
struct SplashScreenControllerNeeds {
    Platform::Di::SignalBus& _bus;
    SplashScreenProvider& _provider;
    Ui::Windows::IGdprPanel& _gdprPanel;
    Ecs::Upgrade::IUpdateVersionProvider& _versionProvider;
};

// Decides when the cover shows and hides: it shows when a location is left, and hides once the
// consent step has ended, which starts when the new location's player and camera are shown (or the
// world map has loaded). Each change is fired as OnSplashStateChangedSignal on the project's bus.
class SplashScreenController final : public Platform::Di::IInitializable,
                                     public Platform::Di::IDisposable,
                                     public Scenes::ISplashScreen,
                                     public Scenes::IOnSceneStateChangedListener,
                                     private Platform::Di::Keeps<SplashScreenControllerNeeds> {
public:
    // The world map's scene: no player is made there, so its load alone ends the loading.
    static constexpr std::string_view MapScene = "MapWorld";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable,
                                               Scenes::ISplashScreen, Scenes::IOnSceneStateChangedListener>;

    SplashScreenController(const SplashScreenControllerNeeds& needs, LoadedSplashScreen& view);

    void Initialize() override;
    void Dispose() override;

    // A Scene entity's new state, told by the scene-state fan-out: its entry names the location scene.
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
    // The same with the address of the location scene. A state outside the enumeration is a
    // programming error.
    void OnSceneStateChanged(Zelk::Scenes::ESceneState state, std::string_view sceneAddress);
    // The new location's player and camera are shown.
    void OnLoaded() override;
    void OnOverrideScreen(const std::string& image, const std::string& sceneName, const std::string& sceneDescription,
                          bool showLogo, bool showLoading, int dangerLevel, const Ecs::Umpire::PlayerStats& playerStats,
                          float screenYPosition);

    Platform::Di::SignalBus& ParentBus() const { return *_parentBus; }

private:
    void OnConsent();
    void Fire(Ui::ESplashState state);

    Platform::Di::SignalBus* _parentBus;
    SplashScreenBehaviour& _view;
    Platform::CompositeDisposable _disposables;
};

} // namespace Zelk
