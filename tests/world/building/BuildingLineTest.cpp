// The base drawing's wall lines: ends equal within a squared distance of 1e-10, in order.

#include "world/building/views/BuildingLine.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

using Ecs::Building::BuildingLine;
using Platform::Vector3;

TEST(BuildingLines, EndsMatchWithinTheToleranceAndInOrder) {
    const BuildingLine line{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    struct Row {
        const char* name;
        BuildingLine other;
        bool equal;
    };
    // The limit applies to the squared distance: an offset of 1e-6 gives 1e-12 and passes, while
    // 1e-4 gives 1e-8 and fails. The border is thus at about 1e-5.
    const Row rows[] = {
        {"the same", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, true},
        {"B off by 1e-6", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.000001f}}, true},
        {"A off by 1e-6", {{0.0f, 0.000001f, 0.0f}, {1.0f, 0.0f, 0.0f}}, true},
        {"B off by 1e-4", {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0001f}}, false},
        {"swapped ends", {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, false},
    };
    for (const Row& row : rows) {
        // The typed call, the operator and the type-erased call have to give the same answer for
        // each row.
        EXPECT_EQ(line.Equals(row.other), row.equal) << row.name;
        EXPECT_EQ(line == row.other, row.equal) << row.name;
        EXPECT_EQ(line.Equals(std::any(row.other)), row.equal) << row.name;
    }
}

TEST(BuildingLines, AnotherKindOfObjectIsNeverEqual) {
    const BuildingLine line{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    // An empty value and a value of another type both answer false and do not throw, even when it
    // holds a point equal to one of the line's ends.
    EXPECT_FALSE(line.Equals(std::any()));
    EXPECT_FALSE(line.Equals(std::any(Vector3{0.0f, 0.0f, 0.0f})));
    EXPECT_FALSE(line.Equals(std::any(std::string("line"))));
}

TEST(BuildingLines, TheHashCombinesTheEndsInOrder) {
    const BuildingLine line{{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}};
    const BuildingLine same{{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}};
    const BuildingLine swapped{{1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 0.0f}};
    EXPECT_EQ(line.GetHashCode(), same.GetHashCode());
    EXPECT_NE(line.GetHashCode(), swapped.GetHashCode());
    // Negative zero hashes as zero, as it compares equal.
    const BuildingLine negative{{-0.0f, 0.0f, -0.0f}, {1.0f, 2.0f, 3.0f}};
    EXPECT_EQ(line.GetHashCode(), negative.GetHashCode());
    // The hashes are taken as unsigned because the multiplication may overflow, which wraps for
    // unsigned numbers but is undefined for signed ones.
    const auto a = static_cast<std::uint32_t>(Ecs::Building::HashOf(line.A));
    const auto b = static_cast<std::uint32_t>(Ecs::Building::HashOf(line.B));
    // Multiplying only the first end's hash is what makes the order count; a plain xor would give
    // swapped lines the same hash.
    EXPECT_EQ(static_cast<std::uint32_t>(line.GetHashCode()), (a * 397u) ^ b);
}

} // namespace
