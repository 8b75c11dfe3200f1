#include "platform/tween/SceneTweens.h"

namespace Platform::Tween {

namespace {

// The handle reads as gone with the object, so the getter and setter never touch a dead one.
TweenHandle& Bind(TweenHandle& handle, Engine::SceneObject& object) {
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

} // namespace Platform::Tween
