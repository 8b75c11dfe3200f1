// The save cycle's text records, parsed here once rather than in each test file.

#include "LocationCycleWorld.h"

#include <nlohmann/json.hpp>

#include <string>

namespace LocationCycleTests {

nlohmann::ordered_json Cycle::ParseOrdered(const std::string& text) { return nlohmann::ordered_json::parse(text); }

} // namespace LocationCycleTests
