/*
 * Plays several tracks on one shared timeline. PlayAt stamps the start and binds each track to
 * this behaviour; Refresh, run by the loop while the behaviour is enabled, turns elapsed real time
 * into progress through Curve and hands it to the tracks in order. A track maps its own window of
 * that progress to 0..1, evaluates its own curve and writes the result to its object. Vector
 * targets look up their two ends by name in the behaviour, so those values must be set before the
 * track runs.
 */
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Rotation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace Ecs::WorldCanvas {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters: tolower is undefined for a negative char other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A curve may overshoot: from 10 to 20 with t at 1.2 gives 22.
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// The engine's unclamped rotation blend: along the shorter way, normalised.
Platform::Quaternion LerpUnclamped(const Platform::Quaternion& a, Platform::Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would go the long way round, so one end is negated.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    Platform::Quaternion q{LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t),
                           LerpUnclamped(a.w, b.w, t)};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Blending shortens the quaternion, hence the division by its length. A length of zero or
    // not-a-number cannot be divided by and gives no rotation instead.
    if (!(length > 0.0f)) return Platform::Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

} // namespace

// Names a target for the error and log texts of the two Refresh methods; a value outside the
// enumeration gives "?".
const char* ToString(ETweenGetter target) {
    switch (target) {
    case ETweenGetter::PositionX:
        return "PositionX";
    case ETweenGetter::PositionY:
        return "PositionY";
    case ETweenGetter::PositionZ:
        return "PositionZ";
    case ETweenGetter::ScaleX:
        return "ScaleX";
    case ETweenGetter::ScaleY:
        return "ScaleY";
    case ETweenGetter::ScaleZ:
        return "ScaleZ";
    case ETweenGetter::RotationX:
        return "RotationX";
    case ETweenGetter::RotationY:
        return "RotationY";
    case ETweenGetter::RotationZ:
        return "RotationZ";
    case ETweenGetter::ColorR:
        return "ColorR";
    case ETweenGetter::ColorG:
        return "ColorG";
    case ETweenGetter::ColorB:
        return "ColorB";
    case ETweenGetter::ColorA:
        return "ColorA";
    case ETweenGetter::CanvasGroupAlpha:
        return "CanvasGroupAlpha";
    case ETweenGetter::Position:
        return "Position";
    case ETweenGetter::Scale:
        return "Scale";
    case ETweenGetter::Rotation:
        return "Rotation";
    case ETweenGetter::Color:
        return "Color";
    }
    return "?";
}

// ---- a track

void TweenBehaviourCurve::Initialize(const TweenBehaviour* parent) {
    _parent = parent;
    _transform = _gameObject;
    // Looked up again at each PlayAt, so components added since the last play are found.
    if (auto* object = _gameObject.Get()) {
        _rectTransform = object->GetBehaviourRef<Platform::Ui::RectTransform>();
        _canvasGroup = object->GetBehaviourRef<Platform::Ui::CanvasGroup>();
        _graphic = object->GetBehaviourRef<Platform::Ui::AGraphic>();
    }
    _initialized = true;
}

void TweenBehaviourCurve::Dispose() {
    // The behaviour's destructor calls this, so the track keeps no pointer to it. _initialized
    // stays set, so a later Refresh would not look the components up again.
    _parent = nullptr;
    _canvasGroup = {};
    _graphic = {};
}

