/*
 * Registers the sound databases, clip lookup, source pools, controllers and generators with the
 * dependency container, each under its class name without the namespace. Consumers ask for
 * interfaces in their Needs structs and the container matches them with these classes, so the code
 * that plays a sound does not name the class behind it.
 */
#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/AudioPools.h"
#include "creatures/sound/SoundClipProvider.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundGenerators.h"
#include "creatures/sound/SoundSystems.h"
#include "creatures/sound/WindowSounds.h"
#include "platform/audio/AudioMixer.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterSound(Composition::Registry& registry) {
    registry.Add<Ecs::Sound::SoundDatabaseAsset>("SoundDatabaseAsset");
    registry.Add<Platform::Audio::AudioMixer>("AudioMixer");
    registry.Add<Ecs::Sound::WindowSounds>("WindowSounds");
    registry.Add<Ecs::Sound::SceneSounds>("SceneSounds");
    registry.Add<Audio::SoundDatabase>("SoundDatabase");
    registry.Add<Audio::SoundClipDatabase>("SoundClipDatabase");
    registry.Add<Audio::RandomAudioClipDatabase>("RandomAudioClipDatabase");
    // Exposed as IAudioSourceOnCreated, it gives each pooled source its entity. Without those
    // entities the providers' groups of free sources stay empty and they start nothing.
    registry.Add<Ecs::Sound::AudioSourceCreateSystem>("AudioSourceCreateSystem");
    registry.Add<Ecs::Sound::IsPlayingAudioSourceSystem>("IsPlayingAudioSourceSystem");
    registry.Add<Audio::GameplaySoundsPool>("GameplaySoundsPool");
    registry.Add<Audio::MusicPool>("MusicPool");
    // Declares ISoundController, the interface through which UiSoundsController,
    // GameplaySoundProvider and ChangeSoundVolumeSystem reach the gameplay pool.
    registry.Add<Audio::SoundController>("SoundController");
    registry.Add<Audio::MusicController>("MusicController");
    registry.Add<Audio::Controllers::MainAudioMixerController>("MainAudioMixerController");
    registry.Add<Audio::UiSoundsController>("UiSoundsController");
    registry.Add<Audio::SoundClipProvider>("SoundClipProvider");
    registry.Add<Audio::SoundGeneratorProvider>("SoundGeneratorProvider");
    registry.Add<Audio::NoneSoundGenerator>("NoneSoundGenerator");
    registry.Add<Audio::RandomSoundGenerator>("RandomSoundGenerator");
    registry.Add<Audio::SequenceSoundGenerator>("SequenceSoundGenerator");
}

} // namespace Registries
