#pragma once

#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "creatures/keys/ECharacterAnimationType.h"
#include "creatures/keys/ECharacterStanceType.h"
#include "creatures/keys/EGender.h"
#include "creatures/keys/ViewReferences.h"
#include "creatures/views/AgentAnimationListenerBehaviour.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/Game/GameViewBehaviours.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ecs::Games::Behaviours {

using Action = std::function<void()>;
// A completion the behaviour keeps and shares with the states it plays, so handing it to a state
// copies nothing.
using KeptAction = std::shared_ptr<const Action>;

// A transition that is missing or holds no animation.
struct AnimationPlayerExtensions {
    static bool IsNullOrEmpty(const LinearMixerTransitionRef& transition) {
        return transition == nullptr || transition->IsEmpty();
    }
};

// One pending action that waits, a frame at a time on the main thread, until its condition no
// longer holds. A newer Play, Stop or the end of its owner's lifetime ends the wait.
class ActionHandle {
public:
    ActionHandle(Platform::Tasks::MainThreadScheduler& scheduler, Platform::Tasks::CancellationToken lifetime)
        : _scheduler(scheduler), _lifetime(std::move(lifetime)) {}

    void Play(std::function<bool()> condition);
    void Stop() {
        Completed = nullptr;
        _stop = true;
    }

    Action Completed;

private:
    Platform::Tasks::Task<> Wait(std::function<bool()> condition, std::uint64_t generation);

    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationToken _lifetime;
    Platform::Tasks::Task<> _task;
    std::uint64_t _generation = 0;
    bool _stop = false;
};

// The five mixers of one gender's body.
struct TransitionsByGender {
    Shared::EGender Gender = Shared::EGender::Male;
    LinearMixerTransitionRef WalkMixer;
    LinearMixerTransitionRef CrouchMixer;
    LinearMixerTransitionRef Punching;
    LinearMixerTransitionRef DeathMixer;
    LinearMixerTransitionRef Spawning;
};

