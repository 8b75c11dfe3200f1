/*
 * Shows, hides, attaches and detaches a pooled target marker. ATargetPointPool shows it after
 * taking it from the base pool and hides it before giving it back. A tween or point that is gone
 * is skipped.
 */
#include "ui/elements/scene/TargetPointBehaviour.h"

#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <utility>

namespace Ecs::Duderos {

void TargetPointBehaviour::SetParts(Platform::Engine::Ref<Platform::Engine::SceneObject> transform, TweenRef show,
                                    TweenRef hide) {
    _transform = std::move(transform);
    _show = std::move(show);
    _hide = std::move(hide);
}

void TargetPointBehaviour::SetVisible(bool visible) {
    WorldCanvas::TweenBehaviour* stop = (visible ? _hide : _show).Get();
    WorldCanvas::TweenBehaviour* play = (visible ? _show : _hide).Get();
    if (stop != nullptr) stop->Stop(false);
    if (play != nullptr) play->Play(0.0f);
}

void TargetPointBehaviour::SetParent(Platform::Engine::SceneObject* parent) {
    Owner().SetParent(parent);
    if (Platform::Engine::SceneObject* point = _transform.Get()) {
        point->LocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
        point->LocalRotation(Platform::Quaternion::Identity());
    }
}

void TargetPointBehaviour::Clear() {
    Platform::Engine::SceneObject& self = Owner();
    // Read before detaching, because SetParent keeps the local placement: a marker at local (0, 2,
    // 0) under an unrotated, unscaled creature at (10, 0, 5) would otherwise jump from (10, 2, 5)
    // to (0, 2, 0).
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(self);
    self.SetParent(nullptr);
    Platform::Engine::PlaceInWorld(self, pose);
}

} // namespace Ecs::Duderos
