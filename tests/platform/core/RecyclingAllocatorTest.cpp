// Small shared records made and dropped over and over come back from the free list.

#include "platform/core/RecyclingAllocator.h"
#include "platform/core/SizeClassRecycler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Record {
    int a = 0;
    int b = 0;
};

TEST(RecyclingAllocator, AFreedBlockServesTheNextRequestOfItsSize) {
    Platform::RecyclingAllocator<Record> records;
    Record* first = records.allocate(1);
    records.deallocate(first, 1);
    EXPECT_EQ(records.allocate(1), first);
    Record* second = records.allocate(1);
    EXPECT_NE(second, first);
    records.deallocate(second, 1);
    records.deallocate(first, 1);
    // Last freed, first served.
    EXPECT_EQ(records.allocate(1), first);
    EXPECT_EQ(records.allocate(1), second);
    records.deallocate(first, 1);
    records.deallocate(second, 1);
}

TEST(RecyclingAllocator, SharedRecordsMadeAgainReuseTheirControlBlocks) {
    const Platform::RecyclingAllocator<Record> alloc;
    const void* block = nullptr;
    {
        auto shared = std::allocate_shared<Record>(alloc, Record{1, 2});
        block = shared.get();
        EXPECT_EQ(shared->b, 2);
    }
    auto again = std::allocate_shared<Record>(alloc, Record{3, 4});
    EXPECT_EQ(static_cast<const void*>(again.get()), block);
    EXPECT_EQ(again->a, 3);
}

TEST(RecyclingAllocator, ArraysGoStraightToTheSystem) {
    std::vector<Record, Platform::RecyclingAllocator<Record>> list(5);
    list.push_back(Record{7, 8});
    EXPECT_EQ(list.back().a, 7);
}

// Blocks of any type go back by their size: a request of the same size class gets the block freed
// last, one of another class never does.
TEST(SizeClassRecycler, AFreedBlockServesTheNextRequestOfItsSizeClass) {
    using Platform::SizeClassRecycler;
    constexpr std::size_t Granule = SizeClassRecycler::Granule;
    void* small = SizeClassRecycler::Allocate(Granule + 1);
    SizeClassRecycler::Free(small, Granule + 1);
    void* sameClass = SizeClassRecycler::Allocate(2 * Granule);
    EXPECT_EQ(sameClass, small);
    void* otherClass = SizeClassRecycler::Allocate(2 * Granule + 1);
    EXPECT_NE(otherClass, small);
    SizeClassRecycler::Free(otherClass, 2 * Granule + 1);
    void* again = SizeClassRecycler::Allocate(Granule + 1);
    EXPECT_NE(again, sameClass) << "a block still in use is never handed out";
    EXPECT_NE(again, otherClass);
    // The largest recycled size and one above it, which the system serves and takes back.
    void* largest = SizeClassRecycler::Allocate(SizeClassRecycler::MaxSize);
    void* larger = SizeClassRecycler::Allocate(SizeClassRecycler::MaxSize + 1);
    SizeClassRecycler::Free(largest, SizeClassRecycler::MaxSize);
    SizeClassRecycler::Free(larger, SizeClassRecycler::MaxSize + 1);
    EXPECT_EQ(SizeClassRecycler::Allocate(SizeClassRecycler::MaxSize), largest);
    for (void* block : {sameClass, again}) SizeClassRecycler::Free(block, Granule + 1);
    SizeClassRecycler::Free(largest, SizeClassRecycler::MaxSize);
}

} // namespace
