#pragma once

#include "platform/core/Exception.h"
#include "platform/core/InsertionOrderedMap.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Zelk::DataService {

// A dictionary with a JSON form: the object {"_keys": [...], "_values": [...]} paired by index.
// The two lists are scratch space, filled only while the dictionary is written or read.
template <typename TKey, typename TValue>
class SerializableDictionary : public Platform::InsertionOrderedMap<TKey, TValue> {
public:
    SerializableDictionary() = default;

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : this->Entries()) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        if (_keys.size() != _values.size()) {
            throw Platform::DataException("there are " + std::to_string(_keys.size()) + " keys and " +
                                          std::to_string(_values.size()) +
                                          " values after deserialization. Make sure that both key and value types are "
                                          "serializable.");
        }
        this->Clear();
        for (std::size_t i = 0; i < _keys.size(); ++i) this->Set(_keys[i], std::move(_values[i]));
        _keys.clear();
        _values.clear();
    }

    std::vector<TKey>& Keys() { return _keys; }
    std::vector<TValue>& ValuesList() { return _values; }

private:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;
};

template <typename TKey, typename TValue>
void to_json(nlohmann::json& json, const SerializableDictionary<TKey, TValue>& dictionary) {
    // The lists are filled on a copy so that writing leaves the dictionary untouched.
    SerializableDictionary<TKey, TValue> copy = dictionary;
    copy.OnBeforeSerialize();
    json = nlohmann::json{{"_keys", copy.Keys()}, {"_values", copy.ValuesList()}};
}

template <typename TKey, typename TValue>
void from_json(const nlohmann::json& json, SerializableDictionary<TKey, TValue>& dictionary) {
    dictionary.Keys() = json.value("_keys", std::vector<TKey>{});
    dictionary.ValuesList() = json.value("_values", std::vector<TValue>{});
    dictionary.OnAfterDeserialize();
}

} // namespace Zelk::DataService
