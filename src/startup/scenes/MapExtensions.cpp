/*
 * Looks text up in a fixed list of bare names and prefixes a match.
 */
#include "startup/scenes/MapExtensions.h"

#include <algorithm>
#include <array>

namespace Ecs::MapExtensions {

namespace {

// The size must equal the number of names: spare entries would be empty views, and empty text
// would then match.
constexpr std::array<std::string_view, 12> BareLocations = {"GasStation", "Apartment", "Hospital", "Cafe",
                                                            "Motel",      "Forest",    "MapWorld", "Base",
                                                            "House",      "Mountain",  "Vault",    "Arena"};

} // namespace

bool HasConvertLocation(const char* text) { return text != nullptr && HasConvertLocation(std::string_view(text)); }

bool HasConvertLocation(std::string_view text) {
    return std::find(BareLocations.begin(), BareLocations.end(), text) != BareLocations.end();
}

// Converting twice is harmless: "Base" becomes "Location.Base", which is not in the list and comes
// back unchanged.
std::string ConvertLocation(std::string_view text) {
    if (HasConvertLocation(text)) return "Location." + std::string(text);
    return std::string(text);
}

Plan::LocationId ConvertLocation(const Plan::LocationId& location) {
    return Plan::LocationId(ConvertLocation(std::string_view(location.Value())));
}

} // namespace Ecs::MapExtensions
