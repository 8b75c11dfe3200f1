#pragma once

#include <string>

namespace Zelk::Storekeeper::StoreErrors {

// The stores' look-up errors (project exceptions), naming the key in its text form.
[[noreturn]] void KeyNotFound(const std::string& key);
[[noreturn]] void DuplicateKey(const std::string& key);

// The value stored under the key, or the key-not-found error.
template <typename TMap, typename TKey>
auto& GetOrFail(TMap& map, const TKey& key) {
    auto found = map.find(key);
    if (found == map.end()) KeyNotFound(key.ToString());
    return found->second;
}

} // namespace Zelk::Storekeeper::StoreErrors
