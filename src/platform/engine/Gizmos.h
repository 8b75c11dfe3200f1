#pragma once

#include "platform/engine/DebugRecorders.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace Platform::Engine {

// The gizmo pass's drawing state: a colour and a matrix that stay set until changed, as the
// engine's, so a helper can set the colour once and draw several shapes with it. Points go through
// the matrix before they reach the sink.
class Gizmos {
public:
    explicit Gizmos(IDebugDraw& draw) : _draw(draw) {}

    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }
    const Matrix4x4& matrix() const { return _matrix; }
    void matrix(const Matrix4x4& value) { _matrix = value; }

    void DrawLine(const Vector3& from, const Vector3& to) {
        _draw.Line(_matrix.MultiplyPoint3x4(from), _matrix.MultiplyPoint3x4(to), _color);
    }
    void DrawWireCube(const Vector3& center, const Vector3& size) {
        _draw.WireCube(_matrix.MultiplyPoint3x4(center), size, _color);
    }
    void DrawCube(const Vector3& center, const Vector3& size) {
        _draw.Cube(_matrix.MultiplyPoint3x4(center), size, _color);
    }
    void DrawWireSphere(const Vector3& center, float radius) {
        _draw.WireSphere(_matrix.MultiplyPoint3x4(center), radius, _color);
    }
    void DrawSphere(const Vector3& center, float radius) {
        _draw.Sphere(_matrix.MultiplyPoint3x4(center), radius, _color);
    }

private:
    IDebugDraw& _draw;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Matrix4x4 _matrix = Matrix4x4::Identity();
};

} // namespace Platform::Engine
