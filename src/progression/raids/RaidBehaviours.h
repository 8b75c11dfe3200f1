#pragma once

// Scene behaviours of raid locations: a cage's animation by its capture state, and two tools that
// record a humanoid's bone pose for authoring.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureListeners.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ecs::Raids {

enum class ECageState : std::int32_t { Default = 0, Captured = 1 };

struct CageStateAnimation {
    ECageState State = ECageState::Default;
    Platform::Anim::AnimationClipPtr Clip;
    // The clip stands for a still pose: played from its first frame and held there.
    bool IsNormalizedTime = false;
};

// A cage plays its Captured animation once its signal turns on; turning off changes nothing.
class CageAnimationStateBehaviour final : public ::Ecs::Structures::AStructureChildBehaviour,
                                          public ::Ecs::Structures::IOnSignalChangedListener {
public:
    void Link(StructureEntity& entity, StructureContext& context) override;
    void OnSignalChanged(StructureEntity& entity) override;
    // Stops what plays and plays the first animation of the state; a state without one leaves the
    // cage without an animation.
    void SetStateAnimation(ECageState state);
    void ClearState();

    std::optional<ECageState> State() const { return _state; }
    Platform::Anim::AnimationState* CurrentAnimation() const { return _currentStateAnimation; }

    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    std::vector<CageStateAnimation> _stateAnimations;

private:
    std::optional<ECageState> _state;
    Platform::Anim::AnimationState* _currentStateAnimation = nullptr;
};

// Records the bones of a humanoid skeleton as segments (parent, bone) relative to the root, finger
// bones and their children left out, and prints them.
class HumanPoseGrabberBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr const char* Tag = "[HumanPoseGrabberBehaviour]";

    void Grab();
    // The segments pair by pair, then the head, each "(x, y, z)" with three decimals; logged under the
    // tag and returned.
    std::string Print() const;

    Platform::Engine::Ref<Platform::Engine::SceneObject> _target;
    std::vector<Platform::Vector3> _lines;
    std::string _head = "B_Head";
    Platform::Vector3 _headPosition{};
    Platform::Vector3 _position{};

private:
    void Walk(const Platform::Engine::SceneObject& bone);
};

// A marker the authoring tools look for; it does nothing itself.
class GrabberBehaviour final : public Platform::Engine::ABehaviour {};

} // namespace Ecs::Raids
