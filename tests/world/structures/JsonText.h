#pragma once

// The tests' JSON texts parsed in one place, so no test file compiles the parser again.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace StructuresTest {

nlohmann::json ParseJson(std::string_view text);

} // namespace StructuresTest
