// The pools, the music and main mixer controllers, the scene themes, the player's switches and the
// listener's place.
#include "SoundWorld.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/camera/Camera.h"
#include "platform/engine/WorldPose.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Audio::SoundId;
using Ecs::Sound::ESoundType;
using Ecs::Sound::SoundContextExtensions;
using SoundTests::SoundWorld;

// Two gameplay sources are expected twice over: as children of "Sounds" and as entities in the
// GameplaySound group. A source built without its entity, or the reverse, makes the two counts
// differ.
TEST(AudioPools, TheSourcesLiveUnderTheSharedRootAndAreAnnouncedAsEntities) {
    SoundWorld world;
    Platform::Engine::SceneObject* root = world.engine.host.PersistentScene().FindRoot(
        [](const Platform::Engine::SceneObject& o) { return o.Name() == "AudioPool"; });
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(0).Name(), "Sounds");
    EXPECT_EQ(root->Child(1).Name(), "Music") << "each new pool's object is the root's second child";
    EXPECT_EQ(root->Child(0).ChildCount(), 2u);
    EXPECT_EQ(world.sound.GetGroup(SoundMatcher::GameplaySound()).count(), 2);
    EXPECT_EQ(world.sound.GetGroup(SoundMatcher::MusicSound()).count(), 2);
    // Sounds here come from requests, so a source must not start by itself when its object wakes.
    for (auto* source : world.GameplaySources()) EXPECT_FALSE(source->PlayOnAwake);
}

// Asking an exhausted pool has two outcomes, chosen by the second argument of the world: an
// exception when strict, a null pointer otherwise. Callers in the second mode have to check for
// null.
TEST(AudioPools, AThirdGetOfTwoThrowsInStrictModeOrGivesNull) {
    for (const bool strict : {true, false}) {
        SCOPED_TRACE(strict);
        SoundWorld world(2, strict);
        auto clip = world.clips.GetClip(Audio::SoundClipId("Long"));
        // The clip loads over frames, so its result is read only after two of them.
        world.Frames(2);
        for (int i = 0; i < 2; ++i) {
            Audio::IAudioSourceBehaviour* source = world.gameplayPool.Get();
            ASSERT_NE(source, nullptr);
            source->Source().Clip = clip.Result();
            // Both sources play the "Long" clip and no frame is run afterwards, so neither can
            // have ended when the third Get is made.
            source->Source().Play();
        }
        if (strict) {
            try {
                (void)world.gameplayPool.Get();
                // Reached only when Get returns normally, which would otherwise let the strict
                // case pass unnoticed.
                ADD_FAILURE() << "no throw";
            } catch (const Platform::Exception& error) {
                // The whole text is compared, so rewording the message means changing this line
                // too.
                EXPECT_EQ(std::string(error.what()),
                          "No vacant audio sources in pool! You exceeds a buffer of available audio sources!");
            }
        } else {
            EXPECT_EQ(world.gameplayPool.Get(), nullptr);
        }
    }
}

// Vacancy follows playback: a source whose clip has ended can be handed out again without an
// explicit Return, while one still playing is left alone.
TEST(AudioPools, AnEndedSourceComesBackAndStopLeavesAllVacant) {
    SoundWorld world(2);
    auto clip = world.clips.GetClip(Audio::SoundClipId("Ui.Click"));
    world.Frames(2);
    Audio::IAudioSourceBehaviour* first = world.gameplayPool.Get();
    first->Source().Clip = clip.Result();
    // Looping keeps this source busy past the clip's length; without it both sources would have
    // ended and the next Get would not have to give the second one.
    first->Source().Loop = true;
    first->Source().Play();
    Audio::IAudioSourceBehaviour* second = world.gameplayPool.Get();
    second->Source().Clip = clip.Result();
    second->Source().Play();
    world.Frames(6); // the second one ends; the looping first plays on
    EXPECT_EQ(world.gameplayPool.Get(), second);
    EXPECT_FALSE(second->Source().Loop);

    // At this point the first source is still looping and the second has been taken again without
    // being started. Stop has to take back both, giving 2 vacant and 0 occupied.
    world.gameplayPool.Stop();
    EXPECT_EQ(world.gameplayPool.VacantCount(), 2u);
    EXPECT_EQ(world.gameplayPool.OccupiedCount(), 0u);
    EXPECT_FALSE(first->Source().IsPlaying());
    EXPECT_FALSE(first->Source().Loop) << "returned as the pool left it";
}

