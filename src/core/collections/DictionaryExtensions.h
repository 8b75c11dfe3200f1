/*
 * Splits a pair into its two halves, and removes a key from a dictionary through its own Erase
 * where it has one, otherwise through erase.
 */
#pragma once

#include <utility>

namespace Zelk::Extensions::DictionaryExtensions {

template <typename TKey, typename TValue>
void Deconstruct(const std::pair<TKey, TValue>& self, TKey& key, TValue& value) {
    key = self.first;
    value = self.second;
}

// An absent key is no error.
template <typename TDictionary, typename TKey>
void RemoveIfContains(TDictionary& self, const TKey& key) {
    if constexpr (requires { self.Erase(key); })
        self.Erase(key);
    else
        self.erase(key);
}

} // namespace Zelk::Extensions::DictionaryExtensions