void TweenBehaviourCurve::Refresh(float progress) {
    // Outside its window a track writes nothing, and its target stays as last written.
    if (!_enabled || progress < _startAt || progress > _endAt) return;
    // A track refreshed without a behaviour binds itself with no parent: targets driven by the
    // curve alone work, while those that need named values throw.
    if (!_initialized) Initialize(nullptr);
    // A window of no width is at its end as soon as it is reached, rather than at 0 / 0.
    const double width = _endAt - _startAt;
    // With a window of 0.2 to 0.6, progress 0.4 gives 0.5 here.
    const auto local = static_cast<float>(width > 0.0 ? (progress - _startAt) / width : 1.0);

    // The vector targets read the named values of the behaviour that plays the track.
    const auto value = [this](const std::string& name) -> const TweenValue& {
        if (_parent == nullptr) throw Platform::Exception("[]Can't find tween with name '" + name + "'!");
        return _parent->GetValue(name);
    };
    Platform::Engine::SceneObject* object = _transform.Get();
    switch (_target) {
    case ETweenGetter::PositionX:
    case ETweenGetter::PositionY:
    case ETweenGetter::PositionZ:
    case ETweenGetter::Position: {
        if (object == nullptr) return;
        Platform::Vector2 at;
        if (auto* rect = _rectTransform.Get()) {
            at = rect->AnchoredPosition();
        } else {
            const Platform::Vector3 world = Platform::Engine::PoseOf(*object).position;
            at = {world.x, world.y};
        }
        if (_target == ETweenGetter::PositionX) {
            at.x = _curve.Evaluate(local);
        } else if (_target == ETweenGetter::PositionY) {
            at.y = _curve.Evaluate(local);
        } else if (_target == ETweenGetter::Position) {
            const TweenValue& from = value(_valueStart);
            const TweenValue& to = value(_valueDestination);
            const float f = _curve.Evaluate(local);
            at = {LerpUnclamped(from.Vector.x, to.Vector.x, f), LerpUnclamped(from.Vector.y, to.Vector.y, f)};
        }
        Platform::Engine::SetWorldPosition(*object, {at.x, at.y, 0.0f});
        return;
    }
    case ETweenGetter::ScaleX:
    case ETweenGetter::ScaleY:
    case ETweenGetter::ScaleZ:
    case ETweenGetter::Scale: {
        if (object == nullptr) return;
        // Starts from the present scale so that a single-axis target leaves the other two axes
        // alone.
        Platform::Vector3 scale = object->LocalScale();
        if (_target == ETweenGetter::ScaleX) {
            scale.x = _curve.Evaluate(local);
        } else if (_target == ETweenGetter::ScaleY) {
            scale.y = _curve.Evaluate(local);
        } else if (_target == ETweenGetter::ScaleZ) {
            scale.z = _curve.Evaluate(local);
        } else {
            // Read at each refresh, so a SetValue during a play takes effect from the next frame.
            const TweenValue& from = value(_valueStart);
            const TweenValue& to = value(_valueDestination);
            const float f = _curve.Evaluate(local);
            scale = {LerpUnclamped(from.Vector.x, to.Vector.x, f), LerpUnclamped(from.Vector.y, to.Vector.y, f),
                     LerpUnclamped(from.Vector.z, to.Vector.z, f)};
        }
        object->LocalScale(scale);
        return;
    }
    case ETweenGetter::ColorA: {
        if (auto* graphic = _graphic.Get()) {
            // Red, green and blue are written back as read, so only the alpha is animated.
            Platform::Color color = graphic->GetColor();
            color.a = _curve.Evaluate(local);
            graphic->SetColor(color);
        }
        return;
    }
    case ETweenGetter::CanvasGroupAlpha:
        if (auto* group = _canvasGroup.Get()) group->Alpha(_curve.Evaluate(local));
        return;
    case ETweenGetter::Rotation: {
        if (object == nullptr) return;
        const TweenValue& from = value(_valueStart);
        const TweenValue& to = value(_valueDestination);
        const float f = _curve.Evaluate(local);
        // The ends are blended as rotations, not as angles, so going from none to a three-quarter
        // turn about one axis takes the quarter turn the other way.
        Platform::Engine::SetWorldRotation(
            *object, LerpUnclamped(Platform::Tween::FromEuler(from.Vector), Platform::Tween::FromEuler(to.Vector), f));
        return;
    }
    // These targets have no drawing code and reach the throw below; TweenBehaviour::Refresh
    // catches it and disables the track.
    case ETweenGetter::RotationX:
    case ETweenGetter::RotationY:
    case ETweenGetter::RotationZ:
    case ETweenGetter::ColorR:
    case ETweenGetter::ColorG:
    case ETweenGetter::ColorB:
    case ETweenGetter::Color:
        break;
    }
    throw Platform::ArgumentOutOfRangeException("_target",
                                                std::string("Tween target ") + ToString(_target) + " is not supported");
}

// ---- the behaviour

TweenBehaviour::TweenBehaviour(const Platform::Engine::ITime& time, Platform::Engine::FrameLoop* loop)
    : _time(time), _loop(loop) {}

TweenBehaviour::~TweenBehaviour() {
    // The loop's callback captures this, so it has to go before the object does.
    Unsubscribe();
    for (TweenBehaviourCurve& track : _curves) track.Dispose();
}

void TweenBehaviour::OnEnable() {
    // An _update of 0 means not subscribed, which keeps a second enable from subscribing twice.
    // Without a loop nothing calls Refresh by itself.
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Refresh(); });
}

void TweenBehaviour::OnDisable() { Unsubscribe(); }

void TweenBehaviour::Unsubscribe() {
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
    // Cleared so that the destructor may follow OnDisable without unsubscribing twice.
    _update = 0;
}

// Not-a-number fails the comparison and becomes MinDuration too, so Refresh can divide by the
// duration.
void TweenBehaviour::Duration(float seconds) { _duration = seconds >= MinDuration ? seconds : MinDuration; }

void TweenBehaviour::Play(float delay) { PlayAt(_time.RealtimeSinceStartup(), delay); }

