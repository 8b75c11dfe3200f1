#pragma once

#include "platform/core/SmallFunction.h"

#include <cstdint>
#include <memory>

namespace Platform::Tween {

// What tweens call back through: getters, setters, links and callbacks. A lambda holding a handle
// or two is kept in place, so making a tween allocates nothing for it.
template <typename Signature>
using TweenFunction = SmallFunction<Signature>;

// How each loop starts: from the beginning, back and forth, or on from where the last one ended.
enum class ELoopType : std::int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

// Fast: the shortest way to the end rotation. FastBeyond360: the Euler angles themselves move, so
// a turn of more than a full circle spins that many times. WorldAxisAdd and LocalAxisAdd: the end
// angles are a turn added to the start rotation, about the world's axes or the object's own ones.
enum class ERotateMode : std::int32_t { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

// What tweens are grouped and killed by: an owner object's address or a number. Empty keys match
// nothing.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(const void* object) // NOLINT(google-explicit-constructor): owners pass `this`
        : _value(reinterpret_cast<std::uintptr_t>(object)), _kind(object ? EKind::Object : EKind::None) {}
    static TweenKey Number(std::int64_t number) {
        TweenKey key;
        key._value = static_cast<std::uintptr_t>(number);
        key._kind = EKind::Number;
        return key;
    }

    bool IsEmpty() const { return _kind == EKind::None; }
    friend bool operator==(const TweenKey&, const TweenKey&) = default;

private:
    enum class EKind : std::uint8_t { None, Object, Number };
    std::uintptr_t _value = 0;
    EKind _kind = EKind::None;
};

// A lifetime for tween targets that are not scene objects: tweens linked to it stop without a
// callback once it ends or is destroyed.
class TweenLifetime {
public:
    TweenLifetime() : _token(std::make_shared<char>(0)) {}
    TweenLifetime(const TweenLifetime&) = delete;
    TweenLifetime& operator=(const TweenLifetime&) = delete;

    void End() { _token.reset(); }
    bool IsAlive() const { return _token != nullptr; }
    std::weak_ptr<const void> Watch() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

} // namespace Platform::Tween
