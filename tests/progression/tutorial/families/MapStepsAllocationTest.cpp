// The two families that watch the walk to the exit read it through their own group and buffer:
// once warm, a frame of either allocates nothing, whether the walk is on or not.

#include "support/core/CountingScope.h"

#include "progression/tutorial/families/MapTutorialSteps.h"

#include "MapFamilyWorld.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace MapStepsAllocationTest {
namespace {

using namespace Tests::TutorialFamilies;
using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::ITutorialStep;

class MapStepsAllocationTest : public MapFamilyWorld, public ::testing::Test {
protected:
    // The allocations of a hundred frames after ten to warm up, and the last frame's answer.
    std::size_t FramesAllocate(ITutorialStep& step, EPathProcessResult& last) {
        for (int frame = 0; frame < 10; ++frame) last = step.Execute();
        const Support::Counting::Scope scope;
        for (int frame = 0; frame < 100; ++frame) last = step.Execute();
        return scope.Count();
    }
};

TEST_F(MapStepsAllocationTest, AFrameOfEitherCommandGroupFamilyAllocatesNothing) {
    DuderoEntity& mapButton = Element(GoToMapButton);
    Element(GoToExitButton);
    GotoMap gotoMap{{dudero, commands}};
    PressAutoGotoMap pressAuto{{dudero, commands, tutorialProvider, structures}};
    gotoMap.Enter();
    pressAuto.Enter();

    EPathProcessResult last{};
    EXPECT_EQ(FramesAllocate(gotoMap, last), 0u);
    EXPECT_EQ(last, EPathProcessResult::Failed);
    EXPECT_EQ(FramesAllocate(pressAuto, last), 0u);
    EXPECT_EQ(last, EPathProcessResult::InProgress);

    // Several walks at once fill the buffer; the frames after the first reuse it.
    WalkToExit();
    WalkToExit();
    WalkToExit();
    EXPECT_EQ(FramesAllocate(gotoMap, last), 0u);
    EXPECT_EQ(last, EPathProcessResult::InProgress);
    EXPECT_EQ(FramesAllocate(pressAuto, last), 0u);
    EXPECT_EQ(last, EPathProcessResult::Success);

    mapButton.isSelected(true);
    EXPECT_EQ(FramesAllocate(gotoMap, last), 0u);
    EXPECT_EQ(last, EPathProcessResult::Success);
}

} // namespace

} // namespace MapStepsAllocationTest
