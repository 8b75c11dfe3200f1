#pragma once

#include "platform/core/Exception.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Zelk::Extensions::Detail {

template <typename T>
struct IsStdFunction : std::false_type {};
template <typename R, typename... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

template <typename T>
struct IsSmartPointer : std::false_type {};
template <typename T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// Whether an argument is the null a caller can pass in C++: an empty function, a null pointer or
// smart pointer. Other values (lambdas, references, numbers) are never null.
template <typename T>
bool IsNull(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_pointer_v<U> || std::is_member_pointer_v<U>) {
        return value == nullptr;
    } else if constexpr (IsStdFunction<U>::value) {
        return !value;
    } else if constexpr (IsSmartPointer<U>::value) {
        return value == nullptr;
    } else {
        return false;
    }
}

// The null-reference failure of the extension operations: the message is the argument's name.
template <typename T>
void ThrowIfNull(const T& value, const char* name) {
    if (IsNull(value)) throw Platform::Exception(name);
}

} // namespace Zelk::Extensions::Detail
