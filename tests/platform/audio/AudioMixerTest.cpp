// Mixer levels and distance: what a source is heard at through its groups and from where.
#include "platform/audio/AudioMixer.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/platform/audio/AudioFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Platform::Audio::AudioSource;
using Platform::Audio::EAudioRolloffMode;

// Levels are in decibels and are reached by the name of the exposed parameter. GetFloat returns
// whether the name exists and writes the level to its second argument.
TEST(AudioMixer, ExposedParametersSetAndReadGroupLevels) {
    Support::Audio::AudioFixture fixture;
    const auto mixer = fixture.Load<Platform::Audio::AudioMixer>("Audio/Main");
    ASSERT_NE(mixer, nullptr);
    float level = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", level));
    EXPECT_EQ(level, -8.5f);
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", level));
    EXPECT_EQ(level, -6.0f);
    // A group leads back to its mixer and up to its parent. "Ui" lies below "Sound", which the
    // nested gain test relies on.
    EXPECT_EQ(&mixer->FindGroup("Ui")->Mixer(), mixer.get());
    EXPECT_EQ(mixer->FindGroup("Ui")->Parent()->Name(), "Sound");
}

TEST(AudioMixer, AnUnknownParameterIsFalseAndLoggedOnce) {
    Support::Audio::AudioFixture fixture;
    const auto mixer = fixture.Load<Platform::Audio::AudioMixer>("Audio/Main");
    // Opened after the mixer is loaded, so the single line expected below can come from nothing
    // but the two failed calls.
    Platform::LogCapture log;
    float level = 1.0f;
    EXPECT_FALSE(mixer->SetFloat("VoiceVolume", -3.0f));
    EXPECT_FALSE(mixer->GetFloat("VoiceVolume", level));
    // A failed read leaves the caller's value as it was.
    EXPECT_EQ(level, 1.0f);
    // Two calls with the same unknown name, one setting and one reading, share a single log line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("exposes no parameter \"VoiceVolume\""), std::string::npos);
}

// The source plays into "Ui", whose sound passes through "Sound" and then "Master". Gains multiply
// along the chain, so decibels add up.
TEST(AudioMixer, GainRunsThroughNestedGroupsAndSilencesAtMinus80) {
    Support::Audio::AudioFixture fixture;
    fixture.Frames(1);
    const auto mixer = fixture.Load<Platform::Audio::AudioMixer>("Audio/Main");
    AudioSource& click = fixture.Source("Click", fixture.Load<const Platform::Audio::AudioClip>("Music/Theme"));
    click.OutputAudioMixerGroup = mixer->FindGroup("Ui");
    click.Volume(0.5f);
    click.Play();
    fixture.Frames(1);
    // The source's own volume of 0.5 comes through unchanged, so the groups on this path start at
    // 0 dB.
    EXPECT_FLOAT_EQ(fixture.HeardGain(click.Owner()), 0.5f);
    // -6 dB on Sound and -6 dB on Master: two halvings (near enough: 10^(-6/20) is 0.501).
    ASSERT_TRUE(mixer->SetFloat("SoundVolume", -6.0f));
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -6.0f));
    fixture.Frames(1);
    // -6 and -6 make -12 dB, a factor of about 0.251, so the source is heard at about 0.126.
    EXPECT_NEAR(fixture.HeardGain(click.Owner()), 0.5f * std::pow(10.0f, -12.0f / 20.0f), 1e-6f);
    // By the formula -80 dB would still leave a factor of 0.0001. The mixer treats it as silence,
    // and the source is reported as not heard.
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));
    fixture.Frames(1);
    EXPECT_EQ(fixture.HeardGain(click.Owner()), -1.0f) << "silent below Master";
    // Silence does not stop a source: it goes on playing, so raising the level again could bring
    // it back partway through its clip.
    EXPECT_TRUE(click.IsPlaying());
}

