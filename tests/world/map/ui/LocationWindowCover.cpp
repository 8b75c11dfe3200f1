// The location window's loading cover, wired once for the map UI's tests.

#include "LocationWindowCover.h"

#include "platform/di/SignalBus.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "startup/splash/GdprPanel.h"
#include "startup/splash/LoadedSplashScreen.h"
#include "startup/splash/LocationLoadingScreenBehaviour.h"
#include "startup/splash/SplashScreenBehaviour.h"
#include "startup/splash/SplashScreenController.h"
#include "startup/splash/SplashScreenProvider.h"
#include "startup/splash/SplashWidgets.h"
#include "support/startup/FixedVersionProvider.h"

#include <string>
#include <utility>

namespace LocationWindowTests {

namespace {

// Builds a splash object with a loading screen, a container and a game name beneath it, then sets
// a splash controller to work on them. The constructor creates the scene objects first, gathers
// references to them in one parts struct and moves that into the splash behaviour. After that it
// makes the loaded splash and the controller, using the bus, provider, consent panel and versions
// kept in Parts. Provider() returns the same provider the controller was given, which links the
// rest of the world to this cover.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Never ends the step: the cover's states here come from the scene changes alone.
class NoConsent final : public Ui::Windows::IGdprPanel {
public:
    void Initialize(Ui::Windows::GdprPanelView*, std::function<void()>) override {}
    void TryShow() override {}
};

} // namespace

// Members are destroyed in reverse order, so splash goes first, then loaded, then the four objects
// the controller was built from. Keep the two pointers last and in this order.
struct LocationCover::Parts {
    // The project's bus, which the cover tells its states.
    Platform::Di::SignalBus projectBus{"Project"};
    Zelk::SplashScreenProvider splashProvider;
    NoConsent consent;
    Support::Startup::FixedVersionProvider versions;
    std::unique_ptr<Zelk::LoadedSplashScreen> loaded;
    std::unique_ptr<Zelk::SplashScreenController> splash;
};

LocationCover::LocationCover(Platform::Engine::SceneHost& host, Platform::Engine::FrameLoop& loop)
    : _parts(std::make_unique<Parts>()) {
    Platform::Engine::SceneObject& cover = host.CreateObject("Splash");
    Zelk::SplashScreenParts parts;
    Platform::Engine::SceneObject& screen = cover.CreateChild("LocationLoading");
    loadingScreen = &screen.AddBehaviour<Zelk::LocationLoadingScreenBehaviour>();
    Platform::Engine::SceneObject& background = screen.CreateChild("Background");
    // The background has a transform of its own because entering a location shifts the picture:
    // for Location.Forest its anchored y becomes 12.5.
    background.AddBehaviour<Platform::Ui::RectTransform>();
    loadingScreen->LocationBackground = RefTo(background.AddBehaviour<Platform::Ui::Image>());
    loadingScreen->SceneName =
        RefTo(screen.CreateChild("Name").AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    loadingScreen->SceneDescription =
        RefTo(screen.CreateChild("Description").AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    loadingScreen->DangerLevel = RefTo(screen.CreateChild("Danger").AddBehaviour<Zelk::Widgets::LevelMeter>());
    loadingContainer = &cover.CreateChild("LoadingContainer");
    gameName = &cover.CreateChild("GameName");
    parts.LoadingContainer = loadingContainer->GetRef();
    parts.GameNameContainer = gameName->GetRef();
    parts.LocationLoading = RefTo(*loadingScreen);
    // parts is moved away here, so its references must be set above this line.
    cover.AddBehaviour<Zelk::SplashScreenBehaviour>(loop, std::move(parts));
    // Filled before splash, since the controller's constructor call dereferences it.
    _parts->loaded = std::make_unique<Zelk::LoadedSplashScreen>(host);
    _parts->splash = std::make_unique<Zelk::SplashScreenController>(
        Zelk::SplashScreenControllerNeeds{_parts->projectBus, _parts->splashProvider, _parts->consent,
                                          _parts->versions},
        *_parts->loaded);
}

LocationCover::~LocationCover() = default;

Zelk::SplashScreenProvider& LocationCover::Provider() { return _parts->splashProvider; }

} // namespace LocationWindowTests
