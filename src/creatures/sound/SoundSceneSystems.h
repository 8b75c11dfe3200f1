#pragma once

#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneHost.h"

#include <vector>

// The sound systems bound in the scenes (themes, the player's switches, the listener's place) and
// the listener's set-up at start.

namespace Ecs::Sound {

struct SceneThemeSystemNeeds {
    const ISceneSounds& _scenes;
    ::Audio::IMusicController& _music;
};

// When a scene is loaded its theme is asked for and the music fades up over a second.
class PlaySceneThemeSystem final : public ::Zelk::Scenes::IOnSceneStateChangedListener,
                                   private Platform::Di::Keeps<SceneThemeSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Scenes::IOnSceneStateChangedListener>;
    PlaySceneThemeSystem(const SceneThemeSystemNeeds& needs, ::Shared::SoundContextProvider& sound)
        : Keeps(needs), _context(sound) {}
    void OnSceneStateChanged(SceneEntity& scene, ::Zelk::Scenes::ESceneState state) override;

private:
    SoundContext& _context;
};

struct StopSceneThemeSystemNeeds {
    ::Audio::IMusicController& _music;
};

// When a scene is unloaded the music fades to silence over a second.
class StopSceneThemeSystem final : public ::Zelk::Scenes::IOnSceneStateChangedListener,
                                   private Platform::Di::Keeps<StopSceneThemeSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Scenes::IOnSceneStateChangedListener>;
    using Keeps::Keeps;
    // Throws for a state outside the enumeration.
    void OnSceneStateChanged(SceneEntity& scene, ::Zelk::Scenes::ESceneState state) override;
};

struct ChangeSoundVolumeSystemNeeds {
    ::Audio::ISoundController& _controller;
};

// The sound switch turned off stops every gameplay source at once.
class ChangeSoundVolumeSystem final : public ::Ecs::AReactiveSystem<SharedEntity>,
                                      private Platform::Di::Keeps<ChangeSoundVolumeSystemNeeds> {
public:
    ChangeSoundVolumeSystem(const ChangeSoundVolumeSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasGameSettings(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

struct ChangeMusicVolumeSystemNeeds {
    ::Audio::IMusicController& _music;
};

// The music switch turned off stops the music; turned on, it starts the current music again.
class ChangeMusicVolumeSystem final : public ::Ecs::AReactiveSystem<SharedEntity>,
                                      private Platform::Di::Keeps<ChangeMusicVolumeSystemNeeds> {
public:
    ChangeMusicVolumeSystem(const ChangeMusicVolumeSystemNeeds& needs, ::Shared::SharedContextProvider& shared,
                            ::Shared::SoundContextProvider& sound);

protected:
    bool Filter(SharedEntity* entity) override { return entity->hasGameSettings(); }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SoundContext& _context;
};

struct AudioListenerInitializerNeeds {
    const SoundDatabaseAsset& _asset;
    Platform::Audio::AudioMixer& _mixer;
    Platform::Engine::SceneHost& _host;
    std::vector<Platform::Audio::AudioEngine*> _engines;
};

// The one listener, on "AudioListenerUnique" kept across loads, and its entity with the mixer
// groups by mixer type.
class AudioListenerInitializer final : public Platform::Di::IInitializable,
                                       private Platform::Di::Keeps<AudioListenerInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    static constexpr const char* ObjectName = "AudioListenerUnique";

    AudioListenerInitializer(const AudioListenerInitializerNeeds& needs, ::Shared::SoundContextProvider& sound)
        : Keeps(needs), _context(sound) {}
    // Throws for a mixer type listed twice or a group the mixer does not have.
    void Initialize() override;

private:
    SoundContext& _context;
};

// Keeps the listener 3 units from the player's feet towards the camera, facing as the camera does.
class AudioListenerSetPositionSystem final : public ::Ecs::AExecuteSystem {
public:
    AudioListenerSetPositionSystem(GameContext& game, ::Shared::SoundContextProvider& sound)
        : _game(game), _context(sound) {}
    void Execute() override;

    static constexpr float Distance = 3.0f;

private:
    GameContext& _game;
    SoundContext& _context;
};

} // namespace Ecs::Sound
