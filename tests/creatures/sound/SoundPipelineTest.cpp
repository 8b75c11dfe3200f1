// The request pipeline, frame by frame: requests completed from the table, offered to the
// providers, started on pooled sources, and ended at the end of their frame.
#include "SoundWorld.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/di/Container.h"
#include "platform/engine/WorldPose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Audio::SoundId;
using Ecs::Sound::ESoundType;
using Ecs::Sound::SoundContextExtensions;
using SoundTests::SoundWorld;

// An id without a row is not an error: the request is cleaned up like the others. The extra frames
// leave time for a clip that might start late.
TEST(SoundPipeline, AnUnknownIdIsGoneAtTheEndOfTheFrameAndNothingSounds) {
    SoundWorld world;
    world.Request("Nowhere");
    world.Frame();

    EXPECT_EQ(world.Requests(), 0);
    world.Frames(3);
    EXPECT_TRUE(world.Started().empty());
}

TEST(SoundPipeline, AKnownRequestPlaysItsClipOnceAndItsEntityEndsInItsFrame) {
    SoundWorld world;
    world.Request("Ui.Click");
    world.Frame();

    // The request ends before its sound need have started, so nothing that plays later may depend
    // on the entity; two more frames are run before the start is checked.
    EXPECT_EQ(world.Requests(), 0) << "the request is destroyed in the frame it was offered";
    world.Frames(2);
    EXPECT_EQ(world.Started(), std::vector<std::string>{"Click"});
}

TEST(SoundPipeline, TwoRequestsAndOneFreeSourcePlayTheFirstInCollectorOrder) {
    // The world is built with a single gameplay source, so the two requests made in the same frame
    // compete for it.
    SoundWorld world(1);
    // "Voice" draws its clip at random; the index 0 pins it to the first of its list, so the
    // expected name is known.
    world.Request("Voice").AddIndex(0);
    world.Request("Ui.Click");
    world.Frames(3);

    EXPECT_EQ(world.Started(), std::vector<std::string>{"VoiceA"});
}

// A position on the request decides the spatial blend: 1 with it, 0 without it. The distance and
// the mixer group come out the same either way.
TEST(SoundPipeline, APositionMakesTheSoundFully3DThereAndNoPositionLeavesIt2D) {
    struct Case {
        bool positioned;
        float blend;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.positioned);
        SoundWorld world;
        if (c.positioned)
            SoundContextExtensions::Play(world.sound, SoundId("Long"), ESoundType::Sound, {4.0f, 0.0f, 2.0f}, 0.0f);
        else
            world.Request("Long");
        world.Frames(2);

        // Either pooled source may have been chosen, so the one in use is found by its playing
        // state.
        Platform::Audio::AudioSource* playing = nullptr;
        for (auto* source : world.GameplaySources())
            if (source->IsPlaying()) playing = source;
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->SpatialBlend(), c.blend);
        EXPECT_EQ(playing->MaxDistance, 12.0f);
        ASSERT_TRUE(playing->OutputAudioMixerGroup);
        EXPECT_EQ(playing->OutputAudioMixerGroup->Name(), "Sound");
        if (c.positioned) {
            // The pooled object itself is moved to the requested place, so its pose is read and
            // not a value on the source.
            const Platform::Vector3 at = Platform::Engine::PoseOf(playing->Owner()).position;
            EXPECT_EQ(at.x, 4.0f);
            EXPECT_EQ(at.z, 2.0f);
        }
    }
}

// The theme is remembered although nothing is heard, which gives the music switch something to
// start when it is turned on later.
TEST(SoundPipeline, AMusicRequestWhileMusicIsOffOnlyChangesTheCurrentMusic) {
    SoundWorld world;
    world.shared.ReplaceGameSettings(false, true, true, 0);
    world.Request("Theme.City", ESoundType::Music);
    world.Frames(3);

    ASSERT_TRUE(world.sound.hasCurrentMusic());
    EXPECT_EQ(world.sound.currentMusic().Clip, SoundId("Theme.City"));
    // No source may be taken from the pool while music is off; a null here means that none is
    // held.
    EXPECT_EQ(world.music.Source(), nullptr);
    EXPECT_TRUE(world.Started().empty());
    EXPECT_EQ(world.Requests(), 0);
}

// Requests made while sound is off are dropped in their own frame and not saved up for when it is
// turned on again.
TEST(SoundPipeline, WithSoundOffGameplayRequestsVanishAtTheEndOfTheFrame) {
    SoundWorld world;
    world.shared.ReplaceGameSettings(true, false, true, 0);
    world.Request("Ui.Click");
    world.Frame();

    EXPECT_EQ(world.Requests(), 0);
    world.Frames(2);
    EXPECT_TRUE(world.Started().empty());
}

