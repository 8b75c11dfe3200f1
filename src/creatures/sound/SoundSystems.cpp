/*
 * Carries a sound request from its creation to a playing source, using component flags as the
 * hand-over between systems. A request with a clip and a type is completed and marked Initialized,
 * which wakes SoundPlaySystem; the facade then offers it to the gameplay and music providers. A
 * provider reserves a free source entity for the frame before it calls its controller. Cleanup at
 * the end of the frame lifts the reservations and destroys the finished requests, while Playing,
 * refreshed each frame, tells which sources are free.
 */
#include "creatures/sound/SoundSystems.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/WorldPose.h"

namespace Audio {

SoundController::SoundController(const SoundControllerNeeds& needs) : Keeps(needs) {}

void SoundController::Play(SoundEntity& request) {
    Start start;
    // A ClipReference on the request wins; without one, the value inside the sound id is used as
    // the clip id.
    start.clip = request.hasClipReference() ? request.clipReference().Id : SoundClipId(request.clip().Value.Value());
    // Asked before a pooled source is taken, so an unplayable clip does not occupy one.
    if (!_clips.CanPlay(start.clip)) return;
    if (request.hasPosition()) start.position = request.position().Vector;
    if (request.hasRandomizeVolume())
        start.volume = Start::Range{request.randomizeVolume().Minimum, request.randomizeVolume().Maximum};
    if (request.hasRandomizePitch())
        start.pitch = Start::Range{request.randomizePitch().Minimum, request.randomizePitch().Maximum};
    if (request.hasMaxDistance()) start.maxDistance = request.maxDistance().Value;
    if (request.hasAudioMixerType()) {
        // With no mixer entity, or no group for this type, the start keeps its default, empty
        // group and the sound still plays.
        if (SoundEntity* listener = _context.audioMixersEntity()) {
            const auto& groups = listener->audioMixers().Value;
            if (const AudioMixerGroupRef* group = groups.Find(request.audioMixerType().Value)) start.group = *group;
        }
    }
    if (request.hasDelay()) start.delay = request.delay().Value;
    // The task is not kept, so Play does not wait for the clip. The request must not be read from
    // here on.
    PlayRoutine(std::move(start));
}

// Taken by value on purpose: the coroutine keeps its own copy across the wait, where a reference
// would dangle once Play has returned.
Platform::Tasks::Task<> SoundController::PlayRoutine(Start start) {
    IAudioSourceBehaviour* source = _pool.Get();
    // With no source available the sound is dropped, not queued.
    if (source == nullptr) co_return;
    Platform::Audio::AudioSource& engine = source->Source();
    if (start.position) Platform::Engine::SetWorldPosition(source->Object(), *start.position);
    // Volume first, then pitch, as the ranges are drawn from one seeded source.
    engine.Volume(start.volume ? _random->Range(start.volume->minimum, start.volume->maximum) : 1.0f);
    // A range of 0.9 to 1.1 gives a pitch between those bounds; without a range the pitch is 1 and
    // no number is drawn.
    engine.Pitch = start.pitch ? _random->Range(start.pitch->minimum, start.pitch->maximum) : 1.0f;
    // Written on every start because sources are reused: 1 makes a placed sound fully spatial, 0
    // plays one without a position flat.
    engine.SpatialBlend(start.position ? 1.0f : 0.0f);
    if (start.maxDistance) engine.MaxDistance = *start.maxDistance;
    engine.OutputAudioMixerGroup = start.group;
    ClipPtr clip = co_await _clips.GetClip(start.clip);
    // The clip has to be on the source before PlayDelayed, which starts whatever the source holds.
    engine.Clip = std::move(clip);
    engine.PlayDelayed(start.delay);
}

void SoundController::StopAll() { _pool.Stop(); }

} // namespace Audio

