/*
 * Builds tweens that drive a scene object's local position, scale or rotation through a getter and
 * a setter handed to the TweenManager. The lambdas capture a Ref by value and test it before use,
 * because the manager keeps them and runs them long after the building call has returned. Each
 * builder ends with Bind, which ties the tween to the object. PunchScale differs from the others:
 * it tweens a bare fraction from 0 to 1 and works out the scale itself.
 */
#include "platform/tween/SceneTweens.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace Platform::Tween {

namespace {

// The handle reads as gone with the object, so the getter and setter never touch a dead one.
TweenHandle& Bind(TweenHandle& handle, Engine::SceneObject& object) {
    // The object's address serves as the key that KillTarget compares, while the link stores an
    // IsAlive test on the Ref.
    return handle.SetTarget(&object).SetLink(object.GetRef());
}

} // namespace

TweenHandle LocalMove(TweenManager& tweens, Engine::SceneObject& object, const Vector3& end, float duration) {
    Engine::Ref<Engine::SceneObject> ref = object.GetRef();
    TweenHandle handle = tweens.To<Vector3>([ref] { return ref ? ref->LocalPosition() : Vector3{}; },
                                            [ref](const Vector3& value) {
                                                if (ref) ref->LocalPosition(value);
                                            },
                                            end, duration);
    return Bind(handle, object);
}

TweenHandle LocalScale(TweenManager& tweens, Engine::SceneObject& object, const Vector3& end, float duration) {
    Engine::Ref<Engine::SceneObject> ref = object.GetRef();
    TweenHandle handle = tweens.To<Vector3>(
        [ref] {
            // With the object gone the fallback is the neutral scale of one, not the zero vector
            // that LocalMove uses.
            return ref ? ref->LocalScale() : Vector3{1.0f, 1.0f, 1.0f};
        },
        [ref](const Vector3& value) {
            if (ref) ref->LocalScale(value);
        },
        end, duration);
    return Bind(handle, object);
}

namespace {

std::function<Quaternion()> RotationGetter(const Engine::Ref<Engine::SceneObject>& ref) {
    return [ref] { return ref ? ref->LocalRotation() : Quaternion::Identity(); };
}

std::function<void(const Quaternion&)> RotationSetter(const Engine::Ref<Engine::SceneObject>& ref) {
    return [ref](const Quaternion& value) {
        if (ref) ref->LocalRotation(value);
    };
}

} // namespace

TweenHandle LocalRotate(TweenManager& tweens, Engine::SceneObject& object, const Quaternion& end, float duration) {
    const Engine::Ref<Engine::SceneObject> ref = object.GetRef();
    TweenHandle handle = tweens.ToRotation(RotationGetter(ref), RotationSetter(ref), end, duration);
    return Bind(handle, object);
}

TweenHandle LocalRotateEuler(TweenManager& tweens, Engine::SceneObject& object, const Vector3& endDegrees,
                             float duration, ERotateMode mode) {
    const Engine::Ref<Engine::SceneObject> ref = object.GetRef();
    TweenHandle handle = tweens.ToEuler(RotationGetter(ref), RotationSetter(ref), endDegrees, duration, mode);
    return Bind(handle, object);
}

TweenHandle PunchScale(TweenManager& tweens, Engine::SceneObject& object, const Vector3& punch, float duration,
                       int vibrato, float elasticity) {
    const Engine::Ref<Engine::SceneObject> ref = object.GetRef();
    // Zero or a negative vibrato still gives one full swing.
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    const float back = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
    // The scale it stands at when the punch first moves; every step is an offset from it.
    auto start = std::make_shared<std::optional<Vector3>>();
    TweenHandle handle = tweens.To<float>(
        [] { return 0.0f; },
        [ref, start, punch, swings, back](const float& t) {
            if (!ref) return;
            // Read on the first write, not when the tween is built, so a delay or earlier tweens
            // may still change the scale. The value sits behind a shared_ptr so that copies of
            // this lambda share one start.
            if (!start->has_value()) *start = ref->LocalScale();
            // With one swing, punch.x 0.5 and back 0.5: at t 0.25 the wave is 1 and the strength
            // 0.75, so x is 0.375 above the start; at t 0.75 the wave is -1, halved to -0.5, the
            // strength -0.125 and x 0.0625 below it.
            float wave = std::sin(2.0f * std::numbers::pi_v<float> * swings * t);
            if (wave < 0.0f) wave *= back;
            const float strength = (1.0f - t) * wave;
            const Vector3& from = **start;
            ref->LocalScale({from.x + punch.x * strength, from.y + punch.y * strength, from.z + punch.z * strength});
        },
        1.0f, duration);
    // The fade and the swings assume that t is the plain elapsed fraction, so the manager's
    // default ease must not bend it.
    handle.SetEase(EEase::Linear);
    return Bind(handle, object);
}

} // namespace Platform::Tween
