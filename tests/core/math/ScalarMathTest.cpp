// Tolerance comparisons, rounding, clamps and wraps of the scalar helpers, and the two smoothers.

#include "core/math/ScalarMath.h"
#include "core/math/SmoothFloat.h"
#include "core/math/SmoothedValue.h"
#include "platform/core/Exception.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

namespace F = Zelk::Extensions::FloatExtension;
namespace I = Zelk::Extensions::IntExtension;
namespace L = Zelk::Extensions::LongExtension;
namespace Dx = Zelk::Extensions::DoubleExtension;

using RealTime = CoreTests::ManualTime;

// The default tolerance is 0.01 and both comparisons are strict, so a value of exactly 0.01 is
// neither zero nor non-zero. NotZero is therefore not the negation of IsZero, and a caller that
// branches on both can fall through between them.
TEST(FloatExtension, ToleranceComparisonsAtTheirEdges) {
    EXPECT_FALSE(F::IsZero(0.01f));
    EXPECT_FALSE(F::NotZero(0.01f));
    EXPECT_TRUE(F::IsZero(-0.0099f));
    EXPECT_TRUE(F::NotZero(-0.011f));
    EXPECT_TRUE(F::Equal(1.0f, 1.009f));
    EXPECT_FALSE(F::Equal(1.0f, 1.02f));
    EXPECT_TRUE(F::NotEqual(1.0f, 1.02f));
    // The second argument replaces the default tolerance, so 0.4 counts as zero within 0.5.
    EXPECT_TRUE(F::IsZero(0.4f, 0.5f));
    EXPECT_TRUE(F::IsNan(std::numeric_limits<float>::quiet_NaN()));
}

// Sign has no zero result: 0 gives -1, for floats and ints alike. SignZero adds the third result.
// For floats it applies a tolerance, so 0.005 gives 0 while 0.02 gives 1, and for ints 0 gives 0.
TEST(FloatExtension, SignsKeepTheirQuirks) {
    EXPECT_EQ(F::Sign(0.0f), -1.0f);
    EXPECT_EQ(F::Sign(0.5f), 1.0f);
    EXPECT_EQ(F::SignZero(0.005f), 0.0f);
    EXPECT_EQ(F::SignZero(0.02f), 1.0f);
    EXPECT_EQ(F::SignZero(-0.02f), -1.0f);
    EXPECT_EQ(I::Sign(0), -1);
    EXPECT_EQ(I::Sign(1), 1);
    EXPECT_EQ(I::SignZero(0), 0);
    EXPECT_EQ(I::SignZero(-4), -1);
}

