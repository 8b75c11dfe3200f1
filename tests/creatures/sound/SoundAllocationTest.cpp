// A frame of the request systems, the providers and the clean-up systems allocates nothing once
// warm: the providers and clean-ups reuse their lists.
#include "SoundWorld.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundAllocation, ASteadyFrameOfRequestsReusesTheLists) {
    SoundTests::SoundWorld world;
    // Both switches off: the requests run the whole chain and reach the providers, and none
    // starts a clip (which would start a routine of its own).
    world.shared.ReplaceGameSettings(false, false, true, 0);
    const auto frame = [&] {
        world.Request("Theme.City", Ecs::Sound::ESoundType::Music);
        world.Request("Ui.Click");
        world.Request("Voice");
        world.Request("Nowhere");
        Ecs::Sound::SoundContextExtensions::StopAllSounds(world.sound);
        world.isPlaying.Execute();
        world.createClip.Execute();
        world.replaceAction.Execute();
        world.playSystem.Execute();
        world.stopSystem.Execute();
        world.musicProvider.Cleanup();
        world.gameplayProvider.Cleanup();
        world.clean.Cleanup();
    };
    for (int i = 0; i < 4; ++i) frame();

    Support::Counting::Scope scope;
    for (int i = 0; i < 16; ++i) frame();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(world.Requests(), 0);
}

} // namespace
