#pragma once

// What each shipped settings asset binds when filled from content, by id, in binding order: for the
// tests of the assets themselves and of the scenes that install them. Compiled once, in its own unit:
// it names every class the assets bind, so it reads all their headers.

#include <map>
#include <string>
#include <vector>

namespace CompositionTests {

std::map<std::string, std::vector<std::string>> ShippedSettingsAssetClasses();

} // namespace CompositionTests
