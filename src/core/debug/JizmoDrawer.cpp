/*
 * Records debug shapes while the program runs and replays them later through the gizmo calls. Each
 * recording method packs its shape into the vectors A and B and ends in Record, which stamps the
 * instruction with the real time and appends it to the drawer's list. The drawing switch unpacks A
 * and B by kind, so a change to how a shape is packed must be made on both sides. Stamping and
 * expiry read the same clock, which is what makes their difference an age.
 */
#include "core/debug/JizmoDrawer.h"

#include "core/debug/Jizmo.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

#include <string>

namespace Zelk::Extensions {

namespace JizmoDrawerRecording {

// Pi / 180, as Jizmo::Circle takes radians: 90 degrees becomes about 1.5708.
constexpr float DegreesToRadians = 0.017453292f;

} // namespace JizmoDrawerRecording

// The list and the caller share one instruction, so edits made through the returned pointer show
// at the next draw. It must not be null, since drawing dereferences it unchecked.
std::shared_ptr<JizmoInstruction> JizmoDrawer::Add(std::shared_ptr<JizmoInstruction> instruction) {
    Instructions.push_back(instruction);
    return instruction;
}

void JizmoDrawer::Draw(Platform::Engine::Gizmos& gizmos, const JizmoInstruction& instruction) {
    // Set ahead of the switch, so a label, which draws nothing, still changes the current colour.
    gizmos.color(instruction.Color);
    switch (instruction.Type) {
    case EJizmoPrimitive::Line:
        gizmos.DrawLine(instruction.A, instruction.B);
        return;
    case EJizmoPrimitive::Arrow:
        Jizmo::Arrow(gizmos, instruction.A, instruction.B, 0.2f, 20.0f);
        return;
    case EJizmoPrimitive::Circle:
        Jizmo::Circle(gizmos, instruction.A, instruction.B.x, 0.0f, Platform::Mathf::TwoPi, 40);
        return;
    case EJizmoPrimitive::Arc:
        // B holds radius, start and end. Circle lowers a start that lies above the end by full
        // turns, so an arc from 270 to 90 degrees runs from -90 through 0 to 90.
        Jizmo::Circle(gizmos, instruction.A, instruction.B.x, instruction.B.y, instruction.B.z, 40);
        return;
    case EJizmoPrimitive::WireCube:
        gizmos.DrawWireCube(instruction.A, instruction.B);
        return;
    case EJizmoPrimitive::WireSphere:
        gizmos.DrawWireSphere(instruction.A, instruction.B.x);
        return;
    case EJizmoPrimitive::Sphere:
        gizmos.DrawSphere(instruction.A, instruction.B.x);
        return;
    // Returns rather than breaks, because a break leads to the throw below.
    case EJizmoPrimitive::Label:
        return;
    case EJizmoPrimitive::Rect:
        break;
    }
    throw Platform::Exception("Type: no drawing for the shape kind " +
                              std::to_string(static_cast<std::int32_t>(instruction.Type)));
}

void JizmoDrawer::Draw(Platform::Engine::Gizmos& gizmos) const {
    for (const auto& instruction : Instructions) Draw(gizmos, *instruction);
}

// Erasing moves the next instruction into slot i, so i advances only after a draw. With a lifetime
// of 2 at time 5, stamps 1, 4 and 5 have ages 4, 1 and 0: the first is erased and the other two
// are drawn. The whole list is checked, so it need not be sorted by time.
void JizmoDrawer::Draw(Platform::Engine::Gizmos& gizmos, float lifetime) {
    // Read once, so every shape is judged against the same moment.
    const auto now = static_cast<float>(_time.RealtimeSinceStartup());
    for (std::size_t i = 0; i < Instructions.size();) {
        if (now - Instructions[i]->Timestamp > lifetime) {
            // Gives up only the list's share; a caller still holding the pointer keeps the
            // instruction alive.
            Instructions.erase(Instructions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Draw(gizmos, *Instructions[i]);
        ++i;
    }
}

JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Record(JizmoDrawer& d, EJizmoPrimitive type, const V3& a, const V3& b,
                                                         const Platform::Color& color) {
    auto instruction = std::make_shared<JizmoInstruction>();
    instruction->Type = type;
    instruction->Color = color;
    instruction->A = a;
    instruction->B = b;
    instruction->Timestamp = static_cast<float>(d.Time().RealtimeSinceStartup());
    return d.Add(std::move(instruction));
}

JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Line(JizmoDrawer& d, const V3& a, const V3& b) {
    // The drawer's colour is copied at recording, so changing it later leaves recorded shapes as
    // they are.
    return Line(d, a, b, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Line(JizmoDrawer& d, const V3& a, const V3& b,
                                                       const Platform::Color& color) {
    return Record(d, EJizmoPrimitive::Line, a, b, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Arrow(JizmoDrawer& d, const V3& a, const V3& b) {
    return Arrow(d, a, b, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Arrow(JizmoDrawer& d, const V3& a, const V3& b,
                                                        const Platform::Color& color) {
    return Record(d, EJizmoPrimitive::Arrow, a, b, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Circle(JizmoDrawer& d, const V3& a, float r) {
    return Circle(d, a, r, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Circle(JizmoDrawer& d, const V3& a, float r,
                                                         const Platform::Color& color) {
    // The radius travels in B.x, where the drawing switch reads it; y and z go unused.
    return Record(d, EJizmoPrimitive::Circle, a, {r, 0.0f, 0.0f}, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Arc(JizmoDrawer& d, const V3& a, float r, float from, float to) {
    return Arc(d, a, r, from, to, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Arc(JizmoDrawer& d, const V3& a, float r, float from, float to,
                                                      const Platform::Color& color) {
    using JizmoDrawerRecording::DegreesToRadians;
    // Radius 2 from 0 to 90 degrees is stored as B = (2, 0, 1.5708).
    return Record(d, EJizmoPrimitive::Arc, a, {r, from * DegreesToRadians, to * DegreesToRadians}, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Sphere(JizmoDrawer& d, const V3& a, float r) {
    return Sphere(d, a, r, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Sphere(JizmoDrawer& d, const V3& a, float r,
                                                         const Platform::Color& color) {
    return Record(d, EJizmoPrimitive::Sphere, a, {r, 0.0f, 0.0f}, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::WireSphere(JizmoDrawer& d, const V3& a, float r) {
    return WireSphere(d, a, r, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::WireSphere(JizmoDrawer& d, const V3& a, float r,
                                                             const Platform::Color& color) {
    return Record(d, EJizmoPrimitive::WireSphere, a, {r, 0.0f, 0.0f}, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::WireCube(JizmoDrawer& d, const V3& a, float r) {
    return WireCube(d, a, r, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::WireCube(JizmoDrawer& d, const V3& a, float r,
                                                           const Platform::Color& color) {
    // One size for all three axes, passed on unscaled: r = 2 records (2, 2, 2), the same as giving
    // that size as a vector.
    return Record(d, EJizmoPrimitive::WireCube, a, {r, r, r}, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::WireCube(JizmoDrawer& d, const V3& a, const V3& size) {
    return WireCube(d, a, size, d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::WireCube(JizmoDrawer& d, const V3& a, const V3& size,
                                                           const Platform::Color& color) {
    return Record(d, EJizmoPrimitive::WireCube, a, size, color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Label(JizmoDrawer& d, const V3& a, std::string text) {
    return Label(d, a, std::move(text), d.Color);
}
JizmoDrawerExtensions::Ptr JizmoDrawerExtensions::Label(JizmoDrawer& d, const V3& a, std::string text,
                                                        const Platform::Color& color) {
    auto instruction = Record(d, EJizmoPrimitive::Label, a, {}, color);
    // The instruction is already in the list here; the text still reaches it because the pointer
    // is shared.
    instruction->Text = std::move(text);
    return instruction;
}

} // namespace Zelk::Extensions