TEST(FloatExtension, RoundsTiesToEven) {
    struct Case {
        float value;
        float expected;
    };
    // Ties go to the even neighbour on both sides of zero: 2.5 gives 2 and 3.5 gives 4. The rows
    // with 2.6, -0.4 and -2.6 are no ties and go to the nearest integer. Negative zero compares
    // equal to 0.0f, so the sign of a rounded -0.4 is not pinned.
    for (const Case& c : {Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{-2.5f, -2.0f}, Case{2.6f, 3.0f}, Case{-3.5f, -4.0f},
                          Case{0.5f, 0.0f}, Case{1.5f, 2.0f}, Case{-0.4f, 0.0f}, Case{-2.6f, -3.0f}}) {
        EXPECT_EQ(F::Round(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(F::RoundInt(-3.5f), -4);
    EXPECT_EQ(F::RoundInt(2.5f), 2);
    // Beyond int the conversion saturates instead of being undefined.
    EXPECT_EQ(F::RoundInt(1e20f), INT_MAX);
    EXPECT_EQ(F::RoundInt(-1e20f), INT_MIN);
    // NaN has no nearest integer; it is turned into 0 rather than into one of the int limits.
    EXPECT_EQ(F::FloorInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(FloatExtension, RoundsToDigits) {
    EXPECT_FLOAT_EQ(F::Round(1.2345f, 2), 1.23f);
    EXPECT_FLOAT_EQ(F::Round(0.125f, 2), 0.12f); // exact tie in binary goes to even
    EXPECT_FLOAT_EQ(F::Round(2.5f, 0), 2.0f);
    // Zero digits are accepted, while 16 and -1 are refused with an exception instead of being
    // clamped.
    EXPECT_THROW(F::Round(1.0f, 16), Platform::Exception);
    EXPECT_THROW(F::Round(1.0f, -1), Platform::Exception);
}

TEST(FloatExtension, ClampsWrapsAndRanges) {
    // The angle is wrapped before it is clamped: 350 becomes -10, which lies within the limits,
    // where clamping alone would give 30. In the same way -190 becomes 170 and ends at the upper
    // limit 90, not at -90.
    EXPECT_EQ(F::AngleClamp(350.0f, -30.0f, 30.0f), -10.0f);
    EXPECT_EQ(F::AngleClamp(200.0f, -180.0f, 180.0f), -160.0f);
    EXPECT_EQ(F::AngleClamp(-190.0f, -90.0f, 90.0f), 90.0f);
    // Each sign scales its own limit: -0.5 takes half of -30 and 0.5 takes half of 60, so 0 maps
    // to 0 even though the range is lopsided.
    EXPECT_EQ(F::ToRangeClamp(-0.5f, -30.0f, 60.0f), -15.0f);
    EXPECT_EQ(F::ToRangeClamp(0.5f, -30.0f, 60.0f), 30.0f);
    // The bounds may come in either order, here 10 before 1. IsBetween leaves out the bound itself
    // and IsBetweenOrEqual takes it in.
    EXPECT_TRUE(F::IsBetween(5.0f, 10.0f, 1.0f));
    EXPECT_FALSE(F::IsBetween(10.0f, 10.0f, 1.0f));
    EXPECT_TRUE(F::IsBetweenOrEqual(10.0f, 10.0f, 1.0f));
    EXPECT_EQ(F::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    // The factor is clamped to 0..1, so Lerp does not extrapolate beyond either end.
    EXPECT_EQ(F::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(F::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(F::Max(1.0f, 3.0f), 3.0f);
    EXPECT_EQ(F::Min(1.0f, 3.0f), 1.0f);
}

TEST(IntExtension, ArithmeticWithoutOverflow) {
    // The half is dropped toward zero: -1.5 becomes -1, where rounding down would give -2. Two
    // INT_MAX values would overflow if they were summed as int.
    EXPECT_EQ(I::Average(-3, 0), -1);
    EXPECT_EQ(I::Average(3, 4), 3);
    EXPECT_EQ(I::Average(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(I::DayToSeconds(1), 86400);
    // 30000 days are 2,592,000,000 seconds, more than INT_MAX, so the product has to be formed in
    // 64 bits.
    EXPECT_EQ(I::DayToSeconds(30000), 2592000000LL);
    EXPECT_EQ(I::HoursToSeconds(2), 7200);
    EXPECT_EQ(I::Abs(-5), 5);
    // INT_MIN has no positive counterpart in int, so it throws instead of returning a negative
    // result.
    EXPECT_THROW(I::Abs(INT_MIN), Platform::Exception);
    EXPECT_FLOAT_EQ(I::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(I::Pow(2, 10), 1024.0f);
    EXPECT_TRUE(I::IsBetweenInclude(3, 3, 5));
    EXPECT_FALSE(I::IsBetween(3, 3, 5));
}

TEST(IntExtension, RepeatWrapsIntoRange) {
    struct Case {
        int value, max, expected;
    };
    // The result lies in 0..max-1 for negative values too: the % operator gives -1 for -6 and 5,
    // and Repeat gives 4. A max of zero or below leaves no range, and the answer is 0 without a
    // division.
    for (const Case& c : {Case{7, 5, 2}, Case{-1, 5, 4}, Case{-5, 5, 0}, Case{0, 5, 0}, Case{-6, 5, 4}, Case{4, 1, 0},
                          Case{3, 0, 0}, Case{3, -2, 0}}) {
        EXPECT_EQ(I::Repeat(c.value, c.max), c.expected) << c.value << " " << c.max;
    }
}

TEST(LongAndDoubleExtension, Basics) {
    EXPECT_EQ(L::ToMegabytes(1048576), 1.0f);
    EXPECT_EQ(L::Max(3, 9), 9);
    EXPECT_EQ(L::Min(3, 9), 3);
    EXPECT_DOUBLE_EQ(Dx::Lerp(1.0, 3.0, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(Dx::Lerp(1.0, 3.0, 7.0), 3.0);
    EXPECT_DOUBLE_EQ(Dx::Clamp(-1.0, 0.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(Dx::Abs(-2.5), 2.5);
}

TEST(SmoothedValue, AveragesAllSlotsCountingUnwrittenAsZero) {
    Zelk::SmoothedValue value(4);
    // One written slot of four averages as 8 / 4 = 2, so a fresh value climbs slowly toward its
    // input.
    value.Add(8.0f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Set fills all the slots, so the average is 5 at once. Adding 1 then replaces one of them: (5
    // + 5 + 5 + 1) / 4 = 4.
    value.Set(5.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    value.Add(1.0f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Once full, a new value replaces the oldest.
    for (float v : {1.0f, 1.0f, 1.0f, 9.0f}) value.Add(v);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

// With no slots there is nothing to average, and the last added value is read back as it is.
TEST(SmoothedValue, ZeroLengthReadsWithoutDividingByZero) {
    Zelk::SmoothedValue value(0);
    value.Add(3.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST(SmoothFloat, GlidesOverRealTime) {
    RealTime time;
    Zelk::Extensions::SmoothFloat smooth(time, 2.0f);
    // The clock is moved before the target is set, because the glide counts from the moment of the
    // call. It runs from 10 to 12 here, and reading at 11 gives half.
    time.SetRealtimeSinceStartup(10.0);
    smooth.Value(1.0f);
    EXPECT_FLOAT_EQ(smooth.Value(), 0.0f);
    time.SetRealtimeSinceStartup(11.0);
    EXPECT_FLOAT_EQ(smooth.Value(), 0.5f);
    time.SetRealtimeSinceStartup(11.99);
    EXPECT_NEAR(smooth.Value(), 0.995f, 1e-4f);
    time.SetRealtimeSinceStartup(12.0);
    // Compared exactly: at the end of the duration the value is the target itself, with no
    // rounding left from the interpolation.
    EXPECT_EQ(smooth.Value(), 1.0f);
    // A target beyond Max is clamped; the next glide starts from the current value.
    smooth.Value(5.0f);
    time.SetRealtimeSinceStartup(20.0);
    EXPECT_EQ(smooth.Value(), 1.0f);
}

// A new target restarts the full duration from the value reached so far. At 0.5 s that is 5, and
// half a second into the new one-second glide toward 0 it is 2.5. Starting from the old target
// would make the value jump.
TEST(SmoothFloat, NewTargetMidGlideStartsFromTheInBetweenValue) {
    RealTime time;
    Zelk::Extensions::SmoothFloat smooth(time, 0.0f, 10.0f, 1.0f);
    smooth.Value(10.0f);
    time.SetRealtimeSinceStartup(0.5);
    smooth.Value(0.0f);
    EXPECT_FLOAT_EQ(smooth.Value(), 5.0f);
    time.SetRealtimeSinceStartup(1.0);
    EXPECT_FLOAT_EQ(smooth.Value(), 2.5f);
}

// The clock does not move between setting and reading, so the target has to be there at once and
// elapsed time must not be divided by the zero duration.
TEST(SmoothFloat, ZeroDurationJumpsToTheTarget) {
    RealTime time;
    Zelk::Extensions::SmoothFloat smooth(time, 0.0f);
    smooth.Value(1.0f);
    EXPECT_EQ(smooth.Value(), 1.0f);
}

} // namespace
