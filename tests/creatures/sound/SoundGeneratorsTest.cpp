// The clip generators and the clip provider: which clip a request gets, and how clips load.
#include "SoundWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

namespace {

using Audio::SoundClipId;
using Audio::SoundId;
using Ecs::Sound::ESoundType;
using SoundTests::SoundWorld;

// A request completed by the generators as the clip system completes it.
SoundEntity& Generated(SoundWorld& world, const char* clip, std::optional<int> index = std::nullopt) {
    SoundEntity& request = world.Request(clip);
    // With no index given the request carries none, and a sequence falls back on its own counter.
    if (index) request.AddIndex(*index);
    // The generator is called directly, so the clip reference can be read at once, without running
    // a frame.
    world.generators.Generate(request);
    return request;
}

// Comparing sets checks both ends: a clip that is never drawn and a clip from outside the list
// each make them differ. With three clips and 300 even draws, missing one by chance is practically
// impossible.
TEST(SoundGenerators, RandomUsesEveryClipOfTheListAndNoneBeyondIt) {
    SoundWorld world;
    std::set<std::string> chosen;
    for (int i = 0; i < 300; ++i) chosen.insert(Generated(world, "Voice").clipReference().Id.Value());
    EXPECT_EQ(chosen, (std::set<std::string>{"Voice.A", "Voice.B", "Voice.C"}));
}

// "Step" has two clips. Counter values 0 and 1 give A and B; the own index 5 gives 5 mod 2 = 1, so
// B; the counter is still 2, and 2 mod 2 = 0 gives A again. The index -1 wraps round to 1, which
// is B.
TEST(SoundGenerators, SequenceCountsThroughTheListAndAnOwnIndexLeavesTheCounter) {
    SoundWorld world;
    EXPECT_EQ(Generated(world, "Step").clipReference().Id, SoundClipId("Step.A"));
    EXPECT_EQ(Generated(world, "Step").clipReference().Id, SoundClipId("Step.B"));
    EXPECT_EQ(Generated(world, "Step", 5).clipReference().Id, SoundClipId("Step.B"));
    EXPECT_EQ(world.sequence.Counter(), 2u) << "an own index does not move the counter";
    EXPECT_EQ(Generated(world, "Step").clipReference().Id, SoundClipId("Step.A"));
    EXPECT_EQ(Generated(world, "Step", -1).clipReference().Id, SoundClipId("Step.B")) << "never before the list";
}

// In C++ the remainder takes the sign of the dividend: -4 % 3 is -1, which must be raised by 3 to
// give 2. For the smallest 32-bit value the remainder by 3 is -2, so the position is 1. Used as it
// stands, a negative remainder would point before the list.
TEST(SoundGenerators, APositionIsTheNonNegativeRemainder) {
    struct Case {
        // Sixty-four bits hold both 32-bit limits with room to spare, so arithmetic on them does
        // not overflow.
        std::int64_t index;
        std::size_t count;
        std::size_t position;
    };
    const Case cases[] = {
        {0, 2, 0},
        {5, 2, 1},
        {-1, 2, 1},
        {-4, 3, 2},
        {std::numeric_limits<std::int32_t>::min(), 3, 1},
        {std::numeric_limits<std::int32_t>::max(), 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Audio::SequenceSoundGenerator::Position(c.index, c.count), c.position);
    }
}

// Values already on a request win over those of its row, so callers can override single settings
// and still receive the rest, here the volume and pitch ranges.
TEST(SoundGenerators, TheRowFillsOnlyWhatTheRequestLacks) {
    SoundWorld world;
    SoundEntity& preset = world.Request("Ranged");
    // The overrides have to be on the request before Generate runs, as that is when the gaps are
    // filled.
    preset.AddMaxDistance(10.0f);
    preset.AddAudioMixerType(Ecs::Sound::ESoundMixerType::Ui);
    world.generators.Generate(preset);
    EXPECT_EQ(preset.maxDistance().Value, 10.0f);
    EXPECT_EQ(preset.audioMixerType().Value, Ecs::Sound::ESoundMixerType::Ui);
    EXPECT_EQ(preset.randomizeVolume().Minimum, 0.5f);
    EXPECT_EQ(preset.randomizePitch().Maximum, 1.1f);
    EXPECT_EQ(preset.clipReference().Id, SoundClipId("Ranged")) << "a None row sounds its own clip";

    // An untouched request shows the row's own 20 and Gameplay, which proves that the 10 and Ui
    // above were kept and did not come from the table.
    SoundEntity& plain = Generated(world, "Ranged");
    EXPECT_EQ(plain.maxDistance().Value, 20.0f);
    EXPECT_EQ(plain.audioMixerType().Value, Ecs::Sound::ESoundMixerType::Gameplay);
}

TEST(SoundGenerators, AKindWithoutAGeneratorFails) {
    SoundWorld world;
    // This provider is given just the generator for rows of kind None, while "Voice" is a row that
    // picks among several clips, so no generator fits it.
    Audio::SoundGeneratorProvider onlyNone({world.sounds, {&world.none}});
    SoundEntity& request = world.Request("Voice");
    EXPECT_THROW(onlyNone.Generate(request), Platform::Exception);
}

TEST(SoundClips, TwoRequestsForOneClipShareOneLoadAndLaterOnesDoNotWait) {
    SoundWorld world;
    auto first = world.clips.GetClip(SoundClipId("Ui.Click"));
    // Asked for before any frame has run, so the first load is still open and the second request
    // has to join it.
    auto second = world.clips.GetClip(SoundClipId("Ui.Click"));
    world.Frames(3);
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(world.LoadsOf("Sounds/Click"), 1u);

    auto later = world.clips.GetClip(SoundClipId("Ui.Click"));
    EXPECT_TRUE(later.IsDone()) << "a kept clip is there at once";
}

TEST(SoundClips, AFailedLoadEndsWithItsErrorAndTheNextRequestLoadsAfresh) {
    SoundWorld world;
    // The failure is used up by the first load; the retry below meets none and succeeds.
    world.engine.assets.ScriptFailure(Platform::Engine::EAssetOperation::LoadAsset, "Sounds/Click", "disk gone");
    auto failed = world.clips.GetClip(SoundClipId("Ui.Click"));
    world.Frames(3);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_NE(Platform::Tasks::DescribeException(failed.Exception()).find("disk gone"), std::string::npos);
    // A failed load must not be kept, or the next request would be handed the old error instead of
    // loading again.
    EXPECT_EQ(world.clips.HeldCount(), 0u);

    auto retried = world.clips.GetClip(SoundClipId("Ui.Click"));
    world.Frames(3);
    ASSERT_TRUE(retried.IsDone());
    EXPECT_FALSE(retried.IsFaulted());
    // Both attempts count: the failed one and the retry.
    EXPECT_EQ(world.LoadsOf("Sounds/Click"), 2u);
}

TEST(SoundClips, WhatCanBeLoadedAndWhatARequestNeeds) {
    SoundWorld world;
    EXPECT_TRUE(world.clips.CanPlay(SoundClipId("Step.A")));
    EXPECT_TRUE(world.clips.CanPlay(SoundClipId("Ui.Click")));
    EXPECT_FALSE(world.clips.CanPlay(SoundClipId("Nowhere")));

    auto silent = world.clips.GetClip(SoundClipId("Silent"));
    // No frame has been run since the call, so the task has to be complete when it is returned,
    // with a null clip as its result.
    ASSERT_TRUE(silent.IsDone()) << "an all-zero reference is none: no load";
    EXPECT_EQ(silent.Result(), nullptr);

    // Only in the reference table: loadable, but a request for it has no row and is dropped.
    auto loaded = world.clips.GetClip(SoundClipId("Only.Reference"));
    // Asking the clip provider directly and making a request differ here: the first gives a clip,
    // the second starts nothing.
    world.Request("Only.Reference");
    world.Frames(3);
    ASSERT_TRUE(loaded.IsDone());
    EXPECT_NE(loaded.Result(), nullptr);
    EXPECT_TRUE(world.Started().empty());
}

} // namespace
