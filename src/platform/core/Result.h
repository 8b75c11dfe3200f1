#pragma once

#include "platform/core/Exception.h"

#include <optional>
#include <string>
#include <utility>

namespace Platform {

// The failure half of a Result: converts to a Result of any value type.
struct Failure {
    std::string error;
};

// A reason to give back where a caller is expected to go on after the failure.
inline Failure Fail(std::string error) { return Failure{std::move(error)}; }

// What an operation that may fail gives back: its value (none for Result<>) or the reason it failed.
// Marked [[nodiscard]] so a failure can't be dropped without saying so.
template <typename T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.error)) {
        if (_error.empty()) _error = "failed";
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Empty when Ok.
    const std::string& Error() const { return _error; }

    // Asking a failure for its value is a programming error.
    T& Value() & {
        Check();
        return *_value;
    }
    const T& Value() const& {
        Check();
        return *_value;
    }
    T&& Value() && {
        Check();
        return std::move(*_value);
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    template <typename U>
    T ValueOr(U&& fallback) const& {
        return _value ? *_value : static_cast<T>(std::forward<U>(fallback));
    }

private:
    void Check() const {
        if (!_value) throw Exception("A failed result has no value: " + _error);
    }

    std::optional<T> _value;
    std::string _error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _ok(false), _error(std::move(failure.error)) {
        if (_error.empty()) _error = "failed";
    }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    // Empty when Ok.
    const std::string& Error() const { return _error; }

private:
    bool _ok = true;
    std::string _error;
};

} // namespace Platform
