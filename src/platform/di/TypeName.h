#pragma once

#include <string_view>
#include <type_traits>

namespace Platform::Di {

// Identity and readable name of a type. C++ has no reflection; the compiler's own spelling of the
// function signature carries the type's full name, which is all the container's messages need.
struct TypeInfo {
    std::string_view name;
};

using TypeKey = const TypeInfo*;

namespace Detail {

template <typename T>
constexpr std::string_view SpelledName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const auto start = pretty.find(marker);
    if (start == std::string_view::npos) return pretty;
    const auto from = start + marker.size();
    const auto end = pretty.find_first_of(";]", from);
    return pretty.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

template <typename T>
struct TypeInfoOf {
    static constexpr TypeInfo info{SpelledName<T>()};
};

} // namespace Detail

// One key per type, cv and references stripped.
template <typename T>
TypeKey TypeOf() {
    return &Detail::TypeInfoOf<std::remove_cvref_t<T>>::info;
}

template <typename T>
std::string_view TypeName() {
    return TypeOf<T>()->name;
}

} // namespace Platform::Di
