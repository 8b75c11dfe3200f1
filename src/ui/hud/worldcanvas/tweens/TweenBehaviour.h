#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine

namespace Platform::Ui {
class AGraphic;
class CanvasGroup;
class RectTransform;
} // namespace Platform::Ui

namespace Ecs::WorldCanvas {

// The property a track of a TweenBehaviour animates.
enum class ETweenGetter : std::int32_t {
    PositionX = 0,
    PositionY = 1,
    PositionZ = 2,
    ScaleX = 3,
    ScaleY = 4,
    ScaleZ = 5,
    RotationX = 6,
    RotationY = 7,
    RotationZ = 8,
    ColorR = 9,
    ColorG = 10,
    ColorB = 11,
    ColorA = 12,
    CanvasGroupAlpha = 13,
    Position = 14,
    Scale = 15,
    Rotation = 16,
    Color = 17,
};

const char* ToString(ETweenGetter target);

// A named vector (and number) that tracks read as their start and destination.
struct TweenValue {
    std::string Name;
    Platform::Vector3 Vector;
    float Value = 0.0f;
};

class TweenBehaviour;

// One track of a TweenBehaviour: a property of one object driven by _curve while the behaviour's
// progress lies in [_startAt, _endAt]. Authored in the element's template.
class TweenBehaviourCurve {
public:
    bool _enabled = true;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    double _startAt = 0.0;
    double _endAt = 1.0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _gameObject;
    ETweenGetter _target = ETweenGetter::PositionX;
    std::string _valueStart;
    std::string _valueDestination;

    // Caches the object's parts; parent is the behaviour that plays the track (none: refreshed alone).
    void Initialize(const TweenBehaviour* parent);
    // Applies the track at the behaviour's progress. An unsupported target throws an
    // argument-out-of-range error; a vector target whose named value is missing throws the
    // behaviour's "Can't find tween" error.
    void Refresh(float progress);
    void Dispose();

    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rectTransform;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _canvasGroup;
    Platform::Engine::Ref<Platform::Ui::AGraphic> _graphic;
    const TweenBehaviour* _parent = nullptr;
};

// A timed sequence of tracks over several objects of a template (position, scale, rotation,
// alpha), played on real time so that it runs on while the game is paused. Damage numbers, speech
// lines and loot icons play one when they show.
class TweenBehaviour : public Platform::Engine::ABehaviour {
public:
    static constexpr float MinDuration = 0.02f;

    // Without a frame loop the owner refreshes it (tests step it by hand).
    explicit TweenBehaviour(const Platform::Engine::ITime& time, Platform::Engine::FrameLoop* loop = nullptr);
    ~TweenBehaviour() override;
    TweenBehaviour(const TweenBehaviour&) = delete;
    TweenBehaviour& operator=(const TweenBehaviour&) = delete;

    // The authored parts.
    std::vector<TweenBehaviourCurve> _curves;
    std::vector<TweenValue> _values;
    // When positive, Play rebuilds Curve into an "in", a hold and an "out" of this many seconds in all.
    float _animationDuration = -1.0f;
    Platform::Tween::AnimationCurve Curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // -1 replays without end; a positive count replays that many more times.
    std::int32_t Loops = 0;

    float Duration() const { return _duration; }
    // Anything below MinDuration (not-a-number too) becomes MinDuration.
    void Duration(float seconds);
    float Current() const { return _current; }
    bool IsComplete() const { return _isComplete; }

    // Starts a play from the beginning after delay seconds, also while one runs.
    void Play(float delay);
    void PlayFromEditor() { Play(0.0f); }
    // Ends the play at once and cancels pending loops; with callback, the completion callback runs.
    void Stop(bool callback);

    // The single completion callback, replacing any.
    void Subscribe(std::function<void()> onComplete);
    // Clears the callback, whichever is passed.
    void Unsubscribe(const std::function<void()>& onComplete);

    // The first value of that name, ignoring case; none is an error naming the object.
    const TweenValue& GetValue(std::string_view name) const;
    // Replaces the first value of the same name (ignoring case) or appends it.
    void SetValue(const TweenValue& value);

    // One frame at the current real time, or at time (real seconds since start). A track that fails
    // throws out of this call the first time only: it is then disabled with one logged error.
    void Refresh();
    void Refresh(double time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayAt(double now, float delay);
    void RebuildCurve();
    void Unsubscribe();

    const Platform::Engine::ITime& _time;
    Platform::Engine::FrameLoop* _loop;
    std::uint64_t _update = 0;
    float _duration = MinDuration;
    double _timestamp = 0.0;
    double _timestampDelay = 0.0;
    float _delay = 0.0f;
    std::array<Platform::Tween::Keyframe, 4> _keyBuffer{};
    float _current = 0.0f;
    bool _isComplete = true;
    std::function<void()> _onComplete;
};

} // namespace Ecs::WorldCanvas
