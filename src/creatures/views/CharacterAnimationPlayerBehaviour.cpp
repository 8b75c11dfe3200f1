/*
 * Turns changes on a creature's entity into animation. Create prepares the layers and the frame
 * loop, and Link registers the behaviour for the entity's clip, stance, speed and hit changes. A
 * requested clip sets the entity's status to Running, and its end action fades back to the
 * movement state and reports Success. Stance changes wait on that status, so they do not cut into
 * a clip. The dead flag is shared by these paths and holds back stances, hits and ordinary clips
 * until a revive or a new Link.
 */
#include "creatures/views/CharacterAnimationPlayerBehaviour.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Ecs::Games::Behaviours {

namespace {

using Humans::Enums::EStateStatus;
using Platform::Anim::AnimationState;

template <class TListener, class TBehaviour>
ListenerRef<TListener> Listener(const TBehaviour& behaviour) {
    // The listener type is named by the caller and the behaviour type is deduced, which keeps the
    // registrations in Link short.
    return BehaviourListener<TListener>(behaviour);
}

} // namespace

// Waiting actions ------------------------------------------------------------------------------

void ActionHandle::Play(std::function<bool()> condition) {
    _stop = false;
    // Each call takes a new number, which retires an older wait. If wait 1 is pending and Play is
    // called again, the count becomes 2, and wait 1 ends at its next check without touching the
    // new action.
    const std::uint64_t generation = ++_generation;
    if (!condition()) {
        // Nothing to wait for: the action runs now, as the first check would run it.
        if (Completed) {
            // Moved out and cleared before the call, so it runs once and may itself set a new
            // Completed.
            Action completed = std::move(Completed);
            Completed = nullptr;
            completed();
        }
        return;
    }
    _task = Wait(std::move(condition), generation);
}

Platform::Tasks::Task<> ActionHandle::Wait(std::function<bool()> condition, std::uint64_t generation) {
    // The owner's end cancels the lifetime, so a wait never resumes into a destroyed owner.
    while (condition() && !_stop && generation == _generation) co_await _scheduler.WaitForFrames(1, _lifetime);
    // The loop also ends on a stop or a newer Play, so the reason is checked again: only a
    // condition that turned false may run the action.
    if (_stop || generation != _generation || !Completed) co_return;
    Action completed = std::move(Completed);
    Completed = nullptr;
    completed();
}

// Set-up ---------------------------------------------------------------------------------------

CharacterAnimationPlayerBehaviour::CharacterAnimationPlayerBehaviour(Platform::Tasks::MainThreadScheduler& scheduler)
    : _self(std::make_shared<CharacterAnimationPlayerBehaviour*>(this)), _scheduler(scheduler),
      _stanceHandle(scheduler, _lifetime.Token()) {}

CharacterAnimationPlayerBehaviour::~CharacterAnimationPlayerBehaviour() {
    *_self = nullptr;
    // Ends the frame loop and a pending stance wait, which both hold this lifetime's token.
    _lifetime.Cancel();
}

void CharacterAnimationPlayerBehaviour::Create() {
    Platform::Anim::AnimationPlayer* player = Player();
    // Without a player _created stays false, so OnEnable does nothing and no frame loop starts.
    if (player == nullptr) return;
    // Its mixers, the spawn and hit layers and the clips it is asked to play take their states
    // from room kept now, so a creature's first attack or hit allocates nothing in the frame.
    player->ReserveStates(ReservedStates);
    player->ApplyRootMotion(true);
    Platform::Engine::SceneObject& model = player->Owner();
    AgentAnimationListenerBehaviour* listener = model.GetBehaviour<AgentAnimationListenerBehaviour>();
    // A listener already on the model is reused, so clip events are not delivered to two of them.
    if (listener == nullptr) listener = &model.AddBehaviour<AgentAnimationListenerBehaviour>();
    _animationListener = model.GetBehaviourRefTo(*listener);
    _created = true;
    SetAnimationTransitions();
    PlaySpawn();
    _frames = RunFrames();
}