namespace Ecs::Sound {

namespace {

// Matches source entities of one channel that are not playing. The matchers are static, so they
// are built once and the returned reference stays valid.
const Platform::Ecs::Matcher& FreeSources(int channel) {
    static const Platform::Ecs::Matcher gameplay =
        SoundMatcher::AllOf({SoundComponentsLookup::GameplaySound, SoundComponentsLookup::AudioSourceType,
                             SoundComponentsLookup::AudioSource})
            .NoneOf({SoundComponentsLookup::Playing});
    static const Platform::Ecs::Matcher music =
        SoundMatcher::AllOf({SoundComponentsLookup::MusicSound, SoundComponentsLookup::AudioSourceType,
                             SoundComponentsLookup::AudioSource})
            .NoneOf({SoundComponentsLookup::Playing});
    // Any channel other than GameplaySound is treated as music.
    return channel == SoundComponentsLookup::GameplaySound ? gameplay : music;
}

const Platform::Ecs::Matcher& ReservedSources(int channel) {
    static const Platform::Ecs::Matcher gameplay =
        SoundMatcher::AllOf({SoundComponentsLookup::GameplaySound, SoundComponentsLookup::ChangeClip});
    static const Platform::Ecs::Matcher music =
        SoundMatcher::AllOf({SoundComponentsLookup::MusicSound, SoundComponentsLookup::ChangeClip});
    return channel == SoundComponentsLookup::GameplaySound ? gameplay : music;
}

// The first free source not yet taken this frame, now taken; null when there is none.
SoundEntity* Reserve(Platform::Ecs::Group<SoundEntity>& free, std::vector<SoundEntity*>& buffer) {
    free.GetEntities(buffer);
    SoundEntity* taken = nullptr;
    for (SoundEntity* source : buffer) {
        // ChangeClip is not in the FreeSources matcher, so a source taken earlier in the frame is
        // still in this group and has to be skipped by its flag.
        if (source->isChangeClip()) continue;
        source->isChangeClip(true);
        taken = source;
        break;
    }
    // Emptied so that no entity pointers are kept between calls, while the capacity is reused.
    buffer.clear();
    return taken;
}

void Release(Platform::Ecs::Group<SoundEntity>& reserved, std::vector<SoundEntity*>& buffer) {
    // Works on a copy, since clearing ChangeClip removes the entity from this very group.
    reserved.GetEntities(buffer);
    for (SoundEntity* source : buffer) source->isChangeClip(false);
    buffer.clear();
}

} // namespace

void SoundPlayFacade::Play(SoundEntity& request) {
    // This only flags the request, so the providers below can still read it. A request that no
    // provider accepts ends in the same way.
    request.isDestroyed(true);
    for (ISoundProvider* provider : _providers) {
        if (provider->Accepts(request)) provider->Play(request);
    }
}

CreateClipSystem::CreateClipSystem(const CreateClipSystemNeeds& needs, ::Shared::SoundContextProvider& sound)
    : AReactiveSystem(sound.Context().CreateCollector(SoundMatcher::Clip())), Keeps(needs) {}

void CreateClipSystem::Complete(SoundEntity& request, const ::Audio::ISoundDatabase& sounds,
                                ::Audio::ISoundGeneratorProvider& generators) {
    // Generators therefore only see sounds that the table contains.
    if (!sounds.Has(request.clip().Value)) {
        request.isDestroyed(true);
        return;
    }
    generators.Generate(request);
    // Raised last because SoundPlaySystem collects on Initialized, and the generator's results
    // must already be on the request by then.
    request.isInitialized(true);
}

// The collector watches Clip alone, so the type is checked here; the providers read it later
// without a check.
bool CreateClipSystem::Filter(SoundEntity* entity) { return entity->hasClip() && entity->hasAudioSourceType(); }

void CreateClipSystem::React(std::vector<SoundEntity*>& entities) {
    for (SoundEntity* request : entities) Complete(*request, _sounds, _generators);
}

ReplaceActionSoundNameWithSoundIdSystem::ReplaceActionSoundNameWithSoundIdSystem(const CreateClipSystemNeeds& needs,
                                                                                 ::Shared::SoundContextProvider& sound)
    : AReactiveSystem(sound.Context().CreateCollector(SoundMatcher::ActionSound())), Keeps(needs) {}

void ReplaceActionSoundNameWithSoundIdSystem::React(std::vector<SoundEntity*>& entities) {
    for (SoundEntity* request : entities) {
        // The same condition as CreateClipSystem::Filter, because Complete reads Clip unguarded.
        if (request->hasClip() && request->hasAudioSourceType())
            CreateClipSystem::Complete(*request, _sounds, _generators);
        else
            request->isDestroyed(true);
    }
}

SoundPlaySystem::SoundPlaySystem(const SoundPlaySystemNeeds& needs, ::Shared::SoundContextProvider& sound)
    : AReactiveSystem(sound.Context().CreateCollector(SoundMatcher::Initialized())), Keeps(needs) {}

void SoundPlaySystem::React(std::vector<SoundEntity*>& entities) {
    for (SoundEntity* request : entities) _facade.Play(*request);
}

GameplaySoundProvider::GameplaySoundProvider(const GameplaySoundProviderNeeds& needs,
                                             ::Shared::SoundContextProvider& sound)
    : Keeps(needs), _free(sound.Context().GetGroup(FreeSources(SoundComponentsLookup::GameplaySound))),
      _reserved(sound.Context().GetGroup(ReservedSources(SoundComponentsLookup::GameplaySound))) {}

bool GameplaySoundProvider::Accepts(SoundEntity& request) {
    SharedContext& shared = _shared;
    // Until game settings exist the answer is no, so gameplay sounds stay silent before then.
    return request.audioSourceType().Type == ESoundType::Sound && shared.hasGameSettings() &&
           shared.gameSettings().Sound;
}

void GameplaySoundProvider::Play(SoundEntity& request) {
    // The reserved entity is not passed on, as the controller takes its source from the pool
    // itself. The reservation limits starts per frame: with two free sources, a third request is
    // dropped.
    if (Reserve(_free, _buffer) != nullptr) _controller.Play(request);
}

void GameplaySoundProvider::Cleanup() { Release(_reserved, _buffer); }

MusicSoundProvider::MusicSoundProvider(const MusicSoundProviderNeeds& needs, ::Shared::SoundContextProvider& sound)
    : Keeps(needs), _context(sound), _free(_context.GetGroup(FreeSources(SoundComponentsLookup::MusicSound))),
      _reserved(_context.GetGroup(ReservedSources(SoundComponentsLookup::MusicSound))) {}

bool MusicSoundProvider::Accepts(SoundEntity& request) { return request.audioSourceType().Type == ESoundType::Music; }

void MusicSoundProvider::Play(SoundEntity& request) {
    // Recorded before the switch is checked, so ChangeMusicVolumeSystem knows what to start when
    // music is turned on.
    _context.ReplaceCurrentMusic(request.clip().Value);
    SharedContext& shared = _shared;
    // Missing settings count as music turned off.
    if (!shared.hasGameSettings() || !shared.gameSettings().Music) return;
    if (Reserve(_free, _buffer) != nullptr) _music.PlayMusic(request);
}

void MusicSoundProvider::Cleanup() { Release(_reserved, _buffer); }

SoundCleanSystem::SoundCleanSystem(::Shared::SoundContextProvider& sound)
    : _destroyed(sound.Context().GetGroup(SoundMatcher::Destroyed())) {}

void SoundCleanSystem::Cleanup() {
    // Copied first, because destroying an entity changes the group.
    _destroyed.GetEntities(_buffer);
    for (SoundEntity* entity : _buffer) entity->Destroy();
    _buffer.clear();
}

void AudioSourceCreateSystem::Process(::Audio::IAudioSourceBehaviour& source) {
    SoundEntity& entity = SoundContextExtensions::Create(_context);
    // The reference cast throws std::bad_cast if a source is not an engine behaviour; the object
    // needs that type to hand out a reference.
    const auto& behaviour = dynamic_cast<const Platform::Engine::ABehaviour&>(source);
    entity.AddAudioSource(source.Object().GetBehaviourRef(behaviour).As<::Audio::IAudioSourceBehaviour>());
    entity.AddAudioSourceType(source.Type());
    // These flags place the entity in its channel's group of free sources. A source of any other
    // type joins neither group and cannot be reserved.
    if (source.Type() == ESoundType::Sound) entity.isGameplaySound(true);
    if (source.Type() == ESoundType::Music) entity.isMusicSound(true);
}

IsPlayingAudioSourceSystem::IsPlayingAudioSourceSystem(::Shared::SoundContextProvider& sound)
    : _sources(sound.Context().GetGroup(SoundMatcher::AudioSource())) {}

void IsPlayingAudioSourceSystem::Execute() {
    // Playing is not in the group's matcher, so setting it leaves the group as it is.
    for (SoundEntity* entity : _sources) {
        ::Audio::IAudioSourceBehaviour* source = entity->audioSource().Value.Get();
        // A reference that no longer resolves counts as not playing.
        entity->isPlaying(source != nullptr && source->Source().IsPlaying());
    }
}

StopSoundSystem::StopSoundSystem(::Shared::SoundContextProvider& sound)
    : AReactiveSystem(sound.Context().CreateCollector(SoundMatcher::Stopped())) {}

void StopSoundSystem::React(std::vector<SoundEntity*>& entities) {
    for (SoundEntity* entity : entities) {
        if (entity->hasAudioSource()) {
            if (::Audio::IAudioSourceBehaviour* source = entity->audioSource().Value.Get()) source->Source().Stop();
        }
        // Lowered even when there was no source to stop, so the flag does not linger.
        entity->isStopped(false);
    }
}

} // namespace Ecs::Sound
