#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

namespace Platform {

// The hash of a key: the key type's own Hash() when it has one (the id value types do), std::hash
// otherwise. Used by the insertion-ordered map and the entity indices.
template <typename TKey>
struct Hash {
    std::size_t operator()(const TKey& key) const {
        if constexpr (requires {
                          { key.Hash() } -> std::convertible_to<std::size_t>;
                      }) {
            return key.Hash();
        } else {
            return std::hash<TKey>()(key);
        }
    }
};

} // namespace Platform
