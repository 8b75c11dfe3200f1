/*
 * Hands out the registered splash controller by reference and throws while none has been set, so a
 * caller never receives null.
 */
#include "startup/splash/SplashScreenProvider.h"

#include "platform/core/Exception.h"

namespace Zelk {

SplashScreenController& SplashScreenProvider::GetSplash() {
    if (_controller == nullptr) {
        throw Platform::Exception("[SplashScreenProvider] No splash screen controller is registered",
                                  "Bind SplashScreenController beside the provider");
    }
    return *_controller;
}

} // namespace Zelk
