#pragma once

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Controls.h"

namespace Ui::Hud {

// How a pressed button scales: the uniform scale follows Curve over Duration seconds of real time.
struct ScaleAnimationSettings {
    float Duration = 1.0f;
    Platform::Tween::AnimationCurve Curve;
};

// A button that scales when pressed, by the scene's settings. It subscribes to the clicks of the
// button on its object when it starts (its first late update); a click stores the real time and
// enables it, and while enabled each late update scales the object by the curve until the run is
// over, the curve's end value being applied in that last frame. Built without the engine's clock
// (a bare template) it never scales; without a frame loop its owner calls LateUpdate.
class ScaleAnimationButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit ScaleAnimationButtonBehaviour(const Platform::Engine::ITime* time = nullptr,
                                           Platform::Engine::FrameLoop* loop = nullptr)
        : _time(time), _loop(loop) {}
    ~ScaleAnimationButtonBehaviour() override {
        StopUpdates();
        ReleaseButton();
    }
    ScaleAnimationButtonBehaviour(const ScaleAnimationButtonBehaviour&) = delete;
    ScaleAnimationButtonBehaviour& operator=(const ScaleAnimationButtonBehaviour&) = delete;

    // Takes the settings only when none are set yet; the scene's settings outlive its views.
    void SetSettings(const ScaleAnimationSettings& settings) {
        if (_settings == nullptr) _settings = &settings;
    }
    const ScaleAnimationSettings* Settings() const { return _settings; }

    void LateUpdate() {
        if (!_started) Start();
        if (_settings == nullptr || _time == nullptr) return;
        const float elapsed = static_cast<float>(_time->RealtimeSinceStartup() - _startTimestamp);
        // A run of no length is over at once: its end value, never a division by zero.
        const float ratio = _settings->Duration > 0.0f ? elapsed / _settings->Duration : 2.0f;
        const float scale = _settings->Curve.Evaluate(Clamp01(ratio));
        Owner().LocalScale(Platform::Vector3{scale, scale, scale});
        if (ratio > 1.0f) Enabled(false);
    }

    // A click on the button: the run starts now.
    void OnClick() {
        if (_time == nullptr) return;
        _startTimestamp = _time->RealtimeSinceStartup();
        Enabled(true);
    }

protected:
    void OnEnable() override {
        if (_loop != nullptr && _update == 0) _update = _loop->OnLateUpdate().Subscribe([this] { LateUpdate(); });
    }
    void OnDisable() override { StopUpdates(); }
    void OnDestroy() override {
        StopUpdates();
        ReleaseButton();
    }

private:
    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    void Start() {
        _started = true;
        if (auto* button = Owner().GetBehaviour<Platform::Ui::Button>()) {
            _button = Owner().GetBehaviourRefTo(*button);
            _click = button->OnClick().Subscribe([this] { OnClick(); });
        }
    }
    void StopUpdates() {
        if (_loop != nullptr && _update != 0) _loop->OnLateUpdate().Unsubscribe(_update);
        _update = 0;
    }
    void ReleaseButton() {
        if (Platform::Ui::Button* button = _button.Get()) button->OnClick().Unsubscribe(_click);
        _button = {};
        _click = 0;
    }

    const Platform::Engine::ITime* _time;
    Platform::Engine::FrameLoop* _loop;
    // The scene's settings, which outlive its views.
    const ScaleAnimationSettings* _settings = nullptr;
    double _startTimestamp = 0.0;
    bool _started = false;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Event<>::Token _click = 0;
    Platform::Event<>::Token _update = 0;
};

} // namespace Ui::Hud