void TweenBehaviour::PlayAt(double now, float delay) {
    // Playing at 10 s with a delay of 0.5 puts the start at 10.5: until then Refresh holds the
    // curve's first value, and from there elapsed time counts up from 0. A play already running is
    // started over.
    _timestamp = now + delay;
    _timestampDelay = now;
    _delay = delay;
    _isComplete = false;
    // A positive _animationDuration replaces whatever Curve held; otherwise the curve set by the
    // owner stays.
    if (_animationDuration > 0.0f) RebuildCurve();
    for (TweenBehaviourCurve& track : _curves) track.Initialize(this);
}

void TweenBehaviour::RebuildCurve() {
    const float d = _duration;
    const float a = _animationDuration;
    // Without time left for a pause, progress is one straight line. This also keeps half below 0.5
    // further down, so the middle keys stay in order.
    if (a >= d) {
        _keyBuffer[0] = {0.0f, 0.0f, 0.0f, 1.0f};
        _keyBuffer[1] = {1.0f, 1.0f, 1.0f, 0.0f};
        Curve.SetKeys(_keyBuffer.data(), 2);
        return;
    }
    // Builds a rise, a pause and a second rise. With d at 2 and a at 0.5, k is 4 and half is
    // 0.125: progress reaches 0.5 after 0.25 s, holds until 1.75 s and reaches 1 at 2 s. The slope
    // k is 0.5 over half, which makes both rises straight.
    const float k = d / a;
    const float half = a / (2.0f * d);
    _keyBuffer[0] = {0.0f, 0.0f, 0.0f, k};
    _keyBuffer[1] = {half, 0.5f, k, 0.0f};
    _keyBuffer[2] = {1.0f - half, 0.5f, 0.0f, k};
    _keyBuffer[3] = {1.0f, 1.0f, k, 0.0f};
    Curve.SetKeys(_keyBuffer.data(), _keyBuffer.size());
}

void TweenBehaviour::Stop(bool callback) {
    _isComplete = true;
    // Without this the next Refresh would find a completed play with loops left and start it
    // again. The tracks' targets stay where they are.
    Loops = 0;
    if (callback && _onComplete) _onComplete();
}

// There is one callback slot: a new callback replaces the old one, and unsubscribing empties it
// whatever argument is passed.
void TweenBehaviour::Subscribe(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }

void TweenBehaviour::Unsubscribe(const std::function<void()>&) { _onComplete = nullptr; }

const TweenValue& TweenBehaviour::GetValue(std::string_view name) const {
    for (const TweenValue& value : _values) {
        // The reference points into the stored values, so do not hold it across SetValue, which
        // may overwrite or add an entry.
        if (SameIgnoringCase(value.Name, name)) return value;
    }
    throw Platform::Exception("[" + Owner().Name() + "]Can't find tween with name '" + std::string(name) + "'!");
}

void TweenBehaviour::SetValue(const TweenValue& value) {
    for (TweenValue& held : _values) {
        if (SameIgnoringCase(held.Name, value.Name)) {
            // Replaces the whole entry, so names differing only in case never become two values.
            held = value;
            return;
        }
    }
    _values.push_back(value);
}

void TweenBehaviour::Refresh() { Refresh(_time.RealtimeSinceStartup()); }

void TweenBehaviour::Refresh(double time) {
    // Loops are counted when a refresh finds the play complete: a count of 2 gives three plays,
    // with the callback at the end of each. Replays pass no delay, so only the first play waits.
    if (_isComplete) {
        if (Loops == -1) {
            PlayAt(time, 0.0f);
        } else if (Loops > 0) {
            --Loops;
            PlayAt(time, 0.0f);
        } else {
            return;
        }
    }
    float progress;
    if (time - _timestampDelay < _delay) {
        progress = Curve.Evaluate(0.0f);
    } else {
        const auto elapsed = static_cast<float>(time - _timestamp);
        // Set before the tracks are drawn, yet the callback waits until after them, so it sees the
        // final frame's values.
        if (elapsed >= _duration) _isComplete = true;
        progress = Curve.Evaluate(elapsed / _duration);
    }
    _current = progress;
    for (std::size_t i = 0; i < _curves.size(); ++i) {
        TweenBehaviourCurve& track = _curves[i];
        try {
            track.Refresh(progress);
        } catch (const std::exception& error) {
            // Thrown once: a track that fails would fail every frame, so it stops here and the
            // others run on from the next frame.
            track._enabled = false;
            Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                                "[" + Owner().Name() + "] tween track " + std::to_string(i) + " (" +
                                                    ToString(track._target) + ") is disabled: " + error.what());
            // Leaves the loop at once: the tracks after this one and the callback are skipped for
            // this refresh.
            throw;
        }
    }
    // Runs last so that a callback may call Play: that clears _isComplete, and the new play is
    // drawn from the next refresh.
    if (_isComplete && _onComplete) _onComplete();
}

} // namespace Ecs::WorldCanvas
