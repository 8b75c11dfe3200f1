// The debug drawings of the damage areas: each shape, who stands in it and how hard it is hit.

#include "combat/area/AreaDamageFilters.h"

#include "core/debug/JizmoDrawer.h"
#include "creatures/GamePooledLists.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Ecs::Combat {

namespace AreaDamageGizmos {

using Draw = Zelk::Extensions::JizmoDrawerExtensions;
using Platform::Color;
using Platform::Vector3;

// Red marks creatures that are hit, green a target out of reach, grey the sides of a box.
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
// Where a creature's share of the blow is written, over its sphere.
const Vector3 Above{0.0f, 0.3f, 0.0f};

// The buffer holds the largest float with the 3 decimals used here at most: sign, 39 digits, point
// and decimals make 44 characters and the end mark.
std::string Fixed(float value, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// Clamped first, so a label stays between 0% and 100%; 0.756 is written as 76%.
std::string Percent(float share) { return Fixed(std::clamp(share, 0.0f, 1.0f) * 100.0f, 0) + "%"; }

std::string Point(const Vector3& point) {
    return "(" + Fixed(point.x, 2) + ", " + Fixed(point.y, 2) + ", " + Fixed(point.z, 2) + ")";
}

// Degrees on the ground plane, 0 along +z and 90 along +x; the height is ignored. A direction
// without a ground part gives 0.
float Heading(const Vector3& direction) { return std::atan2(direction.x, direction.z) * 57.29578f; }

// The reverse of Heading, with length 1: 90 gives a vector along +x.
Vector3 Along(float degrees) {
    const float radians = degrees * 0.017453292f;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

} // namespace AreaDamageGizmos

// Repeats the reach test instead of calling ProcessArea, which would mark the damage destroyed
// just by drawing it.
void TargetAreaDamageFilter::DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) {
    using namespace AreaDamageGizmos;
    if (!damage.hasTarget()) return;
    const GameEntity* target = GetEntityWithId(_game, damage.target().Id);
    if (target == nullptr || !target->hasPosition()) return;
    const GameEntity* owner = damage.hasOwner() ? GetEntityWithId(_game, damage.owner().Id) : nullptr;
    const Vector3 at = target->position().Vector;
    // The order matters: the owner and the position are checked before they are read. If either is
    // missing, or the owner has no weapon parameters, the target is drawn as out of reach.
    const bool inReach = owner != nullptr && owner->hasWeaponParameters() && damage.hasPosition() &&
                         (at - damage.position().Vector).Magnitude() <= owner->weaponParameters().DamageRange;
    if (inReach) {
        Draw::Sphere(drawer, at, 0.25f, Red);
    } else {
        Draw::WireSphere(drawer, at, 0.25f, Green);
    }
}

void CircleAreaDamageFilter::DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) {
    using namespace AreaDamageGizmos;
    if (!damage.hasPosition() || !damage.hasRadius()) return;
    // The pass reads the centre and squared radius the way a hit does.
    _position = damage.position().Vector;
    const float radius = damage.radius().Value;
    _radiusSquared = radius * radius;
    Draw::Circle(drawer, _position, radius);
    Draw::Sphere(drawer, _position, 0.05f);
    Games::GamePooledList::Scope snapshot(Games::GamePooledList::Spawn());
    _damageable.GetEntities(snapshot.List());
    for (GameEntity* creature : snapshot.List()) {
        if (!IsAcceptable(damage, *creature)) continue;
        const Vector3 at = creature->position().Vector;
        Vector3 d = at - _position;
        d.y = 0.0f;
        const float distance = d.Magnitude();
        // The arrow runs to the creature's real position and may slope, while the number on it is
        // the ground distance.
        Draw::Arrow(drawer, _position, at);
        Draw::Label(drawer, (_position + at) * 0.5f, Fixed(distance, 2));
        Draw::Sphere(drawer, at, 0.125f, Red);
        // Falls evenly with distance: 1 away in a radius of 4 reads 75%. The damage's curve isn't
        // consulted, so the figure shows nearness, not the final power.
        Draw::Label(drawer, at + Above, Percent(radius == 0.0f ? 0.0f : 1.0f - distance / radius));
    }
}

