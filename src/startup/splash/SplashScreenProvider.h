#pragma once

#include "platform/di/Injection.h"
#include "startup/scenes/SceneInterfaces.h"
#include "startup/splash/SplashScreenController.h"

namespace Zelk {

// Lets the scene code reach the splash controller, which registers itself here when it is made.
class SplashScreenProvider final : public Scenes::ISplashScreenProvider {
public:
    using Injection = Platform::Di::Interfaces<Scenes::ISplashScreenProvider>;

    // Asked before a controller registered, it throws: the cover would never be told to go.
    SplashScreenController& GetSplash() override;
    bool HasSplash() const { return _controller != nullptr; }
    void SetSplash(SplashScreenController& controller) { _controller = &controller; }

private:
    SplashScreenController* _controller = nullptr; // bound beside it in the same container
};

} // namespace Zelk
