#include "persistence/json/BuiltinJsonProvider.h"

#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

namespace Zelk::DataService {

std::string BuiltinJsonProvider::Dump(const nlohmann::json& value) const { return value.dump(); }

nlohmann::json BuiltinJsonProvider::Parse(std::string_view value) const {
    try {
        return nlohmann::json::parse(value);
    } catch (const nlohmann::json::exception& error) {
        throw Platform::DataException(std::string("[BuiltinJsonProvider] Not JSON: ") + error.what());
    }
}

} // namespace Zelk::DataService
