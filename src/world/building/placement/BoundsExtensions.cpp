/*
 * Snaps positions to a grid step, finds wall slots and moves boxes from a piece's frame into the
 * world. The grid-size overloads get their step from GetFloat and pass it to the overloads that
 * take a number. The wall functions go by whether x and z are odd, so they expect coordinates
 * already rounded to whole units.
 */
#include "world/building/placement/BoundsExtensions.h"

#include "platform/core/Exception.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Ecs::Building {

namespace {

// Nearest integer, a tie going to the even one.
float RoundEven(float value) { return std::nearbyint(value); }

// The step must not be zero. With step 0.5, 0.75 becomes 1.5, the tie goes to 2, and the result is
// 1.0.
float RoundTo(float value, float step) { return RoundEven(value / step) * step; }

// The sign is dropped first because % on a negative odd number gives -1, so -3 would otherwise
// count as even.
bool IsOdd(float value) { return static_cast<long long>(std::trunc(std::fabs(value))) % 2 == 1; }

} // namespace

Platform::Vector3 PieceFrame::Rotate(const Platform::Vector3& v) const {
    const float radians = Angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // At 90 degrees (0, 0, 1) becomes (1, 0, 0): a positive angle turns +z towards +x.
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

Platform::Vector3 PieceFrame::MultiplyPoint(const Platform::Vector3& p) const { return Position + Rotate(p); }

float BoundsExtensions::GetFloat(EGridSize size) {
    switch (size) {
    case EGridSize::Smallest:
        return 0.25f;
    case EGridSize::Small:
        return 0.5f;
    case EGridSize::Normal:
        return 1.0f;
    case EGridSize::Large:
        return 2.0f;
    case EGridSize::ExtraLarge:
        return 4.0f;
    case EGridSize::Wall:
        return 1.0f;
    }
    throw Platform::Exception("[BoundsExtensions] Grid size out of range: " + std::to_string(static_cast<int>(size)));
}

Platform::Bounds BoundsExtensions::Multiply(const Platform::Bounds& box, const PieceFrame& frame) {
    const Platform::Vector3 size = frame.Rotate(box.Size());
    // A turn can make a component negative: (2, 1, 4) at 90 degrees gives (4, 1, -2), which
    // becomes the size (4, 1, 2).
    const Platform::Vector3 absolute{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    return {frame.MultiplyPoint(box.center), absolute * 0.5f};
}

Platform::Vector3 BoundsExtensions::RoundXZ(const Platform::Vector3& position, float step) {
    return {RoundTo(position.x, step), position.y, RoundTo(position.z, step)};
}

Platform::Vector3 BoundsExtensions::RoundXZ(EGridSize size, const Platform::Vector3& position) {
    return RoundXZ(position, GetFloat(size));
}

Platform::Vector3 BoundsExtensions::RoundY(const Platform::Vector3& position, float step) {
    return {position.x, RoundTo(position.y, step), position.z};
}

Platform::Vector3 BoundsExtensions::RoundY(EGridSize size, const Platform::Vector3& position) {
    return RoundY(position, GetFloat(size));
}

bool BoundsExtensions::IsWall(const Platform::Vector3& cell) { return IsOdd(cell.x) != IsOdd(cell.z); }

Platform::Vector3 BoundsExtensions::ToWall(const Platform::Vector3& cell) {
    const bool xOdd = IsOdd(cell.x);
    const bool zOdd = IsOdd(cell.z);
    // One axis changes parity and the other does not, so the result passes IsWall: (1, 0, 1) goes
    // to (1, 0, 2).
    if (xOdd && zOdd) return {cell.x, cell.y, cell.z + 1.0f};
    if (!xOdd && !zOdd) return {cell.x + 1.0f, cell.y, cell.z};
    return cell;
}

float BoundsExtensions::GetOrientationAngle(const Platform::Vector3& cell) {
    // A cell that is no wall slot gives 0 as well, so the angle alone does not prove a slot.
    return !IsOdd(cell.x) && IsOdd(cell.z) ? 90.0f : 0.0f;
}

} // namespace Ecs::Building
