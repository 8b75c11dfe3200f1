/*
 * Picks one live virtual camera per update and writes its pose and field of view to the Camera on
 * the same object, blending from the last output when the live one changes. Cameras come in
 * through Add, either from outside or from the scene walk in OnEnable. They are held as references
 * that can outlive their targets, so each update drops dead ones.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/Camera.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Rotation.h"

#include <algorithm>

namespace Platform::Cameras {

namespace {

CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
    return {from.Position + (to.Position - from.Position) * t, Tween::Slerp(from.Rotation, to.Rotation, t),
            from.FieldOfView + (to.FieldOfView - from.FieldOfView) * t};
}

// Does not test for active objects, since ChooseLive does so on each update and a camera may be
// activated later.
void AddCamerasUnder(CameraBrain& brain, Engine::SceneObject& object) {
    for (VirtualCamera* camera : object.GetBehaviours<VirtualCamera>()) brain.Add(*camera);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) AddCamerasUnder(brain, object.Child(i));
}

void AddCamerasOf(CameraBrain& brain, const Engine::Scene& scene) {
    scene.FindRoot([&brain](Engine::SceneObject& root) {
        AddCamerasUnder(brain, root);
        // False keeps FindRoot going, so every root is walked.
        return false;
    });
}

} // namespace

void CameraBrain::OnEnable() {
    Engine::SceneHost& host = Owner().Host();
    for (std::size_t i = 0; i < host.SceneCount(); ++i) AddCamerasOf(*this, host.SceneAt(i));
    AddCamerasOf(*this, host.PersistentScene());
}

void CameraBrain::Add(VirtualCamera& camera) {
    for (const auto& known : _cameras) {
        // Returning before a new stamp is given means that adding a camera twice, or enabling the
        // brain again, does not make it win ties.
        if (known.Get() == &camera) return;
    }
    camera._brain = Owner().GetBehaviourRefTo(*this);
    camera._changeStamp = NextStamp(); // joining counts as its latest change
    _cameras.push_back(camera.Owner().GetBehaviourRefTo(camera));
}

void CameraBrain::Add(DollyCart& cart) {
    for (const auto& known : _carts) {
        if (known.Get() == &cart) return;
    }
    _carts.push_back(cart.Owner().GetBehaviourRefTo(cart));
}

// Of two cameras with priority 10 and stamps 3 and 5, the one with 5 wins. Dead references are
// erased after the loop because erasing inside it would invalidate the iteration.
VirtualCamera* CameraBrain::ChooseLive() {
    VirtualCamera* best = nullptr;
    bool gone = false;
    for (const auto& handle : _cameras) {
        VirtualCamera* camera = handle.Get();
        if (camera == nullptr) {
            gone = true;
            continue;
        }
        if (!camera->IsEnabled() || !camera->Owner().ActiveInHierarchy()) continue;
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->ChangeStamp() > best->ChangeStamp())) {
            best = camera;
        }
    }
    if (gone) std::erase_if(_cameras, [](const Engine::Ref<VirtualCamera>& camera) { return !camera.IsAlive(); });
    return best;
}

void CameraBrain::UpdateBrain(std::int64_t frame, float deltaTime) {
    // Dead carts must go first, as the loop below dereferences without a check. Carts step before
    // the live pose is read, so a pose that depends on one sees this frame's position.
    std::erase_if(_carts, [](const Engine::Ref<DollyCart>& cart) { return !cart.IsAlive(); });
    for (const auto& cart : _carts) cart->Step(deltaTime);

    VirtualCamera* live = ChooseLive();
    // A live camera that was destroyed is a change too, even when none takes its place.
    if (live != _live.Get() || (live == nullptr && _hadLive)) {
        const Engine::Ref<VirtualCamera> next =
            live ? live->Owner().GetBehaviourRefTo(*live) : Engine::Ref<VirtualCamera>{};
        // Logged before _live is overwritten, while it still names the previous camera.
        _changes.Add(frame, {_live, next});
        // The first camera, or none left, cuts; otherwise the view leaves from where it is now.
        _blending = live != nullptr && _hadLive && DefaultBlend > 0.0f;
        // The last output may itself be partway through a blend, so a change in the middle of one
        // does not jump.
        _blendFrom = _output;
        // The frame of the change adds no time and shows the old view. With DefaultBlend 2 and
        // steps of 0.5, progress then runs 0.25, 0.5, 0.75, and the fourth step ends the blend.
        _blendElapsed = 0.0f;
        _live = next;
        _hadLive = live != nullptr;
    } else if (_blending) {
        _blendElapsed += deltaTime;
    }

    // With nothing live, the output and the Camera keep their last pose.
    if (live != nullptr) {
        const CameraPose target = live->State();
        // Ending the blend before the output is computed makes the last frame exactly the target.
        // It also stops a blend whose DefaultBlend was set to 0 midway, before BlendProgress
        // divides by it.
        if (_blending && _blendElapsed >= DefaultBlend) _blending = false;
        _output = _blending ? Blend(_blendFrom, target, BlendProgress()) : target;
        if (Camera* camera = Owner().GetBehaviour<Camera>()) {
            Engine::SetWorldPosition(camera->Owner(), _output.Position);
            Engine::SetWorldRotation(camera->Owner(), _output.Rotation);
            camera->FieldOfView = _output.FieldOfView;
        }
    }
    // Fires on every update, even with no live camera, and after the Camera has its new pose, so
    // listeners read this frame's view.
    _cameraUpdated.Fire(*this);
}

float CameraBrain::BlendProgress() const {
    if (!_blending) return 1.0f;
    return Mathf::Clamp01(_blendElapsed / DefaultBlend);
}

CameraBrain* CameraBrain::Main(Engine::SceneHost& host) {
    Camera* camera = Camera::Main(host);
    return camera ? camera->Owner().GetBehaviour<CameraBrain>() : nullptr;
}

} // namespace Platform::Cameras
