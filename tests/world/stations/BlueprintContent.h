#pragma once

// The item tables read from content text, so a test states a recipe table in JSON without parsing
// JSON itself: the parser is compiled once, in the station tests' fixture library.

#include <memory>
#include <string>

namespace Storekeeper {
class InventoryDatabase;
}

namespace StationTests {

// The tables with the given recipe table, the items Axe and Planks, and every other table empty.
std::shared_ptr<Storekeeper::InventoryDatabase> ReadInventory(const std::string& blueprints);

} // namespace StationTests
