/*
 * Turns scene-state changes and the end of the consent step into shows and hides of the cover.
 * Leaving a location starts the show; a load, told by OnLoaded or by the map scene's Loaded state,
 * opens the consent step, whose callback starts the hide. Both moves fire a Begin signal first and
 * an End signal from the view's callback. Initialize has to run before these, since it hands the
 * consent panel that callback.
 */
#include "startup/splash/SplashScreenController.h"

#include "platform/core/Exception.h"
#include "startup/splash/SplashScreenProvider.h"

#include <cstdint>

namespace Zelk {

SplashScreenController::SplashScreenController(const SplashScreenControllerNeeds& needs, LoadedSplashScreen& view)
    : Keeps(needs), _parentBus(needs._bus.Parent() != nullptr ? needs._bus.Parent() : &needs._bus), _view(view.View()) {
    // Nobody has to listen: the cover works the same without subscribers.
    _parentBus->DeclareSignal<Ui::OnSplashStateChangedSignal>().OptionalSubscriber();
    // From here on the provider's GetSplash returns this object instead of throwing.
    _provider.SetSplash(*this);
}

void SplashScreenController::Initialize() {
    _gdprPanel.Initialize(_view.GdprView(), [this] { OnConsent(); });
    _view.ShowInstant();
}

void SplashScreenController::Dispose() { _disposables.Dispose(); }

void SplashScreenController::OnSceneStateChanged(Zelk::Scenes::ESceneState state, std::string_view sceneAddress) {
    const auto value = static_cast<std::int32_t>(state);
    // The check comes before the switch because its default case would silently swallow a bad
    // value.
    if (value < 0 || value > static_cast<std::int32_t>(Zelk::Scenes::ESceneState::Unloaded)) {
        throw Platform::Exception("[SplashScreenController] Scene state out of range: " + std::to_string(value));
    }
    switch (state) {
    case Zelk::Scenes::ESceneState::Loaded:
        // Other scenes wait for OnLoaded; their Loaded state alone doesn't open the consent step.
        if (sceneAddress == MapScene) _gdprPanel.TryShow();
        break;
    case Zelk::Scenes::ESceneState::PrepareToUnload:
        Fire(Ui::ESplashState::ShowBegin);
        _view.Show([this] { Fire(Ui::ESplashState::ShowEnd); });
        break;
    default:
        break;
    }
}

void SplashScreenController::OnLoaded() { _gdprPanel.TryShow(); }

void SplashScreenController::OnConsent() {
    Fire(Ui::ESplashState::HideBegin);
    _view.Hide([this] { Fire(Ui::ESplashState::HideEnd); });
}

void SplashScreenController::OnOverrideScreen(const std::string& image, const std::string& sceneName,
                                              const std::string& sceneDescription, bool showLogo, bool showLoading,
                                              int dangerLevel, const Ecs::Umpire::PlayerStats& playerStats,
                                              float screenYPosition) {
    _view.OnOverrideScreen(image, sceneName, sceneDescription, showLogo, showLoading, dangerLevel, playerStats,
                           screenYPosition);
}

void SplashScreenController::OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) {
    // Without an entry the address is empty and doesn't match the map scene, so Loaded does
    // nothing, while PrepareToUnload still shows the cover.
    OnSceneStateChanged(state, scene.hasSceneEntry() ? std::string_view(scene.sceneEntry().Scene.ToString())
                                                     : std::string_view());
}

void SplashScreenController::Fire(Ui::ESplashState state) { _parentBus->Fire(Ui::OnSplashStateChangedSignal{state}); }

} // namespace Zelk
