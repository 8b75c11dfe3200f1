#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <string_view>
#include <vector>

namespace Tests {

// What PointerDriver keeps.
struct PointerDriverNeeds {
    Behaviours::HeadlessInput& _input;
    Platform::Engine::FrameLoop& _loop;
    Platform::Ui::UiSystem& _ui;
};

// Plays a finger (or two) on the headless device, one frame per step, by screen point or at the
// centre of an object's rectangle.
class PointerDriver : private Platform::Di::Keeps<PointerDriverNeeds> {
public:
    using Keeps::Keeps;

    void Press(Platform::Vector2 at, int finger = 0) { Step({{at, Behaviours::ETouchPhase::Began, finger, {}}}); }
    void Move(Platform::Vector2 to, int finger = 0) { Step({{to, Behaviours::ETouchPhase::Moved, finger, {}}}); }
    void Release(Platform::Vector2 at, int finger = 0) { Step({{at, Behaviours::ETouchPhase::Ended, finger, {}}}); }
    void Tap(Platform::Vector2 at) {
        Press(at);
        Release(at);
    }
    void Tap(const Platform::Engine::SceneObject& object) { Tap(CentreOf(object)); }
    // Down at the first point, through every point, up at the last.
    void Drag(const std::vector<Platform::Vector2>& points) {
        if (points.empty()) return;
        Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) Move(points[i]);
        Release(points.back());
    }
    // Both fingers in one frame each step.
    void TwoFingers(Platform::Vector2 a, Platform::Vector2 b, Behaviours::ETouchPhase phase) {
        Step({{a, phase, 0, {}}, {b, phase, 1, {}}});
    }
    void Type(std::string_view text) {
        if (auto* system = _ui.Current()) system->SendText(text);
    }

    Platform::Vector2 CentreOf(const Platform::Engine::SceneObject& object) const {
        auto* rect = object.GetBehaviour<Platform::Ui::RectTransform>();
        if (rect == nullptr) return {};
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }

    void Step(std::vector<Behaviours::Touch> touches) {
        _input.SetTouches(std::move(touches));
        _loop.RunFrame();
        _input.SetTouches({});
        _input.NextFrame();
    }
};

} // namespace Tests
