/*
 * Plays a cage's clip when its signal turns on, and samples a skeleton into line segments that can
 * be printed. The cage keeps the state asked for and the animation now playing, and clears both
 * before it takes a new state. The pose tool works in two calls: Grab fills the segments and the
 * head position, then Print formats what they hold.
 */
#include "progression/raids/RaidBehaviours.h"

#include "platform/anim/AnimationState.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <cstdio>

namespace Ecs::Raids {

void CageAnimationStateBehaviour::Link(StructureEntity& entity, StructureContext&) {
    ::Ecs::Structures::StructureContextExtension::AddSignalListener(entity, *this);
}

void CageAnimationStateBehaviour::OnSignalChanged(StructureEntity& entity) {
    if (entity.hasSignal() && entity.signal().IsActive()) SetStateAnimation(ECageState::Captured);
}

void CageAnimationStateBehaviour::ClearState() {
    if (_currentStateAnimation != nullptr) _currentStateAnimation->Stop();
    _currentStateAnimation = nullptr;
    _state.reset();
}

void CageAnimationStateBehaviour::SetStateAnimation(ECageState state) {
    ClearState();
    // The state is recorded before the player and clip are looked for, so State() reports it even
    // when nothing can be played.
    _state = state;
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    for (const CageStateAnimation& animation : _stateAnimations) {
        if (animation.State != state) continue;
        // The first entry of the state decides: without a clip the search ends here, and a later
        // entry of the same state is not tried.
        if (!animation.Clip) return;
        Platform::Anim::AnimationState* played = player->Play(animation.Clip);
        if (played == nullptr) return;
        played->Time(0.0f);
        if (animation.IsNormalizedTime) played->Speed(0.0f);
        _currentStateAnimation = played;
        return;
    }
}

void HumanPoseGrabberBehaviour::Grab() {
    const Platform::Engine::SceneObject* target = _target.Get();
    // Cleared before the null test, so a missing target leaves no segments from an earlier grab.
    _lines.clear();
    if (target == nullptr) return;
    _position = Platform::Engine::PoseOf(*target).position;
    for (std::size_t i = 0; i < target->ChildCount(); ++i) Walk(target->Child(i));
    // The first segment runs from the root to its first bone.
    _lines.erase(_lines.begin(), _lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, _lines.size())));
}

void HumanPoseGrabberBehaviour::Walk(const Platform::Engine::SceneObject& bone) {
    if (bone.Name().find("Finger") != std::string::npos) return;
    // Positions are subtracted and nothing is rotated: with the target at (1, 0, 0), a bone at (1,
    // 2, 0) becomes (0, 2, 0).
    const Platform::Vector3 at = Platform::Engine::PoseOf(bone).position - _position;
    const Platform::Vector3 from =
        bone.Parent() != nullptr ? Platform::Engine::PoseOf(*bone.Parent()).position - _position : at;
    _lines.push_back(from);
    _lines.push_back(at);
    if (bone.Name() == _head) _headPosition = at;
    for (std::size_t i = 0; i < bone.ChildCount(); ++i) Walk(bone.Child(i));
}

std::string HumanPoseGrabberBehaviour::Print() const {
    const auto vector = [](const Platform::Vector3& v) {
        char text[96];
        std::snprintf(text, sizeof text, "(%.3f, %.3f, %.3f)", static_cast<double>(v.x), static_cast<double>(v.y),
                      static_cast<double>(v.z));
        return std::string(text);
    };
    std::string text;
    // The i + 1 test skips an odd last entry and copes with an empty list, where size() - 1 would
    // wrap around.
    for (std::size_t i = 0; i + 1 < _lines.size(); i += 2)
        text += vector(_lines[i]) + " " + vector(_lines[i + 1]) + "\n";
    text += "Head " + vector(_headPosition);
    D::Log(Tag, text);
    return text;
}

} // namespace Ecs::Raids
