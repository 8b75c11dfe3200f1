#pragma once

// The running parts behind the handles: value tweens, rotation tweens, waits and sequences.
// Used by the manager and the handles only.

#include "platform/core/SizeClassRecycler.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Tween::Detail {

class SequenceNode;

// Fails unless seconds is finite and not negative; what names the setting in the message.
void CheckSeconds(float seconds, const char* what);

// One tween or sequence. Its timeline: the start delay, then `loops` runs of `duration`.
class ANode {
public:
    virtual ~ANode() = default;

    // Nodes come and go with every tween: their blocks are recycled by size, so steady play makes
    // its tweens without allocating.
    static void* operator new(std::size_t size) { return SizeClassRecycler::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SizeClassRecycler::Free(block, size); }

    // Settings, fixed once the node has started.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1; // -1: for ever
    ELoopType loopType = ELoopType::Restart;
    EEase ease = EEase::Linear;
    EaseParameters easeParameters;
    std::shared_ptr<const AnimationCurve> curve; // eases instead of `ease` when set
    bool relative = false;
    bool unscaledTime = false;
    bool backwards = false;
    bool paused = false;
    TweenKey id;
    TweenKey target;
    TweenFunction<bool()> alive; // false: the target is gone
    TweenFunction<void()> onComplete;
    TweenFunction<void()> onUpdate;

    // Bookkeeping of the manager.
    SequenceNode* parent = nullptr;
    std::uint32_t slot = 0;
    bool killed = false;
    bool busy = false; // a root whose step or jump is running its callbacks

    virtual bool IsSequence() const { return false; }
    bool IsInfinite() const { return loops < 0; }
    bool IsStarted() const { return _started; }
    bool IsAlive() const { return !alive || alive(); }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // The last position rendered (0 before the first).
    double Position() const { return _last < 0.0 ? 0.0 : _last; }
    int Loop() const { return _loop; }
    // Whole changes one full run leaves behind, for enclosing incremental loops.
    int NetChanges() const;

    // Puts the node at position (seconds since its start, delay included). fire: callbacks run.
    // inheritedNet: whole changes that enclosing incremental loops added before this run.
    void RenderAt(double position, bool fire, int inheritedNet);
    // The eased fraction of the time u into the given loop (yoyo loops run backwards).
    float EasedFraction(double u, int loop) const;

protected:
    // Reads the start values when the node first starts.
    virtual void Capture() {}
    // Shows time u of a loop; prevU < 0: the loop is entered here.
    virtual void RenderLoop(int loop, double u, double prevU, bool fire, int net) = 0;

private:
    struct Split {
        int loop;
        double u;
    };
    Split SplitTime(double local) const;

    double _last = -1.0;
    double _lastU = 0.0;
    int _loop = 0;
    int _lastNet = 0;
    bool _started = false;

    friend class SequenceNode;
};

// Nothing to write: waits and delayed calls.
class WaitNode final : public ANode {
protected:
    void RenderLoop(int, double, double, bool, int) override {}
};

// A value read and written through a getter and setter, moved from its start to its end.
template <typename T>
class ValueNode final : public ANode {
public:
    ValueNode(TweenFunction<T()> getter, TweenFunction<void(const T&)> setter, const T& endValue)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endValue(endValue) {}

    // Fixes the start value and writes it to the target now.
    void From(const T& value);

protected:
    void Capture() override;
    void RenderLoop(int loop, double u, double prevU, bool fire, int net) override;

private:
    TweenFunction<T()> _getter;
    TweenFunction<void(const T&)> _setter;
    T _endValue;
    T _start{};
    T _end{};
    bool _hasFrom = false;
};

extern template class ValueNode<float>;
extern template class ValueNode<Vector2>;
extern template class ValueNode<Vector3>;
extern template class ValueNode<Color>;

// A rotation: by the shortest way between rotations, or through the Euler angles.
class RotationNode final : public ANode {
public:
    RotationNode(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                 const Quaternion& endRotation);
    RotationNode(TweenFunction<Quaternion()> getter, TweenFunction<void(const Quaternion&)> setter,
                 const Vector3& endEuler, ERotateMode mode);

    void From(const Quaternion& rotation);
    void FromEuler(const Vector3& degrees);

protected:
    void Capture() override;
    void RenderLoop(int loop, double u, double prevU, bool fire, int net) override;

private:
    bool AddsAngles() const {
        return _byEuler && (_mode == ERotateMode::WorldAxisAdd || _mode == ERotateMode::LocalAxisAdd);
    }

    TweenFunction<Quaternion()> _getter;
    TweenFunction<void(const Quaternion&)> _setter;
    ERotateMode _mode = ERotateMode::Fast;
    bool _byEuler = false;
    Quaternion _endRotation;
    Vector3 _endEuler;
    Quaternion _start;
    Quaternion _end;
    Vector3 _startEuler;
    Vector3 _endEulerResolved;
    bool _hasFrom = false;
    bool _fromIsEuler = false;
    Quaternion _fromRotation;
    Vector3 _fromEuler;
};

// Tweens, waits and callbacks placed on one timeline. Incremental loops move each step on by its
// own change, so steps on different values each continue where they ended.
class SequenceNode final : public ANode {
public:
    bool IsSequence() const override { return true; }

    // Places child at start (seconds into the sequence); the sequence grows to hold it.
    void Insert(double start, ANode& child);
    void InsertCallback(double at, TweenFunction<void()> callback);
    // Moves everything later by seconds.
    void ShiftAll(double seconds);
    void Grow(double seconds) { duration += static_cast<float>(seconds); }

    double LastInsertTime() const { return _lastInsert; }
    void LastInsertTime(double time) { _lastInsert = time; }
    bool IsRendering() const { return _rendering; }

    template <typename Visit>
    void ForEachChild(Visit visit) const {
        for (const Item& item : _items) {
            if (item.node) visit(*item.node);
        }
    }

protected:
    void RenderLoop(int loop, double u, double prevU, bool fire, int net) override;

private:
    struct Item {
        double start = 0.0;
        ANode* node = nullptr; // owned by the manager
        TweenFunction<void()> callback;
    };

    double TimeAt(double u, int loop) const;
    void InsertItem(Item item);
    bool RenderItem(Item& item, double t, double prevT, bool entering, bool forward, bool fire, int net);

    std::vector<Item> _items; // by start time, insertion order among equals
    double _lastInsert = 0.0;
    bool _rendering = false;
};

} // namespace Platform::Tween::Detail