// Turns a creature's Game components into playback on its animation player: the movement mixer
// driven by the forward speed, stance and crouch mixers, one-shot, looping and timed clips, the
// spawn and hit layers, death and revive. It reports through AnimationState: Running while a
// requested clip plays, Success once the creature is back in its movement state.
class CharacterAnimationPlayerBehaviour : public AGameChildBehaviour,
                                          public IOnAttackMomentumChangedListener,
                                          public IOnCrouchChangedListener,
                                          public IOnCharacterStanceChangedListener,
                                          public IOnMovementTangentSpeedChangedListener,
                                          public IOnAnimationClipChangedListener,
                                          public IOnAnimationClipLoopChangedListener,
                                          public IOnAnimationClipWithDurationChangedListener {
public:
    static constexpr float ClipFade = 0.125f;
    static constexpr float LongFade = 0.25f;
    static constexpr float HitFade = 0.1f;
    static constexpr std::size_t ReservedStates = 16;

    explicit CharacterAnimationPlayerBehaviour(Platform::Tasks::MainThreadScheduler& scheduler);
    ~CharacterAnimationPlayerBehaviour() override;
    CharacterAnimationPlayerBehaviour(const CharacterAnimationPlayerBehaviour&) = delete;
    CharacterAnimationPlayerBehaviour& operator=(const CharacterAnimationPlayerBehaviour&) = delete;

    void Link(GameEntity& entity) override;
    void Unlink() override;
    void OnAttackMomentumChanged(GameEntity& entity) override;
    void OnCrouchChanged(GameEntity& entity) override;
    void OnCharacterStanceChanged(GameEntity& entity) override;
    void OnMovementTangentSpeedChanged(GameEntity& entity) override;
    // The template calls it once its editor values are set; variants add their layers here.
    virtual void Create();
    virtual void SetAttackMomentum(float angle, float power);
    void OnAnimationClipChanged(GameEntity& entity) override;
    void OnAnimationClipLoopChanged(GameEntity& entity) override;
    void OnAnimationClipWithDurationChanged(GameEntity& entity) override;
    virtual Platform::Anim::AnimationState* PlayDeath(const AnimationClipRef& clip);
    virtual Platform::Anim::AnimationState* PlayRevive(const AnimationClipRef& clip);

    void SetTransitions(const TransitionsByGender& transitions);
    // `completed` is one of the behaviour's stored completions, or null.
    Platform::Anim::AnimationState* Play(const AnimationClipRef& clip, float fade, const KeptAction& completed);
    Platform::Anim::AnimationState* Play(Platform::Anim::AnimationLayer& layer, const AnimationClipRef& clip,
                                         float fade, const KeptAction& completed);
    static Platform::Anim::AnimationState* SetOnEnd(Platform::Anim::AnimationState* state, const Action& action);
    static void SetKeptOnEnd(Platform::Anim::AnimationState* state, const KeptAction& stored);
    void PlaySpawn();
    void PlayStance(const LinearMixerTransitionRef& transition);
    bool CanChangeStance() const;
    // One frame of the behaviour: a recorded stance request first, then the player's walk cycle.
    void Update();

    // Editor values.
    ECharacterAnimationType _animationType = ECharacterAnimationType::None;
    AnimationPlayerRef _animationPlayer;
    CharacterEffectsBehaviourRef _characterEffectsBehaviour;
    LinearMixerTransitionRef _walkMixer;
    LinearMixerTransitionRef _crouchMixer;
    LinearMixerTransitionRef _punching;
    LinearMixerTransitionRef _deathMixer;
    LinearMixerTransitionRef _spawning;

    bool IsDead() const { return _isDead; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

    Platform::Anim::AnimationPlayer* Player() const { return _animationPlayer.Get(); }
    void SetStatus(Humans::Enums::EStateStatus status);
    // The variants' hit reaction: an additive layer over the mask ("" for the whole body) that
    // plays the punching mixer with a 0.1 s fade; its state is the hit-reaction state.
    void AddHitReactionLayer(const std::string& mask);
    // Calls the method while this behaviour lives, nothing once it is gone.
    template <void (CharacterAnimationPlayerBehaviour::*Method)()>
    Action Bound() const;
    template <void (CharacterAnimationPlayerBehaviour::*Method)()>
    KeptAction Kept() const {
        return std::make_shared<const Action>(Bound<Method>());
    }
    Action Bound(Action action) const {
        return [self = _self, action = std::move(action)] {
            if (*self != nullptr) action();
        };
    }
    void BackToMovement();
    void HitComplete();
    void ToDeath();

    Platform::Ecs::EntityRef<GameEntity> _agent{"CharacterAnimationPlayerBehaviour",
                                                Platform::Ecs::EOnDestroyed::LetGo};
    // The hit-reaction layer's state, made by the variants.
    Platform::Anim::AnimationState* _getPunch = nullptr;
    bool _isDead = false;

private:
    void StopToMovement();
    void SpawnComplete();
    void ToLoop();
    void DeathEnded();
    void ReviveEnded();
    void SetAnimationTransitions();
    void ApplyStanceRequest();
    void ReplaceStance(LinearMixerTransitionRef& slot, const LinearMixerTransitionRef& fallback,
                       LinearMixerTransitionRef next, bool play);
    Platform::Tasks::Task<> RunFrames();

    std::shared_ptr<CharacterAnimationPlayerBehaviour*> _self; // null once this behaviour is gone
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _frames;
    Platform::Engine::Ref<AgentAnimationListenerBehaviour> _animationListener;
    LinearMixerTransitionRef _currentStance;
    LinearMixerTransitionRef _crouchStance;
    Platform::Anim::AnimationState* _state = nullptr;
    Platform::Anim::AnimationState* _getSpawn = nullptr;
    Platform::Anim::AnimationState* _deathState = nullptr;
    Platform::Anim::AnimationLayer* _spawnLayer = nullptr;
    AnimationClipRef _loopClip;
    KeptAction _backToMovement;
    Action _stop;
    KeptAction _hitComplete; // shared with the states, as every hit and spawn sets them again
    KeptAction _spawnComplete;
    KeptAction _toLoop;
    Action _toDeath;
    bool _created = false;
    bool _isCrouch = false;
    float _parameterForward = 0.0f;
    ActionHandle _stanceHandle;
    bool _isMove = false;
    float _progress = 0.0f;
    bool _nextRound = false;
    LinearMixerTransitionRef _nextStance;
    ECharacterStanceType _nextStanceType = ECharacterStanceType::Stance;
    bool _needChange = false;
};

// The completions run from the player's end callbacks, which may outlive this behaviour: bound
// through the shared self pointer, they do nothing once it is gone.
template <void (CharacterAnimationPlayerBehaviour::*Method)()>
inline Action CharacterAnimationPlayerBehaviour::Bound() const {
    return [self = _self] {
        if (*self != nullptr) ((*self)->*Method)();
    };
}

// Gives the animation player the mixers of the body's gender on every skin change.
class AnimationsByGenderSetBehaviour final : public AGameChildBehaviour, public IOnSkinChangedListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink() override;
    void OnSkinChanged(GameEntity& entity) override;

    Platform::Engine::Ref<CharacterAnimationPlayerBehaviour> _characterAnimationPlayer;
    std::vector<TransitionsByGender> _transitionsByGenders;

private:
    Platform::Ecs::EntityRef<GameEntity> _agent{"AnimationsByGenderSetBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
    bool _missingLogged = false;
};

} // namespace Ecs::Games::Behaviours
