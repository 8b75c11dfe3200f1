// A frame of the camera-view flags allocates nothing once warmed up, with structures moving into
// and out of the view every frame.

#include "ContextsFixture.h"

#include "support/core/CountingScope.h"
#include "world/structures/view/Cameras.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FrustumFrameAllocationTest {

using Platform::Vector3;

struct FrustumFrame : StructuresTest::ContextsFixture {};

TEST_F(FrustumFrame, FlaggingStructuresInAndOutOfViewAllocatesNothingAfterWarmUp) {
    // Each plane is an inward normal and a distance, and a point is in view where dot(normal,
    // point) + distance is not negative for all six. That bounds x to 0..10, y to -10..10 and z to
    // 0..4.
    game.SetCameraFrustum(
        std::make_shared<std::vector<Platform::Plane>>(std::vector<Platform::Plane>{{{1.0f, 0.0f, 0.0f}, 0.0f},
                                                                                    {{-1.0f, 0.0f, 0.0f}, 10.0f},
                                                                                    {{0.0f, 1.0f, 0.0f}, 10.0f},
                                                                                    {{0.0f, -1.0f, 0.0f}, 10.0f},
                                                                                    {{0.0f, 0.0f, 1.0f}, 0.0f},
                                                                                    {{0.0f, 0.0f, -1.0f}, 4.0f}}));
    std::vector<StructureEntity*> placed;
    // The x values run from 0 to 19 and repeat, so the structures start on both sides of the x =
    // 10 plane.
    for (int i = 0; i < 50; ++i) {
        StructureEntity& structure = Structure("Structure" + std::to_string(i));
        structure.AddPosition(Vector3{static_cast<float>(i % 20), 0, 2});
        placed.push_back(&structure);
    }
    Ecs::Structures::SetStructureInCameraFrustumSystem system({game, structures});
    // These runs come before any counting, so storage the system grows on first use is not held
    // against it.
    for (int frame = 0; frame < 3; ++frame) StructuresTest::RunOnce(system);

    std::size_t allocations = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // Half of them step out of the view and back each frame.
        for (std::size_t i = 0; i < placed.size(); i += 2) {
            // Even frames move to x = 40, past the plane at 10, and odd frames return to x = 5.
            placed[i]->ReplacePosition(Vector3{frame % 2 == 0 ? 40.0f : 5.0f, 0, 2});
        }
        // Opened after the moves, so that only the system's run is counted and not what
        // ReplacePosition may allocate.
        Support::Counting::Scope scope;
        StructuresTest::RunOnce(system);
        allocations += scope.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // Index 1 is odd and never moved, so it still stands at x = 1. Its flag shows that the system
    // did its work and did not reach zero allocations by doing nothing.
    EXPECT_TRUE(placed[1]->isInCameraFrustum());
}

} // namespace FrustumFrameAllocationTest
