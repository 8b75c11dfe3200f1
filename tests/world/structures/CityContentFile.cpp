// The City's content files read as plain JSON, parsed here once for every City test that reads them.

#include "CityFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace StructuresTest {

nlohmann::json ContentFile(const std::filesystem::path& relative) {
    std::ifstream file(std::filesystem::path(VARNHOLT_CONTENT_DIR) / relative);
    return nlohmann::json::parse(file);
}

} // namespace StructuresTest
