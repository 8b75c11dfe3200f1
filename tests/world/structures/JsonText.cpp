/*
 * Turns JSON text into a value; malformed text throws nlohmann's parse_error.
 */
#include "JsonText.h"

#include <nlohmann/json.hpp>

namespace StructuresTest {

nlohmann::json ParseJson(std::string_view text) { return nlohmann::json::parse(text); }

} // namespace StructuresTest
