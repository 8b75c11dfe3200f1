#include "startup/splash/SplashScreenTemplate.h"

#include <utility>

namespace Zelk {

namespace {

template <typename T>
Platform::Engine::Ref<T> Part(Platform::Engine::SceneObject& parent, const char* name) {
    Platform::Engine::SceneObject& object = parent.CreateChild(name);
    object.AddBehaviour<T>();
    return object.GetBehaviourRef<T>();
}

} // namespace

SplashScreenBehaviour& SplashScreenTemplate::Build(Platform::Engine::SceneObject& cover,
                                                   Platform::Engine::FrameLoop& loop) {
    SplashScreenParts parts;
    parts.GdprView = Part<Ui::Windows::GdprPanelView>(cover, "Gdpr");
    parts.Overground = Part<Widgets::CanvasGroup>(cover, "Overground");
    Platform::Engine::SceneObject& loading = cover.CreateChild("Loading");
    loading.AddBehaviour<Widgets::CanvasGroup>();
    parts.Loading = loading.GetBehaviourRef<Widgets::CanvasGroup>();
    parts.ProgressBar = Part<Widgets::FillImage>(loading, "ProgressBar");
    parts.ProgressValue = Part<Widgets::TextLabel>(loading, "ProgressValue");
    parts.RawFadeImage = Part<Widgets::RawImage>(cover, "Fade");
    parts.RawFireImage = Part<Widgets::RawImage>(cover, "Fire");
    parts.LoadingContainer = cover.CreateChild("LoadingContainer").GetRef();
    parts.GameNameContainer = cover.CreateChild("GameName").GetRef();

    LocationLoadingScreenParts& location = parts.LocationLoading;
    Platform::Engine::SceneObject& screen = cover.CreateChild("LocationLoading");
    screen.AddBehaviour<Widgets::CanvasGroup>();
    location.Screen = screen.GetRef();
    location.CanvasGroup = screen.GetBehaviourRef<Widgets::CanvasGroup>();
    location.ProgressBar = Part<Widgets::FillImage>(screen, "ProgressBar");
    location.ProgressValue = Part<Widgets::TextLabel>(screen, "ProgressValue");
    location.SceneName = Part<Widgets::LocalizedLabel>(screen, "SceneName");
    location.SceneDescription = Part<Widgets::LocalizedLabel>(screen, "SceneDescription");
    Platform::Engine::SceneObject& background = screen.CreateChild("LocationBackground");
    background.AddBehaviour<Widgets::RawImage>();
    background.AddBehaviour<Widgets::CanvasGroup>();
    location.LocationBackground = background.GetBehaviourRef<Widgets::RawImage>();
    location.LocationBackgroundCanvas = background.GetBehaviourRef<Widgets::CanvasGroup>();
    location.DangerLevel = Part<Widgets::LevelMeter>(screen, "DangerLevel");
    location.Version = Part<Widgets::TextLabel>(screen, "Version");
    // The location screen shows only after an override.
    screen.SetActive(false);

    return cover.AddBehaviour<SplashScreenBehaviour>(loop, std::move(parts));
}

} // namespace Zelk
