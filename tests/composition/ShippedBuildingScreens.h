#pragma once

// The windows the building scenes' settings assets bind, for ShippedSettingsAssetClasses.h: the raid
// binds the building screens, the base those, the scout's panel and the radio's panels among them.

#include <string>
#include <vector>

namespace CompositionTests {

struct BuildingScreenLists {
    std::vector<std::string> Raid;
    std::vector<std::string> Base;
};

BuildingScreenLists BuildingScreens();

} // namespace CompositionTests
