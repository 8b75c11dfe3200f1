/*
 * Compares and hashes wall lines by their two end points, with a tolerance in the comparison but
 * exact float bits in the hash.
 */
#include "world/building/views/BuildingLine.h"

#include <bit>

namespace Ecs::Building {

namespace {

// Compared with a squared length, so points match when less than about 0.00001 units apart.
constexpr float Tolerance = 1e-10f;

bool Same(const Platform::Vector3& left, const Platform::Vector3& right) {
    const Platform::Vector3 difference{left.x - right.x, left.y - right.y, left.z - right.z};
    return difference.SqrMagnitude() < Tolerance;
}

std::uint32_t Bits(float value) {
    // Both zeros hash alike, as they compare alike.
    return value == 0.0f ? 0u : std::bit_cast<std::uint32_t>(value);
}

} // namespace

bool BuildingLine::Equals(const BuildingLine& other) const { return Same(A, other.A) && Same(B, other.B); }

bool BuildingLine::Equals(const std::any& other) const {
    // The pointer form of any_cast gives null on another type instead of throwing.
    const auto* line = std::any_cast<BuildingLine>(&other);
    return line != nullptr && Equals(*line);
}

std::int32_t HashOf(const Platform::Vector3& point) {
    // Unsigned, so the shifts and the XOR never overflow.
    const std::uint32_t hash = Bits(point.x) ^ (Bits(point.y) << 2) ^ (Bits(point.z) >> 2);
    return std::bit_cast<std::int32_t>(hash);
}

std::int32_t BuildingLine::GetHashCode() const {
    const std::uint32_t a = std::bit_cast<std::uint32_t>(HashOf(A));
    const std::uint32_t b = std::bit_cast<std::uint32_t>(HashOf(B));
    // Multiplying only A's hash makes the result depend on which end is which; unsigned arithmetic
    // lets the product wrap.
    return std::bit_cast<std::int32_t>((a * 397u) ^ b);
}

} // namespace Ecs::Building