TEST(SoundPipeline, StoppingAllSoundsTwiceStopsTheSourcesBothTimes) {
    SoundWorld world;
    world.Request("Long");
    world.Frames(2);
    // Makes sure that something is playing; otherwise the check after the stop would pass with
    // nothing to stop.
    ASSERT_EQ(world.Started().size(), 1u);

    SoundContextExtensions::StopAllSounds(world.sound);
    world.Frame();
    for (auto* source : world.GameplaySources()) EXPECT_FALSE(source->IsPlaying());

    world.Request("Long");
    world.Frames(2);
    ASSERT_EQ(world.Started().size(), 2u);
    // The stop is a signal that has to work each time. If the mark left by the first one were
    // kept, this second call might bring no change and the new sound would play on.
    SoundContextExtensions::StopAllSounds(world.sound);
    world.Frame();
    for (auto* source : world.GameplaySources()) EXPECT_FALSE(source->IsPlaying()) << "stopped anew";
}

// One frame is taken apart by hand so that a request can be slipped in between the playing system
// and the cleanup. The cleanup may end only requests that have been offered; ending this one too
// would lose its sound.
TEST(SoundPipeline, ARequestMadeAfterThePlaySystemStartsInTheNextFrame) {
    SoundWorld world;
    world.isPlaying.Execute();
    world.createClip.Execute();
    world.replaceAction.Execute();
    world.playSystem.Execute();
    // The reference is used only up to the next full frame, in which the entity is destroyed.
    SoundEntity& late = world.Request("Long");
    world.stopSystem.Execute();
    world.musicProvider.Cleanup();
    world.gameplayProvider.Cleanup();
    world.clean.Cleanup();
    world.engine.loop.RunFrame();

    EXPECT_TRUE(late.isEnabled()) << "not offered in the frame it was made";
    EXPECT_FALSE(late.isInitialized());
    world.Frame();
    EXPECT_EQ(world.Requests(), 0);
    world.Frames(2);
    EXPECT_EQ(world.Started(), std::vector<std::string>{"Long"});
}

TEST(SoundPipeline, ARequestByActionNameIsDestroyedSilently) {
    SoundWorld world;
    SoundContextExtensions::Play(world.sound, Ecs::Sound::EActionSoundName::Open, ESoundType::Sound, {}, 0.0f);
    // The request is first shown to exist in its group, so the later count of 0 means that it was
    // removed and not that it was never made.
    ASSERT_EQ(world.sound.GetGroup(SoundMatcher::ActionSound()).count(), 1);
    world.Frame();

    EXPECT_EQ(world.sound.GetGroup(SoundMatcher::ActionSound()).count(), 0);
    world.Frames(2);
    EXPECT_TRUE(world.Started().empty());
}

TEST(SoundPipeline, ADelayedStartAndALateClipStillPlayOnceAfterTheRequestIsGone) {
    SoundWorld world;
    // Two waits overlap here, the slow load and the half-second delay of the request, and both
    // outlast the request entity, which is gone after one frame. The pending start has to carry
    // all it needs.
    world.engine.assets.ScriptDelay(Platform::Engine::EAssetOperation::LoadAsset, "Sounds/Long", 4);
    world.Request("Long", ESoundType::Sound, 0.5f);
    world.Frame();
    ASSERT_EQ(world.Requests(), 0);
    world.Frames(3);
    EXPECT_TRUE(world.Started().empty()) << "the clip is still loading";

    world.Frames(12);
    EXPECT_EQ(world.Started(), std::vector<std::string>{"Long"});
}

// The playing mark on a source's entity is renewed by a system and does not change by itself with
// the source, so frames have to run before it can be read.
TEST(SoundPipeline, APooledSourceIsPlayingFromTheNextRefreshUntilItEnds) {
    SoundWorld world;
    world.Request("Ui.Click");
    world.Frames(3);
    int playing = 0;
    // Each true counts as 1, so the sum is the number of pooled sources marked as playing.
    for (SoundEntity* entity : world.sound.GetGroup(SoundMatcher::GameplaySound())) playing += entity->isPlaying();
    EXPECT_EQ(playing, 1);

    world.Frames(6); // the half-second clip is over
    playing = 0;
    for (SoundEntity* entity : world.sound.GetGroup(SoundMatcher::GameplaySound())) playing += entity->isPlaying();
    EXPECT_EQ(playing, 0);
}

