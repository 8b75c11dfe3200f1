/*
 * Runs the arrow handler through three kinds of destination, first to warm it up and then three
 * more times inside a counting scope that must stay at zero. The same lambda drives both phases
 * and puts its flags back at the end, so each run starts from the same world.
 */
#include "GuidanceWorld.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GuidanceTests {
namespace {

TEST(QuestArrowAllocationTest, TheHandlerAllocatesNothingAfterWarmUp) {
    GuidanceWorld world;
    world.Player("Location.Base");
    world.Npc("Mira", "Location.Motel");
    const Address city{"Location.City", "Crate", EAddressType::Structure};
    for (int i = 0; i < 4; ++i) world.Condition(world.Shown("Q.Daily." + std::to_string(i), EQuestType::Daily), city);
    QuestEntity& npc = world.Shown("Q.Npc", EQuestType::Npc, "Mira");
    QuestEntity& condition = world.Condition(npc, city);
    world.Shown("Q.Radio", EQuestType::Radio, "RadioStation").isReadyToComplete(true);

    // Every road once: a condition's address, the claimer's NPC, the radio at the base.
    std::vector<QuestEntity*> dailies;
    for (int i = 0; i < 4; ++i) dailies.push_back(world.Find("Q.Daily." + std::to_string(i)));
    std::vector<Address> seen;
    // Sixteen slots keep the vector from growing while counted: clear() keeps the capacity, and
    // three runs of three addresses need nine.
    seen.reserve(16);
    auto roads = [&] {
        world.handler.Execute();
        seen.push_back(*world.Destination());
        condition.isComplete(true);
        npc.isReadyToComplete(true);
        // With the dailies off screen and the Npc quest's condition complete, no shown quest has
        // an open address, so the ready quest's claimer Mira decides.
        for (QuestEntity* daily : dailies) daily->isOnScreen(false);
        world.handler.Execute();
        seen.push_back(*world.Destination());
        npc.isReadyToComplete(false);
        world.handler.Execute();
        seen.push_back(*world.Destination());
        // Restores the starting flags, so the next run gets the city first again.
        for (QuestEntity* daily : dailies) daily->isOnScreen(true);
        condition.isComplete(false);
    };
    roads();
    ASSERT_EQ(seen, (std::vector<Address>{city,
                                          {"Location.Motel", "Mira", EAddressType::Game},
                                          {"Location.Base", "RadioStation", EAddressType::Structure}}));
    seen.clear();

    // The roads again, the flags that steer them included: groups and pools are warm now.
    Support::Counting::Scope scope;
    for (int run = 0; run < 3; ++run) roads();
    EXPECT_EQ(scope.Count(), 0u);
    // Each run ends on the radio step, and restoring the flags does not run the handler, so that
    // address is still set.
    EXPECT_EQ(world.Destination(), (Address{"Location.Base", "RadioStation", EAddressType::Structure}));
}

} // namespace
} // namespace GuidanceTests
