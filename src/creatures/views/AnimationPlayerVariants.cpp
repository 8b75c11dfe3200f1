/*
 * Adapts the shared character animation player to humans, animals, gates, nests and turrets. Each
 * Create runs the base set-up first, which adds the spawn layer, and then stacks its own layers on
 * top, so the order of the calls fixes the layer numbers. The other overrides change how a hit, a
 * death, a revive or a hands clip is played, and hand back to the base for the return to movement.
 */
#include "creatures/views/AnimationPlayerVariants.h"

#include "ecs/Game/GameEntity.h"

#include <memory>

namespace Ecs::Games::Behaviours {

using Platform::Anim::AnimationState;

// Humans ---------------------------------------------------------------------------------------------

void PlayerAnimationPlayerBehaviour::Create() {
    CharacterAnimationPlayerBehaviour::Create();
    Platform::Anim::AnimationPlayer* player = Player();
    if (player == nullptr) return;
    // Added before the hit reaction layer, which therefore lies above it.
    _handsLayer = &player->AddLayer();
    _handsLayer->Mask(_handsMask);
    _handsLayer->IsAdditive(false);
    _handsLayer->Weight(0.0f);
    _onHandsComplete = std::make_shared<const Action>(Bound([this] {
        if (Platform::Anim::AnimationPlayer* owner = Player()) _handsLayer->FadeTo(0.0f, owner->DefaultFade());
        BackToMovement();
    }));
    AddHitReactionLayer(_upperBodyMask);
}

void PlayerAnimationPlayerBehaviour::OnAnimationClipChanged(GameEntity& entity) {
    const auto& request = entity.animationClip();
    // Only hands clips leave the base path; death, revive and stop requests still reach the base.
    if (request.Name != "Hands") {
        CharacterAnimationPlayerBehaviour::OnAnimationClipChanged(entity);
        return;
    }
    if (!IsDead()) PlayHands(request.Clip);
}

void PlayerAnimationPlayerBehaviour::PlayHands(const AnimationClipRef& clip) {
    if (_handsLayer == nullptr) return;
    // The layer rests at weight 0 between clips: it comes in with the clip.
    _handsLayer->FadeTo(1.0f, HandsFade);
    AnimationState* state = Play(*_handsLayer, clip, HandsFade, _onHandsComplete);
    // The layer overload of Play does not rewind, so a clip requested again would otherwise go on
    // from its old time.
    if (state != nullptr) state->Time(0.0f);
}

// Animals, gates and nests ---------------------------------------------------------------------------

void AnimalAnimationPlayerBehaviour::Create() {
    CharacterAnimationPlayerBehaviour::Create();
    AddHitReactionLayer("");
}

void GateAnimationPlayerBehaviour::Create() {
    CharacterAnimationPlayerBehaviour::Create();
    AddHitReactionLayer("");
}

AnimationState* GateAnimationPlayerBehaviour::PlayDeath(const AnimationClipRef& /*clip*/) {
    // A second death must not start the mixer again.
    if (_isDead) return nullptr;
    if (!AnimationPlayerExtensions::IsNullOrEmpty(_deathMixer)) ToDeath();
    _isDead = true;
    return nullptr;
}

AnimationState* GateAnimationPlayerBehaviour::PlayRevive(const AnimationClipRef& /*clip*/) {
    if (!_isDead) return nullptr;
    if (Platform::Anim::AnimationPlayer* player = Player()) player->Unpause();
    _isDead = false;
    // Also reports Success, which lets a waiting stance change go ahead.
    BackToMovement();
    return nullptr;
}

void NestAnimationPlayerBehaviour::Create() {
    CharacterAnimationPlayerBehaviour::Create();
    AddHitReactionLayer("");
}

void NestAnimationPlayerBehaviour::SetAttackMomentum(float /*angle*/, float /*power*/) {
    if (_getPunch == nullptr) return;
    _getPunch->Layer().Play(*_getPunch, 0.0f);
    _getPunch->Time(0.0f);
    // Power is ignored: full weight here and on the layer, where the base weights the layer by
    // power.
    _getPunch->Weight(1.0f);
    _getPunch->Layer().Weight(1.0f);
    _getPunch->Parameter(0.0f);
    SetOnEnd(_getPunch, Bound([this] { HitComplete(); }));
}

void TurretAnimationPlayerBehaviour::SetAttackMomentum(float /*angle*/, float /*power*/) {}

} // namespace Ecs::Games::Behaviours
