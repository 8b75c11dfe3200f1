#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Zelk::DataService {

// Turns records into JSON text and back. A record takes part through nlohmann's to_json/from_json
// pair found beside its type.
class IJsonProvider {
public:
    virtual ~IJsonProvider() = default;

    template <typename T>
    std::string ToJson(const T& value) const {
        return Dump(nlohmann::json(value));
    }

    // Empty text gives the default record, as a missing record does.
    template <typename T>
    T FromJson(std::string_view value) const {
        if (value.empty()) return T{};
        return Parse(value).template get<T>();
    }

protected:
    virtual std::string Dump(const nlohmann::json& value) const = 0;
    // Throws Platform::Exception on text that is not JSON.
    virtual nlohmann::json Parse(std::string_view value) const = 0;
};

} // namespace Zelk::DataService
