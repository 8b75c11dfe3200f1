/*
 * Reads and writes JSON text through nlohmann, with both parse methods sharing one template that
 * turns a parse failure into Platform::DataException.
 */
#include "persistence/json/BuiltinJsonProvider.h"

#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

namespace Zelk::DataService {
namespace {

template <typename Json>
Json ParseText(std::string_view value) {
    // nlohmann has one exception class for all its JSON types, so this handler covers the ordered
    // parse too.
    try {
        return Json::parse(value);
    } catch (const nlohmann::json::exception& error) {
        throw Platform::DataException(std::string("[BuiltinJsonProvider] Not JSON: ") + error.what());
    }
}

} // namespace

std::string BuiltinJsonProvider::Dump(const nlohmann::json& value) const { return value.dump(); }

nlohmann::json BuiltinJsonProvider::Parse(std::string_view value) const { return ParseText<nlohmann::json>(value); }

std::string BuiltinJsonProvider::DumpOrdered(const nlohmann::ordered_json& value) const { return value.dump(); }

nlohmann::ordered_json BuiltinJsonProvider::ParseOrdered(std::string_view value) const {
    return ParseText<nlohmann::ordered_json>(value);
}

} // namespace Zelk::DataService