// Unlike gameplay sounds, which take a source for each sound, music holds on to one source and
// changes the clip on it.
TEST(MusicController, TheMusicSourceIsTakenOnceAndKeptAndLoops) {
    SoundWorld world;
    world.Request("Theme.City", ESoundType::Music);
    world.Frames(3);
    Audio::IAudioSourceBehaviour* held = world.music.Source();
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Source().Loop);
    EXPECT_FLOAT_EQ(held->Source().Volume(), 0.8f);

    world.Request("Theme.Map", ESoundType::Music);
    world.Frames(3);
    // Comparing the pointers shows that the second theme reuses the held source; a fresh one taken
    // from the pool would leave the other music source occupied.
    EXPECT_EQ(world.music.Source(), held);
    EXPECT_EQ(held->Source().Clip->name, "Map");
    EXPECT_EQ(world.Started(), (std::vector<std::string>{"City", "Map"}));
}

// A fade that is reversed halfway must still arrive at the proper level, and not at the partly
// lowered one from which the unmute began.
TEST(MusicController, MuteThenUnmuteWithinOneSecondEndsAtTheMusicLevel) {
    SoundWorld world;
    world.Request("Theme.City", ESoundType::Music);
    world.Frames(3);
    SoundContextExtensions::Mute(world.music, 1.0f);
    world.Frames(3);
    // Three frames into a one-second fade, the level is only required to have left -8.5 downwards;
    // its exact value depends on the frame length.
    EXPECT_LT(world.Level("MusicVolume"), -8.5f);
    SoundContextExtensions::Unmute(world.music, 1.0f);
    world.Frames(12);
    EXPECT_FLOAT_EQ(world.Level("MusicVolume"), -8.5f);
}

// The controller remembers the current music while it is switched off, so switching on needs no
// new request: the clip "City" is started a second time from the one request made here.
TEST(MusicController, MusicOffStopsItAndOnStartsTheCurrentMusicAgain) {
    SoundWorld world;
    Ecs::Sound::ChangeMusicVolumeSystem switches({world.music}, world.sharedProvider, world.soundProvider);
    world.Request("Theme.City", ESoundType::Music);
    world.Frames(3);
    switches.Execute(); // the settings made at start

    // The first flag is the music switch and the second the sound switch, so this turns off music
    // alone. The system acts on it at its next Execute.
    world.shared.ReplaceGameSettings(false, true, true, 0);
    switches.Execute();
    EXPECT_FALSE(world.music.Source()->Source().IsPlaying());

    world.shared.ReplaceGameSettings(true, true, true, 0);
    switches.Execute();
    world.Frames(3);
    EXPECT_TRUE(world.music.Source()->Source().IsPlaying());
    // A source that had been paused and resumed would go on from its old place; a small time after
    // three frames goes with a new start.
    EXPECT_LT(world.music.Source()->Source().Time(), 0.5f) << "from its beginning";
    EXPECT_EQ(world.Started(), (std::vector<std::string>{"City", "City"}));
}

// Two requests for the same clip fill both gameplay sources, so the check covers more than the
// source used first.
TEST(MusicController, SoundOffStopsEveryGameplaySourceAtOnce) {
    SoundWorld world;
    Ecs::Sound::ChangeSoundVolumeSystem switches({world.controller}, world.sharedProvider);
    world.Request("Long");
    world.Request("Long");
    world.Frames(2);
    switches.Execute();
    world.shared.ReplaceGameSettings(true, false, true, 0);
    switches.Execute();
    // No frame runs between the second Execute and this check, so the stop has to happen within
    // Execute itself.
    for (auto* source : world.GameplaySources()) EXPECT_FALSE(source->IsPlaying());
}

