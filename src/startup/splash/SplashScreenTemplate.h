#pragma once

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "startup/splash/SplashScreenBehaviour.h"

#include <string_view>

namespace Zelk {

// The cover as the start scene holds it: the consent view, the fading groups, both animated
// backgrounds, the progress elements and the location-loading screen, then the view over them. The
// status panel belongs to the HUD and is left out until it exists.
struct SplashScreenTemplate {
    static constexpr std::string_view ObjectName = "SplashScreen";

    // Builds the cover onto the object given, which becomes the cover.
    static SplashScreenBehaviour& Build(Platform::Engine::SceneObject& cover, Platform::Engine::FrameLoop& loop);
};

} // namespace Zelk
