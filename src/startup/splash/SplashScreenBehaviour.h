#pragma once

#include "platform/core/Event.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/scenes/SceneInterfaces.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LocationLoadingScreenBehaviour.h"
#include "startup/splash/PlayerStats.h"
#include "startup/splash/SplashWidgets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zelk {

// The parts of the cover, set in the scene; a part left empty is skipped.
struct SplashScreenParts {
    Platform::Engine::Ref<Ui::Windows::GdprPanelView> GdprView;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Overground;
    Platform::Engine::Ref<Platform::Engine::SceneObject> LoadingContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> GameNameContainer;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Loading;
    // Fade time (0..1) to alpha.
    std::function<float(float)> AlphaCurve = [](float t) { return t; };
    float Duration = 1.0f;
    bool UseSimpleAnimation = false;
    Platform::Engine::Ref<Platform::Ui::Image> RawFadeImage;
    Platform::Engine::Ref<Platform::Ui::Image> RawFireImage;
    Platform::Engine::Ref<Platform::Ui::Image> ProgressBar;
    Platform::Engine::Ref<Platform::Ui::Label> ProgressValue;
    Platform::Engine::Ref<LocationLoadingScreenBehaviour> LocationLoading;
};

// The full-screen cover: the splash screen at start and the location-loading screen between
// locations. Its own object is the cover. Fades and the shown progress advance in the frame loop's
// update, in scaled time.
class SplashScreenBehaviour final : public Platform::Engine::ABehaviour, public Scenes::ISceneProgressListener {
public:
    static constexpr float HideDelay = 0.75f;
    static constexpr float ProgressStep = 0.25f;

    SplashScreenBehaviour(Platform::Engine::FrameLoop& loop, SplashScreenParts parts);
    ~SplashScreenBehaviour() override;
    SplashScreenBehaviour(const SplashScreenBehaviour&) = delete;
    SplashScreenBehaviour& operator=(const SplashScreenBehaviour&) = delete;

    Ui::Windows::GdprPanelView* GdprView() const { return _parts.GdprView.Get(); }

    void ShowInstant();
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    void SetVersion(const std::string& text);
    // Makes the next showing the location-loading screen of a destination.
    void OnOverrideScreen(const std::string& image, const std::string& sceneName, const std::string& sceneDescription,
                          bool showLogo, bool showLoading, int dangerLevel, const Ecs::Umpire::PlayerStats& playerStats,
                          float screenYPosition);
    // The loading progress, 0..1.
    void OnProgress(float value) override { _targetProgress = value; }

    bool IsSplashScreen() const { return _isSplashScreen; }
    // The cover's parts as its template wired them, for what reads the shown screen.
    const SplashScreenParts& Parts() const { return _parts; }
    float CurrentProgress() const { return _currentProgress; }
    float TargetProgress() const { return _targetProgress; }
    bool HasCallback() const { return static_cast<bool>(_callback); }

    // One frame: the running fades, then the shown progress while the cover is active.
    void Update();

protected:
    void OnDestroy() override;

private:
    struct Fade {
        float delay = 0.0f;
        float duration = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
        std::function<void(float)> apply;
        std::function<void()> done;
    };

    void SetCurrentLoadingElements();
    void EnableAnimatedImage();
    void ApplyAlpha(float t);
    void HideCover();
    void DisableCover();
    void CallCallback();
    // A new fade of the cover replaces the running ones, so two never fight over the alpha.
    void StopFades();
    void StartFade(Fade fade);
    void StepFades(float deltaTime);
    void UpdateProgress();
    void Unsubscribe();

    Platform::Engine::FrameLoop& _loop;
    Platform::Event<>::Token _update = 0;
    SplashScreenParts _parts;

    float _currentProgress = 0.0f;
    float _targetProgress = 0.0f;
    std::function<void()> _callback;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _loadingAlphaGroup;
    Platform::Engine::Ref<Platform::Ui::Label> _loadingProgressValue;
    Platform::Engine::Ref<Platform::Ui::Image> _loadingProgressBar;
    bool _isSplashScreen = true;

    std::vector<Fade> _fades;
    std::uint64_t _fadeGeneration = 0;
};

} // namespace Zelk