void ConeAreaDamageFilter::DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) {
    using namespace AreaDamageGizmos;
    // ProcessArea reads these parts without asking, the radius through the circle's pass, so an
    // incomplete damage is left undrawn.
    if (!damage.hasPosition() || !damage.hasNormal() || !damage.hasRadius() || !damage.hasCone()) return;
    const Vector3 origin = damage.position().Vector;
    const float length = damage.radius().Value;
    const float angle = damage.cone().Angle;
    const float heading = Heading(damage.normal().Vector);
    Draw::Arrow(drawer, origin, origin + Along(heading) * length);
    // Half of the angle lies on each side of the heading: 60 degrees around a heading of 90 spans
    // 60 to 120.
    Draw::Arc(drawer, origin, length, heading - angle * 0.5f, heading + angle * 0.5f);
    Draw::Line(drawer, origin, origin + Along(heading - angle * 0.5f) * length);
    Draw::Line(drawer, origin, origin + Along(heading + angle * 0.5f) * length);
    Draw::Label(drawer, origin, Fixed(angle, 3) + "/" + Fixed(length, 3));
    // The same pass that a hit runs, so the spheres mark the creatures this filter would choose
    // now. The list is ours until it is disposed of below.
    AreaPooledList& hits = ProcessArea(damage);
    for (const AreaHit& hit : hits.List()) {
        const Vector3 at = hit.first->position().Vector;
        Draw::Sphere(drawer, at, 0.2f, Red);
        Draw::Label(drawer, at + Above, Point(at));
    }
    hits.Dispose();
}

void BoxAreaDamageFilter::DrawGizmo(Zelk::Extensions::JizmoDrawer& drawer, CombatEntity& damage) {
    using namespace AreaDamageGizmos;
    if (!damage.hasPosition() || !damage.hasNormal() || !damage.hasBox()) return;
    const Vector3 origin = damage.position().Vector;
    const Vector3 normal = damage.normal().Vector;
    const Vector3 forward{normal.x, 0.0f, normal.z};
    const Vector3 side{-normal.z, 0.0f, normal.x};
    const float length = damage.box().Length;
    const float width = damage.box().Width;
    for (const float s : {-1.0f, 1.0f}) {
        // Width is measured from the middle line, so the two edges lie twice the width apart. The
        // lines leave out the body radius, so a wide creature can be marked as hit while its
        // centre is just outside them.
        const Vector3 start = origin + side * (width * s);
        Draw::Line(drawer, start, start + forward * length, Grey);
    }
    AreaPooledList& hits = ProcessArea(damage);
    for (const AreaHit& hit : hits.List()) {
        const Vector3 at = hit.first->position().Vector;
        const Vector3 d = at - origin;
        const float ahead = Platform::Vector3::Dot(forward, d);
        const float across = Platform::Vector3::Dot(side, d);
        // The point on the middle line level with the creature. The two arrows split its offset
        // into the way ahead and the way across, and the sign of the latter gives the side.
        const Vector3 foot = origin + forward * ahead;
        Draw::Arrow(drawer, origin, foot);
        Draw::Label(drawer, (origin + foot) * 0.5f, Fixed(ahead, 2));
        Draw::Arrow(drawer, foot, foot + side * across);
        Draw::Label(drawer, foot + side * (across * 0.5f), Fixed(across, 2));
        Draw::WireSphere(drawer, at, 0.1f, Red);
        // The same root as in ProcessArea: 1 ahead of length 4 gives 0.5, written as 50%. The
        // lower bound keeps a negative product out of the root, and a place above 1 ends as 0% in
        // Percent.
        const float place = length == 0.0f ? 0.0f : std::sqrt(std::max(0.0f, ahead * length)) / length;
        Draw::Label(drawer, at + Above, Percent(1.0f - place));
    }
    hits.Dispose();
}

} // namespace Ecs::Combat
