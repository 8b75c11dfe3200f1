// One listener hears; a second is logged and waits. A source plays a content clip through a mixer
// group from start to end, and a frame of many sources allocates nothing.
#include "platform/audio/AudioEngine.h"

#include "platform/core/LogSink.h"
#include "support/core/CountingScope.h"
#include "support/platform/audio/AudioFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Platform::Audio::AudioSource;

TEST(AudioListener, ASecondListenerIsLoggedAndTheFirstKeepsHearing) {
    Support::Audio::AudioFixture fixture;
    fixture.Frames(1);
    AudioSource& source = fixture.Source("Voice", fixture.Load<const Platform::Audio::AudioClip>("Music/Theme"));
    source.Owner().LocalPosition({0.0f, 0.0f, 4.0f});
    source.SpatialBlend(1.0f);
    // With a minimum distance of 1, a listener 4 units away hears 1/4 = 0.25, and one at distance
    // 0 hears full gain.
    source.MinDistance = 1.0f;
    source.Play();
    // The capture starts just before the second listener is added, so the count of one error
    // belongs to that step.
    Platform::LogCapture log;
    auto& second = fixture.engine.host.CreateObject("CameraListener");
    second.LocalPosition({0.0f, 0.0f, 4.0f});
    fixture.audio.Add(second.AddBehaviour<Platform::Audio::AudioListener>());
    // An assert rather than an expect, since the next check reads the first captured line.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(
        log.Lines()[0].text,
        "[AudioEngine] There are 2 audio listeners: \"AudioListenerUnique\" hears, \"CameraListener\" stays inactive");
    EXPECT_EQ(fixture.audio.ActiveListener(), fixture.listener);
    fixture.Frames(1);
    EXPECT_FLOAT_EQ(fixture.HeardGain(source.Owner()), 0.25f) << "heard from the first, 4 units away";
    // Without the first, the one that waited hears.
    fixture.listener->Owner().Destroy();
    // The gain is read after a frame has run, by which time the waiting listener has taken over.
    fixture.Frames(1);
    EXPECT_FLOAT_EQ(fixture.HeardGain(source.Owner()), 1.0f);
}

// The clip lasts 10 s and a step 0.125 s, so the end is due at step 80. The group's level is
// changed midway to show that a playing source follows it.
TEST(AudioEngine, AContentClipPlaysThroughAGroupFromStartToEnd) {
    Support::Audio::AudioFixture fixture;
    fixture.Frames(1);
    const auto mixer = fixture.Load<Platform::Audio::AudioMixer>("Audio/Main");
    AudioSource& music = fixture.Source("Music", fixture.Load<const Platform::Audio::AudioClip>("Music/Theme"));
    music.OutputAudioMixerGroup = mixer->FindGroup("Music");
    music.Play();
    fixture.Frames(1);
    // The group starts at -8.5 dB, which is a factor of 10^(-0.425), about 0.376.
    EXPECT_NEAR(fixture.HeardGain(music.Owner()), std::pow(10.0f, -8.5f / 20.0f), 1e-6f);
    // -20 dB is a factor of 10^(-1) = 0.1, heard from the next frame on.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -20.0f));
    fixture.Frames(1);
    EXPECT_NEAR(fixture.HeardGain(music.Owner()), 0.1f, 1e-6f);
    fixture.Frames(78); // 80 steps of 0.125 s: the clip's 10 s
    EXPECT_EQ(fixture.EventsOf(music.Owner()), (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(fixture.audio.Events().back().clip->name, "Theme");
    // The fixture reports -1 for a source that is not heard, which keeps it apart from any real
    // gain.
    EXPECT_EQ(fixture.HeardGain(music.Owner()), -1.0f);
    fixture.audio.ResetRecording();
    EXPECT_TRUE(fixture.audio.Events().empty());
}

// Sources are made and started before counting begins, so the count covers nothing but running
// frames.
TEST(AudioEngine, AFrameOfSixtyFourPlayingSourcesAllocatesNothing) {
    Support::Audio::AudioFixture fixture;
    fixture.Frames(1);
    const auto clip = fixture.Load<const Platform::Audio::AudioClip>("Sounds/Click");
    const auto group = fixture.Load<Platform::Audio::AudioMixer>("Audio/Main")->FindGroup("Sound");
    for (int i = 0; i < 64; ++i) {
        AudioSource& source = fixture.Source("Source" + std::to_string(i), clip);
        // Looping keeps all 64 playing through the 23 frames (2.875 s), so that none drops out of
        // the final count.
        source.Loop = true;
        // Even sources are fully spatial and odd ones are not, so both ways of working out a gain
        // run in the measured frames.
        source.SpatialBlend(i % 2 == 0 ? 1.0f : 0.0f);
        source.OutputAudioMixerGroup = group;
        source.Owner().LocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        source.Play();
    }
    // These frames run before the scope opens, so what the first steps with the new sources
    // allocate is not counted.
    fixture.Frames(3);
    const Support::Counting::Scope scope;
    fixture.Frames(20);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(fixture.audio.Audible().size(), 64u);
}

// A long run keeps only the newest starts and stops, still in order, and once the recording is full
// a step that records allocates nothing.
TEST(AudioEngine, ALongRunKeepsTheNewestEventsInOrder) {
    Support::Audio::AudioFixture fixture;
    fixture.Frames(1);
    // Shorter than a step: each play starts and ends within one step, two events a frame.
    AudioSource& blip = fixture.Source(
        "Blip", std::make_shared<const Platform::Audio::AudioClip>(Platform::Audio::AudioClip{"Blip", 0.05f}));
    // Each round is one play and one step of 0.125 s. The 0.05 s clip fits inside it, so a round
    // records a start and a stop with the same frame number.
    const auto playFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            blip.Play();
            fixture.Frames(1);
        }
    };
    playFrames(3000);
    const auto events = fixture.audio.Events();
    // 3000 rounds make 6000 events. The recording must keep at least 2048 of them and must have
    // dropped some.
    ASSERT_GE(events.size(), 2048u);
    EXPECT_LT(events.size(), 6000u) << "the oldest went";
    EXPECT_GT(events.front().frame, 2u);
    EXPECT_EQ(events.back().frame, fixture.audio.Frame());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            // Equal frame numbers are allowed because a start and its stop share a step.
            ASSERT_GE(events[i].frame, events[i - 1].frame);
        }
        // Even places hold starts and odd ones stops, so an even number of events must have been
        // dropped: losing 3, say, would put a stop in front.
        ASSERT_EQ(events[i].kind,
                  i % 2 == 0 ? Platform::Audio::EAudioEvent::Started : Platform::Audio::EAudioEvent::Stopped);
    }

    // The first 3000 rounds have already filled the recording, so these 2000 must reuse its
    // storage while older events still make way for new ones.
    const Support::Counting::Scope scope;
    playFrames(2000);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(fixture.audio.Events().back().frame, fixture.audio.Frame());
}

} // namespace
