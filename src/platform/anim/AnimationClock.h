#pragma once

#include "platform/engine/FrameLoop.h"

#include <cstdint>
#include <vector>

namespace Platform::Anim {

class AnimationPlayer;
class Animator;
class SequencePlayer;

// Updates every animation player, then runs the animators' IK passes, then steps the sequence
// players, once a frame in the frame loop's animation pass (after the tick, before the late tick).
// Players use the scaled frame delta unless they ask for the unscaled one. The clock and what it
// updates may go in either order: whichever goes first detaches the other.
class AnimationClock {
public:
    explicit AnimationClock(Engine::FrameLoop& loop);
    ~AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    // One pass by the given deltas; the frame loop's pass calls it with the frame's.
    void Step(float deltaTime, float unscaledDeltaTime);

    std::size_t PlayerCount() const { return Live(_players); }
    std::size_t AnimatorCount() const { return Live(_animators); }
    std::size_t SequencePlayerCount() const { return Live(_sequences); }

private:
    friend class AnimationPlayer;
    friend class Animator;
    friend class SequencePlayer;

    template <typename T>
    static std::size_t Live(const std::vector<T*>& list) {
        std::size_t count = 0;
        for (const T* item : list) count += item != nullptr ? 1 : 0;
        return count;
    }
    template <typename T>
    void RemoveFrom(std::vector<T*>& list, T& item);

    void Add(AnimationPlayer& player) { _players.push_back(&player); }
    void Add(Animator& animator) { _animators.push_back(&animator); }
    void Add(SequencePlayer& sequence) { _sequences.push_back(&sequence); }
    void Remove(AnimationPlayer& player);
    void Remove(Animator& animator);
    void Remove(SequencePlayer& sequence);

    Engine::FrameLoop& _loop;
    Event<>::Token _pass = 0;
    std::vector<AnimationPlayer*> _players; // not owned; null while a step runs over a removed one
    std::vector<Animator*> _animators;
    std::vector<SequencePlayer*> _sequences;
    int _stepping = 0;
    bool _dirty = false;
};

} // namespace Platform::Anim