void CharacterAnimationPlayerBehaviour::OnEnable() {
    // The first enable may come before Create, which does this work itself. Later enables return
    // the body to its walk mixer and play the spawn again.
    if (!_created) return;
    SetAnimationTransitions();
    PlaySpawn();
}

void CharacterAnimationPlayerBehaviour::OnDestroy() {
    *_self = nullptr;
    // The waiting stance is dropped before the lifetime is cancelled, so it cannot play on a body
    // that is going away.
    _stanceHandle.Stop();
    _lifetime.Cancel();
    if (AgentAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Unlink();
}

Platform::Tasks::Task<> CharacterAnimationPlayerBehaviour::RunFrames() {
    for (;;) {
        // The loop has no exit of its own: cancelling the lifetime ends it at this wait.
        co_await _scheduler.WaitForFrames(1, _lifetime.Token());
        Update();
    }
}

void CharacterAnimationPlayerBehaviour::SetAnimationTransitions() {
    Platform::Anim::AnimationPlayer* player = Player();
    if (player == nullptr) return;
    // A dead body only gets its movement state prepared. Playing it would replace the death pose;
    // the revive plays it later.
    _state = _isDead ? player->GetOrCreateState(_walkMixer) : player->Play(_walkMixer);
    // Both stances start again from the mixers of the current set, which drops a stance that
    // ApplyStanceRequest had put in their place.
    _currentStance = _walkMixer;

    _backToMovement = Kept<&CharacterAnimationPlayerBehaviour::BackToMovement>();
    _stop = Bound<&CharacterAnimationPlayerBehaviour::StopToMovement>();
    _hitComplete = Kept<&CharacterAnimationPlayerBehaviour::HitComplete>();
    _spawnComplete = Kept<&CharacterAnimationPlayerBehaviour::SpawnComplete>();

    // This method runs again on each enable and each change of set, so the layer is added once and
    // then reused. Another one would also shift the layers added after it.
    if (_spawnLayer == nullptr) {
        _spawnLayer = &player->AddLayer();
        _spawnLayer->IsAdditive(true);
    }
    _getSpawn = _isDead ? _spawnLayer->GetOrCreateState(_spawning) : _spawnLayer->Play(_spawning, ClipFade);
    SetKeptOnEnd(_getSpawn, _spawnComplete);

    _toLoop = Kept<&CharacterAnimationPlayerBehaviour::ToLoop>();
    _toDeath = Bound<&CharacterAnimationPlayerBehaviour::ToDeath>();
    _crouchStance = _crouchMixer;
    // Goes through the waiting handle, so a clip that is still Running is not cut off.
    PlayStance(_currentStance);
}

void CharacterAnimationPlayerBehaviour::BackToMovement() {
    Platform::Anim::AnimationPlayer* player = Player();
    // _state is the movement mixer last played, not the clip that has just ended.
    if (player != nullptr && _state != nullptr) player->Play(*_state, ClipFade);
    // Success is what a stance change queued in PlayStance waits for.
    SetStatus(EStateStatus::Success);
    if (_agent != nullptr && _agent->isEnabled()) _agent->isActiveIK(true);
}

void CharacterAnimationPlayerBehaviour::StopToMovement() {
    Platform::Anim::AnimationPlayer* player = Player();
    // Differs from BackToMovement in its longer fade and in leaving the entity's IK flag as it is.
    if (player != nullptr && _state != nullptr) player->Play(*_state, LongFade);
    SetStatus(EStateStatus::Success);
}

void CharacterAnimationPlayerBehaviour::HitComplete() {
    Platform::Anim::AnimationPlayer* player = Player();
    if (player == nullptr || _getPunch == nullptr) return;
    _getPunch->FadeTo(0.0f, player->DefaultFade());
    // The layer goes to weight 0 at once and stays there until the next hit raises it, so the
    // additive reaction adds nothing to the pose in between.
    _getPunch->Layer().Weight(0.0f);
}

void CharacterAnimationPlayerBehaviour::SpawnComplete() {
    Platform::Anim::AnimationPlayer* player = Player();
    if (player == nullptr || _getSpawn == nullptr) return;
    // As with a hit, the state and its layer are both lowered, and PlaySpawn has to raise both
    // again.
    _getSpawn->FadeTo(0.0f, player->DefaultFade());
    _getSpawn->Layer().Weight(0.0f);
}

void CharacterAnimationPlayerBehaviour::ToLoop() {
    // The loop clip is read when the enter clip ends, so a loop requested in the meantime is the
    // one that plays.
    if (Platform::Anim::AnimationPlayer* player = Player()) player->Play(_loopClip, LongFade);
}

void CharacterAnimationPlayerBehaviour::ToDeath() {
    if (Platform::Anim::AnimationPlayer* player = Player()) player->Play(_deathMixer, ClipFade);
}

void CharacterAnimationPlayerBehaviour::DeathEnded() {
    if (_deathState != nullptr && Player() != nullptr) _deathState->Speed(0.0f); // the last pose is held
    SetStatus(EStateStatus::Success);
}

void CharacterAnimationPlayerBehaviour::ReviveEnded() {
    // Reports Success and turns IK on again. The fade into the old movement state is then replaced
    // by the right stance below.
    BackToMovement();
    Platform::Anim::AnimationPlayer* player = Player();
    if (player == nullptr) return;
    // PlayStance does nothing while dead, but OnCrouchChanged still records the flag. Choosing by
    // it here catches up: a creature that began to crouch while dead rises into the crouch stance.
    if (AnimationState* stance = player->Play(_isCrouch ? _crouchStance : _currentStance)) _state = stance;
}

void CharacterAnimationPlayerBehaviour::SetTransitions(const TransitionsByGender& transitions) {
    _walkMixer = transitions.WalkMixer;
    _crouchMixer = transitions.CrouchMixer;
    _punching = transitions.Punching;
    _deathMixer = transitions.DeathMixer;
    _spawning = transitions.Spawning;
    // The new mixers take effect only here, where the movement and spawn states are fetched again.
    SetAnimationTransitions();
}

void CharacterAnimationPlayerBehaviour::PlaySpawn() {
    if (_isDead || _getSpawn == nullptr) return;
    // Started without a fade, rewound and at full weight, because SpawnComplete left both the
    // state and its layer at weight 0.
    _getSpawn->Layer().Play(*_getSpawn, 0.0f);
    _getSpawn->Time(0.0f);
    _getSpawn->Weight(1.0f);
    _getSpawn->Layer().Weight(1.0f);
    _getSpawn->Parameter(0.0f);
    SetKeptOnEnd(_getSpawn, _spawnComplete);
}

// Plays ----------------------------------------------------------------------------------------

AnimationState* CharacterAnimationPlayerBehaviour::SetOnEnd(AnimationState* state, const Action& action) {
    if (state != nullptr) state->OnEnd(action);
    return state;
}

// A stored completion is shared with the state, not copied: each attack's clip would otherwise
// copy its bound completion.
void CharacterAnimationPlayerBehaviour::SetKeptOnEnd(AnimationState* state, const KeptAction& stored) {
    // An empty action is passed on as null, so the state never holds a function that cannot be
    // called.
    if (state != nullptr) state->OnEndKept(stored && *stored ? stored : nullptr);
}

AnimationState* CharacterAnimationPlayerBehaviour::Play(const AnimationClipRef& clip, float fade,
                                                        const KeptAction& completed) {
    Platform::Anim::AnimationPlayer* player = Player();
    AnimationState* state = player != nullptr && clip != nullptr ? player->Play(clip, fade) : nullptr;
    // A clip that is requested again starts from its beginning, not from where its state stood.
    if (state != nullptr) state->Time(0.0f);
    SetKeptOnEnd(state, completed);
    // Set before the check for a missing state, so listeners see the same order of Running and
    // then Success for a request that cannot play.
    SetStatus(EStateStatus::Running);
    if (state == nullptr) {
        // Nothing to play: the request ends at once, as a clip that ended would.
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            "[CharacterAnimationPlayerBehaviour] \"" + Owner().Name() +
                                                "\": a clip request without a clip ends at once");
        // The completion runs even without a clip. If an enter clip is missing, for example,
        // _toLoop still starts the loop clip, and the status below ends at Success.
        if (completed && *completed) (*completed)();
        SetStatus(EStateStatus::Success);
    }
    return state;
}

