/*
 * Turns an index key of nearly any type into text, picking the conversion at compile time; the
 * first branch that fits the type wins.
 */
#pragma once

#include "platform/core/Hash.h"

#include <concepts>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform::Ecs {

// How an entity index hashes its keys.
template <typename TKey>
using KeyHash = Platform::Hash<TKey>;

// The text of an index key in error messages.
template <typename TKey>
std::string KeyText(const TKey& key) {
    if constexpr (requires {
                      { key.ToString() } -> std::convertible_to<std::string>;
                  }) {
        // Comes first so that a key type's own text wins over the generic forms below.
        return key.ToString();
    } else if constexpr (std::is_convertible_v<const TKey&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<TKey>) {
        // Enums print as their number: an enumerator of value 3 gives "3".
        return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_arithmetic_v<TKey>) {
        return std::to_string(key);
    } else if constexpr (requires { key.get(); }) {
        char text[32];
        // Smart pointers are told apart by address, not by what they point to.
        std::snprintf(text, sizeof text, "%p", static_cast<const void*>(key.get()));
        return text;
    } else {
        return "<key>";
    }
}

} // namespace Platform::Ecs
