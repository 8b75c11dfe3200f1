#pragma once

#include "platform/core/Exception.h"
#include "services/databases/KeyTraits.h"

#include <string>
#include <string_view>
#include <utility>

namespace Databases {

// The failures of a keyed map, worded once for every table of the game.

[[noreturn]] inline void ThrowMissingKey(std::string_view keyText) {
    throw Platform::Exception("The given key '" + std::string(keyText) + "' was not present in the dictionary.");
}

[[noreturn]] inline void ThrowDuplicateKey(std::string_view keyText) {
    throw Platform::Exception("An item with the same key has already been added. Key: " + std::string(keyText));
}

// A key that content gives twice: damaged outside data, so the load stops naming the file and the key.
[[noreturn]] inline void ThrowDuplicateContentKey(std::string_view fileName, std::string_view keyText) {
    throw Platform::DataException(std::string(fileName) +
                                  ": An item with the same key has already been added. Key: " + std::string(keyText));
}

// Adds a row read from content under its key; a key the table holds already stops the load with
// ThrowDuplicateContentKey and the stored row stays. The table is a database (Has, Add), an
// insertion-ordered map (Contains, Insert) or a standard map (try_emplace).
template <class TTable, class TKey, class TValue>
void AddContentRow(TTable& table, const TKey& key, TValue&& value, std::string_view fileName,
                   std::string_view keyText) {
    if constexpr (requires { table.Has(key); }) {
        if (table.Has(key)) ThrowDuplicateContentKey(fileName, keyText);
        table.Add(key, std::forward<TValue>(value));
    } else if constexpr (requires { table.Contains(key); }) {
        if (table.Contains(key)) ThrowDuplicateContentKey(fileName, keyText);
        table.Insert(key, std::forward<TValue>(value));
    } else {
        if (!table.try_emplace(key, std::forward<TValue>(value)).second) ThrowDuplicateContentKey(fileName, keyText);
    }
}

// The same for a key type the tables know the text of (KeyTraits); the text is made only on a refusal.
template <class TTable, class TKey, class TValue>
void AddContentRow(TTable& table, const TKey& key, TValue&& value, std::string_view fileName) {
    if constexpr (requires { table.Has(key); }) {
        if (table.Has(key)) ThrowDuplicateContentKey(fileName, KeyText(key));
        table.Add(key, std::forward<TValue>(value));
    } else {
        if (table.Contains(key)) ThrowDuplicateContentKey(fileName, KeyText(key));
        table.Insert(key, std::forward<TValue>(value));
    }
}

} // namespace Databases
