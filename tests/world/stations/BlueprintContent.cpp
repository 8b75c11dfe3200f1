// The item tables of the station tests, read from content text.

#include "world/stations/BlueprintContent.h"

#include "items/configuration/InventoryDatabase.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace StationTests {

std::shared_ptr<Storekeeper::InventoryDatabase> ReadInventory(const std::string& blueprints) {
    // Read asks for tables by file name, and this callback answers from text, so no content folder
    // is needed. The recipe text is parsed unchecked here: malformed JSON throws from the parser.
    return Storekeeper::InventoryDatabase::Read(
        [&](std::string_view file) {
            if (file == Storekeeper::InventoryDatabase::BlueprintsFile) return nlohmann::json::parse(blueprints);
            if (file == Storekeeper::InventoryDatabase::ItemsFile)
                return nlohmann::json::parse(R"([{"Id": "Axe", "Type": "Resource", "StackSize": 1},
                                                 {"Id": "Planks", "Type": "Resource", "StackSize": 10}])");
            // Other tables get an empty array, so they hold no rows.
            return nlohmann::json::array();
        },
        "items");
}

} // namespace StationTests
