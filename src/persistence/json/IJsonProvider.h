#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Zelk::DataService {

// Turns JSON values into text and back. Records go through ToJson and FromJson (JsonRecords.h),
// which take part through nlohmann's to_json/from_json pair found beside each record's type; this
// header only names the JSON types, so its users need not compile the whole JSON library.
class IJsonProvider {
public:
    virtual ~IJsonProvider() = default;

    virtual std::string Dump(const nlohmann::json& value) const = 0;
    // Throws Platform::DataException on text that is not JSON.
    virtual nlohmann::json Parse(std::string_view value) const = 0;

    // The same for records whose text keeps its object keys in the order the record writes them
    // (nlohmann::json sorts them).
    virtual std::string DumpOrdered(const nlohmann::ordered_json& value) const = 0;
    // Throws Platform::DataException on text that is not JSON.
    virtual nlohmann::ordered_json ParseOrdered(std::string_view value) const = 0;
};

} // namespace Zelk::DataService
