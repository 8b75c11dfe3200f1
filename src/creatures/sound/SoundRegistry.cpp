#include "creatures/sound/AgentSoundSystems.h"
#include "creatures/sound/AudioControllers.h"
#include "creatures/sound/AudioPools.h"
#include "creatures/sound/SoundClipProvider.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/sound/SoundDatabases.h"
#include "creatures/sound/SoundGenerators.h"
#include "creatures/sound/SoundSceneSystems.h"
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
    registry.Add<Ecs::Sound::AudioSourceCreateSystem>("AudioSourceCreateSystem");
    registry.Add<Ecs::Sound::IsPlayingAudioSourceSystem>("IsPlayingAudioSourceSystem");
    registry.Add<Audio::GameplaySoundsPool>("GameplaySoundsPool");
    registry.Add<Audio::MusicPool>("MusicPool");
    registry.Add<Audio::SoundController>("SoundController");
    registry.Add<Audio::MusicController>("MusicController");
    registry.Add<Audio::Controllers::MainAudioMixerController>("MainAudioMixerController");
    registry.Add<Audio::UiSoundsController>("UiSoundsController");
    registry.Add<Audio::SoundClipProvider>("SoundClipProvider");
    registry.Add<Audio::SoundGeneratorProvider>("SoundGeneratorProvider");
    registry.Add<Audio::NoneSoundGenerator>("NoneSoundGenerator");
    registry.Add<Audio::RandomSoundGenerator>("RandomSoundGenerator");
    registry.Add<Audio::SequenceSoundGenerator>("SequenceSoundGenerator");
    registry.Add<Ecs::Sound::AudioListenerInitializer>("AudioListenerInitializer");
    registry.Add<Ecs::Sound::SoundCleanSystem>("SoundCleanSystem");
    registry.Add<Ecs::Sound::CreateClipSystem>("CreateClipSystem");
    registry.Add<Ecs::Sound::ReplaceActionSoundNameWithSoundIdSystem>("ReplaceActionSoundNameWithSoundIdSystem");
    registry.Add<Ecs::Sound::SoundPlaySystem>("SoundPlaySystem");
    registry.Add<Ecs::Sound::SoundPlayFacade>("SoundPlayFacade");
    registry.Add<Ecs::Sound::MusicSoundProvider>("MusicSoundProvider");
    registry.Add<Ecs::Sound::GameplaySoundProvider>("GameplaySoundProvider");
    registry.Add<Ecs::Sound::StopSoundSystem>("StopSoundSystem");
    registry.Add<Ecs::Sound::PlaySceneThemeSystem>("PlaySceneThemeSystem");
    registry.Add<Ecs::Sound::StopSceneThemeSystem>("StopSceneThemeSystem");
    registry.Add<Ecs::Sound::ChangeSoundVolumeSystem>("ChangeSoundVolumeSystem");
    registry.Add<Ecs::Sound::ChangeMusicVolumeSystem>("ChangeMusicVolumeSystem");
    registry.Add<Ecs::Sound::AudioListenerSetPositionSystem>("AudioListenerSetPositionSystem");
    registry.Add<Ecs::Sound::AgentSoundsSystem>("AgentSoundsSystem");
    registry.Add<Ecs::Sound::AgentHostileSoundSystem>("AgentHostileSoundSystem");
    registry.Add<Ecs::Sound::AgentScaredSoundSystem>("AgentScaredSoundSystem");
    registry.Add<Ecs::Sound::AgentRetreatSoundSystem>("AgentRetreatSoundSystem");
    registry.Add<Ecs::Sound::AgentDeadSoundSystem>("AgentDeadSoundSystem");
    registry.Add<Ecs::Sound::AgentPatrolSoundSystem>("AgentPatrolSoundSystem");
    registry.Add<Ecs::Sound::AgentDamagedSoundSystem>("AgentDamagedSoundSystem");
    registry.Add<Ecs::Sound::ReloadWeaponSoundSystem>("ReloadWeaponSoundSystem");
}

} // namespace Registries
