#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Mesh.h"

namespace Ui::Styles {

// The arithmetic the two-colour and four-corner gradients share.
class UIGradientUtils {
public:
    struct Matrix2x3 {
        float m00 = 0.0f;
        float m01 = 0.0f;
        float m02 = 0.0f;
        float m10 = 0.0f;
        float m11 = 0.0f;
        float m12 = 0.0f;

        // The minus on m01 belongs to the definition: it turns the point by the direction.
        Platform::Vector2 operator*(const Platform::Vector2& point) const {
            return {m00 * point.x - m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
        }
    };

    // Maps a point of the rectangle to its place in 0..1, centred, turned by the direction.
    static Matrix2x3 LocalPositionMatrix(const Platform::Rect& rect, const Platform::Vector2& dir);
    // The direction with x scaled by height / width, normalised.
    static Platform::Vector2 CompensateAspectRatio(const Platform::Rect& rect, const Platform::Vector2& dir);
    // Unclamped: lerp(lerp(a1, a2, t.x), lerp(b1, b2, t.x), t.y).
    static Platform::Color Bilerp(const Platform::Color& a1, const Platform::Color& a2, const Platform::Color& b1,
                                  const Platform::Color& b2, const Platform::Vector2& t);
};

// A two-colour gradient at an angle, multiplied into the vertex colours: at 0 degrees m_color2 is
// at the bottom, at 90 degrees at the left.
class UiSpriteGradient final : public Platform::Engine::ABehaviour, public Platform::Ui::IMeshModifier {
public:
    Platform::Color m_color1{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color m_color2{1.0f, 1.0f, 1.0f, 1.0f};
    float m_angle = 0.0f;
    bool m_ignoreRatio = true;

    void ModifyMesh(Platform::Ui::VertexHelper& mesh) override;
};

// Four corner colours spread over the rectangle, multiplied into the vertex colours.
class UISpriteCornersGradient final : public Platform::Engine::ABehaviour, public Platform::Ui::IMeshModifier {
public:
    Platform::Color m_topLeftColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color m_topRightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color m_bottomRightColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color m_bottomLeftColor{1.0f, 1.0f, 1.0f, 1.0f};

    void ModifyMesh(Platform::Ui::VertexHelper& mesh) override;
};

} // namespace Ui::Styles
