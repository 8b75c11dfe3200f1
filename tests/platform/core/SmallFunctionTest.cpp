// A small function keeps a target that fits in place, so a lambda holding a few handles makes,
// copies and moves without allocating; a larger one is allocated. Either way every target is
// called with its own state and destroyed exactly once.

#include "platform/core/SmallFunction.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Platform::SmallFunction;

// A target of Bytes bytes that counts its calls in itself and its destructions outside.
template <std::size_t Bytes>
struct Counter {
    int* destroyed;
    int calls = 0;
    // Brings the object up to Bytes: with an 8-byte pointer and a 4-byte int, Counter<24> gets 12
    // bytes of padding. Counter<65> gets 53 and is then rounded up to 72 by the pointer's
    // alignment.
    std::array<char, Bytes - sizeof(int*) - sizeof(int)> padding{};

    Counter(int* destroyedCount) : destroyed(destroyedCount) {}
    Counter(const Counter&) = default;
    // Takes the pointer out of the source, so a moved-from target dies uncounted and each live
    // state is counted once.
    Counter(Counter&& other) noexcept : destroyed(std::exchange(other.destroyed, nullptr)), calls(other.calls) {}
    ~Counter() {
        if (destroyed != nullptr) ++*destroyed;
    }
    // Returns the running total, so a result shows which state was called.
    int operator()(int step) { return calls += step; }
};

template <typename Target>
void ExpectOwnStateAndOneDestruction(bool inPlace) {
    int destroyed = 0;
    {
        // Read before the first function is made, so the difference below covers the construction,
        // the copy and both moves.
        const std::size_t before = Support::Counting::allocations;
        SmallFunction<int(int)> first{Target(&destroyed)};
        EXPECT_EQ(first(2), 2);
        SmallFunction<int(int)> copy = first;
        EXPECT_EQ(copy(1), 3) << "a copy starts from the state it was copied at";
        EXPECT_EQ(first(1), 3) << "and leaves the original's state alone";
        SmallFunction<int(int)> moved = std::move(first);
        EXPECT_FALSE(first) << "a moved-from function is empty";
        EXPECT_EQ(moved(1), 4);
        // The copy's own target, at 3 calls, is destroyed here and replaced by the moved one at 4,
        // so the next call gives 5.
        copy = std::move(moved);
        EXPECT_EQ(copy(1), 5);
        EXPECT_EQ(destroyed, 1) << "the target copy assigned over is destroyed";
        const std::size_t made = Support::Counting::allocations - before;
        // The two allocations of a large target belong to first and copy; the moves add none.
        EXPECT_EQ(made, inPlace ? 0u : 2u) << "a target that fits allocates nothing";
        // Assigning null destroys the target at once, not at the end of the scope.
        copy = nullptr;
        EXPECT_EQ(destroyed, 2);
        EXPECT_FALSE(copy);
    }
    EXPECT_EQ(destroyed, 2) << "nothing is destroyed twice";
}

TEST(SmallFunction, TargetsAreCopiedMovedAndDestroyedOnceInPlaceOrAllocated) {
    ExpectOwnStateAndOneDestruction<Counter<24>>(true);
    // 64 and 65 stand on either side of the in-place limit.
    ExpectOwnStateAndOneDestruction<Counter<64>>(true);
    ExpectOwnStateAndOneDestruction<Counter<65>>(false);
    ExpectOwnStateAndOneDestruction<Counter<200>>(false);
}

TEST(SmallFunction, NothingCallableMakesAnEmptyFunction) {
    // A null pointer and an empty std::function are objects too, so their emptiness has to be
    // carried over instead of being wrapped as a target.
    int (*none)(int) = nullptr;
    const std::function<int(int)> emptyFunction;
    const std::function<int(int)> someFunction = [](int value) { return value + 1; };
    EXPECT_FALSE(SmallFunction<int(int)>());
    EXPECT_FALSE(SmallFunction<int(int)>(nullptr));
    EXPECT_FALSE(SmallFunction<int(int)>(none));
    EXPECT_FALSE(SmallFunction<int(int)>(emptyFunction));
    const SmallFunction<int(int)> some(someFunction);
    ASSERT_TRUE(some);
    EXPECT_EQ(some(1), 2);
}

TEST(SmallFunction, CallingAnEmptyOneBreaksAPrecondition) {
    // Turns the failed assertion into an exception that EXPECT_THROW can see; the hook has to be
    // alive when the empty function is called.
    const Platform::ScopedAssertHook throwing([](std::string_view, std::string_view message, const char*, int) {
        throw std::runtime_error(std::string(message));
    });
    const SmallFunction<void()> empty;
    EXPECT_THROW(empty(), std::runtime_error);
}

TEST(SmallFunction, ArgumentsAndResultsPassThrough) {
    std::string written;
    const SmallFunction<void(const std::string&)> write = [&written](const std::string& text) { written = text; };
    write("Walker");
    EXPECT_EQ(written, "Walker");
    const SmallFunction<std::size_t(std::string_view)> length = [](std::string_view text) { return text.size(); };
    EXPECT_EQ(length("Alley"), 5u);
}

} // namespace
