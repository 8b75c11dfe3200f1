#pragma once
// The loading cover of the location window's world: the location's loading screen, its container
// and the game's name under one splash object, with the splash controller that shows them over the
// project's bus. Compiled apart from the rest of the world, which only binds its provider.

#include <memory>

namespace Platform::Engine {
class FrameLoop;
class SceneHost;
class SceneObject;
} // namespace Platform::Engine
namespace Zelk {
class LocationLoadingScreenBehaviour;
class SplashScreenProvider;
} // namespace Zelk

namespace LocationWindowTests {

class LocationCover {
public:
    LocationCover(Platform::Engine::SceneHost& host, Platform::Engine::FrameLoop& loop);
    ~LocationCover();

    Zelk::SplashScreenProvider& Provider();

    Zelk::LocationLoadingScreenBehaviour* loadingScreen = nullptr;
    Platform::Engine::SceneObject* loadingContainer = nullptr;
    Platform::Engine::SceneObject* gameName = nullptr;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace LocationWindowTests
