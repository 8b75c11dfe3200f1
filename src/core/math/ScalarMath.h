#pragma once

#include <cstdint>

// Small numeric helpers of the extension library, one namespace per number type so that calls
// read like the game's own (`FloatExtension::IsZero(x)`) and overloads never cross types.
namespace Zelk::Extensions {

namespace FloatExtension {

// Default tolerance of every comparison below.
inline constexpr float Epsilon = 0.01f;

bool IsZero(float value, float epsilon = Epsilon);
// A value of exactly +-epsilon is neither zero nor not zero.
bool NotZero(float value, float epsilon = Epsilon);
bool Equal(float value, float other, float epsilon = Epsilon);
bool NotEqual(float value, float other, float epsilon = Epsilon);
float Abs(float value);
bool IsNan(float value);
// 1 when positive, otherwise -1 (so 0 gives -1).
float Sign(float value);
float SignZero(float value, float epsilon = Epsilon);
// Nearest integer, ties to even.
float Round(float value);
int RoundInt(float value);
// Rounded to `digits` decimal digits in double precision, ties to even.
float Round(float value, int digits);
float Pow(float value, float power);
float Floor(float value);
float Ceil(float value);
int FloorInt(float value);
int CeilInt(float value);
float Max(float a, float b);
float Min(float a, float b);
float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float value, float to, float time);
// -1..1 onto min..max: a negative input scales min (negated), a positive one max; no clamping.
float ToRangeClamp(float minusOneToPlusOne, float min, float max);
// Degrees brought into [-180, 180], then clamped.
float AngleClamp(float value, float min, float max);
// Strictly between a and b, in either order.
bool IsBetween(float value, float a, float b);
bool IsBetweenOrEqual(float value, float a, float b);

} // namespace FloatExtension

namespace IntExtension {

// The magnitude; the smallest int has none in 32 bits, which is an error rather than a wrap.
int Abs(int value);
// 1 when at least 1, otherwise -1 (so 0 gives -1).
int Sign(int value);
int SignZero(int value);
int Max(int a, int b);
int Min(int a, int b);
float Pow(int value, int power);
int Clamp(int value, int min, int max);
float Lerp(int value, int to, float time);
// Seconds in 64 bits: a day count large enough to overflow 32 bits still converts exactly.
std::int64_t DayToSeconds(int value);
std::int64_t HoursToSeconds(int value);
// The mean rounded toward zero, without overflow of the sum.
int Average(int a, int b);
bool IsBetweenInclude(int value, int min, int max);
bool IsBetween(int value, int min, int max);
// Wrapped into [0, max); a max below 1 gives 0 instead of dividing by zero.
int Repeat(int value, int max);

} // namespace IntExtension

namespace LongExtension {

std::int64_t Max(std::int64_t min, std::int64_t max);
std::int64_t Min(std::int64_t min, std::int64_t max);
float ToMegabytes(std::int64_t bytes);

} // namespace LongExtension

namespace DoubleExtension {

double Max(double min, double max);
double Min(double min, double max);
double Clamp(double value, double min, double max);
double Lerp(double a, double b, double t);
double Abs(double a);

} // namespace DoubleExtension

} // namespace Zelk::Extensions
