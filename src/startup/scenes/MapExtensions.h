#pragma once

#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <string_view>

// Old saves and scripts name locations bare ("Base"); these turn such names into location ids.
namespace Ecs::MapExtensions {

// True for exactly one of the twelve bare location names (case-sensitive); false for null.
bool HasConvertLocation(const char* text);
bool HasConvertLocation(std::string_view text);
// "Location." + a bare name; any other text unchanged.
std::string ConvertLocation(std::string_view text);
Plan::LocationId ConvertLocation(const Plan::LocationId& location);

} // namespace Ecs::MapExtensions
