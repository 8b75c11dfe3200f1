// A warmed pointing frame allocates nothing: the interface path through a joint, the point-at
// choice with its gesture, the drag-and-drop check and the flag clean-ups, over a steady tree.

#include "PointingWorld.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <string>

namespace Tests::Pointing::AllocationTest {
namespace {

using namespace Ecs::Duderos;

// The tree holds 40 panels of 5 buttons each besides the elements under test, so a search that
// allocated for each element it visits would show in the count.
TEST(PointingAllocation, AWarmedFrameAllocatesNothing) {
    PointingWorld world;
    DuderoEntity& hud = world.Window("Hud");
    world.Window("Inventory");
    for (int i = 0; i < 40; ++i) {
        DuderoEntity& panel = world.Element(hud, "Panel" + std::to_string(i));
        for (int j = 0; j < 5; ++j) world.Element(panel, "Item" + std::to_string(j), EUiType::Button);
    }
    DuderoEntity& organizer = world.Element(hud, "Organizer");
    // The joint lets this button stand in for "Root.Quests": the path set below begins with that
    // name, yet the element pointed at is "Root.Hud.Organizer.Quests".
    world.Element(organizer, "Quests", EUiType::Button).AddJoint("Root.Quests");
    for (int i = 0; i < 5; ++i) world.Flagged("Root.Inventory.Flagged" + std::to_string(i));
    DuderoContextExtensions::SetDragAndDropSource(world.dudero, &world.Element(hud, "From"));
    DuderoContextExtensions::SetDragAndDropDestination(world.dudero, &world.Element(hud, "To"));
    world.dudero.ReplaceUiPath(std::vector<std::string>{"Root.Quests.Book", "Root.Quests.Close"});
    NamedWindow current("Hud");

    TutorialPathSystem path{{world.dudero}};
    PointAtTutorialSystem pointAt{{world.dudero}, world.presenter};
    pointAt.OnWindowChange(&current);
    BlockPointAtTutorialSystem block{{world.dudero}, world.presenter};
    DisablePointAtSystem disable{world.dudero};
    DragAndDropTutorialSystem drag{world.dudero, world.panel};
    HintDisableSystem hints{world.dudero};
    // One frame runs the six systems in a fixed order, with the path worked out before the
    // pointing that uses it.
    auto frame = [&] {
        path.Execute();
        pointAt.Execute();
        block.Execute();
        disable.Execute();
        drag.Execute();
        hints.Execute();
    };
    // Three frames run uncounted, so that buffers the systems keep can grow to their steady size
    // first.
    for (int i = 0; i < 3; ++i) frame();
    // The log must not store entries during the measured frames, as its own growth would be
    // counted. It still counts calls, which the end of the test checks as one for each of the 20
    // frames, proving that the frames did real work.
    world.log.recording = false;
    world.log.count = 0;

    std::size_t allocations = 0;
    for (int i = 0; i < 20; ++i) {
        Support::Counting::Scope counting;
        frame();
        allocations += counting.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(world.log.count, 20u);
    EXPECT_EQ(world.log.last, GetEntityWithName(world.dudero, "Root.Hud.Organizer.Quests"));
    EXPECT_TRUE(GetEntityWithName(world.dudero, "Root.Hud.Organizer.Quests")->isPointAt());
}

} // namespace
} // namespace Tests::Pointing::AllocationTest
