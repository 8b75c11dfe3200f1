#pragma once

#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/AudioPools.h"
#include "creatures/sound/SoundClipProvider.h"
#include "creatures/sound/SoundGenerators.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundEntity.h"
#include "ecs/Systems.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <vector>

// The sound request pipeline over the project's Sound context: requests are completed from the
// sound table, offered to the providers and started on pooled sources; the pooled sources are
// entities too, whose Playing flag follows their engine source.

namespace Audio {

class ISoundController {
public:
    virtual ~ISoundController() = default;
    virtual void Play(SoundEntity& request) = 0;
    virtual void StopAll() = 0;
};

class IUiSoundsController {
public:
    virtual ~IUiSoundsController() = default;
    virtual void Play(SoundEntity& request) = 0;
};

struct SoundControllerNeeds {
    IGameplaySoundsPool& _pool;
    const ISoundDatabase& _sounds;
    ISoundClipProvider& _clips;
    // Volume and pitch are drawn apart from the game's own source (see CosmeticRandom).
    Platform::Di::From<Platform::Engine::CosmeticRandom, Platform::IRandom> _random;
    SoundContext& _context;
};

// Starts a request on a gameplay source. Everything the start needs is copied from the request
// before the clip load is waited for: the request is gone by the end of its frame.
class SoundController final : public ISoundController, private Platform::Di::Keeps<SoundControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISoundController>;

    explicit SoundController(const SoundControllerNeeds& needs);

    void Play(SoundEntity& request) override;
    void StopAll() override;

private:
    struct Start {
        SoundClipId clip;
        std::optional<Platform::Vector3> position;
        // The request's ranges, drawn only once a source is free: a full pool takes no draw.
        struct Range {
            float minimum;
            float maximum;
        };
        std::optional<Range> volume;
        std::optional<Range> pitch;
        std::optional<float> maxDistance;
        AudioMixerGroupRef group;
        float delay = 0.0f;
    };
    Platform::Tasks::Task<> PlayRoutine(Start start);
};

struct UiSoundsControllerNeeds {
    ISoundController& _controller;
};

class UiSoundsController final : public IUiSoundsController, private Platform::Di::Keeps<UiSoundsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUiSoundsController>;
    using Keeps::Keeps;
    void Play(SoundEntity& request) override { _controller.Play(request); }
};

} // namespace Audio

