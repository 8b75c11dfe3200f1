#pragma once

// A copyable callable like std::function whose target is kept inside the object when it fits
// Capacity bytes: a lambda holding a handle or two (a scene object's reference is 48 bytes) needs
// no allocation, where std::function keeps only trivially copyable targets of 16 bytes in place.
// Larger targets are allocated. A null function pointer or an empty std::function makes an empty
// one; calling an empty one is a broken precondition, checked in every build.

#include "platform/core/Assert.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

template <typename Signature, std::size_t Capacity = 64>
class SmallFunction;

template <typename R, typename... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() noexcept {}               // NOLINT(modernize-use-equals-default): const empty ones are declared
    SmallFunction(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor): as std::function

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SmallFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        SmallFunction(F&& target) { // NOLINT(google-explicit-constructor): lambdas pass as they do to std::function
        using Stored = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const Stored&>) {
            if (!static_cast<bool>(target)) return;
        }
        if constexpr (FitsInPlace<Stored>()) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(target));
            _ops = &InPlaceOps<Stored>;
        } else {
            *reinterpret_cast<Stored**>(_storage) = new Stored(std::forward<F>(target));
            _ops = &AllocatedOps<Stored>;
        }
    }

    SmallFunction(const SmallFunction& other) : _ops(other._ops) {
        if (_ops != nullptr) _ops->copy(other._storage, _storage);
    }
    SmallFunction(SmallFunction&& other) noexcept : _ops(other._ops) {
        if (_ops != nullptr) {
            _ops->move(other._storage, _storage);
            other._ops = nullptr;
        }
    }
    SmallFunction& operator=(const SmallFunction& other) {
        if (this != &other) {
            SmallFunction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            if (other._ops != nullptr) {
                other._ops->move(other._storage, _storage);
                _ops = std::exchange(other._ops, nullptr);
            }
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~SmallFunction() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    R operator()(Args... args) const {
        // Checked in every build, as std::function is: calling nothing would jump through null.
        if (_ops == nullptr) AssertFailed("bool(*this)", "An empty function is called", __FILE__, __LINE__);
        return _ops->call(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        void (*copy)(const void* from, void* to);
        // Leaves from holding nothing to destroy.
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <typename Stored>
    static constexpr bool FitsInPlace() {
        return sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Stored>;
    }

    template <typename Stored>
    static constexpr Ops InPlaceOps{
        [](void* storage, Args&&... args) -> R {
            return static_cast<R>((*static_cast<Stored*>(storage))(std::forward<Args>(args)...));
        },
        [](const void* from, void* to) { ::new (to) Stored(*static_cast<const Stored*>(from)); },
        [](void* from, void* to) noexcept {
            Stored& source = *static_cast<Stored*>(from);
            ::new (to) Stored(std::move(source));
            source.~Stored();
        },
        [](void* storage) noexcept { static_cast<Stored*>(storage)->~Stored(); },
    };

    template <typename Stored>
    static constexpr Ops AllocatedOps{
        [](void* storage, Args&&... args) -> R {
            return static_cast<R>((**static_cast<Stored**>(storage))(std::forward<Args>(args)...));
        },
        [](const void* from, void* to) {
            *static_cast<Stored**>(to) = new Stored(**static_cast<Stored* const*>(from));
        },
        [](void* from, void* to) noexcept {
            *static_cast<Stored**>(to) = std::exchange(*static_cast<Stored**>(from), nullptr);
        },
        [](void* storage) noexcept { delete *static_cast<Stored**>(storage); },
    };

    void Reset() noexcept {
        if (_ops != nullptr) std::exchange(_ops, nullptr)->destroy(_storage);
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

} // namespace Platform
