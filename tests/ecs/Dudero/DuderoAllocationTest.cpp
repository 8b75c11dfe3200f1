// Interface values replaced every frame (timers, progress bars, counters) reuse pooled component
// objects: once the pools hold some, a frame of replaces allocates nothing.

#include "ecs/Dudero/DuderoContext.h"

#include "ecs/Dudero/DuderoMatcher.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DuderoAllocation, ReplacingTimeFloatAndLevelEveryFrameAllocatesNothingAfterWarmUp) {
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    // What the listener systems watch.
    auto times = dudero.CreateCollector(DuderoMatcher::Time());
    auto floats = dudero.CreateCollector(DuderoMatcher::Float());
    auto levels = dudero.CreateCollector(DuderoMatcher::Level());

    std::vector<DuderoEntity*> elements;
    for (int i = 0; i < 100; ++i) {
        DuderoEntity* element = dudero.CreateEntity();
        element->AddId(InstanceId(i + 1));
        element->AddTime(0);
        element->AddFloat(0.0f);
        element->AddLevel(0);
        elements.push_back(element);
    }

    // The result is gathered in a flag and checked after the count has been read, which keeps test
    // macros out of the counted frames.
    bool collectedAll = true;
    auto frame = [&](int number) {
        for (DuderoEntity* element : elements) {
            element->ReplaceTime(number);
            element->ReplaceFloat(static_cast<float>(number) * 0.01f);
            // Gives 5 in the last frame, number 12. Each collector should hold each of the 100
            // elements once per frame, whatever value was written.
            element->ReplaceLevel(number % 7);
        }
        collectedAll = collectedAll && times->count() == 100 && floats->count() == 100 && levels->count() == 100;
        times->ClearCollectedEntities();
        floats->ClearCollectedEntities();
        levels->ClearCollectedEntities();
    };
    // Warm-up: these frames run before the counting scope opens, so whatever the pools and
    // collectors allocate at first is not counted.
    frame(1);
    frame(2);

    // Counts from here on. Creating elements, collectors or indices after this line would spoil
    // the zero.
    Support::Counting::Scope scope;
    for (int number = 3; number < 13; ++number) frame(number);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(collectedAll);
    EXPECT_EQ(elements.back()->time().Value, 12);
    EXPECT_EQ(elements.back()->level().Value, 12 % 7);
}

} // namespace