namespace Ecs::Sound {

class ISoundProvider {
public:
    virtual ~ISoundProvider() = default;
    virtual bool Accepts(SoundEntity& request) = 0;
    virtual void Play(SoundEntity& request) = 0;
};

struct SoundPlayFacadeNeeds {
    std::vector<ISoundProvider*> _providers;
};

// Ends the request this frame and offers it to every provider that accepts it, in binding order.
class SoundPlayFacade final : private Platform::Di::Keeps<SoundPlayFacadeNeeds> {
public:
    // Spelled out: the inherited constructor also takes no arguments, and the container would build
    // the facade with that one and an empty list of providers.
    explicit SoundPlayFacade(const SoundPlayFacadeNeeds& needs) : Keeps(needs) {}
    void Play(SoundEntity& request);
};

struct CreateClipSystemNeeds {
    const ::Audio::ISoundDatabase& _sounds;
    ::Audio::ISoundGeneratorProvider& _generators;
};

// A request whose sound the table has is completed by its generator; any other is dropped.
class CreateClipSystem final : public ::Ecs::AReactiveSystem<SoundEntity>,
                               private Platform::Di::Keeps<CreateClipSystemNeeds> {
public:
    CreateClipSystem(const CreateClipSystemNeeds& needs, ::Shared::SoundContextProvider& sound);

    // What both request systems do with one request that has Clip and AudioSourceType.
    static void Complete(SoundEntity& request, const ::Audio::ISoundDatabase& sounds,
                         ::Audio::ISoundGeneratorProvider& generators);

protected:
    bool Filter(SoundEntity* entity) override;
    void React(std::vector<SoundEntity*>& entities) override;
};

// A request made by action name carries no sound id, and none can be found from the name alone: it
// is ended at once so that it never stays in the project's context. One that was given a Clip and
// a channel as well is completed as any request is.
class ReplaceActionSoundNameWithSoundIdSystem final : public ::Ecs::AReactiveSystem<SoundEntity>,
                                                      private Platform::Di::Keeps<CreateClipSystemNeeds> {
public:
    ReplaceActionSoundNameWithSoundIdSystem(const CreateClipSystemNeeds& needs, ::Shared::SoundContextProvider& sound);

protected:
    bool Filter(SoundEntity* entity) override { return entity->hasActionSound(); }
    void React(std::vector<SoundEntity*>& entities) override;
};

struct SoundPlaySystemNeeds {
    SoundPlayFacade& _facade;
};

class SoundPlaySystem final : public ::Ecs::AReactiveSystem<SoundEntity>,
                              private Platform::Di::Keeps<SoundPlaySystemNeeds> {
public:
    SoundPlaySystem(const SoundPlaySystemNeeds& needs, ::Shared::SoundContextProvider& sound);

protected:
    bool Filter(SoundEntity* entity) override { return entity->hasClip() && entity->hasAudioSourceType(); }
    void React(std::vector<SoundEntity*>& entities) override;
};

struct GameplaySoundProviderNeeds {
    ::Audio::ISoundController& _controller;
    ::Shared::SharedContextProvider& _shared;
};

// Gameplay requests while the sound switch is on, each on the first free source of the frame.
class GameplaySoundProvider final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem, ISoundProvider>,
                                    private Platform::Di::Keeps<GameplaySoundProviderNeeds> {
public:
    GameplaySoundProvider(const GameplaySoundProviderNeeds& needs, ::Shared::SoundContextProvider& sound);

    bool Accepts(SoundEntity& request) override;
    void Play(SoundEntity& request) override;
    void Cleanup() override;

private:
    Platform::Ecs::Group<SoundEntity>& _free;
    Platform::Ecs::Group<SoundEntity>& _reserved;
    std::vector<SoundEntity*> _buffer;
};

struct MusicSoundProviderNeeds {
    ::Audio::IMusicController& _music;
    ::Shared::SharedContextProvider& _shared;
};

// Music requests: each becomes the current music; it plays while the music switch is on.
class MusicSoundProvider final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem, ISoundProvider>,
                                 private Platform::Di::Keeps<MusicSoundProviderNeeds> {
public:
    MusicSoundProvider(const MusicSoundProviderNeeds& needs, ::Shared::SoundContextProvider& sound);

    bool Accepts(SoundEntity& request) override;
    void Play(SoundEntity& request) override;
    void Cleanup() override;

private:
    SoundContext& _context;
    Platform::Ecs::Group<SoundEntity>& _free;
    Platform::Ecs::Group<SoundEntity>& _reserved;
    std::vector<SoundEntity*> _buffer;
};

// Destroys the entities flagged Destroyed, at the end of the frame.
class SoundCleanSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem> {
public:
    explicit SoundCleanSystem(::Shared::SoundContextProvider& sound);
    void Cleanup() override;

private:
    Platform::Ecs::Group<SoundEntity>& _destroyed;
    std::vector<SoundEntity*> _buffer;
};

// What AudioSourceCreateSystem keeps.
struct AudioSourceCreateSystemNeeds {
    SoundContext& _context;
};

// Makes the entity of each pooled source as its pool creates it.
class AudioSourceCreateSystem final : public ::Audio::IAudioSourceOnCreated,
                                      private Platform::Di::Keeps<AudioSourceCreateSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Audio::IAudioSourceOnCreated>;
    using Keeps::Keeps;
    void Process(::Audio::IAudioSourceBehaviour& source) override;
};

// Each frame, every source's Playing flag follows its engine source.
class IsPlayingAudioSourceSystem final : public ::Ecs::AExecuteSystem {
public:
    explicit IsPlayingAudioSourceSystem(::Shared::SoundContextProvider& sound);
    void Execute() override;

private:
    Platform::Ecs::Group<SoundEntity>& _sources;
};

// Stops the engine source of each entity flagged Stopped and lowers the flag, so the next stop of
// all sounds stops it again.
class StopSoundSystem final : public ::Ecs::AReactiveSystem<SoundEntity> {
public:
    explicit StopSoundSystem(::Shared::SoundContextProvider& sound);

protected:
    bool Filter(SoundEntity* entity) override { return entity->isStopped(); }
    void React(std::vector<SoundEntity*>& entities) override;
};

} // namespace Ecs::Sound