AnimationState* CharacterAnimationPlayerBehaviour::Play(Platform::Anim::AnimationLayer& layer,
                                                        const AnimationClipRef& clip, float fade,
                                                        const KeptAction& completed) {
    // Unlike the overload above, this one neither rewinds the clip nor ends a request without a
    // state; both are left to the caller.
    AnimationState* state = layer.Play(clip, fade);
    SetKeptOnEnd(state, completed);
    SetStatus(EStateStatus::Running);
    return state;
}

void CharacterAnimationPlayerBehaviour::AddHitReactionLayer(const std::string& mask) {
    Platform::Anim::AnimationPlayer* player = Player();
    // Call it after the base Create, which adds the spawn layer that lies below this one.
    if (player == nullptr) return;
    Platform::Anim::AnimationLayer& layer = player->AddLayer();
    layer.Mask(mask);
    layer.IsAdditive(true);
    // The state is made once and kept in _getPunch. Each hit replays it, and while it is null hits
    // are ignored.
    _getPunch = layer.Play(_punching, HitFade);
    SetKeptOnEnd(_getPunch, _hitComplete);
}

void CharacterAnimationPlayerBehaviour::SetStatus(EStateStatus status) {
    // A body without a living entity still animates; it just has nobody to report to.
    if (_agent != nullptr && _agent->isEnabled()) _agent->ReplaceAnimationState(status);
}

