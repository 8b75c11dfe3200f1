/*
 * Turns the balance of the player's animation rig into step sounds. Both systems ask PivotWeight
 * for the player and its weight, do nothing while there is none, and let StepOf choose the
 * crouched or the upright sound. They differ in how they keep one step from sounding twice: the
 * first holds a played flag with two thresholds, the second remembers the side that sounded last.
 */
#include "creatures/motion/PlayerFootstepSystem.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"

#include <algorithm>
#include <optional>

namespace Ecs::Games::Agents {

namespace PlayerFootstepSystemDetail {

// The pivot weight of the rig on the player's animation player's object: 0 on the left foot, 1 on
// the right; none without a player, its animation player or a rig.
std::optional<float> PivotWeight(GameContext& game, GameEntity*& player) {
    // Set before the checks, so the caller has a player that is not null whenever a weight is
    // returned.
    player = game.playerEntity();
    if (player == nullptr || !player->hasAnimationPlayer()) return std::nullopt;
    const Platform::Anim::AnimationPlayer* animation = player->animationPlayer().Component.Get();
    if (animation == nullptr) return std::nullopt;
    const auto* animator = animation->Owner().GetBehaviour<Platform::Anim::Animator>();
    if (animator == nullptr) return std::nullopt;
    return animator->PivotWeight();
}

::Audio::SoundId StepOf(const GameEntity& player, const ::Audio::SoundId& step, const ::Audio::SoundId& crouch) {
    return player.isCrouch() ? crouch : step;
}

} // namespace PlayerFootstepSystemDetail

void PlayerFootstepSystem::Execute() {
    GameEntity* player = nullptr;
    const std::optional<float> w = PlayerFootstepSystemDetail::PivotWeight(_game, player);
    if (!w) return;
    // Stretches the weight to -1 for the left foot and 1 for the right; swing is then the distance
    // from the middle. A weight of 0.1 gives a = -0.8 and swing = 0.8.
    const float a = 2.0f * (*w - 0.5f);
    const float swing = std::max(-std::clamp(a, -1.0f, 0.0f), std::clamp(a, 0.0f, 1.0f));
    // The gap between the thresholds stops a weight that trembles around one of them from
    // repeating the step. With the default settings a step fires below 0.2 or above 0.8 and is
    // armed again between 0.35 and 0.65.
    if (!_footstepArePlayed && swing > _settings.WeightToFireSound) {
        const ::Audio::SoundId id = PlayerFootstepSystemDetail::StepOf(*player, _footstep, _footstepCrouch);
        const Platform::Vector3 at = player->hasPosition() ? player->position().Vector : Platform::Vector3{};
        SoundEntity& request =
            Sound::SoundContextExtensions::Play(_sound.Context(), id, Sound::ESoundType::Sound, at, 0.0f);
        // Heard as the player's own steps, not from a place.
        request.RemovePosition();
        // Takes the count before it grows, so the first step has index 0.
        request.ReplaceIndex(_index);
        ++_index;
        _footstepArePlayed = true;
    } else if (_footstepArePlayed && swing < _settings.WeightToResetState) {
        _footstepArePlayed = false;
    }
}

void PlayerFootstepsSoundSystem::Execute() {
    GameEntity* player = nullptr;
    const std::optional<float> w = PlayerFootstepSystemDetail::PivotWeight(_game, player);
    if (!w) return;
    const float a = *w - 0.5f;
    const float magnitude = a < 0.0f ? -a : a;
    // Within 0.02 of the middle the side is forgotten, so the same foot may sound again. Between
    // 0.02 and 0.2 nothing sounds, but the side is kept.
    if (magnitude < 0.02f) _side = 0;
    if (magnitude < 0.2f) return;
    // A weight of 0.25 gives a = -0.25 and side -1: it sounds once and stays silent until the side
    // changes or is forgotten.
    const int side = a < 0.0f ? -1 : 1;
    if (side == _side) return;
    _side = side;
    const ::Audio::SoundId id = PlayerFootstepSystemDetail::StepOf(*player, _footstep, _footstepCrouch);
    const Platform::Vector3 at = player->hasPosition() ? player->position().Vector : Platform::Vector3{};
    Sound::SoundContextExtensions::Play(_sound.Context(), id, Sound::ESoundType::Sound, at, 0.0f);
}

} // namespace Ecs::Games::Agents
