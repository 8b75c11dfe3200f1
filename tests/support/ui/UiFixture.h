#pragma once

// Hand-wired: the platform's canvas and event system, which no manifest binds.

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/engine/HeadlessEngine.h"
#include "support/ui/PointerDriver.h"

#include <gtest/gtest.h>

namespace Tests {

// A 1920 x 1080 overlay canvas with a raycaster and an event system, run by a headless frame loop.
class UiFixture : public ::testing::Test {
protected:
    UiFixture();

    // A child rectangle with an image, centred at a screen point of the 1920 x 1080 canvas.
    Platform::Engine::SceneObject& Box(Platform::Engine::SceneObject& parent, const char* name, float x, float y,
                                       float w, float h);

    Support::Engine::HeadlessEngine engine;
    Behaviours::HeadlessInput input;
    Platform::Ui::UiSystem ui{engine.host, input, engine.time};
    Platform::Ui::EventSystem* system = nullptr;
    Platform::Ui::PointerInputModule* module = nullptr;
    Platform::Engine::SceneObject* canvasObject = nullptr;
    Platform::Ui::Canvas* canvas = nullptr;
    PointerDriver driver{input, engine.loop, ui};
};

} // namespace Tests
