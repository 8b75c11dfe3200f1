#pragma once

// Engine and package objects that Game components reference. A component only points at them:
// removing or replacing it leaves the object alone. Scene objects and behaviours are handles that
// read as gone once the engine destroyed them; assets are shared. Least stand-ins where the engine
// has no such type yet: their subsystems complete them.

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Plane.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace Platform::Physics {
class ACollider;
}

namespace Platform::Cameras {
class Camera;
class VirtualCamera;
} // namespace Platform::Cameras

namespace Ecs::Duderos {
class TargetPointBehaviour;
}

namespace Ecs::Games {

// The animation package's assets, as the Game components name them.
using AnimationClip = Platform::Anim::AnimationClip;
using LinearMixerTransition = Platform::Anim::LinearMixerTransition;

// Scene objects and behaviours.
using TransformRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
using SceneBehaviourRef = Platform::Engine::Ref<Platform::Engine::ABehaviour>;
using ColliderRef = Platform::Engine::Ref<Platform::Physics::ACollider>;
using AnimationPlayerRef = Platform::Engine::Ref<Platform::Anim::AnimationPlayer>;
using CameraRef = Platform::Engine::Ref<Platform::Cameras::Camera>;
using VirtualCameraRef = Platform::Engine::Ref<Platform::Cameras::VirtualCamera>;
using TargetPointBehaviourRef = Platform::Engine::Ref<Duderos::TargetPointBehaviour>;

// Meshes are shared assets.
using MeshRef = std::shared_ptr<const Platform::Engine::Mesh>;

// Assets of the animation package.
using AnimationClipRef = std::shared_ptr<const AnimationClip>;
using LinearMixerTransitionRef = std::shared_ptr<const LinearMixerTransition>;

// A plane of the camera frustum.
using Plane = Platform::Plane;

} // namespace Ecs::Games
