#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <cstdint>
#include <functional>

namespace Platform::Tween {

class TweenManager;
namespace Detail {
class ANode;
class SequenceNode;
} // namespace Detail

// A handle to a tween or sequence of a manager. Once the tween has ended or was killed the handle
// reads as inactive and every call on it does nothing. Handles must not outlive their manager.
// Settings apply before the tween starts (its first frame); they fail on a tween inside a sequence
// except where noted, since the sequence drives it.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;
    bool IsNested() const;
    explicit operator bool() const { return IsActive(); }
    // The manager that made it, for adding tweens of the same manager to a sequence; none for an
    // empty handle.
    TweenManager* Manager() const { return _manager; }

    TweenHandle& SetDelay(float seconds);
    // Unset keeps the manager's default ease.
    TweenHandle& SetEase(EEase ease);
    TweenHandle& SetEase(EEase ease, const EaseParameters& parameters);
    // The eased fraction is the curve's value at the elapsed fraction; the curve is copied.
    TweenHandle& SetEase(const AnimationCurve& curve);
    // The end value becomes an offset from the value the target has when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
    // loops -1: for ever (not inside a sequence).
    TweenHandle& SetLoops(int loops, ELoopType type = ELoopType::Restart);
    // Unscaled time runs on while the game is paused.
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& SetId(TweenKey id);
    TweenHandle& SetTarget(TweenKey target);
    // The tween stops, without callbacks, once the scene object or behaviour is destroyed.
    template <typename T>
    TweenHandle& SetLink(const Engine::Ref<T>& ref) {
        return SetLink(TweenFunction<bool()>([ref] { return ref.IsAlive(); }));
    }
    TweenHandle& SetLink(const TweenLifetime& lifetime);
    TweenHandle& SetLink(TweenFunction<bool()> alive);
    // Callbacks may be set on tweens inside sequences too.
    TweenHandle& OnComplete(TweenFunction<void()> callback);
    TweenHandle& OnUpdate(TweenFunction<void()> callback);

    // A start value, written to the target at once; the tween then runs from it. Fails when the
    // tween is of another type.
    TweenHandle& From(float value);
    TweenHandle& From(const Vector2& value);
    TweenHandle& From(const Vector3& value);
    TweenHandle& From(const Color& value);
    TweenHandle& FromRotation(const Quaternion& rotation);
    TweenHandle& FromEuler(const Vector3& degrees);

    void Pause();
    // Resumes in the current direction.
    void Play();
    void PlayForward();
    void PlayBackwards();
    // Shows the tween at seconds since its start (delay and loops included) without callbacks,
    // and pauses it unless andPlay.
    void Goto(float seconds, bool andPlay = false);
    // Jumps to the end with its callbacks and ends the tween; an endless one ends its current loop.
    void Complete();
    // Stops it; with complete, the end is shown and called back first. A killed tween never calls back.
    void Kill(bool complete = false);

    // One loop, or all of them (infinite for endless loops); the start delay is not included.
    float Duration(bool includeLoops = true) const;
    // Seconds since the start, delay included.
    float Elapsed() const;

protected:
    friend class TweenManager;
    friend class SequenceHandle;
    TweenHandle(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
        : _manager(manager), _slot(slot), _generation(generation) {}

    Detail::ANode* Node() const;
    // The node, for a setting: fails when it is inside a sequence or has started.
    Detail::ANode* Editable(const char* what) const;

    TweenManager* _manager = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// A timeline of tweens, waits and callbacks. Tweens added to it must be new tweens of the same
// manager that are in no other sequence; it cannot change once it has started, except callbacks.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // After everything added so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // Together with the tween, interval or nested sequence added just before.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Moves everything added so far later by seconds.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(TweenFunction<void()> callback);
    SequenceHandle& PrependCallback(TweenFunction<void()> callback);
    SequenceHandle& InsertCallback(float atSeconds, TweenFunction<void()> callback);

private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;

    Detail::SequenceNode* Sequence(bool forTweens) const;
    Detail::ANode& Child(const TweenHandle& tween) const;
};

} // namespace Platform::Tween
