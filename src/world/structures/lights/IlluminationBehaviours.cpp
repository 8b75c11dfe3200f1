/*
 * Switches a light and sets its colour, intensity and turn from the components of its structure
 * entity. Link registers the behaviour as listener for the entity's Float and Boolean and then
 * sets the id of the light's row; from then on changes arrive through the two callbacks.
 * OnBooleanChanged switches the light, while the OnFloatChanged methods read the row at the new
 * fraction of the day, and do so only while the light is on. Unlink takes the listeners off again.
 */
#include "world/structures/lights/IlluminationBehaviours.h"

#include "platform/tween/Rotation.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Structures::TimesOfDay {

Platform::Vector3 SlerpVector(const Platform::Vector3& from, const Platform::Vector3& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    const Platform::Vector3 a = from / fromLength;
    const Platform::Vector3 b = to / toLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(Platform::Vector3::Dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // Lengths 2 and 4 at t = 0.25 give 2.5.
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly parallel vectors have a cross product too short to give an axis, so blend straight
    // and restore the length.
    if (angle < 1e-5f) return (a + (b - a) * t).Normalized() * length;
    // Opposite directions: any axis across them will do; turn about one that is.
    Platform::Vector3 axis = Platform::Vector3::Cross(a, b);
    if (axis.SqrMagnitude() < 1e-12f) {
        axis = Platform::Vector3::Cross(a, Platform::Vector3::Right());
        if (axis.SqrMagnitude() < 1e-12f) axis = Platform::Vector3::Cross(a, Platform::Vector3::Up());
    }
    axis = axis.Normalized();
    // Rodrigues' turn of a about the axis by the share of the angle; a is across the axis.
    const float turn = angle * t;
    const Platform::Vector3 across = Platform::Vector3::Cross(axis, a);
    return (a * std::cos(turn) + across * std::sin(turn)) * length;
}

void AIlluminationBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    _structure = &entity;
    entity.ReplaceOnFloatChangedListener(this);
    entity.ReplaceOnBooleanChangedListener(this);
    SetId(entity);
}

void AIlluminationBehaviour::Unlink() {
    // The listeners are removed only while the entity is enabled; the reference is dropped either
    // way.
    if (_structure != nullptr && _structure->isEnabled()) {
        if (_structure->hasOnFloatChangedListener()) _structure->RemoveOnFloatChangedListener();
        if (_structure->hasOnBooleanChangedListener()) _structure->RemoveOnBooleanChangedListener();
    }
    _structure = nullptr;
    UnlinkChildren(_children);
}

void AIlluminationBehaviour::OnBooleanChanged(StructureEntity& entity) {
    if (Platform::Render::Light* light = _light.Get()) light->IsEnabled(entity.boolean().Value);
}

Platform::Render::Light* AIlluminationBehaviour::EnabledLight() const {
    Platform::Render::Light* light = _light.Get();
    return light != nullptr && light->IsEnabled() ? light : nullptr;
}

void GlobalIlluminationBehaviour::OnFloatChanged(StructureEntity& entity) {
    Platform::Render::Light* light = EnabledLight();
    if (light == nullptr || !entity.hasGlobalIllumination()) return;
    const GlobalIlluminationEntry& entry = entity.globalIllumination().Value;
    const float t = entity.float_().Value;
    light->LightColor = entry.Color.Evaluate(t);
    light->Intensity = entry.IntensityCurve.Evaluate(t);
    // The angle triples are turned as vectors, not blended axis by axis: (40, 0, 0) and (0, 40, 0)
    // give about (28, 28, 0) halfway. The offset is paired with zero, so it shrinks straight: full
    // at curve value 0, gone at 1.
    const Platform::Vector3 angles =
        SlerpVector(entry.NightRotation, entry.DayRotation, entry.RotationCurve.Evaluate(t)) +
        SlerpVector(entry.RotationOffset, Platform::Vector3::Zero(), entry.RotationOffsetCurve.Evaluate(t));
    light->Owner().LocalRotation(Platform::Tween::FromEuler(angles));
}

void LocalIlluminationBehaviour::OnFloatChanged(StructureEntity& entity) {
    Platform::Render::Light* light = EnabledLight();
    if (light == nullptr || !entity.hasLocalIllumination()) return;
    const LocalIlluminationEntry& entry = entity.localIllumination().Value;
    const float t = entity.float_().Value;
    light->LightColor = entry.Color.Evaluate(t);
    light->Intensity = entry.IntensityCurve.Evaluate(t);
}

} // namespace Ecs::Structures::TimesOfDay
