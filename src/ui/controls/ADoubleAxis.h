#pragma once

#include "platform/math/Vector2.h"
#include "platform/tween/AnimationCurve.h"

#include <string>

namespace Ui::Controls {

// Two axes in [-1, 1] read as one value, as a joystick gives them.
class IDoubleAxis {
public:
    virtual ~IDoubleAxis() = default;

    virtual float X() const = 0;
    virtual float Y() const = 0;
    virtual Platform::Vector2 Vector() const = 0;
    virtual void Set(float x, float y, bool force) = 0;
};

class ADoubleAxis : public IDoubleAxis {
public:
    // Filled in the editor; the defaults apply when nothing is set.
    struct Settings {
        virtual ~Settings() = default;

        // The response to a deflection in [0, 1].
        Platform::Tween::AnimationCurve Sensitivity = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        bool Normalize = false;
        float Threshold = 1.0f;
        // Degrees between the screen's up and the camera's forward at a camera angle of 0.
        float CameraAngleOffset = -45.0f;
    };

    explicit ADoubleAxis(const Settings& settings) : _settings(settings) {}

    // "(x, y)" with one decimal each.
    virtual std::string ToString() const;
    float X() const override { return _x; }
    float Y() const override { return _y; }
    Platform::Vector2 Vector() const override { return {_x, _y}; }
    // Each axis through the curve over [-1, 1]; force makes no difference here.
    void Set(float x, float y, bool force) override;

    void Reset(const Platform::Vector2& value) { Set(value.x, value.y, false); }
    operator Platform::Vector2() const { return Vector(); }

protected:
    const Settings& _settings;
    float _x = 0.0f;
    float _y = 0.0f;
};

} // namespace Ui::Controls
