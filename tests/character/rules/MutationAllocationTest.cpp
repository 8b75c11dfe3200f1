// Once warm, frames of the mutation rules with nothing requested allocate nothing.

#include "MutationWorld.h"

#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using MutationTests::MutationWorld;

// Gives fifty characters two mutations, lets four frames bring them into force, then counts the
// allocations of ten more frames.
TEST(MutationFrameAllocation, IdleFramesAllocateNothing) {
    MutationWorld world;
    std::vector<UmpireEntity*> characters;
    for (int i = 0; i < 50; ++i) characters.push_back(&world.Create(MutationWorld::PlainSheet(), i + 1, i == 0));
    for (UmpireEntity* character : characters) {
        MutationWorld::Request(*character, "Claws", 2);
        MutationWorld::Request(*character, "Hide", 1);
    }
    world.Frames(4);

    Support::Counting::Scope allocations;
    world.Frames(10);
    EXPECT_EQ(allocations.Count(), 0u);
    // Claws 2 makes two objects and Hide 1 makes one, so 3 shows the measured frames ran over held
    // mutations, not empty lists.
    EXPECT_EQ(characters.back()->mutations().List->size(), 3u);
}

} // namespace
