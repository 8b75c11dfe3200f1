/*
 * Owns the tween nodes in reusable slots and advances the root ones on each Step by the scaled or
 * unscaled frame time. Add stores a node and lists it as a root, and handles find it again by slot
 * and generation. Killing only marks a node, because a callback may kill the very tween that is
 * being rendered; the outermost Step frees marked nodes once its loop is done. Adopt gives a root
 * to a sequence, after which Step leaves it to its parent and drops it from the root list.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Exception.h"
#include "platform/tween/TweenNodes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform::Tween {

using Detail::CheckSeconds;

namespace {

// Accumulated frame times land a hair short of an end they should meet exactly.
constexpr double TimeTolerance = 1e-6;

} // namespace

TweenManager::TweenManager(const Engine::ITime& time) : _time(time) {}

// Defined here, where TweenNodes.h is included, because destroying a unique_ptr needs the complete
// node type.
TweenManager::~TweenManager() = default;

template <typename Handle>
Handle TweenManager::Add(std::unique_ptr<Detail::ANode> node, float duration, EEase ease) {
    // Checked before a slot is taken, so a rejected duration leaves the manager unchanged.
    CheckSeconds(duration, "A tween's duration");
    node->duration = duration;
    node->ease = ease;
    node->easeParameters = DefaultParameters(ease);
    std::uint32_t index = 0;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    node->slot = index;
    _roots.push_back(node.get());
    // Only the unique_ptr moves into the slot, not the node itself, so the raw pointer in _roots
    // stays good even when _slots grows.
    _slots[index].node = std::move(node);
    return Handle(this, index, _slots[index].generation);
}

// type_identity_t keeps T from being deduced from the functions, so lambdas convert to them when T
// is named. The body lives in this source file, so another value type needs its own instantiation
// below.
template <typename T>
TweenHandle TweenManager::To(std::type_identity_t<TweenFunction<T()>> getter,
                             std::type_identity_t<TweenFunction<void(const T&)>> setter, const T& end, float duration) {
    return Add<TweenHandle>(std::make_unique<Detail::ValueNode<T>>(std::move(getter), std::move(setter), end), duration,
                            _defaultEase);
}

template TweenHandle TweenManager::To<float>(TweenFunction<float()>, TweenFunction<void(const float&)>, const float&,
                                             float);
template TweenHandle TweenManager::To<Vector2>(TweenFunction<Vector2()>, TweenFunction<void(const Vector2&)>,
                                               const Vector2&, float);
template TweenHandle TweenManager::To<Vector3>(TweenFunction<Vector3()>, TweenFunction<void(const Vector3&)>,
                                               const Vector3&, float);
template TweenHandle TweenManager::To<Color>(TweenFunction<Color()>, TweenFunction<void(const Color&)>, const Color&,
                                             float);

TweenHandle TweenManager::ToRotation(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                                     const Quaternion& end, float duration) {
    return Add<TweenHandle>(std::make_unique<Detail::RotationNode>(std::move(getter), std::move(setter), end), duration,
                            _defaultEase);
}

TweenHandle TweenManager::ToEuler(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                                  const Vector3& end, float duration, ERotateMode mode) {
    return Add<TweenHandle>(std::make_unique<Detail::RotationNode>(std::move(getter), std::move(setter), end, mode),
                            duration, _defaultEase);
}

TweenHandle TweenManager::ToAlpha(TweenFunction<Color()> getter, TweenFunction<void(const Color&)> setter, float end,
                                  float duration) {
    TweenFunction<float()> readAlpha;
    // Wrapped only when set, so a missing getter reaches To as an empty function and isn't hidden
    // inside a lambda that would call it.
    if (getter) readAlpha = [getter] { return getter().a; };
    TweenFunction<void(const float&)> writeAlpha;
    if (setter) {
        writeAlpha = [getter, setter](const float& alpha) {
            // The colour is read again on every write, so changes made to red, green or blue while
            // the tween runs are kept.
            Color color = getter ? getter() : Color{};
            color.a = alpha;
            setter(color);
        };
    }
    return To<float>(std::move(readAlpha), std::move(writeAlpha), end, duration);
}

TweenHandle TweenManager::DelayedCall(float delay, TweenFunction<void()> callback, bool unscaledTime) {
    // The delay is the wait node's duration, not its start delay, and the callback is its
    // onComplete, so killing the handle without complete cancels the call.
    TweenHandle handle = Add<TweenHandle>(std::make_unique<Detail::WaitNode>(), delay, EEase::Linear);
    Detail::ANode* node = handle.Node();
    node->onComplete = std::move(callback);
    node->unscaledTime = unscaledTime;
    return handle;
}

SequenceHandle TweenManager::Sequence() {
    return Add<SequenceHandle>(std::make_unique<Detail::SequenceNode>(), 0.0f, EEase::Linear);
}

Detail::ANode* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= _slots.size()) return nullptr;
    const Slot& entry = _slots[slot];
    // A handle made at generation 5 stops matching once Free has raised the slot to 6, even if a
    // new tween sits there. A killed node already reads as gone while it waits to be freed.
    if (entry.generation != generation || !entry.node || entry.node->killed) return nullptr;
    return entry.node.get();
}

void TweenManager::Render(Detail::ANode& root, double position, bool fire) {
    // Clears busy on the way out even when a callback throws; otherwise Complete and Goto would
    // refuse this tween from then on.
    struct Scope {
        bool& flag;
        ~Scope() { flag = false; }
    } scope{root.busy};
    root.busy = true;
    root.RenderAt(position, fire, 0);
}

void TweenManager::Step() {
    // Counts nested calls, since a callback may call Step itself. Only the outermost one may free
    // nodes, as the outer loops still use them.
    ++_stepping;
    struct Scope {
        int& depth;
        ~Scope() { --depth; }
    } scope{_stepping};
    const double scaled = _time.DeltaTime();
    const double unscaled = _time.UnscaledDeltaTime();
    // Tweens that callbacks add during this pass wait for the next Step. The loop goes by index
    // because adding to _roots can move its storage.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ANode* node = _roots[i];
        if (node->killed || node->parent || node->paused) continue;
        if (!node->IsAlive()) {
            MarkKilled(*node); // the target is gone: stop without a word
            continue;
        }
        const double delta = node->unscaledTime ? unscaled : scaled;
        const double full = node->FullDuration();
        double position = node->Position();
        if (node->backwards) {
            position -= delta;
            if (position <= TimeTolerance) position = 0.0;
        } else {
            position += delta;
            // Snapping to the exact end lets the render and the test below agree: for a length of
            // 1, a sum of 0.9999995 counts as 1.
            if (position >= full - TimeTolerance) position = full;
        }
        Render(*node, position, true);
        if (node->killed) continue;
        // The direction is read after the callbacks have run, so a tween reversed by its own
        // callback at the end isn't killed and runs back from there.
        if (node->backwards ? position <= 0.0 : position >= full) MarkKilled(*node);
    }
    if (_stepping > 1) return;
    // Tweens now run by a sequence leave first: freeing a sequence frees them too.
    std::erase_if(_roots, [](const Detail::ANode* node) { return node->parent != nullptr; });
    std::erase_if(_roots, [this](Detail::ANode* node) {
        if (!node->killed) return false;
        Free(*node);
        return true;
    });
}

// Marks the children too, so handles to tweens inside a killed sequence also read as gone. The
// memory stays until Step frees it.
void TweenManager::MarkKilled(Detail::ANode& node) {
    node.killed = true;
    if (node.IsSequence()) {
        static_cast<Detail::SequenceNode&>(node).ForEachChild([this](Detail::ANode& child) { MarkKilled(child); });
    }
}

void TweenManager::Free(Detail::ANode& node) {
    // Children go first, while the sequence that lists them still exists.
    if (node.IsSequence()) {
        static_cast<Detail::SequenceNode&>(node).ForEachChild([this](Detail::ANode& child) { Free(child); });
    }
    Slot& slot = _slots[node.slot];
    // Copied because the node dies in the reset below, and its slot number can't be read after
    // that.
    const std::uint32_t index = node.slot;
    slot.node.reset();
    // Invalidates the handles still pointing here before the slot can be reused.
    ++slot.generation;
    _freeSlots.push_back(index);
}

void TweenManager::Kill(Detail::ANode& node, bool complete) {
    if (node.killed) return;
    if (complete) {
        Complete(node);
        return;
    }
    MarkKilled(node);
}

void TweenManager::Complete(Detail::ANode& node) {
    if (node.killed) return;
    // Completing renders the tween, which must not happen inside a render of the same tween. A
    // plain Kill only sets a mark and is allowed there.
    if (node.busy) throw Exception("[Tween] A tween can't be completed from its own callbacks; kill it instead");
    double end = node.FullDuration();
    if (node.IsInfinite()) {
        // An endless tween has no last loop, so the end of the current one is used. With a delay
        // of 0.5, a duration of 2 and Loop() at 1, that is 0.5 + 2 * 2 = 4.5.
        const int loop = node.IsStarted() ? node.Loop() + 1 : 1;
        end = static_cast<double>(node.delay) + static_cast<double>(node.duration) * loop;
    }
    Render(node, end, true);
    // A callback may have killed the tween during the render, and then onComplete must not follow.
    if (node.killed) return;
    if (node.IsInfinite() && node.onComplete) node.onComplete();
    MarkKilled(node);
}

void TweenManager::Goto(Detail::ANode& node, double position, bool andPlay) {
    if (node.busy) throw Exception("[Tween] A tween can't jump from its own callbacks");
    const double full = node.FullDuration();
    // Rendered without callbacks. Reaching the end this way doesn't kill the tween; that is left
    // to a later Step if it plays on.
    Render(node, std::clamp(position, 0.0, full), false);
    node.paused = !andPlay;
}

void TweenManager::Adopt(Detail::SequenceNode& sequence, Detail::ANode& child, double start) {
    if (child.parent || child.IsStarted()) {
        throw Exception("[Tween] Only a tween that has not started and is in no sequence can be added to a sequence");
    }
    if (child.IsInfinite()) throw Exception("[Tween] A tween that loops for ever can't be added to a sequence");
    // Walks up from the sequence, so neither the sequence itself nor one that contains it can
    // become its child, which would make the recursion in MarkKilled and Free endless.
    for (const Detail::ANode* ancestor = &sequence; ancestor; ancestor = ancestor->parent) {
        if (ancestor == &child) throw Exception("[Tween] A sequence can't be added to itself");
    }
    // Append and Join pass times computed from the sequence, which their callers haven't checked.
    CheckSeconds(static_cast<float>(start), "A place in a sequence");
    sequence.Insert(start, child);
}

int TweenManager::KillWhere(const std::function<bool(const Detail::ANode&)>& match, bool complete) {
    int killed = 0;
    // Completing a tween runs callbacks that may add new ones; the fixed count leaves those alone.
    // Killed nodes stay in _roots until Step, so the indices hold.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::ANode* node = _roots[i];
        if (node->killed || node->parent || !match(*node)) continue;
        Kill(*node, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(TweenKey target, bool complete) {
    // An empty key selects nothing, so it can't be used to sweep up tweens that have no target.
    if (target.IsEmpty()) return 0;
    return KillWhere([target](const Detail::ANode& node) { return node.target == target; }, complete);
}

int TweenManager::KillId(TweenKey id, bool complete) {
    if (id.IsEmpty()) return 0;
    return KillWhere([id](const Detail::ANode& node) { return node.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Detail::ANode&) { return true; }, complete);
}

// Paused tweens count as well, unlike in PlayingCount, and a target set on a tween inside a
// sequence isn't seen.
bool TweenManager::IsTweening(TweenKey target) const {
    if (target.IsEmpty()) return false;
    return std::any_of(_roots.begin(), _roots.end(), [target](const Detail::ANode* node) {
        return !node->killed && !node->parent && node->target == target;
    });
}

std::size_t TweenManager::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(_roots.begin(), _roots.end(), [](const Detail::ANode* node) {
        return !node->killed && !node->parent && !node->paused;
    }));
}

} // namespace Platform::Tween