// Logarithmic gain is minimum / distance: 2 / 4 = 0.5. It stops falling at the maximum, so at 20
// it stays at 2 / 10 = 0.2. Linear gain falls from 1 at the minimum to 0 at the maximum: at 6 it
// is 1 - 4 / 8 = 0.5.
TEST(AudioMixer, SpatialSourcesFadeWithDistanceByTheirRolloff) {
    struct Case {
        EAudioRolloffMode mode;
        float distance;
        // -1 stands for not heard at all, which is how the linear rolloff ends at the maximum
        // distance and beyond.
        float gain;
    };
    // Minimum distance 2, maximum 10.
    const Case cases[] = {
        {EAudioRolloffMode::Logarithmic, 1.0f, 1.0f}, {EAudioRolloffMode::Logarithmic, 2.0f, 1.0f},
        {EAudioRolloffMode::Logarithmic, 4.0f, 0.5f}, {EAudioRolloffMode::Logarithmic, 20.0f, 0.2f},
        {EAudioRolloffMode::Linear, 2.0f, 1.0f},      {EAudioRolloffMode::Linear, 6.0f, 0.5f},
        {EAudioRolloffMode::Linear, 10.0f, -1.0f},    {EAudioRolloffMode::Linear, 20.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == EAudioRolloffMode::Linear ? "linear" : "logarithmic") + " at " +
                     std::to_string(c.distance));
        // A new fixture for each case, so no source or setting carries over to the next.
        Support::Audio::AudioFixture fixture;
        fixture.Frames(1);
        AudioSource& source = fixture.Source("Voice", fixture.Load<const Platform::Audio::AudioClip>("Music/Theme"));
        source.Owner().LocalPosition({0.0f, 0.0f, c.distance});
        source.SpatialBlend(1.0f);
        source.MinDistance = 2.0f;
        source.MaxDistance = 10.0f;
        source.RolloffMode = c.mode;
        source.Play();
        fixture.Frames(1);
        EXPECT_FLOAT_EQ(fixture.HeardGain(source.Owner()), c.gain);
        // Half spatial: halfway between heard everywhere and heard by distance.
        source.SpatialBlend(0.5f);
        fixture.Frames(1);
        // The max turns the -1 of an unheard case into a gain of 0 before blending. Linear at 10
        // gives 0.5 + 0.5 * 0 = 0.5, and logarithmic at 20 gives 0.5 + 0.5 * 0.2 = 0.6.
        EXPECT_FLOAT_EQ(fixture.HeardGain(source.Owner()), 0.5f + 0.5f * std::max(c.gain, 0.0f));
    }
}

TEST(AudioContent, RefusesBadFilesNamingTheEntryAndRegistersNothing) {
    struct Case {
        const char* json;
        // Compared as a whole, so the file name, the entry's key and the reason are all part of
        // what callers can rely on.
        const char* message;
    };
    const Case cases[] = {
        {R"({"clips":[{"key":"A","length":0}]})",
         "[AudioContent] a.json, clip \"A\": \"length\" must be more than 0 seconds"},
        {R"({"clips":[{"key":"A","length":1},{"key":"A","length":2}]})",
         "[AudioContent] a.json, clip \"A\": the key is listed twice"},
        {R"({"clips":[{"key":"B","length":1}],"mixers":[{"key":"M","groups":[{"name":"X","parent":"Nope"}]}]})",
         "[AudioContent] a.json, mixer \"M\": [AudioMixer] The group \"X\" of \"M\" names no parent \"Nope\""},
        {R"({"clips":[{"key":"C","length":1,"channels":0}]})",
         "[AudioContent] a.json, clip \"C\": \"channels\" must be 1 to 8"},
    };
    for (const Case& c : cases) {
        Support::Engine::HeadlessEngine engine;
        try {
            Platform::Audio::RegisterAudioContent(engine.assets, "a.json", c.json);
            // Reached when registering did not throw. Without it, a bad file that was accepted
            // would slip past the message check unnoticed.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // The third case is the telling one: its clip "B" is valid and comes before the faulty
        // mixer. If entries were registered as they were read, "B" would load here.
        auto handle = engine.assets.LoadAssetAsync("B");
        engine.loop.RunFrames(3);
        EXPECT_TRUE(handle.Failed()) << "nothing of a refused file is registered";
    }
}

TEST(AudioContent, AClipKeyLoadsTheSameClipTwiceAndAFailedLoadSaysSo) {
    Support::Audio::AudioFixture fixture;
    const auto first = fixture.Load<const Platform::Audio::AudioClip>("Music/Theme");
    const auto second = fixture.Load<const Platform::Audio::AudioClip>("Music/Theme");
    ASSERT_NE(first, nullptr);
    // Compares the pointers, so both loads must share one clip object rather than hold equal
    // copies.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->channels, 2);
    EXPECT_EQ(first->frequency, 44100);
    auto missing = fixture.engine.assets.LoadAssetAsync("Music/Nothing");
    // Loading is asynchronous: the handle is checked after a few frames have let the request
    // finish.
    fixture.Frames(3);
    EXPECT_TRUE(missing.Failed());
    EXPECT_FALSE(missing.Error().empty());
    auto released = fixture.engine.assets.LoadAssetAsync("Sounds/Click");
    fixture.Frames(3);
    released.Release();
    // Once released, a handle no longer counts as valid, even though its load had time to finish.
    EXPECT_FALSE(released.IsValid());
}

} // namespace
