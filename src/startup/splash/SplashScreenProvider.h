#pragma once

namespace Zelk {

class SplashScreenController;

// Lets the scene code reach the splash controller, which registers itself here when it is made.
class SplashScreenProvider {
public:
    // Nullptr until a controller registered.
    SplashScreenController* GetSplash() const { return _controller; }
    void SetSplash(SplashScreenController& controller) { _controller = &controller; }

private:
    SplashScreenController* _controller = nullptr; // bound beside it in the same container
};

} // namespace Zelk
