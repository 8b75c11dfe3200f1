#pragma once

#include "platform/engine/Gizmos.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Zelk::Extensions {

enum class EJizmoPrimitive : std::int32_t {
    Line = 0,
    Arrow = 1,
    Circle = 2,
    Rect = 3,
    WireCube = 4,
    WireSphere = 5,
    Sphere = 6,
    Label = 7,
    Arc = 8
};

// One recorded shape. B carries the size or radius; an arc's radius, start and end angle (radians).
class JizmoInstruction {
public:
    EJizmoPrimitive Type = EJizmoPrimitive::Line;
    Platform::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Vector3 A;
    Platform::Vector3 B;
    Platform::Vector3 C;
    Platform::Vector3 D;
    std::string Text;
    Platform::Quaternion Rotation;
    float Timestamp = 0.0f; // real seconds since start when recorded
};

// Shapes recorded outside the gizmo pass (a hit test during play) and drawn in it later, dropped
// once older than a lifetime.
class JizmoDrawer {
public:
    explicit JizmoDrawer(const Platform::Engine::ITime& time) : _time(time) {}

    std::vector<std::shared_ptr<JizmoInstruction>> Instructions;
    // What a shape recorded without a colour of its own takes.
    Platform::Color Color{1.0f, 1.0f, 1.0f, 1.0f};

    std::shared_ptr<JizmoInstruction> Add(std::shared_ptr<JizmoInstruction> instruction);
    void Clear() { Instructions.clear(); }

    // Sets the gizmo colour to the instruction's (left set) and draws it; a Rect or an unknown kind
    // is refused.
    static void Draw(Platform::Engine::Gizmos& gizmos, const JizmoInstruction& instruction);
    // Every instruction, dropping none.
    void Draw(Platform::Engine::Gizmos& gizmos) const;
    // Drops what is older than lifetime seconds (exactly lifetime is kept) and draws the rest.
    void Draw(Platform::Engine::Gizmos& gizmos, float lifetime);

    const Platform::Engine::ITime& Time() const { return _time; }

private:
    const Platform::Engine::ITime& _time;
};

// Recording on a drawer: the drawer's colour (white unless set) unless one is given, stamped with the real time since
// start.
class JizmoDrawerExtensions {
public:
    using Ptr = std::shared_ptr<JizmoInstruction>;
    using V3 = Platform::Vector3;

    static Ptr Line(JizmoDrawer& d, const V3& a, const V3& b);
    static Ptr Line(JizmoDrawer& d, const V3& a, const V3& b, const Platform::Color& color);
    static Ptr Arrow(JizmoDrawer& d, const V3& a, const V3& b);
    static Ptr Arrow(JizmoDrawer& d, const V3& a, const V3& b, const Platform::Color& color);
    static Ptr Circle(JizmoDrawer& d, const V3& a, float r);
    static Ptr Circle(JizmoDrawer& d, const V3& a, float r, const Platform::Color& color);
    // Angles in degrees, stored in radians.
    static Ptr Arc(JizmoDrawer& d, const V3& a, float r, float from, float to);
    static Ptr Arc(JizmoDrawer& d, const V3& a, float r, float from, float to, const Platform::Color& color);
    static Ptr Sphere(JizmoDrawer& d, const V3& a, float r);
    static Ptr Sphere(JizmoDrawer& d, const V3& a, float r, const Platform::Color& color);
    static Ptr WireSphere(JizmoDrawer& d, const V3& a, float r);
    static Ptr WireSphere(JizmoDrawer& d, const V3& a, float r, const Platform::Color& color);
    static Ptr WireCube(JizmoDrawer& d, const V3& a, float r);
    static Ptr WireCube(JizmoDrawer& d, const V3& a, float r, const Platform::Color& color);
    static Ptr WireCube(JizmoDrawer& d, const V3& a, const V3& size);
    static Ptr WireCube(JizmoDrawer& d, const V3& a, const V3& size, const Platform::Color& color);
    static Ptr Label(JizmoDrawer& d, const V3& a, std::string text);
    static Ptr Label(JizmoDrawer& d, const V3& a, std::string text, const Platform::Color& color);

private:
    static Ptr Record(JizmoDrawer& d, EJizmoPrimitive type, const V3& a, const V3& b, const Platform::Color& color);
};

} // namespace Zelk::Extensions
