// A text formatted into the caller's string over and over, as a damage number's is on every hit,
// reuses that string and the formatter's own parse: once warm it allocates nothing.

#include "services/localization/tags/BbCodeFormatter.h"
#include "support/core/CountingScope.h"
#include "support/services/localization/GameTags.h"

#include <gtest/gtest.h>

#include <string>

namespace BbCodeFormatterAllocationTest {
namespace {

TEST(BbCodeFormatterAllocation, StyledNumbersFormattedIntoOneStringAllocateNothingOnceWarm) {
    Testing::GameTags tags;
    std::string raw;
    std::string rich;
    raw.reserve(64);
    const auto format = [&](int number, bool title) {
        raw.assign(title ? "[Title]" : "[color:FFFFFF]");
        raw.append(std::to_string(number));
        raw.append(title ? "[/Title]" : "[/color]");
        tags.formatter.ParseInto(raw, rich);
    };
    format(99999, true); // the longest
    format(99999, false);
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counting;
        for (int hit = 0; hit < 100; ++hit) format(hit * 31 % 100000, hit % 3 == 0);
        allocations = counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(rich, "<#FFAA00><b><size=40>" + std::to_string(99 * 31) + "</color></b></size>");
}

} // namespace
} // namespace BbCodeFormatterAllocationTest
