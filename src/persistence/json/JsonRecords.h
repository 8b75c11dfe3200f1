#pragma once

#include "persistence/json/IJsonProvider.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Zelk::DataService {

// The record's JSON text, as the provider writes it.
template <typename T>
std::string ToJson(const IJsonProvider& provider, const T& value) {
    return provider.Dump(nlohmann::json(value));
}

// The record read from the text; empty text gives the default record, as a missing record does.
template <typename T>
T FromJson(const IJsonProvider& provider, std::string_view value) {
    if (value.empty()) return T{};
    return provider.Parse(value).template get<T>();
}

} // namespace Zelk::DataService