// A provider that notes each request it is offered.
class NotingProvider final : public Ecs::Sound::ISoundProvider {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Sound::ISoundProvider>;
    // The list is held by reference and must outlive the provider. Several providers given the
    // same list leave their calls in one common order.
    NotingProvider(std::vector<std::string>& notes, std::string name, bool accepts)
        : _notes(notes), _name(std::move(name)), _accepts(accepts) {}
    bool Accepts(SoundEntity&) override {
        _notes.push_back(_name + ".Accepts");
        return _accepts;
    }
    void Play(SoundEntity& request) override {
        // The bool is written as 1 or 0, so the note "Gameplay.Play:1" says that the request was
        // already marked destroyed when it was played.
        _notes.push_back(_name + ".Play:" + std::to_string(request.isDestroyed()));
    }

private:
    std::vector<std::string>& _notes;
    std::string _name;
    bool _accepts;
};

// Built by a scene's container, the facade holds every provider bound beside it, in binding order:
// with none, no request would ever reach a source.
TEST(SoundPipeline, TheFacadeAContainerBuildsAsksEveryProviderBoundBesideItInBindingOrder) {
    std::vector<std::string> notes;
    NotingProvider music(notes, "Music", false);
    NotingProvider gameplay(notes, "Gameplay", true);
    Platform::Di::Container scene("Gameplay");
    // Binding order is the order of asking, so the refusing provider is bound first; the facade
    // must go on past it to the accepting one.
    scene.BindInstance(music);
    scene.BindInstance(gameplay);
    scene.Bind<Ecs::Sound::SoundPlayFacade>();
    SoundContext sound;
    SoundEntity& request = SoundContextExtensions::Play(sound, SoundId("Ui.Click"), ESoundType::Sound, 0.0f);

    scene.Resolve<Ecs::Sound::SoundPlayFacade>().Play(request);
    // Music refuses and so gets no Play; Gameplay accepts and is played directly after its own
    // answer.
    EXPECT_EQ(notes, (std::vector<std::string>{"Music.Accepts", "Gameplay.Accepts", "Gameplay.Play:1"}))
        << "the request is ended before any provider sees it";
}

} // namespace

namespace {

// Counts the draws taken, answering from a seeded source.
class CountingRandom final : public Platform::IRandom {
public:
    explicit CountingRandom(Platform::IRandom& inner) : _inner(inner) {}
    // The comma operator adds to the count first and then returns the inner source's answer, so
    // the drawn values are unchanged.
    int Range(int min, int max) override { return ++draws, _inner.Range(min, max); }
    float Range(float min, float max) override { return ++draws, _inner.Range(min, max); }
    float Value() override { return ++draws, _inner.Value(); }
    int draws = 0;

private:
    Platform::IRandom& _inner;
};

// A pool every source of which is busy.
class FullPool final : public Audio::IGameplaySoundsPool {
public:
    // Gives the same answer as an exhausted pool that is not strict.
    Audio::IAudioSourceBehaviour* Get() override { return nullptr; }
    void Return(Audio::IAudioSourceBehaviour&) override {}
    void Stop() override {}
};

// The pool is asked before volume and pitch are drawn: with no free source nothing is drawn.
TEST(SoundPipeline, AFullPoolTakesNoDrawOfVolumeOrPitch) {
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free source" : "a full pool");
        SoundWorld world;
        // The world's own systems were built before this counter and draw from the world's source
        // directly, so their draws are not counted.
        CountingRandom random{world.random};
        FullPool full;
        // The cast gives both branches the common base type, so the result is a reference to one
        // of the two existing pools. Without it the two pool types would not fit together in one
        // expression.
        Audio::IGameplaySoundsPool& pool = free ? static_cast<Audio::IGameplaySoundsPool&>(world.gameplayPool) : full;
        Audio::SoundController controller{{pool, world.sounds, world.clips, random, world.soundProvider}};
        SoundEntity& request = world.Request("Ui.Click");
        // The controller is called directly below, with no generator run by hand before it, so
        // both ranges are put on the request here.
        request.AddRandomizeVolume(0.5f, 1.0f);
        request.AddRandomizePitch(0.9f, 1.1f);
        controller.Play(request);
        world.Frames(2);
        // One draw for the volume and one for the pitch make 2; with a full pool the controller
        // has to leave before either.
        EXPECT_EQ(random.draws, free ? 2 : 0);
    }
}

} // namespace
