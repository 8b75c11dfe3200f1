/*
 * Turns a position in seconds on a node's timeline into values written through setters and into
 * callbacks. RenderAt splits the position into a loop and a time within it, has the node type's
 * RenderLoop show that time, and then records where it got to. A sequence's RenderLoop calls
 * RenderAt on its children, so one call on the outermost node walks the whole tree. Start values
 * are read once, when a node first passes its delay. Getters, setters and callbacks can kill a
 * node in mid-render, so the killed flag is tested again after such calls before anything else is
 * done.
 */
#include "platform/tween/TweenNodes.h"

#include "platform/core/Exception.h"
#include "platform/tween/Rotation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Platform::Tween::Detail {

namespace {

// Value arithmetic of the tweened types.
float Sum(float a, float b) { return a + b; }
float Difference(float a, float b) { return a - b; }
float Scaled(float a, float s) { return a * s; }
Vector2 Sum(const Vector2& a, const Vector2& b) { return a + b; }
Vector2 Difference(const Vector2& a, const Vector2& b) { return a - b; }
Vector2 Scaled(const Vector2& a, float s) { return a * s; }
Vector3 Sum(const Vector3& a, const Vector3& b) { return a + b; }
Vector3 Difference(const Vector3& a, const Vector3& b) { return a - b; }
Vector3 Scaled(const Vector3& a, float s) { return a * s; }
Color Sum(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color Difference(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Scaled(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// Exactly a at 0 and b at 1.
template <typename T>
T Blend(const T& a, const T& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    // The fraction is not clamped, so an ease that overshoots goes past the end: 10 to 20 at 1.1
    // gives 10 * -0.1 + 20 * 1.1 = 21.
    return Sum(Scaled(a, 1.0f - t), Scaled(b, t));
}

} // namespace

void CheckSeconds(float seconds, const char* what) {
    // The finite test also stops NaN, which would pass the sign test because every comparison with
    // it is false. Zero is allowed.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw Exception(std::string("[Tween] ") + what + " must be a finite, non-negative number of seconds, not " +
                        std::to_string(seconds));
    }
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
double ANode::FullDuration() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

// An even number of yoyo loops ends back at the start and leaves no change, an odd number leaves
// one. Endless nodes never finish a run, so they count as 0.
int ANode::NetChanges() const {
    if (IsInfinite()) return 0;
    switch (loopType) {
    case ELoopType::Restart:
        return 1;
    case ELoopType::Yoyo:
        return loops % 2;
    case ELoopType::Incremental:
        return loops;
    }
    return 1;
}

// Takes the time after the delay. The very end belongs to the last loop, not to one past it: with
// duration 2 and 3 loops, 4 gives loop 2 at 0, but 6 gives loop 2 at 2.
ANode::Split ANode::SplitTime(double local) const {
    // A node without length is at once in its last loop; this also keeps the division below from
    // dividing by zero.
    if (duration <= 0.0f) return {IsInfinite() ? 0 : std::max(0, loops - 1), 0.0};
    const double length = duration;
    if (!IsInfinite() && local >= length * loops) return {loops - 1, length};
    // Endless loops count on; far beyond any real session the count stops growing.
    const double loop = std::min(std::floor(local / length), static_cast<double>(std::numeric_limits<int>::max() / 4));
    // The clamp takes up rounding in the subtraction, and holds the time at the loop's end once
    // the count has stopped growing.
    return {static_cast<int>(loop), std::clamp(local - loop * length, 0.0, length)};
}

// Yoyo mirrors the time before easing, so the way back retraces the same curve: 0.5 into an odd
// loop of duration 2 is 0.25, mirrored to 0.75. Zero duration counts as the end, so two yoyo loops
// of no length show the start again.
float ANode::EasedFraction(double u, int loop) const {
    double fraction = duration > 0.0f ? std::clamp(u / duration, 0.0, 1.0) : 1.0;
    if (loopType == ELoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
    const float f = static_cast<float>(fraction);
    if (curve) return curve->Evaluate(f);
    return Evaluate(ease, f, easeParameters);
}

void ANode::RenderAt(double position, bool fire, int inheritedNet) {
    if (killed) return;
    // Until the delay is over only the position is kept, so the start values are read as late as
    // possible. A started node moved back into its delay does not stop here; it shows the start of
    // loop 0.
    if (!_started && position < delay) {
        _last = position;
        return;
    }
    if (!IsAlive()) return; // the target is gone: nothing to write, nothing to tell
    const double previous = _last;
    const Split now = SplitTime(std::max(0.0, position - delay));
    const bool yoyo = loopType == ELoopType::Yoyo;
    if (!_started) {
        _started = true;
        Capture();
        if (killed) return;
        // The -1 tells RenderLoop that the loop is entered here, with no earlier time to move on
        // from.
        RenderLoop(now.loop, now.u, -1.0, fire, inheritedNet);
    } else if (now.loop == _loop) {
        RenderLoop(now.loop, now.u, _lastU, fire, inheritedNet);
    } else if (now.loop > _loop) {
        // Finish the loop we were in, start the new one (silently back to its start unless it
        // mirrors), then move on to where we are.
        RenderLoop(_loop, duration, _lastU, fire, inheritedNet);
        // This jump back is not time running backwards, so it goes without callbacks.
        if (!killed && !yoyo) RenderLoop(now.loop, 0.0, duration, false, inheritedNet);
        // A yoyo loop goes on from the turning point, so it passes 0 and a callback at the turn
        // does not run twice. Other loops pass -1, so a callback at their very start runs again.
        if (!killed) RenderLoop(now.loop, now.u, yoyo ? 0.0 : -1.0, fire, inheritedNet);
    } else {
        RenderLoop(_loop, 0.0, _lastU, fire, inheritedNet);
        if (!killed && !yoyo) RenderLoop(now.loop, duration, 0.0, false, inheritedNet);
        if (!killed) RenderLoop(now.loop, now.u, duration, fire, inheritedNet);
    }
    if (killed) return;
    // Recorded before the callbacks below, so that they see the new position and loop.
    _loop = now.loop;
    _lastU = now.u;
    _last = position;
    _lastNet = inheritedNet;
    if (fire && onUpdate) onUpdate();
    if (killed) return;
    const double full = FullDuration();
    // Fires only on the step that crosses the end: with a full duration of 7, going from 6.9 to 7
    // fires, and staying at 7 does not. As the last position starts at -1, a node of no length
    // still completes on its first render.
    if (fire && !IsInfinite() && position >= full && previous < full && onComplete) onComplete();
}

template <typename T>
void ValueNode<T>::From(const T& value) {
    _hasFrom = true;
    _start = value;
    if (_setter) _setter(value);
}

template <typename T>
void ValueNode<T>::Capture() {
    // A start fixed by From wins over the getter. The end is worked out from it: start 5 with a
    // relative 3 ends at 8.
    if (!_hasFrom) _start = _getter ? _getter() : T{};
    _end = relative ? Sum(_start, _endValue) : _endValue;
}

template <typename T>
void ValueNode<T>::RenderLoop(int loop, double u, double, bool, int inheritedNet) {
    if (!_setter) return;
    // Counts the whole changes to add to both ends. A tween of 3 incremental loops from 0 to 10,
    // in its loop 1 with 2 inherited, has 2 * 3 + 1 = 7 and so runs from 70 to 80.
    const int net = inheritedNet * NetChanges() + (loopType == ELoopType::Incremental ? loop : 0);
    const float eased = EasedFraction(u, loop);
    if (net == 0) {
        _setter(Blend(_start, _end, eased));
        return;
    }
    const T offset = Scaled(Difference(_end, _start), static_cast<float>(net));
    _setter(Blend(Sum(_start, offset), Sum(_end, offset), eased));
}

// The template bodies live here and the header declares these instances extern, so another value
// type needs its line here as well as its own Sum, Difference and Scaled.
template class ValueNode<float>;
template class ValueNode<Vector2>;
template class ValueNode<Vector3>;
template class ValueNode<Color>;

RotationNode::RotationNode(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                           const Quaternion& endRotation)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endRotation(endRotation) {}

RotationNode::RotationNode(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                           const Vector3& endEuler, ERotateMode mode)
    : _getter(std::move(getter)), _setter(std::move(setter)), _mode(mode), _byEuler(true), _endEuler(endEuler) {}

void RotationNode::From(const Quaternion& rotation) {
    _hasFrom = true;
    // From and FromEuler can follow each other; the last call decides which stored start counts.
    _fromIsEuler = false;
    _fromRotation = rotation;
    if (_setter) _setter(rotation);
}

void RotationNode::FromEuler(const Vector3& degrees) {
    _hasFrom = true;
    _fromIsEuler = true;
    // The angles are kept as given because a quaternion cannot tell 0 from 360 degrees, which
    // FastBeyond360 depends on.
    _fromEuler = degrees;
    // The namespace is spelled out because the member of the same name hides the free function.
    if (_setter) _setter(Tween::FromEuler(degrees));
}

void RotationNode::Capture() {
    Quaternion current = _getter ? _getter() : Quaternion::Identity();
    if (_hasFrom) current = _fromIsEuler ? Tween::FromEuler(_fromEuler) : _fromRotation;
    if (_mode == ERotateMode::FastBeyond360) {
        _startEuler = _hasFrom && _fromIsEuler ? _fromEuler : ToEuler(current);
        _endEulerResolved = relative ? _startEuler + _endEuler : _endEuler;
        return;
    }
    _start = current;
    // The adding modes need only the start; RenderLoop builds the turn from the end angles, and
    // `relative` plays no part.
    if (AddsAngles()) return;
    const Quaternion end = _byEuler ? Tween::FromEuler(_endEuler) : _endRotation;
    _end = relative ? _start * end : end;
}

void RotationNode::RenderLoop(int loop, double u, double, bool, int inheritedNet) {
    if (!_setter) return;
    const int net = inheritedNet * NetChanges() + (loopType == ELoopType::Incremental ? loop : 0);
    const float eased = EasedFraction(u, loop);
    if (_mode == ERotateMode::FastBeyond360) {
        const Vector3 change = (_endEulerResolved - _startEuler) * static_cast<float>(net);
        // Each angle is blended as a plain number, so 0 to 720 at 0.25 shows 180 instead of taking
        // the shortest way.
        _setter(Tween::FromEuler(Blend(_startEuler, _endEulerResolved, eased) + change));
        return;
    }
    if (AddsAngles()) {
        // The whole added turn once per loop run before, and the eased part of this one.
        const Quaternion turn = Tween::FromEuler(_endEuler * (eased + static_cast<float>(net)));
        // A turn on the left acts about the world's axes, on the right about the object's own.
        // With 90 degrees, an eased 0.5 and 2 whole changes, the turn is 225.
        _setter(_mode == ERotateMode::WorldAxisAdd ? turn * _start : _start * turn);
        return;
    }
    Quaternion value = Slerp(_start, _end, eased);
    if (net != 0) {
        // The step is the rotation that takes the start to the end, since step * start = end. It
        // is applied once per whole change, so the work grows with the count; a negative count
        // applies the inverse.
        const Quaternion step = net > 0 ? _end * Inverse(_start) : _start * Inverse(_end);
        for (int i = 0; i < std::abs(net); ++i) value = step * value;
    }
    _setter(value);
}

void SequenceNode::InsertItem(Item item) {
    // upper_bound lands behind items with the same start, which keeps them in the order they were
    // inserted.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](double start, const Item& existing) { return start < existing.start; });
    _items.insert(at, std::move(item));
}

void SequenceNode::Insert(double start, ANode& child) {
    child.parent = this;
    InsertItem(Item{start, &child, {}});
    // The length only grows: a child at 2 that takes 3 seconds makes it at least 5.
    duration = std::max(duration, static_cast<float>(start + child.FullDuration()));
}

void SequenceNode::InsertCallback(double at, TweenFunction<void()> callback) {
    // The null node is what marks an item as a callback in RenderItem.
    InsertItem(Item{at, nullptr, std::move(callback)});
    duration = std::max(duration, static_cast<float>(at));
}

// All items move by the same amount, so their order holds without sorting again, and the last
// insert time still points at the same place.
void SequenceNode::ShiftAll(double seconds) {
    for (Item& item : _items) item.start += seconds;
    _lastInsert += seconds;
    duration += static_cast<float>(seconds);
}

// Maps time in a loop to time on the items' timeline, so the sequence's ease bends the pace of
// everything inside. In an odd yoyo loop of duration 4 with a linear ease, 1 becomes 3.
double SequenceNode::TimeAt(double u, int loop) const {
    if (duration <= 0.0f) return 0.0;
    double fraction = std::clamp(u / duration, 0.0, 1.0);
    if (loopType == ELoopType::Yoyo && loop % 2 == 1) fraction = 1.0 - fraction;
    // The linear case stays in double and avoids the rounding to float below.
    if (!curve && ease == EEase::Linear) return fraction * duration;
    const float f = static_cast<float>(fraction);
    const float eased = curve ? curve->Evaluate(f) : Evaluate(ease, f, easeParameters);
    return static_cast<double>(eased) * duration;
}

// Returns false once the sequence has been killed, which tells RenderLoop to stop.
bool SequenceNode::RenderItem(Item& item, double t, double prevT, bool entering, bool forward, bool fire, int net) {
    if (item.node) {
        ANode& child = *item.node;
        // A child not yet reached is left alone, so it reads its start value only when the
        // timeline gets there, after earlier steps have written theirs.
        if (!child._started && t < item.start) return !killed;
        // A child that was jumped over still shows its end: one at 2 lasting 3 gets 3 when t is
        // 10.
        const double local = std::clamp(t - item.start, 0.0, child.FullDuration());
        // A child that has not moved writes nothing, so a finished tween does not overwrite a
        // later one on the same value. A changed net count moves its values, so it must render
        // again.
        if (child._started && local == child._last && net == child._lastNet) return !killed;
        child.RenderAt(local, fire, net);
        return !killed;
    }
    if (!fire || !item.callback) return true;
    const double at = item.start;
    bool crossed = false;
    if (t == prevT) {
        crossed = entering && at == t;
    } else if (forward) {
        // The time moved from is left out and the time reached counts, so going 1 to 2 and then 2
        // to 3 runs a callback at 2 once. On entering, the start counts too, or one at 0 would
        // never run.
        crossed = entering ? (at >= prevT && at <= t) : (at > prevT && at <= t);
    } else {
        crossed = at >= t && at < prevT;
    }
    if (crossed) item.callback();
    return !killed;
}

void SequenceNode::RenderLoop(int loop, double u, double prevU, bool fire, int inheritedNet) {
    const int net = inheritedNet * NetChanges() + (loopType == ELoopType::Incremental ? loop : 0);
    const bool entering = prevU < 0.0;
    const double t = TimeAt(u, loop);
    const double prevT = entering ? TimeAt(0.0, loop) : TimeAt(prevU, loop);
    const bool forward = t >= prevT;
    struct Scope {
        bool& flag;
        // Clears the flag on every way out, exceptions included. It writes to this node, so a
        // sequence killed by its own callback must stay allocated until this returns.
        ~Scope() { flag = false; }
    } scope{_rendering};
    _rendering = true;
    // Moving forward, earlier items go first; moving back, later ones, so that the earliest of
    // several tweens on one value has the last word.
    if (forward) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (!RenderItem(_items[i], t, prevT, entering, true, fire, net)) return;
        }
    } else {
        for (std::size_t i = _items.size(); i-- > 0;) {
            if (!RenderItem(_items[i], t, prevT, entering, false, fire, net)) return;
        }
    }
}

} // namespace Platform::Tween::Detail
