/*
 * Checks two pieces of the game settings on plain values: the bounds of an integer range, and
 * which platform row the miscellaneous settings read from.
 */
#include "services/settings/GameSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(IntRange, InsideInsideOrEqualAndClamp) {
    // Inside leaves out both ends while InsideOrEqual takes them in: 0 and 10 pass only the
    // second.
    const GameSettings::IntRange range{0, 10};
    struct Case {
        int value;
        bool inside, insideOrEqual;
        int clamped;
    } cases[] = {
        {-3, false, false, 0}, {0, false, true, 0}, {5, true, true, 5}, {10, false, true, 10}, {12, false, false, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(range.Inside(c.value), c.inside) << c.value;
        EXPECT_EQ(range.InsideOrEqual(c.value), c.insideOrEqual) << c.value;
        EXPECT_EQ(range.Clamp(c.value), c.clamped) << c.value;
    }
}

TEST(MiscellaneousSettings, TheFirstRowServesEveryPlatform) {
    GameSettings::MiscellaneousSettings::PlatformSpecific android, ios;
    android.ShowMotocycleOfferEveryNth = -2;
    android.NoActivityDuration = 90.0f;
    ios.NoActivityDuration = 30.0f;
    // The android row comes first, so 90 is read and the 30 of ios is ignored.
    const GameSettings::MiscellaneousSettings settings({android, ios});
    EXPECT_EQ(settings.ShowMotocycleOfferEveryNth(), 1); // stored 0 or below reads as 1
    EXPECT_FLOAT_EQ(settings.NoActivityDuration(), 90.0f);
    EXPECT_EQ(settings.FreeChestCooldownDuration(), 1200);
    // Without rows there is nothing to read, and the getter throws instead of giving a default.
    EXPECT_THROW(GameSettings::MiscellaneousSettings().NoActivityDuration(), Platform::Exception);
}

} // namespace