// Link -----------------------------------------------------------------------------------------

void CharacterAnimationPlayerBehaviour::Link(GameEntity& entity) {
    // A body that died with its previous entity starts alive with the new one, and its player runs
    // again.
    _isDead = false;
    if (Platform::Anim::AnimationPlayer* player = Player()) player->Unpause();
    _agent = &entity;
    entity.AddCharacterAnimationType(_animationType);
    entity.ReplaceAnimationState(EStateStatus::Idle);
    // The listener reference is set in Create, so a Link made earlier would leave the clip events
    // without an entity.
    if (AgentAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Link(entity);
    Platform::InsertionOrderedMap<ECharacterStanceType, LinearMixerTransitionRef> stances;
    stances.Set(ECharacterStanceType::Stance, _currentStance);
    stances.Set(ECharacterStanceType::Crouch, _crouchStance);
    entity.AddCurrentCharacterStance(stances);
    entity.AddAnimationPlayer(_animationPlayer);
    // Each listener registered from here on has its own removal in Unlink; the two lists must
    // change together.
    entity.ReplaceOnAttackMomentumChangedListener(Listener<IOnAttackMomentumChangedListener>(*this));
    entity.ReplaceOnCrouchChangedListener(Listener<IOnCrouchChangedListener>(*this));
    entity.ReplaceOnCharacterStanceChangedListener(Listener<IOnCharacterStanceChangedListener>(*this));
    entity.ReplaceOnMovementTangentSpeedChangedListener(Listener<IOnMovementTangentSpeedChangedListener>(*this));
    entity.ReplaceOnAnimationClipChangedListener(Listener<IOnAnimationClipChangedListener>(*this));
    entity.ReplaceOnAnimationClipLoopChangedListener(Listener<IOnAnimationClipLoopChangedListener>(*this));
    entity.ReplaceOnAnimationClipWithDurationChangedListener(
        Listener<IOnAnimationClipWithDurationChangedListener>(*this));
    if (_characterEffectsBehaviour) entity.AddCharacterEffectsBehaviour(_characterEffectsBehaviour);
}

void CharacterAnimationPlayerBehaviour::Unlink() {
    // An entity that is no longer enabled is left untouched, and only the reference to it is
    // dropped.
    if (_agent != nullptr && _agent->isEnabled()) {
        GameEntity& entity = *_agent;
        // Only this behaviour's own registrations go.
        if (entity.hasOnAttackMomentumChangedListener() && entity.onAttackMomentumChangedListener().Reference.Is(this))
            entity.RemoveOnAttackMomentumChangedListener();
        if (entity.hasOnCrouchChangedListener() && entity.onCrouchChangedListener().Reference.Is(this))
            entity.RemoveOnCrouchChangedListener();
        if (entity.hasOnCharacterStanceChangedListener() &&
            entity.onCharacterStanceChangedListener().Reference.Is(this))
            entity.RemoveOnCharacterStanceChangedListener();
        if (entity.hasOnMovementTangentSpeedChangedListener() &&
            entity.onMovementTangentSpeedChangedListener().Reference.Is(this))
            entity.RemoveOnMovementTangentSpeedChangedListener();
        if (entity.hasOnAnimationClipChangedListener() && entity.onAnimationClipChangedListener().Reference.Is(this))
            entity.RemoveOnAnimationClipChangedListener();
        if (entity.hasOnAnimationClipLoopChangedListener() &&
            entity.onAnimationClipLoopChangedListener().Reference.Is(this))
            entity.RemoveOnAnimationClipLoopChangedListener();
        if (entity.hasOnAnimationClipWithDurationChangedListener() &&
            entity.onAnimationClipWithDurationChangedListener().Reference.Is(this))
            entity.RemoveOnAnimationClipWithDurationChangedListener();
    }
    // Comes last, since the removals need the entity. From here on status reports and stance
    // requests do nothing.
    _agent.Reset();
}

// Movement and stances -------------------------------------------------------------------------

void CharacterAnimationPlayerBehaviour::OnMovementTangentSpeedChanged(GameEntity& entity) {
    // Kept as well as applied, so that a stance that starts later takes over the current speed.
    _parameterForward = entity.movementTangentSpeed().Forward;
    if (_state != nullptr) _state->Parameter(_parameterForward);
}

void CharacterAnimationPlayerBehaviour::PlayStance(const LinearMixerTransitionRef& transition) {
    if (_isDead) return;
    // Only the latest stance counts: one still waiting is dropped.
    _stanceHandle.Stop();
    // Set before Play, which runs it at once when no clip is Running. The transition is captured
    // by value, so a later change of the stance slots does not alter what was asked for.
    _stanceHandle.Completed = [this, transition] {
        Platform::Anim::AnimationPlayer* player = Player();
        AnimationState* state = player != nullptr ? player->Play(transition) : nullptr;
        // Without a new state the old movement state stays in use.
        if (state == nullptr) return;
        _state = state;
        _state->Parameter(_parameterForward);
    };
    // True means keep waiting. A crouch during an attack, for instance, is checked once a frame
    // while the status is Running and plays after BackToMovement has reported Success.
    _stanceHandle.Play([this] {
        return _agent != nullptr && _agent->isEnabled() && _agent->hasAnimationState() &&
               _agent->animationState().Status == EStateStatus::Running;
    });
}

void CharacterAnimationPlayerBehaviour::OnCrouchChanged(GameEntity& entity) {
    _isCrouch = entity.isCrouch();
    PlayStance(_isCrouch ? _crouchStance : _currentStance);
}

void CharacterAnimationPlayerBehaviour::OnCharacterStanceChanged(GameEntity& entity) {
    _nextStance = entity.characterStance().Value;
    _nextStanceType = entity.characterStance().Type;
    // The request is only stored, and Update applies it when the step allows. A second request
    // before then replaces the first.
    _needChange = true;
}

bool CharacterAnimationPlayerBehaviour::CanChangeStance() const {
    // Other creatures and a standing player change at once. A moving player waits for the start of
    // a new movement cycle, so that the mixers do not swap in the middle of a step.
    if (_agent == nullptr || !_agent->isPlayer() || _nextRound || !_isMove) return true;
    // A crouch change on its way switches the mixer anyway, so there is no step to wait for.
    return _isCrouch != _agent->isCrouch();
}

void CharacterAnimationPlayerBehaviour::Update() {
    // Runs first and so judges by the movement and cycle values of the previous frame.
    ApplyStanceRequest();
    if (_agent == nullptr || !_agent->isEnabled() || !_agent->isPlayer()) return;
    const Platform::Anim::AnimationPlayer* player = Player();
    if (player == nullptr) return;
    _isMove = player->RootMotionStep().SqrMagnitude() > 0.0f;
    // The cycle values may stay old here, because CanChangeStance does not look at them while the
    // player stands.
    if (!_isMove) return;
    const AnimationState* current = player->CurrentState();
    if (current == nullptr) return;
    const float normalized = current->NormalizedTime();
    // Keeps the part within the current cycle: 2.1 gives 0.1. If the last frame stood at 0.95,
    // progress has gone backwards, so a new round has begun.
    const float progress = normalized - std::floor(normalized);
    _nextRound = _progress > progress;
    _progress = progress;
}

void CharacterAnimationPlayerBehaviour::ApplyStanceRequest() {
    if (_agent == nullptr || !_needChange || !CanChangeStance()) return;
    if (_nextStanceType == ECharacterStanceType::Crouch) {
        // The last argument plays the stance only if the body is in it now; otherwise the new
        // mixer just waits in its slot for the next crouch or rise.
        ReplaceStance(_crouchStance, _crouchMixer, _nextStance, _isCrouch);
    } else {
        ReplaceStance(_currentStance, _walkMixer, _nextStance, !_isCrouch);
    }
    // Cleared even if the slot already held the requested mixer, so the request is not tried again
    // each frame.
    _needChange = false;
}

void CharacterAnimationPlayerBehaviour::ReplaceStance(LinearMixerTransitionRef& slot,
                                                      const LinearMixerTransitionRef& fallback,
                                                      LinearMixerTransitionRef next, bool play) {
    if (next == slot) return;
    // An empty request means back to the default: the walk or crouch mixer of the current set
    // takes the slot.
    if (AnimationPlayerExtensions::IsNullOrEmpty(next)) next = fallback;
    slot = std::move(next);
    if (play) PlayStance(slot);
}

// Requested clips ------------------------------------------------------------------------------

void CharacterAnimationPlayerBehaviour::OnAnimationClipChanged(GameEntity& entity) {
    const auto& request = entity.animationClip();
    // Death and revive pass without a check of the dead flag because their methods make it
    // themselves. Both are virtual, so a creature without such clips can answer them in its own
    // way.
    if (request.Name == "Death") {
        PlayDeath(request.Clip);
    } else if (request.Name == "Revive") {
        PlayRevive(request.Clip);
    } else if (request.Name == "Stop") {
        if (_stop) _stop();
    } else if (!_isDead) {
        // Ordinary clips are dropped while dead, since their end action would lift the body back
        // into movement.
        Play(request.Clip, ClipFade, _backToMovement);
    }
}

void CharacterAnimationPlayerBehaviour::OnAnimationClipLoopChanged(GameEntity& entity) {
    if (_isDead) return;
    const auto& request = entity.animationClipLoop();
    // Must be stored before Play: with a missing enter clip Play runs _toLoop at once, and that
    // reads _loopClip.
    _loopClip = request.Loop;
    // The same clip for both parts means there is no separate entry, so the loop starts directly.
    if (request.Enter == request.Loop) {
        if (_toLoop) (*_toLoop)();
        return;
    }
    Play(request.Enter, LongFade, _toLoop);
}

void CharacterAnimationPlayerBehaviour::OnAnimationClipWithDurationChanged(GameEntity& entity) {
    if (_isDead) return;
    const auto& request = entity.animationClipWithDuration();
    // The fade is never longer than the requested duration, so a very short clip does not end
    // while still fading in.
    AnimationState* state = Play(request.Clip, std::min(ClipFade, request.Duration), _backToMovement);
    // A duration that is not positive would stretch the clip without end.
    if (state != nullptr && request.Duration > 0.0f) state->Duration(request.Duration);
}

void CharacterAnimationPlayerBehaviour::OnAttackMomentumChanged(GameEntity& entity) {
    SetAttackMomentum(entity.attackMomentum().Angle, entity.attackMomentum().Power);
}

void CharacterAnimationPlayerBehaviour::SetAttackMomentum(float angle, float power) {
    if (_isDead || _getPunch == nullptr) return;
    // Each hit restarts the one reaction state without a fade, so a quick second hit cuts off the
    // first.
    _getPunch->Layer().Play(*_getPunch, 0.0f);
    _getPunch->Time(0.0f);
    _getPunch->Weight(1.0f);
    // The strength of the hit scales the layer, while the state itself stays at full weight.
    _getPunch->Layer().Weight(power);
    // Brings the angle into 0 up to 360. fmod keeps the sign of its input, so 100 full turns are
    // added first: -90 becomes 35910 and then 270, and 450 becomes 36450 and then 90.
    _getPunch->Parameter(std::fmod(angle + 36000.0f, 360.0f));
    SetKeptOnEnd(_getPunch, _hitComplete);
}

AnimationState* CharacterAnimationPlayerBehaviour::PlayDeath(const AnimationClipRef& clip) {
    // A death mixer takes precedence over the requested clip. This path returns null and sets no
    // end action, so DeathEnded does not run for it.
    if (!AnimationPlayerExtensions::IsNullOrEmpty(_deathMixer)) {
        if (_toDeath) _toDeath();
        _isDead = true;
        return nullptr;
    }
    if (_isDead) return nullptr;
    // Set before the clip starts and kept even if there is no clip to play; Play has then already
    // reported Success.
    _isDead = true;
    AnimationState* state = Play(clip, ClipFade, nullptr);
    if (state == nullptr) return nullptr;
    // DeathEnded leaves the speed at 0, so a state that is used for a second death would otherwise
    // stand still.
    state->Speed(1.0f);
    _deathState = state;
    state->OnEnd(Bound<&CharacterAnimationPlayerBehaviour::DeathEnded>());
    return state;
}

AnimationState* CharacterAnimationPlayerBehaviour::PlayRevive(const AnimationClipRef& clip) {
    if (!_isDead) return nullptr;
    // With a death mixer there is no revive clip to wait for: the body fades straight back to
    // movement.
    if (!AnimationPlayerExtensions::IsNullOrEmpty(_deathMixer)) {
        _isDead = false;
        if (_backToMovement) (*_backToMovement)();
        return nullptr;
    }
    // A paused player would not carry the clip to its end, where ReviveEnded brings back the
    // movement.
    if (Platform::Anim::AnimationPlayer* player = Player()) player->Unpause();
    AnimationState* state = Play(clip, ClipFade, nullptr);
    _isDead = false;
    if (state == nullptr) return nullptr;
    state->OnEnd(Bound<&CharacterAnimationPlayerBehaviour::ReviveEnded>());
    return state;
}

// Gender sets ----------------------------------------------------------------------------------

void AnimationsByGenderSetBehaviour::Link(GameEntity& entity) {
    _agent = &entity;
    // From now on a skin change of this entity selects the set of mixers.
    GameContextExtensions::SubscribeOnSkinChanged(entity, BehaviourListener<IOnSkinChangedListener>(*this));
}

void AnimationsByGenderSetBehaviour::Unlink() {
    if (_agent != nullptr && _agent->isEnabled()) GameContextExtensions::RemoveOnSkinChanged(*_agent, this);
    _agent.Reset();
}

void AnimationsByGenderSetBehaviour::OnSkinChanged(GameEntity& entity) {
    CharacterAnimationPlayerBehaviour* player = _characterAnimationPlayer.Get();
    // Without a skin there is no gender to choose by, so the current mixers stay.
    if (player == nullptr || !entity.hasSkin()) return;
    const Shared::EGender gender = entity.skin().IsFemale ? Shared::EGender::Female : Shared::EGender::Male;
    // If a gender is listed twice, the first entry wins.
    const auto found = std::find_if(_transitionsByGenders.begin(), _transitionsByGenders.end(),
                                    [gender](const TransitionsByGender& entry) { return entry.Gender == gender; });
    if (found == _transitionsByGenders.end()) {
        // The list is meant to hold every gender: the body keeps the mixers it has.
        if (!_missingLogged) {
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning, "[AnimationsByGenderSetBehaviour] \"" +
                                                                                  Owner().Name() +
                                                                                  "\" has no mixers for this gender");
        }
        // Logged once per behaviour, however often the skin changes.
        _missingLogged = true;
        return;
    }
    // Also resets both stances to the set's mixers and, unless the body is dead, plays the spawn
    // clip again.
    player->SetTransitions(*found);
}

} // namespace Ecs::Games::Behaviours