TEST(MainMixer, AnAdvertSilencesTheMasterAndItsEndRestoresTheFirstValue) {
    SoundWorld world;
    // A value of its own, -3, lets the restored level be told from a default one.
    ASSERT_TRUE(world.mixer->SetFloat("MasterVolume", -3.0f));
    world.mainMixer.StopAll();
    EXPECT_EQ(world.Level("MasterVolume"), -80.0f);
    // The level is already -80 here. Were it saved again, the -80 would replace the remembered -3
    // and Resume would leave the game silent.
    world.mainMixer.StopAll();
    world.mainMixer.Resume();
    EXPECT_EQ(world.Level("MasterVolume"), -3.0f);
    // A Resume with nothing stopped has to leave the level alone.
    world.mainMixer.Resume();
    EXPECT_EQ(world.Level("MasterVolume"), -3.0f);
}

// The two systems share one music controller and are driven by hand, each state going first to the
// stopping system and then to the playing one.
TEST(SceneThemes, LoadedPlaysTheThemeAndUnmutesAndUnloadedMutes) {
    SoundWorld world;
    Ecs::Sound::PlaySceneThemeSystem play({world.scenes, world.music}, world.soundProvider);
    Ecs::Sound::StopSceneThemeSystem stop(Ecs::Sound::StopSceneThemeSystemNeeds{world.music});
    SceneContext scenes;
    SceneEntity& city = *scenes.CreateEntity();
    city.AddSceneEntry(Zelk::Scenes::SceneId("City"), "");
    world.Request("Theme.Map", ESoundType::Music);
    world.Frames(3);
    // The music is brought down to -80 first, so the later -8.5 can only come from an unmute, and
    // another theme is current, so "City" must come from the scene.
    SoundContextExtensions::Mute(world.music, 0.25f);
    world.Frames(4);
    ASSERT_EQ(world.Level("MusicVolume"), -80.0f);

    for (auto state : {Zelk::Scenes::ESceneState::PrepareToLoad, Zelk::Scenes::ESceneState::Loaded}) {
        stop.OnSceneStateChanged(city, state);
        play.OnSceneStateChanged(city, state);
    }
    world.Frames(12);
    EXPECT_EQ(world.sound.currentMusic().Clip, SoundId("Theme.City"));
    EXPECT_EQ(world.music.Source()->Source().Clip->name, "City");
    EXPECT_FLOAT_EQ(world.Level("MusicVolume"), -8.5f);

    stop.OnSceneStateChanged(city, Zelk::Scenes::ESceneState::Unloaded);
    play.OnSceneStateChanged(city, Zelk::Scenes::ESceneState::Unloaded);
    world.Frames(12);
    EXPECT_EQ(world.Level("MusicVolume"), -80.0f);
    // The value 9 stands for a state the system does not know: it is answered with an exception
    // and not passed over.
    EXPECT_THROW(stop.OnSceneStateChanged(city, static_cast<Zelk::Scenes::ESceneState>(9)), Platform::Exception);
}

// The direction is taken from the head, one unit above the player's position, but the distance is
// laid off from the feet. With the player at (2, 0, 0) and the camera at (2, 1, 10), the head is
// (2, 1, 0), the direction (0, 0, 1), and three units from the feet give (2, 0, 3).
TEST(SoundListener, ItSitsThreeUnitsTowardsTheCameraAndAtTheFeetWhenTheCameraIsAtTheHead) {
    struct Case {
        Platform::Vector3 camera;
        Platform::Vector3 expected;
    };
    const Case cases[] = {
        {{2.0f, 1.0f, 10.0f}, {2.0f, 0.0f, 3.0f}},
        {{2.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SoundWorld world;
        GameContext game;
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.AddPosition({2.0f, 0.0f, 0.0f});
        auto& object = world.engine.host.CreateObject("Camera");
        Platform::Engine::SetWorldPosition(object, c.camera);
        auto& camera = object.AddBehaviour<Platform::Cameras::Camera>();
        game.CreateEntity()->AddActualCamera(object.GetBehaviourRefTo(camera));
        Ecs::Sound::AudioListenerSetPositionSystem place(game, world.soundProvider);
        place.Execute();

        const Platform::Vector3 at = Platform::Engine::PoseOf(world.sound.audioListener().Value->Owner()).position;
        // In the second case the camera is at the head, so the direction has no length. Dividing
        // by that length would give NaN coordinates; the listener is expected at the feet.
        EXPECT_FALSE(std::isnan(at.x));
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-5f);
    }
}

} // namespace
