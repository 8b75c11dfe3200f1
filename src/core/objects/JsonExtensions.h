#pragma once

#include "core/objects/ObjectExtensions.h"
#include "persistence/json/SerializableDictionary.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zelk::Extensions {

// Dictionaries read from their JSON form ({"_keys": [...], "_values": [...]}).
class JsonExtensions {
public:
    // Nothing when the text is empty or a JSON null, which callers tell apart from an empty dictionary.
    template <typename TValue>
    static std::optional<DataService::SerializableDictionary<std::string, TValue>>
    ParseDictionary(std::string_view text) {
        return ParseDictionary<std::string, TValue>(text);
    }
    template <typename TKey, typename TValue>
    static std::optional<DataService::SerializableDictionary<TKey, TValue>> ParseDictionary(std::string_view text) {
        return ObjectExtensions::FromJson<DataService::SerializableDictionary<TKey, TValue>>(text);
    }

    // The same, but a new empty dictionary when the text gives nothing.
    template <typename TValue>
    static DataService::SerializableDictionary<std::string, TValue> ParseDictionaryOrEmpty(std::string_view text) {
        return ParseDictionaryOrEmpty<std::string, TValue>(text);
    }
    template <typename TKey, typename TValue>
    static DataService::SerializableDictionary<TKey, TValue> ParseDictionaryOrEmpty(std::string_view text) {
        auto read = ParseDictionary<TKey, TValue>(text);
        return read ? std::move(*read) : DataService::SerializableDictionary<TKey, TValue>{};
    }
};

} // namespace Zelk::Extensions
