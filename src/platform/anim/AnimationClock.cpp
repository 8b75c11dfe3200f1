/*
 * Keeps lists of plain pointers to registered players, animators and sequence players, and walks
 * them in that order on each animation pass. Removal during a walk only empties the slot; the
 * lists are compacted when the outermost step ends, so indices hold while callbacks run. The
 * subscription captures this object, so the destructor ends it before detaching what is still
 * registered.
 */
#include "platform/anim/AnimationClock.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SequencePlayer.h"

#include <algorithm>

namespace Platform::Anim {

AnimationClock::AnimationClock(Engine::FrameLoop& loop) : _loop(loop) {
    _pass = _loop.OnAnimate().Subscribe([this] { Step(_loop.Time().DeltaTime(), _loop.Time().UnscaledDeltaTime()); });
}

AnimationClock::~AnimationClock() {
    _loop.OnAnimate().Unsubscribe(_pass);
    for (AnimationPlayer* player : _players) {
        if (player) player->Detach();
    }
    for (Animator* animator : _animators) {
        if (animator) animator->Detach();
    }
    for (SequencePlayer* sequence : _sequences) {
        if (sequence) sequence->Detach();
    }
}

template <typename T>
void AnimationClock::RemoveFrom(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    // Erasing during a step would shift later items down one slot, and the running loop would pass
    // over one of them.
    if (_stepping > 0) {
        *it = nullptr; // the step skips it; the slot goes after the step
        _dirty = true;
    } else {
        list.erase(it);
    }
}

void AnimationClock::Remove(AnimationPlayer& player) { RemoveFrom(_players, player); }
void AnimationClock::Remove(Animator& animator) { RemoveFrom(_animators, animator); }
void AnimationClock::Remove(SequencePlayer& sequence) { RemoveFrom(_sequences, sequence); }

void AnimationClock::Step(float deltaTime, float unscaledDeltaTime) {
    ++_stepping;
    // A scope guard, so the count also drops when an exception leaves the step. In a nested Step
    // the inner guard brings the count from 2 to 1 and leaves the empty slots for the outer one.
    struct Scope {
        AnimationClock& clock;
        ~Scope() {
            if (--clock._stepping == 0 && clock._dirty) {
                std::erase(clock._players, nullptr);
                std::erase(clock._animators, nullptr);
                std::erase(clock._sequences, nullptr);
                clock._dirty = false;
            }
        }
    } scope{*this};
    // By index and re-read: a callback may create or destroy players; new ones start next frame.
    const std::size_t players = _players.size();
    for (std::size_t i = 0; i < players; ++i) {
        if (AnimationPlayer* player = _players[i]) {
            const float delta = player->UsesUnscaledTime() ? unscaledDeltaTime : deltaTime;
            _loop.RunGuarded("an animation player", "Update", [&] { player->Evaluate(delta); });
        }
    }
    // Counted only after the players have run, so an animator added by a player's callback still
    // gets its IK pass in this step.
    const std::size_t animators = _animators.size();
    for (std::size_t i = 0; i < animators; ++i) {
        if (Animator* animator = _animators[i]) {
            _loop.RunGuarded("an animator", "IK pass", [&] { animator->RunIkPass(); });
        }
    }
    const std::size_t sequences = _sequences.size();
    for (std::size_t i = 0; i < sequences; ++i) {
        if (SequencePlayer* sequence = _sequences[i]) {
            _loop.RunGuarded("a sequence player", "Update", [&] { sequence->Evaluate(deltaTime); });
        }
    }
}

} // namespace Platform::Anim
