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

    Platform::Engine::SceneObject& screen = cover.CreateChild("LocationLoading");
    auto& location = screen.AddBehaviour<LocationLoadingScreenBehaviour>();
    screen.AddBehaviour<Widgets::CanvasGroup>();
    parts.LocationLoading = screen.GetBehaviourRef<LocationLoadingScreenBehaviour>();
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
    Platform::Engine::SceneObject& status = screen.CreateChild("StatusPanel");
    auto& panel = status.AddBehaviour<Ui::Hud::GraphicStatusPanelView>();
    panel.HungerViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Hunger");
    panel.ThirstViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Thirst");
    panel.ImmunityViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Immunity");
    panel.PsycheViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Psyche");
    location.StatusPanelView = status.GetBehaviourRef<Ui::Hud::GraphicStatusPanelView>();
    // The location screen shows only after an override.
    screen.SetActive(false);

    return cover.AddBehaviour<SplashScreenBehaviour>(loop, std::move(parts));
}

} // namespace Zelk
