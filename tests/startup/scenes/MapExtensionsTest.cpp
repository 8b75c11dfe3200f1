/*
 * Checks that the listed bare names gain the "Location." prefix, with one of them also tried as a
 * Plan::LocationId, and that prefixed, lower-case and empty names come back unchanged.
 */
#include "startup/scenes/MapExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(MapExtensions, BareNamesBecomeLocationIds) {
    using namespace Ecs::MapExtensions;
    for (const char* bare : {"GasStation", "Apartment", "Hospital", "Cafe", "Motel", "Forest", "MapWorld", "Base",
                             "House", "Mountain", "Vault", "Arena"}) {
        EXPECT_TRUE(HasConvertLocation(bare)) << bare;
        EXPECT_EQ(ConvertLocation(std::string_view(bare)), std::string("Location.") + bare);
    }
    // A typed null pointer, not a bare name: the check has to answer false for it without reading
    // any text.
    const char* none = nullptr;
    EXPECT_FALSE(HasConvertLocation(none));
    EXPECT_EQ(ConvertLocation(std::string_view("Location.Base")), "Location.Base");
    EXPECT_EQ(ConvertLocation(std::string_view("base")), "base");
    EXPECT_EQ(ConvertLocation(std::string_view("")), "");
    EXPECT_EQ(ConvertLocation(Plan::LocationId("Base")), Plan::LocationId("Location.Base"));
    EXPECT_EQ(ConvertLocation(Plan::LocationId("Location.City")), Plan::LocationId("Location.City"));
}

} // namespace
