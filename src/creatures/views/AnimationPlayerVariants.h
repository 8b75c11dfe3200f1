#pragma once

#include "creatures/views/CharacterAnimationPlayerBehaviour.h"

#include <string>

namespace Ecs::Games::Behaviours {

// Humans, the player included: a hands layer for the weapons' equip clips and an upper-body hit
// reaction. Layers: 0 base, 1 spawn, 2 hands, 3 hit reaction.
class PlayerAnimationPlayerBehaviour final : public CharacterAnimationPlayerBehaviour {
public:
    static constexpr float HandsFade = 0.25f;

    using CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour;

    void Create() override;
    void OnAnimationClipChanged(GameEntity& entity) override;
    // The hands clip over the moving body; at its end the hands layer fades out and the body is back
    // in its movement state.
    void PlayHands(const AnimationClipRef& clip);

    // Editor values: the body masks of the model.
    std::string _handsMask;
    std::string _upperBodyMask;

    Platform::Anim::AnimationLayer* HandsLayer() const { return _handsLayer; }

private:
    Platform::Anim::AnimationLayer* _handsLayer = nullptr;
    KeptAction _onHandsComplete;
};

// Animals: a whole-body hit reaction. Layers: 0 base, 1 spawn, 2 hit reaction.
class AnimalAnimationPlayerBehaviour final : public CharacterAnimationPlayerBehaviour {
public:
    using CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour;
    void Create() override;
};

// Gates have no death or revive clips: they only change state (and play the death mixer, if any).
class GateAnimationPlayerBehaviour final : public CharacterAnimationPlayerBehaviour {
public:
    using CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour;
    void Create() override;
    Platform::Anim::AnimationState* PlayDeath(const AnimationClipRef& clip) override;
    Platform::Anim::AnimationState* PlayRevive(const AnimationClipRef& clip) override;
};

// Nests react to every hit in full, dead or alive.
class NestAnimationPlayerBehaviour final : public CharacterAnimationPlayerBehaviour {
public:
    using CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour;
    void Create() override;
    void SetAttackMomentum(float angle, float power) override;
};

// Turrets do not flinch.
class TurretAnimationPlayerBehaviour final : public CharacterAnimationPlayerBehaviour {
public:
    using CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour;
    void SetAttackMomentum(float angle, float power) override;
};

} // namespace Ecs::Games::Behaviours
