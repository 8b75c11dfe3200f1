/*
 * Turns calls on a handle into changes on the node it refers to, or into nothing when that node is
 * gone. Each call looks the node up again through the manager by slot and generation, so a handle
 * can be copied and kept after its tween has ended. Settings write to the node directly once the
 * checks on nesting and start have passed; jumping, completing and killing go through the manager,
 * which has to render or mark the node. SequenceHandle adds timeline edits on top, with the
 * manager's Adopt moving a tween into the sequence.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenNodes.h"

#include <cmath>
#include <limits>
#include <string>

namespace Platform::Tween {

using Detail::CheckSeconds;

namespace {

// Throws on a mismatch instead of returning null, so a From of the wrong value type fails at the
// call and not later in the middle of a render.
template <typename Node>
Node& As(Detail::ANode& node, const char* what) {
    auto* typed = dynamic_cast<Node*>(&node);
    if (!typed) throw Exception(std::string("[Tween] ") + what + " does not match the tween's type");
    return *typed;
}

} // namespace

// The pointer is good only for the current call: a later Step may free the node, so it must not be
// kept.
Detail::ANode* TweenHandle::Node() const { return _manager ? _manager->Find(_slot, _generation) : nullptr; }

// Null means the tween is gone and the setting is to be ignored; a live tween that may not change
// throws instead. Callers therefore only need to test for null.
Detail::ANode* TweenHandle::Editable(const char* what) const {
    Detail::ANode* node = Node();
    if (!node) return nullptr;
    if (node->parent) throw Exception(std::string("[Tween] ") + what + " can't change on a tween inside a sequence");
    if (node->IsStarted()) throw Exception(std::string("[Tween] ") + what + " can't change once the tween has started");
    return node;
}

bool TweenHandle::IsActive() const { return Node() != nullptr; }

// Reads the node's own flag only, so pausing a sequence doesn't show on the tweens inside it.
bool TweenHandle::IsPlaying() const {
    const Detail::ANode* node = Node();
    return node && !node->paused;
}

bool TweenHandle::IsBackwards() const {
    const Detail::ANode* node = Node();
    return node && node->backwards;
}

bool TweenHandle::IsNested() const {
    const Detail::ANode* node = Node();
    return node && node->parent;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Checked before the lookup, so a bad value is reported even when the handle is inactive.
    CheckSeconds(seconds, "A start delay");
    if (Detail::ANode* node = Editable("The delay")) node->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetEase(EEase ease) {
    // Unset is resolved before DefaultParameters is asked, so the parameters belong to the ease
    // that will really run. Without a manager OutQuad merely fills the gap, since the overload
    // called next finds no node and returns.
    if (ease == EEase::Unset) ease = _manager ? _manager->DefaultEase() : EEase::OutQuad;
    return SetEase(ease, DefaultParameters(ease));
}

TweenHandle& TweenHandle::SetEase(EEase ease, const EaseParameters& parameters) {
    // Node is used here and not Editable, because the ease of a tween inside a sequence may still
    // change until it starts.
    Detail::ANode* node = Node();
    if (!node) return *this;
    if (node->IsStarted()) throw Exception("[Tween] The ease can't change once the tween has started");
    // Callers can pass Unset straight to this overload, so it is resolved here too. A node was
    // found, so _manager can't be null.
    node->ease = ease == EEase::Unset ? _manager->DefaultEase() : ease;
    node->easeParameters = parameters;
    // Dropping the curve lets the latest SetEase win when a curve was set earlier.
    node->curve.reset();
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    Detail::ANode* node = Node();
    if (!node) return *this;
    if (node->IsStarted()) throw Exception("[Tween] The ease can't change once the tween has started");
    // The node holds its own copy, so later edits to the caller's curve don't reach the tween.
    node->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    Detail::ANode* node = Node();
    if (!node) return *this;
    if (node->IsStarted()) throw Exception("[Tween] The relative mode can't change once the tween has started");
    node->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, ELoopType type) {
    if (loops == 0 || loops < -1) {
        throw Exception("[Tween] A tween loops at least once, or for ever with -1, not " + std::to_string(loops));
    }
    // Refusing nested tweens also keeps sequences finite: Adopt rejects an endless child, and this
    // stops one from becoming endless afterwards.
    if (Detail::ANode* node = Editable("The loops")) {
        node->loops = loops;
        node->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    // There is no check for a started tween: Step reads the flag anew each frame, so the clock can
    // be switched midway. Step reads it on root tweens only.
    if (Detail::ANode* node = Node()) node->unscaledTime = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetId(TweenKey id) {
    if (Detail::ANode* node = Node()) node->id = id;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenKey target) {
    if (Detail::ANode* node = Node()) node->target = target;
    return *this;
}

TweenHandle& TweenHandle::SetLink(const TweenLifetime& lifetime) {
    // Only a weak pointer is captured, so the tween watches the lifetime without prolonging it.
    std::weak_ptr<const void> watch = lifetime.Watch();
    return SetLink(TweenFunction<bool()>([watch] { return !watch.expired(); }));
}

TweenHandle& TweenHandle::SetLink(TweenFunction<bool()> alive) {
    // A node holds one alive test, so a second SetLink replaces the first instead of adding to it.
    if (Detail::ANode* node = Node()) node->alive = std::move(alive);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenFunction<void()> callback) {
    // Replaces an earlier callback; to run two, the caller has to combine them.
    if (Detail::ANode* node = Node()) node->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(TweenFunction<void()> callback) {
    if (Detail::ANode* node = Node()) node->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::From(float value) {
    if (Detail::ANode* node = Editable("The start value")) As<Detail::ValueNode<float>>(*node, "From").From(value);
    return *this;
}

TweenHandle& TweenHandle::From(const Vector2& value) {
    if (Detail::ANode* node = Editable("The start value")) As<Detail::ValueNode<Vector2>>(*node, "From").From(value);
    return *this;
}

TweenHandle& TweenHandle::From(const Vector3& value) {
    if (Detail::ANode* node = Editable("The start value")) As<Detail::ValueNode<Vector3>>(*node, "From").From(value);
    return *this;
}

TweenHandle& TweenHandle::From(const Color& value) {
    if (Detail::ANode* node = Editable("The start value")) As<Detail::ValueNode<Color>>(*node, "From").From(value);
    return *this;
}

TweenHandle& TweenHandle::FromRotation(const Quaternion& rotation) {
    if (Detail::ANode* node = Editable("The start value")) As<Detail::RotationNode>(*node, "From").From(rotation);
    return *this;
}

TweenHandle& TweenHandle::FromEuler(const Vector3& degrees) {
    if (Detail::ANode* node = Editable("The start value")) As<Detail::RotationNode>(*node, "From").FromEuler(degrees);
    return *this;
}

namespace {

// Lets null through, so a call on an ended tween does nothing, and throws for a nested one, whose
// time and direction belong to its sequence.
Detail::ANode* Root(Detail::ANode* node, const char* what) {
    if (node && node->parent) throw Exception(std::string("[Tween] ") + what + " is for tweens outside sequences");
    return node;
}

} // namespace

void TweenHandle::Pause() {
    if (Detail::ANode* node = Root(Node(), "Pause")) node->paused = true;
}

void TweenHandle::Play() {
    if (Detail::ANode* node = Root(Node(), "Play")) node->paused = false;
}

void TweenHandle::PlayForward() {
    if (Detail::ANode* node = Root(Node(), "PlayForward")) {
        node->backwards = false;
        node->paused = false;
    }
}

// Keeps the current position and runs down from there. Step ends the tween when it reaches 0, so
// one that hasn't advanced yet ends on the next Step.
void TweenHandle::PlayBackwards() {
    if (Detail::ANode* node = Root(Node(), "PlayBackwards")) {
        node->backwards = true;
        node->paused = false;
    }
}

void TweenHandle::Goto(float seconds, bool andPlay) {
    // NaN has to be stopped here, since the clamp in the manager's Goto compares false with it and
    // would let it through.
    if (!std::isfinite(seconds)) throw Exception("[Tween] Goto needs a finite time, not " + std::to_string(seconds));
    if (Detail::ANode* node = Root(Node(), "Goto")) _manager->Goto(*node, seconds, andPlay);
}

void TweenHandle::Complete() {
    if (Detail::ANode* node = Root(Node(), "Complete")) _manager->Complete(*node);
}

void TweenHandle::Kill(bool complete) {
    if (Detail::ANode* node = Root(Node(), "Kill")) _manager->Kill(*node, complete);
}

// For a loop of 1.5 seconds and 4 loops this gives 6, or 1.5 without includeLoops. A tween that is
// gone gives 0.
float TweenHandle::Duration(bool includeLoops) const {
    const Detail::ANode* node = Node();
    if (!node) return 0.0f;
    if (!includeLoops) return node->duration;
    if (node->IsInfinite()) return std::numeric_limits<float>::infinity();
    return node->duration * static_cast<float>(node->loops);
}

float TweenHandle::Elapsed() const {
    const Detail::ANode* node = Node();
    return node ? static_cast<float>(node->Position()) : 0.0f;
}

// The shared gate for edits: null when the sequence is gone, an exception when it may not change.
// Pass forTweens for edits that move or lengthen the timeline, which must happen before the start;
// callbacks pass false and may come later, though not from within the sequence's own callbacks.
Detail::SequenceNode* SequenceHandle::Sequence(bool forTweens) const {
    Detail::ANode* node = Node();
    if (!node) return nullptr;
    auto& sequence = As<Detail::SequenceNode>(*node, "A sequence operation");
    if (sequence.parent) throw Exception("[Tween] A sequence inside another sequence can't change");
    if (forTweens && sequence.IsStarted()) throw Exception("[Tween] A sequence can't change once it has started");
    if (sequence.IsRendering()) throw Exception("[Tween] A sequence can't change while it runs its callbacks");
    return &sequence;
}

Detail::ANode& SequenceHandle::Child(const TweenHandle& tween) const {
    // The managers are compared first, because slot and generation mean nothing in another manager
    // and could hit an unrelated tween there. Unlike most calls, an inactive tween throws here,
    // since leaving it out would silently shift the timeline.
    Detail::ANode* child = tween._manager == _manager ? tween.Node() : nullptr;
    if (!child) throw Exception("[Tween] Only a running tween of the same manager can be added to a sequence");
    return *child;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    Detail::SequenceNode* sequence = Sequence(true);
    if (!sequence) return *this;
    Detail::ANode& child = Child(tween);
    // Taken before Adopt, which can lengthen the sequence. Appending a 1 second tween to a 2
    // second sequence places it at 2; a Join after that also starts at 2, and the next Append at
    // 3.
    const double start = sequence->duration;
    _manager->Adopt(*sequence, child, start);
    sequence->LastInsertTime(start);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    Detail::SequenceNode* sequence = Sequence(true);
    if (!sequence) return *this;
    Detail::ANode& child = Child(tween);
    // LastInsertTime stays as it is, so several Joins in a row all start together.
    _manager->Adopt(*sequence, child, sequence->LastInsertTime());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
    CheckSeconds(atSeconds, "A place in a sequence");
    Detail::SequenceNode* sequence = Sequence(true);
    if (!sequence) return *this;
    Detail::ANode& child = Child(tween);
    _manager->Adopt(*sequence, child, atSeconds);
    // Set only after Adopt has succeeded, so a rejected tween leaves the place for the next Join
    // unchanged.
    sequence->LastInsertTime(atSeconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    CheckSeconds(seconds, "An interval");
    if (Detail::SequenceNode* sequence = Sequence(true)) {
        // Must come before Grow, so that a following Join starts with the interval and not after
        // it. With 2 seconds so far and an interval of 0.5, Join goes to 2 and Append to 2.5.
        sequence->LastInsertTime(sequence->duration);
        sequence->Grow(seconds);
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    CheckSeconds(seconds, "An interval");
    if (Detail::SequenceNode* sequence = Sequence(true)) sequence->ShiftAll(seconds);
    return *this;
}

// Doesn't move LastInsertTime, so a Join after a callback still pairs with the tween or interval
// before it.
SequenceHandle& SequenceHandle::AppendCallback(TweenFunction<void()> callback) {
    if (Detail::SequenceNode* sequence = Sequence(false))
        sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::PrependCallback(TweenFunction<void()> callback) {
    // Placed at 0 without shifting anything, unlike PrependInterval.
    return InsertCallback(0.0f, std::move(callback));
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, TweenFunction<void()> callback) {
    CheckSeconds(atSeconds, "A place in a sequence");
    Detail::SequenceNode* sequence = Sequence(false);
    if (!sequence) return *this;
    // Once started, a callback may not lengthen the sequence that is already running.
    if (sequence->IsStarted() && atSeconds > sequence->duration) {
        throw Exception("[Tween] A callback can't lengthen a sequence once it has started");
    }
    sequence->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

} // namespace Platform::Tween
