/*
 * Stateless arithmetic on single values, grouped by number type, that settles edge cases the plain
 * operators leave open. Float comparisons work within a tolerance, and the float-to-int
 * conversions share one path: the value first becomes a whole double and is then saturated, with
 * NaN becoming 0. Interpolation clamps its time first, so it does not extrapolate. Inputs with no
 * usable answer, such as the magnitude of the smallest int, throw.
 */
#include "core/math/ScalarMath.h"

#include "platform/core/Exception.h"

#include <climits>
#include <cmath>
#include <string>

namespace Zelk::Extensions {

namespace FloatExtension {

bool IsZero(float value, float epsilon) { return std::fabs(value) < epsilon; }
bool NotZero(float value, float epsilon) { return std::fabs(value) > epsilon; }
bool Equal(float value, float other, float epsilon) { return std::fabs(value - other) < epsilon; }
// Not the negation of Equal: a difference of exactly epsilon, or a NaN operand, makes both false.
bool NotEqual(float value, float other, float epsilon) { return std::fabs(value - other) > epsilon; }
float Abs(float value) { return std::fabs(value); }
bool IsNan(float value) { return std::isnan(value); }
float Sign(float value) { return value > 0.0f ? 1.0f : -1.0f; }

float SignZero(float value, float epsilon) {
    if (IsZero(value, epsilon)) return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}

namespace {

// Ties to even, with the half added in single precision as the game always did (so the float just
// below 0.5 rounds up, because adding 0.5 to it gives exactly 1).
double RoundTiesToEven(float value) {
    const double wide = value;
    double integral = 0.0;
    const double fraction = std::modf(wide, &integral);
    // Only an exact half needs the parity test: 2.5 has the even integral part 2 and stays there,
    // while 3.5 goes to 4. Other values take the half-up sum, 2.6 becoming the floor of 3.1.
    const bool even = std::fmod(integral, 2.0) == 0.0;
    if (wide >= 0.0) {
        if (fraction != 0.5) return std::floor(static_cast<double>(value + 0.5f));
        return even ? integral : integral + 1.0;
    }
    // modf gives the fraction the sign of the value, so the negative side mirrors the one above:
    // -2.5 gives -2 and -3.5 gives -4. A NaN also comes this way and stays NaN.
    if (fraction != -0.5) return std::ceil(static_cast<double>(value - 0.5f));
    return even ? integral : integral - 1.0;
}

int ToInt(double value) {
    // Outside int the conversion would be undefined; saturate like a clamp.
    if (std::isnan(value)) return 0;
    // NaN compares false with both limits and would reach the cast, so it has to be handled before
    // them.
    if (value >= 2147483647.0) return INT_MAX;
    if (value <= -2147483648.0) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

float Round(float value) { return static_cast<float>(RoundTiesToEven(value)); }
int RoundInt(float value) { return ToInt(RoundTiesToEven(value)); }

float Round(float value, int digits) {
    if (digits < 0 || digits > 15)
        throw Platform::Exception("Rounding digits must be 0..15, got " + std::to_string(digits));
    const double scale = std::pow(10.0, digits);
    const double scaled = static_cast<double>(value) * scale;
    // Too large to have a fraction at this scale, or not finite: already rounded.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    // With the default rounding mode nearbyint takes ties to even: 0.375 at two digits scales to
    // 37.5, becomes 38 and returns as 0.38.
    return static_cast<float>(std::nearbyint(scaled) / scale);
}

float Pow(float value, float power) { return std::pow(value, power); }
float Floor(float value) { return std::floor(value); }
float Ceil(float value) { return std::ceil(value); }
int FloorInt(float value) { return ToInt(std::floor(static_cast<double>(value))); }
int CeilInt(float value) { return ToInt(std::ceil(static_cast<double>(value))); }
float Max(float a, float b) { return b > a ? b : a; }
float Min(float a, float b) { return b < a ? b : a; }

float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float value, float to, float time) { return value + (to - value) * Clamp01(time); }

float ToRangeClamp(float minusOneToPlusOne, float min, float max) {
    if (minusOneToPlusOne < 0.0f) return -(minusOneToPlusOne * min);
    return minusOneToPlusOne * max;
}

float AngleClamp(float value, float min, float max) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, and limits of -45 and 45 then give -45.
    float angle = std::fmod(value, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    return Clamp(angle, min, max);
}

bool IsBetween(float value, float a, float b) { return (value > a && value < b) || (value > b && value < a); }
bool IsBetweenOrEqual(float value, float a, float b) {
    return (value >= a && value <= b) || (value >= b && value <= a);
}

} // namespace FloatExtension

namespace IntExtension {

int Abs(int value) {
    if (value == INT_MIN) throw Platform::Exception("The magnitude of -2147483648 does not fit in an int");
    return value < 0 ? -value : value;
}

int Sign(int value) { return value >= 1 ? 1 : -1; }
int SignZero(int value) { return value == 0 ? 0 : (value > 0 ? 1 : -1); }
int Max(int a, int b) { return b > a ? b : a; }
int Min(int a, int b) { return b < a ? b : a; }
float Pow(int value, int power) { return std::pow(static_cast<float>(value), static_cast<float>(power)); }

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Lerp(int value, int to, float time) {
    const float from = static_cast<float>(value);
    return from + (static_cast<float>(to) - from) * FloatExtension::Clamp01(time);
}

// Widened before the multiplication: 24856 days are 2147558400 seconds, already more than an int
// holds.
std::int64_t DayToSeconds(int value) { return static_cast<std::int64_t>(value) * 86400; }
std::int64_t HoursToSeconds(int value) { return static_cast<std::int64_t>(value) * 3600; }

int Average(int a, int b) {
    // Integer division truncates toward zero, as the game's did; the sum is taken in 64 bits.
    return static_cast<int>((static_cast<std::int64_t>(a) + b) / 2);
}

bool IsBetweenInclude(int value, int min, int max) { return min <= value && value <= max; }
bool IsBetween(int value, int min, int max) { return min < value && value < max; }

int Repeat(int value, int max) {
    if (max < 1) return 0;
    // The remainder of a negative value is zero or negative, so adding max lifts it to 1..max:
    // with max 5, -7 becomes 3. A multiple such as -10 becomes 5, which the last remainder turns
    // into 0.
    if (value < 0) value = max + value % max;
    return value % max;
}

} // namespace IntExtension

namespace LongExtension {

std::int64_t Max(std::int64_t min, std::int64_t max) { return max > min ? max : min; }
std::int64_t Min(std::int64_t min, std::int64_t max) { return max < min ? max : min; }
float ToMegabytes(std::int64_t bytes) { return static_cast<float>(bytes) * 9.536743e-7f; }

} // namespace LongExtension

namespace DoubleExtension {

double Max(double min, double max) { return max > min ? max : min; }
double Min(double min, double max) { return max < min ? max : min; }

double Clamp(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double Lerp(double a, double b, double t) { return (b - a) * Clamp(t, 0.0, 1.0) + a; }
double Abs(double a) { return std::fabs(a); }

} // namespace DoubleExtension

} // namespace Zelk::Extensions
