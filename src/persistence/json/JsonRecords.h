#pragma once

#include "persistence/json/IJsonProvider.h"
#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace Zelk::DataService {

// A record whose text keeps its keys in the order it writes them: its to_json/from_json pair takes
// nlohmann::ordered_json and not nlohmann::json. A record written for both keeps the sorted form.
template <typename T>
concept OrderedJsonRecord =
    std::is_constructible_v<nlohmann::ordered_json, const T&> && !std::is_constructible_v<nlohmann::json, const T&>;

// The record's JSON text, as the provider writes it.
template <typename T>
std::string ToJson(const IJsonProvider& provider, const T& value) {
    if constexpr (OrderedJsonRecord<T>) {
        return provider.DumpOrdered(nlohmann::ordered_json(value));
    } else {
        return provider.Dump(nlohmann::json(value));
    }
}

// The record read from the text; empty text gives the default record, as a missing record does.
// Stored text that is not JSON or not of the record's form throws Platform::DataException, so a
// reader of saved state catches one type.
template <typename T>
T FromJson(const IJsonProvider& provider, std::string_view value) {
    if (value.empty()) return T{};
    try {
        if constexpr (OrderedJsonRecord<T>) {
            return provider.ParseOrdered(value).template get<T>();
        } else {
            return provider.Parse(value).template get<T>();
        }
    } catch (const nlohmann::json::exception& error) {
        throw Platform::DataException(std::string("The JSON text does not match the record: ") + error.what());
    }
}

} // namespace Zelk::DataService
