/*
 * Builds the cover's object tree in code and wires it together. Each child is created under its
 * parent and recorded as a reference, either in the parts struct or in the fields of the view it
 * belongs to. The finished struct is then moved into the cover's own view, which is added last.
 * The consent panel and the location screen are left inactive; the other children are not switched
 * off here.
 */
#include "startup/splash/SplashScreenTemplate.h"

#include <utility>

namespace Zelk {

namespace {

// Creates a child of that name with one T on it. The behaviour has to be added before the lookup,
// which finds it by type, and T has to be constructible without arguments.
template <typename T>
Platform::Engine::Ref<T> Part(Platform::Engine::SceneObject& parent, const char* name) {
    Platform::Engine::SceneObject& object = parent.CreateChild(name);
    object.AddBehaviour<T>();
    return object.GetBehaviourRef<T>();
}

// A label with its localizer beside it.
Platform::Engine::Ref<Localization::LocalizationBehaviour> LocalizedLabel(Platform::Engine::SceneObject& parent,
                                                                          const char* name) {
    Platform::Engine::SceneObject& object = parent.CreateChild(name);
    object.AddBehaviour<Platform::Ui::Label>();
    object.AddBehaviour<Localization::LocalizationBehaviour>();
    // Hands back the localizer, not the label, since the scene name and description fields hold
    // localizers.
    return object.GetBehaviourRef<Localization::LocalizationBehaviour>();
}

// A bar drawn filled from the left to its progress.
Platform::Engine::Ref<Platform::Ui::Image> Bar(Platform::Engine::SceneObject& parent, const char* name) {
    auto bar = Part<Platform::Ui::Image>(parent, name);
    bar->Type(Platform::Ui::EImageType::Filled);
    bar->FillMethod(Platform::Ui::EFillMethod::Horizontal);
    return bar;
}

} // namespace

SplashScreenBehaviour& SplashScreenTemplate::Build(Platform::Engine::SceneObject& cover,
                                                   Platform::Engine::FrameLoop& loop) {
    SplashScreenParts parts;
    parts.GdprView = Part<Ui::Windows::GdprPanelView>(cover, "Gdpr");
    // The consent panel shows only while the player is asked.
    Platform::Engine::SceneObject& gdpr = parts.GdprView->Owner();
    parts.GdprView->Accept = Part<Platform::Ui::Button>(gdpr, "Accept");
    parts.GdprView->Terms = Part<Platform::Ui::Button>(gdpr, "Terms");
    parts.GdprView->Policy = Part<Platform::Ui::Button>(gdpr, "Policy");
    gdpr.SetActive(false);
    parts.Overground = Part<Platform::Ui::CanvasGroup>(cover, "Overground");
    Platform::Engine::SceneObject& loading = cover.CreateChild("Loading");
    loading.AddBehaviour<Platform::Ui::CanvasGroup>();
    parts.Loading = loading.GetBehaviourRef<Platform::Ui::CanvasGroup>();
    // This bar and value hang under Loading, and a second pair with the same names hangs under the
    // location screen, so the references, not the names, tell them apart.
    parts.ProgressBar = Bar(loading, "ProgressBar");
    parts.ProgressValue = Part<Platform::Ui::Label>(loading, "ProgressValue");
    parts.RawFadeImage = Part<Platform::Ui::Image>(cover, "Fade");
    parts.RawFireImage = Part<Platform::Ui::Image>(cover, "Fire");
    parts.LoadingContainer = cover.CreateChild("LoadingContainer").GetRef();
    parts.GameNameContainer = cover.CreateChild("GameName").GetRef();

    Platform::Engine::SceneObject& screen = cover.CreateChild("LocationLoading");
    // The reference is still used below after a CanvasGroup joins the same object, so adding a
    // behaviour must not move the earlier ones.
    auto& location = screen.AddBehaviour<LocationLoadingScreenBehaviour>();
    screen.AddBehaviour<Platform::Ui::CanvasGroup>();
    parts.LocationLoading = screen.GetBehaviourRef<LocationLoadingScreenBehaviour>();
    location.CanvasGroup = screen.GetBehaviourRef<Platform::Ui::CanvasGroup>();
    location.ProgressBar = Bar(screen, "ProgressBar");
    location.ProgressValue = Part<Platform::Ui::Label>(screen, "ProgressValue");
    location.SceneName = LocalizedLabel(screen, "SceneName");
    location.SceneDescription = LocalizedLabel(screen, "SceneDescription");
    // Image and group sit on one object, so both references below lead to the same background.
    Platform::Engine::SceneObject& background = screen.CreateChild("LocationBackground");
    background.AddBehaviour<Platform::Ui::Image>();
    background.AddBehaviour<Platform::Ui::CanvasGroup>();
    location.LocationBackground = background.GetBehaviourRef<Platform::Ui::Image>();
    location.LocationBackgroundCanvas = background.GetBehaviourRef<Platform::Ui::CanvasGroup>();
    location.DangerLevel = Part<Widgets::LevelMeter>(screen, "DangerLevel");
    location.Version = Part<Platform::Ui::Label>(screen, "Version");
    Platform::Engine::SceneObject& status = screen.CreateChild("StatusPanel");
    auto& panel = status.AddBehaviour<Ui::Hud::GraphicStatusPanelView>();
    panel.HungerViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Hunger");
    panel.ThirstViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Thirst");
    panel.ImmunityViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Immunity");
    panel.PsycheViewBehaviour = Part<Ui::Hud::Behaviours::StatusIconViewBehaviour>(status, "Psyche");
    location.StatusPanelView = status.GetBehaviourRef<Ui::Hud::GraphicStatusPanelView>();
    // The location screen shows only after an override.
    screen.SetActive(false);

    // AlphaCurve, Duration and UseSimpleAnimation are not assigned above, so the view gets their
    // defaults: a linear curve, 1.0 and false. The parts are moved away here, so wiring into them
    // has to come earlier.
    return cover.AddBehaviour<SplashScreenBehaviour>(loop, std::move(parts));
}

} // namespace Zelk
