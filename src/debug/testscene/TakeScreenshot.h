#pragma once

// A developer's button for a picture of the screen, the file named with a random number and the
// resolution multiplier. Nothing in the game takes one.

#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ScreenCapture.h"

#include <cstdint>
#include <string>

namespace Tests {

// What TakeScreenshot keeps. The number in the file name is no game draw: give it the cosmetic
// source.
struct TakeScreenshotNeeds {
    Platform::Render::IScreenCapture& _capture;
    Platform::IRandom& _random;
};

class TakeScreenshot final : public Platform::Engine::ABehaviour, private Platform::Di::Keeps<TakeScreenshotNeeds> {
public:
    static constexpr std::int32_t LargestNumber = 999999;

    using Keeps::Keeps;

    std::int32_t size = 1;

    // "../Screenshot{number}x{size}.png", the number from 1 to 999999.
    void Screenshot();
    static std::string FileName(std::int32_t number, std::int32_t size);
};

} // namespace Tests
