// The stash ids: an id without a string is its own value, and the penalty id prints marked.

#include "economy/offers/keys/Stash/StashId.h"
#include "economy/offers/keys/Stash/StashPenaltyId.h"
#include "economy/offers/keys/Stash/StashVariantId.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StashIds, PenaltyPrintsMarked) {
    EXPECT_EQ(Stash::StashPenaltyId("x").ToString(), "@x");
    EXPECT_EQ(Stash::StashPenaltyId().ToString(), "@");
}

TEST(StashIds, AbsentIdPrintsEmptyAndEqualsOnlyAnAbsentOne) {
    const Stash::StashId absent;
    EXPECT_EQ(absent.ToString(), "");
    EXPECT_EQ(static_cast<const std::string&>(absent), "");
    EXPECT_EQ(absent, Stash::StashId());
    EXPECT_NE(absent, Stash::StashId(""));
    EXPECT_NE(absent, Stash::StashId("Barn"));
    EXPECT_EQ(Stash::StashId("Barn"), Stash::StashId("Barn"));
    EXPECT_NE(Stash::StashId("Barn"), Stash::StashId("barn"));
    EXPECT_EQ(Stash::StashVariantId().ToString(), "");
    EXPECT_NE(Stash::StashVariantId(), Stash::StashVariantId(""));
}

} // namespace
