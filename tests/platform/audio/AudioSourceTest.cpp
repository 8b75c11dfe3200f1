// Sources keep exact time: when a clip starts and ends under pitch, loops, delays and pauses.
#include "platform/audio/AudioSource.h"

#include "support/platform/audio/AudioFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Platform::Audio::AudioSource;

// The clip lasts 1 s, which is 8 steps at pitch 1. Pitch divides that: 4 steps at pitch 2, 16 at
// 0.5. A delay of 0.5 s moves start and end by 4 steps, to 4 and 12. The pause holds from step 2
// to step 6, so 2 steps played, 4 paused and 6 more played end at step 12.
TEST(AudioSource, TimingFollowsPitchLoopsDelaysAndPauses) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> start;
        // Called after each step with the step's number; may act on the source.
        std::function<void(AudioSource&, int)> during;
        // The steps (0.125 s each) at which the recording shows a start and an end; -1 for none.
        int startStep;
        int endStep;
    };
    const auto none = [](AudioSource&, int) {};
    const Case cases[] = {
        {"plain, 1 s", [](AudioSource& s) { s.Play(); }, none, 1, 8},
        {"looping",
         [](AudioSource& s) {
             s.Loop = true;
             s.Play();
         },
         none, 1, -1},
        {"delayed 0.5 s", [](AudioSource& s) { s.PlayDelayed(0.5f); }, none, 4, 12},
        {"pitch 2",
         [](AudioSource& s) {
             s.Pitch = 2.0f;
             s.Play();
         },
         none, 1, 4},
        {"pitch 0.5",
         [](AudioSource& s) {
             s.Pitch = 0.5f;
             s.Play();
         },
         none, 1, 16},
        {"pitch 0 never ends",
         [](AudioSource& s) {
             s.Pitch = 0.0f;
             s.Play();
         },
         none, 1, -1},
        {"stopped while it waits", [](AudioSource& s) { s.PlayDelayed(0.5f); },
         [](AudioSource& s, int step) {
             // Stopping during the delay cancels the start, so neither a start nor an end is
             // recorded.
             if (step == 2) s.Stop();
         },
         -1, -1},
        {"paused for 4 steps", [](AudioSource& s) { s.Play(); },
         [](AudioSource& s, int step) {
             if (step == 2) s.Pause();
             if (step == 6) s.UnPause();
         },
         1, 12},
        {"stopped while it plays", [](AudioSource& s) { s.Play(); },
         [](AudioSource& s, int step) {
             // The stop is called after step 3 has run, so the recording shows it at step 4.
             if (step == 3) s.Stop();
         },
         1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Support::Audio::AudioFixture fixture;
        const auto clip = fixture.Load<const Platform::Audio::AudioClip>("Sounds/Click");
        ASSERT_NE(clip, nullptr);
        fixture.Frames(1);
        AudioSource& source = fixture.Source("Source", clip);
        // Read before the source starts, so that event frames can be turned into step numbers
        // counted from 1.
        const std::uint64_t first = fixture.audio.Frame();
        c.start(source);
        int startStep = -1;
        int endStep = -1;
        // 24 steps go well past the latest expected end, at step 16, so a case that expects no end
        // has had time to show one.
        for (int step = 1; step <= 24; ++step) {
            fixture.Frames(1);
            for (const auto& event : fixture.audio.Events()) {
                const int at = static_cast<int>(event.frame - first);
                // The events are scanned again from the beginning after every step, so the check
                // for a negative value keeps the first start and the same check below keeps the
                // first end.
                if (event.kind == Platform::Audio::EAudioEvent::Started && startStep < 0) startStep = at;
                if (event.kind == Platform::Audio::EAudioEvent::Stopped && endStep < 0) endStep = at;
            }
            c.during(source, step);
        }
        EXPECT_EQ(startStep, c.startStep);
        EXPECT_EQ(endStep, c.endStep);
        // No recorded end is not enough to mean playing: the source stopped during its delay has
        // no end either, and its missing start rules it out.
        EXPECT_EQ(source.IsPlaying(), c.endStep < 0 && c.startStep > 0);
    }
}

TEST(AudioSource, TimeWrapsOnALoopAndVolumesAreClamped) {
    Support::Audio::AudioFixture fixture;
    fixture.Frames(1);
    AudioSource& source = fixture.Source("Looping", fixture.Load<const Platform::Audio::AudioClip>("Sounds/Click"));
    source.Loop = true;
    source.Play();
    fixture.Frames(9);
    // 9 steps of 0.125 s make 1.125 s. The 1 s clip has wrapped once, leaving 0.125 s.
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
    // Volume and spatial blend are held to the range from 0 to 1, so 1.5 is read back as 1 and,
    // below, -1 as 0.
    source.Volume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SpatialBlend(-1.0f);
    EXPECT_EQ(source.SpatialBlend(), 0.0f);
}

TEST(AudioSource, PlaysOnAwakeAndStopsWhenItsObjectGoesInactive) {
    Support::Audio::AudioFixture fixture;
    auto& object = fixture.engine.host.CreateObject("Ambience");
    // The object is inactive while the source is added, so the clip can be set before activation
    // starts playback. No call to Play is needed.
    object.SetActive(false);
    auto& source = object.AddBehaviour<AudioSource>();
    source.Clip = fixture.Load<const Platform::Audio::AudioClip>("Music/Theme");
    fixture.audio.Add(source);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    fixture.Frames(2);
    object.SetActive(false);
    // Deactivating stops the source at once, before another frame runs. One more frame follows
    // before the recording is read.
    EXPECT_FALSE(source.IsPlaying());
    fixture.Frames(1);
    EXPECT_EQ(fixture.EventsOf(object), (std::vector<std::string>{"start", "stop"}));
}

} // namespace
